/*
 * Runs the real program in a temporary folder of links to the sample data and gives scripts the
 * steps to steer it. The play functions build on each other: run the program, create a pilot,
 * start a game, then hand over to the test's script. Most helpers press keys or wait for a
 * condition on the game's state, while a few change that state directly, such as the ship's place.
 */
#include "game/game_test.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "data/game_text.h"
#include "data/ids.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "flow/startup.h"
#include "game/menu_script.h"
#include "platform/os/files.h"
#include "support/music.h"
#include "world/geometry.h"

namespace fs = std::filesystem;

namespace {

// Long enough for a fade and for the next menu to open; a menu drops the keys typed before that.
constexpr double MENU_PAUSE = 1.2;

// Test programs are built in a folder beside the sample data's.
fs::path program_folder() {
    // The program's path may be relative, so it is resolved once and kept. After a change of
    // directory it would lead elsewhere.
    static const fs::path folder =
        fs::absolute(testing::internal::GetArgvs().front()).parent_path();
    return folder;
}

class FindProgramFolder : public testing::Environment {
    void SetUp() override { program_folder(); }
};

// GoogleTest owns the environment and sets it up before the first test. The variable exists only
// so that the registration runs before main.
const auto* const Before_any_test_changes_directory =
    testing::AddGlobalTestEnvironment(new FindProgramFolder);

void answer(int key) {
    test::wait_seconds(MENU_PAUSE);
    test::hit_key(key);
}

// The songs of the sample data begin alike in no two.
std::vector<std::pair<int, int>> opening_notes(const test::MidiSong& song) {
    constexpr size_t OPENING = 8;
    std::vector<std::pair<int, int>> notes;
    for (const MidiEvent& event : song.events) {
        // A note-on with velocity 0 is MIDI's other way to end a note, so it does not count as
        // one.
        if (event.command() == MIDI_NOTE_ON && event.data2 > 0 && notes.size() < OPENING)
            notes.emplace_back(event.channel(), event.data1);
    }
    return notes;
}

}  // namespace

GameTest::GameTest() {
    // The iterator gives a folder before its contents, so each link's folder already exists.
    for (const auto& entry : fs::recursive_directory_iterator(test::sample_folder())) {
        const fs::path name = entry.path().lexically_relative(test::sample_folder());
        if (entry.is_directory())
            fs::create_directory(name);
        else
            fs::create_symlink(entry.path(), name);
    }
}

std::optional<int> GameTest::run_program(const Script& script) {
    std::vector<std::string> words{"vorlune"};
    words.insert(words.end(), options.begin(), options.end());
    // The pointers are taken only once all words are in place, since a growing vector moves its
    // strings. Both vectors outlive the run.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return test::drive([&] { return game_main(static_cast<int>(argv.size()), argv.data()); },
                       script);
}

void GameTest::in_main_menu(const Script& script) {
    test::remove_movies_and_briefings();
    run_program([&] {
        test::create_pilot();
        script();
    });
}

void GameTest::play(const Script& script) {
    in_main_menu([&] {
        test::start_new_game();
        script();
    });
}

void GameTest::play(const sample::Mine& mine, const Script& script) {
    in_main_menu([&] {
        // The level's name is known only once the program runs, and the file must be replaced
        // before the new game reads it.
        test::replace_file(Level_names[0].c_str(), test::level_file(mine));
        test::start_new_game();
        script();
    });
}

