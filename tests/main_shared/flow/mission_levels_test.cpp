// An add-on mission whose levels are missing or damaged. A mission without all its level files is
// refused when it is chosen; a level that cannot be read when it is reached ends that game with its
// name, and the program goes back to the main menu.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "cfile/cfile.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/saved_game.h"
#include "game/game_test.h"
#include "game/loaded_data.h"
#include "game/menu_script.h"
#include "menus/main_menu.h"
#include "misc/rand.h"
#include "net/lan_test.h"
#include "platform/os/files.h"
#include "sample_data/data_set.h"
#include "support/music.h"

namespace {

using namespace test;
using Bytes = std::vector<uint8_t>;
using testing::HasSubstr;

const std::string LEVEL_EXTENSION = by_game(".rdl", ".rl2");
const std::string FIRST_LEVEL = "one" + LEVEL_EXTENSION;
const std::string SECOND_LEVEL = "two" + LEVEL_EXTENSION;
const std::string SECRET_LEVEL = "hidden" + LEVEL_EXTENSION;
const std::string FOLDER = by_game("", "missions/");
constexpr char LONG_NAME[] = "Bad Seam";
constexpr size_t OBJECT_COUNT = 39;  // in the game data's directory

// Its levels as they are named, in its archive: some may be left out.
void write_mission(const std::vector<sample::File>& members,
                   const std::vector<std::string>& levels = {FIRST_LEVEL, SECOND_LEVEL},
                   const std::string& keys = "") {
    std::string text = "name = " + std::string(LONG_NAME) + "\n" + keys +
                       "num_levels = " + std::to_string(levels.size()) + "\n";
    for (const std::string& level : levels)
        text += level + "\n";
    text += "num_secrets = 1\n" + SECRET_LEVEL + ",1\n;\n";
    write_file(FOLDER + "bad" + by_game(".msn", ".mn2"), text);
    replace_file(FOLDER + "bad.hog", sample::hog_archive(members));
}

Bytes good_level() {
    return level_file(sample::corridor(4));
}

// Each stands for a level that cannot be read.
enum Damage { CUT, EMPTY, RANDOM, TOO_MANY_OBJECTS };

Bytes damaged_level(Damage damage) {
    Bytes file = good_level();
    switch (damage) {
    case CUT:
        file.resize(60);
        break;
    case EMPTY:
        file.clear();
        break;
    case RANDOM: {
        RandomGenerator random;
        for (uint8_t& byte : file)
            byte = static_cast<uint8_t>(random.next());
        break;
    }
    case TOO_MANY_OBJECTS:
        // A saved game's check takes it for a level; only the loading finds the fault.
        poke(file, directory_field(file, OBJECT_COUNT), MAX_OBJECTS);
        break;
    }
    return file;
}

// Of all the levels only the damaged one is refused.
void write_mission_damaged_at(const std::string& level, Damage damage) {
    std::vector<sample::File> members;
    for (const std::string& name : {FIRST_LEVEL, SECOND_LEVEL, SECRET_LEVEL})
        members.push_back({name, name == level ? damaged_level(damage) : good_level()});
    write_mission(members);
}

// The list opens at the mission last played.
void choose_mission(const char* long_name) {
    Last_mission_name = long_name;
    menu_choose(game_text(TXT_NEW_GAME));
    wait_seconds(1);
    hit_key(KEY_ENTER);
}

void choose_bad_mission() {
    choose_mission(LONG_NAME);
}

// The box names the file, and the main menu comes back, where the pilot can play on.
void expect_refused(const std::string& level) {
    EXPECT_THAT(answer_until_level_refused(), HasSubstr("<" + level + ">"));
    EXPECT_EQ(Function_mode, FMODE_MENU);
    EXPECT_EQ(Game_mode, GM_GAME_OVER);
    EXPECT_TRUE(os_file_exists("test.plr"));
}

void leave_for_main_menu() {
    start_in_program(game_leave);
    wait_for_menu(game_text(TXT_VIEW_DEMO));
    wait_seconds(2);  // the menu fades in
}

// A short demo "bad" of the game that runs, and back to the main menu.
void record_demo_and_leave() {
    hit_key(KEY_F5);
    wait_seconds(1);
    hit_key(KEY_F5);
    wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
    type_text("bad\n");
    wait_game_frames(3);
    leave_for_main_menu();
}

void play_the_demo() {
    menu_choose(game_text(TXT_VIEW_DEMO));
    wait_seconds(1);
    hit_key(KEY_ENTER);  // the only one
}

using MissionLevels = GameTest;

TEST_F(MissionLevels, AreLookedForWhenTheMissionIsChosen) {
    const struct {
        const char* mission;
        std::vector<std::string> members, loose;
        bool loaded;
    } cases[] = {
        {"a level that is nowhere", {FIRST_LEVEL, SECRET_LEVEL}, {}, false},
        {"a secret level that is nowhere", {FIRST_LEVEL, SECOND_LEVEL}, {}, false},
        {"an archive of no members", {}, {FIRST_LEVEL, SECOND_LEVEL, SECRET_LEVEL}, false},
        {"levels beside the archive", {FIRST_LEVEL}, {SECOND_LEVEL, SECRET_LEVEL}, true},
    };
    in_main_menu([&] {
        for (const auto& [mission, members, loose, loaded] : cases) {
            std::vector<sample::File> files;
            for (const std::string& name : members)
                files.push_back({name, good_level()});
            write_mission(files);
            for (const std::string& name : loose)
                write_file(name, good_level());
            EXPECT_EQ(mission_load_by_name("bad"), loaded) << mission;
            EXPECT_EQ(Current_mission_num != -1, loaded) << mission;
            EXPECT_EQ(cfile_exists(FIRST_LEVEL), loaded || !loose.empty()) << mission;
            for (const std::string& name : loose)
                os_remove_file(name);
        }
        for (const Damage damage : {CUT, EMPTY, RANDOM}) {
            write_mission_damaged_at(FIRST_LEVEL, damage);
            EXPECT_TRUE(mission_load_by_name("bad"));
        }

        write_mission({{FIRST_LEVEL, good_level()}});
        choose_bad_mission();
        dismiss_box("Error in Mission file");
        wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_EQ(Function_mode, FMODE_MENU);
    });
}

const std::string NAMED_MISSING_LEVEL = "Couldn't find level file <" + SECOND_LEVEL + ">";

// Closes the box that refuses the mission, which tells whether it names the level file that is not
// there.
bool missing_level_named(const std::string& box) {
    wait_for_menu(box);
    const bool named = menu_text().find(NAMED_MISSING_LEVEL) != std::string::npos;
    dismiss_box(box);
    return named;
}

// The same, and the main menu comes back with its song.
bool missing_level_named_in_main_menu(const std::string& box) {
    const bool named = missing_level_named(box);
    wait_for_menu(game_text(TXT_NEW_GAME));
    EXPECT_TRUE(title_song_plays());
    return named;
}

void write_whole_mission() {
    write_mission(
        {{FIRST_LEVEL, good_level()}, {SECOND_LEVEL, good_level()}, {SECRET_LEVEL, good_level()}});
}

void write_mission_without_second_level() {
    write_mission({{FIRST_LEVEL, good_level()}, {SECRET_LEVEL, good_level()}});
}

// Where a mission lacks a level file the player is told which, however the mission is loaded; a
// mission that is at fault itself is told as before.
TEST_F(MissionLevels, ThatAreMissingAreNamedWhenTheMissionIsRefused) {
    in_main_menu([] {
        write_mission_without_second_level();
        choose_bad_mission();
        EXPECT_TRUE(missing_level_named_in_main_menu("Error in Mission file"));
        write_mission({{FIRST_LEVEL, good_level()}}, {});
        choose_bad_mission();
        EXPECT_FALSE(missing_level_named_in_main_menu("Error in Mission file"));

        write_whole_mission();
        choose_bad_mission();
        answer_until_flying();
        ASSERT_TRUE(state_save_to_file("test.sg0", "Saved", false));
        record_demo_and_leave();

        write_mission_without_second_level();
        menu_choose(game_text(TXT_LOAD_GAME));
        menu_choose("Saved");
        EXPECT_TRUE(missing_level_named_in_main_menu("Unable to load mission"));
        play_the_demo();
        EXPECT_TRUE(
            missing_level_named_in_main_menu(game_text_format(TXT_DEMO_MISSION_MISSING, "bad")));
    });
}

// A demo that stops before its level is read has left the menu's song alone, which goes on.
TEST_F(MissionLevels, ThatADemoLacksLeaveTheMenusSongGoingOn) {
    in_main_menu([] {
        write_whole_mission();
        choose_bad_mission();
        answer_until_flying();
        start_in_program([] { level_finished(false); });
        answer_until_flying();
        ASSERT_EQ(Current_level_num, 2);
        record_demo_and_leave();

        write_mission({{FIRST_LEVEL, good_level()}, {SECRET_LEVEL, good_level()}}, {FIRST_LEVEL});
        ASSERT_TRUE(title_song_plays());
        const size_t songs_begun = midi_songs_played().size();
        play_the_demo();
        dismiss_box(game_text(TXT_DEMO_LEVEL_MISSING));
        wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_FALSE(demo_is_playing());
        EXPECT_TRUE(title_song_plays());
        EXPECT_EQ(midi_songs_played().size(), songs_begun) << "the menu's song began again";
    });
}

// The second game's briefing is always the mission's own file, which this mission lacks too.
TEST_F(MissionLevels, BriefingsThatAreNotThereAreLeftOut) {
    in_main_menu([] {
        const Bytes level = good_level();
        write_mission({{FIRST_LEVEL, level}, {SECOND_LEVEL, level}, {SECRET_LEVEL, level}},
                      {FIRST_LEVEL, SECOND_LEVEL}, "briefing = nothere.tex\nending = gone.tex\n");
        choose_bad_mission();
        answer_until_flying();
        start_in_program([] { level_finished(false); });
        answer_until_flying();
        EXPECT_EQ(Current_level_num, 2);
        start_in_program([] { level_finished(false); });
        answer_until(KEY_ENTER, [] { return menu_shows(game_text(TXT_VIEW_DEMO)); });
        EXPECT_EQ(Function_mode, FMODE_MENU);
    });
}

using MissionLevelsInNetgames = LanTest;

// The host is told when he picks the mission; the guest when he would join its game.
TEST_F(MissionLevelsInNetgames, ThatAreMissingAreNamedWhenTheMissionIsRefused) {
    on_machines(2, [](int me) {
        Last_mission_name = LONG_NAME;
        if (me == 0) {
            write_mission_without_second_level();
            menu_choose(menu_multiplayer_labels()[0]);
            wait_seconds(4);  // the search for other games
            hit_key(KEY_ENTER);
            EXPECT_TRUE(missing_level_named(game_text(TXT_MISSION_LOAD_ERROR)));
            write_whole_mission();
            host_game({});
        } else {
            write_mission_without_second_level();
        }
        meet();
        if (me == 1) {
            join_listed_game();
            EXPECT_TRUE(missing_level_named(game_text(TXT_MISSION_NOT_FOUND)));
        }
        meet();
    });
}

class UnreadableLevel : public GameTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(, UnreadableLevel, testing::Values(CUT, EMPTY, RANDOM, TOO_MANY_OBJECTS));

TEST_P(UnreadableLevel, EndsANewGameWithItsName) {
    in_main_menu([] {
        write_mission_damaged_at(FIRST_LEVEL, GetParam());
        choose_bad_mission();
        expect_refused(FIRST_LEVEL);

        choose_mission(Mission_list[0].long_name.c_str());
        answer_until_flying();
    });
}

TEST_F(UnreadableLevel, EndsTheGameThatReachesIt) {
    in_main_menu([] {
        write_mission_damaged_at(SECOND_LEVEL, CUT);
        choose_bad_mission();
        answer_until_flying();
        start_in_program([] { level_finished(false); });
        expect_refused(SECOND_LEVEL);
    });
}

TEST_F(UnreadableLevel, EndsTheGameThatReachesItBySecretExit) {
    in_main_menu([] {
        write_mission_damaged_at(SECRET_LEVEL, EMPTY);
        choose_bad_mission();
        answer_until_flying();
        start_in_program(take_secret_exit);
        expect_refused(SECRET_LEVEL);
    });
}

// The loose file stands in front of the archive's.
void damage_first_level_behind_the_game() {
    write_file(FIRST_LEVEL, damaged_level(TOO_MANY_OBJECTS));
}

TEST_F(UnreadableLevel, EndsARestoreFromTheMainMenu) {
    in_main_menu([] {
        write_mission_damaged_at(SECRET_LEVEL, EMPTY);
        choose_bad_mission();
        answer_until_flying();
        ASSERT_TRUE(state_save_to_file("test.sg0", "Saved", false));
        leave_for_main_menu();

        damage_first_level_behind_the_game();
        menu_choose(game_text(TXT_LOAD_GAME));
        menu_choose("Saved");
        expect_refused(FIRST_LEVEL);
        EXPECT_TRUE(os_file_exists("test.sg0"));
    });
}

TEST_F(UnreadableLevel, EndsARestoreInPlay) {
    in_main_menu([] {
        write_mission_damaged_at(SECRET_LEVEL, EMPTY);
        choose_bad_mission();
        answer_until_flying();
        ASSERT_TRUE(state_save_to_file("test.sg0", "Saved", false));

        damage_first_level_behind_the_game();
        hit_key(KEY_ALTED | KEY_F3);
        menu_choose("Saved");
        expect_refused(FIRST_LEVEL);
    });
}

TEST_F(UnreadableLevel, EndsTheMissionsDemo) {
    in_main_menu([] {
        write_mission_damaged_at(SECRET_LEVEL, EMPTY);
        choose_bad_mission();
        answer_until_flying();
        record_demo_and_leave();

        damage_first_level_behind_the_game();
        play_the_demo();
        expect_refused(FIRST_LEVEL);
        EXPECT_FALSE(demo_is_playing());
    });
}

}  // namespace