namespace test {

std::string sample_folder() {
    return (program_folder() / SAMPLE_FOLDER).lexically_normal().string();
}

void replace_file(const std::string& name, std::span<const uint8_t> contents) {
    // Writing through the link would change the sample data itself, so the link goes first.
    os_remove_file(name);
    write_file(name, contents);
}

void create_pilot(std::string_view name) {
    // Missions are listed before the pilot's name is asked for, so a filled list shows that
    // startup has come this far. The pauses let each menu open before its keys arrive.
    wait_until([] { return !Mission_list.empty(); });
    wait_seconds(MENU_PAUSE);
    type_text(name);
    hit_key(KEY_ENTER);
    answer(KEY_ENTER);  // the keyboard
    wait_seconds(MENU_PAUSE);
}

void start_new_game() {
    hit_key(KEY_ENTER);
    answer_until_flying();
}

void wait_game_frames(int count) {
    const int last = Frame_counter + count;
    // The patience grows with the number of frames, so a long wait is not cut off on a slow
    // machine.
    wait_until([last] { return Frame_counter >= last; }, DEFAULT_PATIENCE + count);
}

void answer_until(int key, const std::function<bool()>& done, Place place) {
    constexpr int MOST_ANSWERS = 100;
    for (int i = 0; i < MOST_ANSWERS; ++i) {
        const uint64_t asked = clock_us();
        // Each round ends after 1.2 seconds, 1,200,000 in the clock's microseconds, or sooner if
        // the condition holds. A key is thus pressed only while it is still needed, and at most
        // 100 times.
        wait_until([&] { return done() || clock_us() - asked > MENU_PAUSE * 1e6; },
                   DEFAULT_PATIENCE, place);
        if (done())
            return;
        tap_key(key);
    }
    // The keys are used up, so the condition gets one last look with no more patience, on behalf
    // of the caller's place.
    wait_until(done, 0, place);
}

void answer_until_flying(int key, Place place) {
    const int frames_before = Frame_counter;
    // The mode alone could still be that of an earlier game, so new frames must follow: from a
    // count of 100, flying is believed at 103.
    answer_until(
        key, [=] { return Function_mode == FMODE_GAME && Frame_counter > frames_before + 2; },
        place);
}

std::string answer_until_level_refused(int menu_key, Place place) {
    // It is static so that the lambda below can use it without a capture.
    static constexpr char BOX[] = "Couldn't load level file";
    answer_until(
        KEY_ENTER, [] { return menu_shows(BOX); }, place);
    const std::string text = menu_text();
    dismiss_box(BOX, DEFAULT_PATIENCE, place);
    answer_until(
        menu_key, [] { return menu_shows(game_text(TXT_VIEW_DEMO)); }, place);
    EXPECT_TRUE(title_song_plays()) << "the main menu is silent";
    return text;
}

// The list of songs goes on filling during the wait. Music is heard if a song was added or the
// last one gained events, so 12 events both before and after mean silence. The last song must then
// open with the same notes as the first.
bool title_song_plays() {
    const std::vector<MidiSong>& songs = midi_songs_played();
    const size_t songs_begun = songs.size();
    const size_t events_heard = songs.empty() ? 0 : songs.back().events.size();
    wait_seconds(1);
    if (songs.empty())
        return false;
    const bool goes_on = songs.size() > songs_begun || songs.back().events.size() > events_heard;
    return goes_on && opening_notes(songs.back()) == opening_notes(songs.front());
}

void start_in_program(const std::function<void()>& routine) {
    bool begun = false;
    on_present([&begun, routine] {
        // The hook is removed first, because the routine may present pictures itself and would be
        // started again by each. The flag is set before the call, as the routine may run on for
        // long after the wait below has ended.
        on_present({});
        begun = true;
        routine();
    });
    wait_until([&] { return begun; });
}

void fly_through(int segnum, int sidenum, const std::function<bool()>& done, Place place) {
    // The line from the segment's centre to the side's centre is the way out, so the ship faces it
    // and only needs to move forward.
    place_ship(segnum, side_center(segnum, sidenum) - segment_center(segnum));
    press_key(KEY_A);
    wait_until(done, 10, place);
    release_key(KEY_A);
}

void place_ship(int segnum, const vm_vector& facing) {
    object& ship = *ConsoleObject;
    // Both positions are set, so that the jump does not look like a movement through the mine. The
    // move to the segment comes last, when the ship is already inside it.
    ship.pos = ship.last_pos = segment_center(segnum);
    ship.orient = vm_vector_to_matrix(facing);
    ship.mtype.phys_info.velocity = ship.mtype.phys_info.rot_velocity = {};
    object_move_to_segment(object_number(ship), segnum);
}

// A negative id counts objects of the type whatever their id.
int count_objects(object_type type, int id) {
    return static_cast<int>(std::ranges::count_if(object_slots(), [=](const object& obj) {
        return obj.type == type && (id < 0 || obj.id == id);
    }));
}

fix shields_lost_to_reactor(double seconds) {
    // A reactor that goes on firing always has shots in the air: that shows in what is returned.
    for (int tenths = 0; tenths < 30 && count_objects(OBJ_WEAPON, WEAPON_REACTOR) > 0; tenths++)
        wait_seconds(0.1);
    // The loss is measured from a fixed 100, so shields of 91 at the end give 9.
    local_player().shields = 100.0_fix;
    wait_seconds(seconds);
    return 100.0_fix - local_player().shields;
}

}  // namespace test
