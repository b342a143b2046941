// The readers that both games have.
#include <algorithm>
#include <memory>

#include "2d/font.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "3d/model_check.h"
#include "3d/view.h"
#include "cfile/cfile.h"
#include "cfile/hog.h"
#include "data/game_text.h"
#include "data/piggy.h"
#include "demo/demo_rules.h"
#include "demo/recorder.h"
#include "flow/clock.h"
#include "flow/config.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "fuzz/fuzz.h"
#include "game/game_test.h"
#include "hud/automap_edges.h"
#include "iff/iff.h"
#include "menus/credits.h"
#include "menus/high_scores.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "render/game_screen.h"
#include "render/model_draw.h"
#include "sample_data/data_set.h"
#include "sound/digi.h"
#include "sound/song_list.h"
#include "world/player_death.h"

namespace fuzz {
namespace {

constexpr size_t LONGEST_SEED = 600'000;
constexpr size_t MEMBERS_PER_SEED_SET = 3;
constexpr ip_address PEER = {10, 0, 0, 2};

Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

// The archive is read when the returned function is called, not here. The view is captured without
// its text, so the text must live as long as the target does; string literals do.
std::function<std::vector<Bytes>()> members(std::string_view extension) {
    return [extension] { return archive_members(extension); };
}

void read_archive(Input input) {
    test::write_file("fuzz.hog", input);
    std::vector<hog_entry> table;
    cfile_init_hogfile("fuzz.hog", table);
    cfile_set_alternate_hog("fuzz.hog");
    // Mounted as the alternate archive, the input is read through the ordinary search by name,
    // which goes by the index just built from the same bytes.
    for (const hog_entry& member : table)
        cfile_read_all(member.name);
    // Unmounts the input, so that its members cannot hide real ones afterwards.
    cfile_set_alternate_hog(std::nullopt);
}

// Up to three pictures of each of the two formats.
std::vector<Bytes> picture_seeds() {
    std::vector<Bytes> seeds = archive_members(".pcx");
    std::ranges::move(archive_members(".bbm"), std::back_inserter(seeds));
    return seeds;
}

void read_picture(Input input) {
    test::write_file("fuzz.pic", input);
    Palette palette{};
    OwnedBitmap picture;
    // Both readers get the same bytes whatever their format. The first read goes into the existing
    // screen bitmap, the second into one that starts out empty.
    pcx_read_bitmap("fuzz.pic", gr_current_screen.canvas.bitmap, &palette);
    pcx_read_bitmap("fuzz.pic", picture, &palette);
    iff_read_bitmap("fuzz.pic", picture, BM_LINEAR, &palette);
}

void draw_with_font(Input input) {
    test::write_file("fuzz.fnt", input);
    gr_canvas canvas = gr_current_screen.canvas;
    const CanvasScope scope(canvas);
    // Declared after scope, so the font is freed before the scope ends.
    const OwnedFont font = gr_load_font("fuzz.fnt");
    // All byte values but zero, so codes for which the font may have no character are tried as
    // well.
    std::string every_character;
    for (int c = 1; c < 256; ++c)
        every_character += static_cast<char>(c);
    gr_draw_string(GR_CENTERED, 10, every_character);
    gr_draw_string_unclipped(3, 50, "AVWTo 1&x");
}

std::vector<Bytes> model_seeds() {
    std::vector<Bytes> seeds;
    // Takes models 0, 7, 14 and so on, which keeps the set of seeds small.
    for (int i = 0; i < N_polygon_models; i += 7)
        seeds.push_back(Polygon_models[i].model_data);
    return seeds;
}

void draw_model(Input input) {
    constexpr int TEXTURES = 10;
    // A copy, because the input is read-only and the code may be prepared in place below.
    Bytes code(input.begin(), input.end());
    // The limits must agree with what the draw call is given: TEXTURES is the size of bitmaps, and
    // the 2 is that of the array at the end of the call. Code that fails the check never reaches
    // the interpreter.
    if (!r3d_model_is_valid(code, {MAX_MODEL_POINTS, TEXTURES, MAX_SUBMODELS, 2}))
        return;
    if constexpr (GAME_NUMBER == 2)
        r3d_prepare_polygon_model(code);
    const CanvasScope scope(Game_view_canvas);
    r3d_start_frame();
    r3d_set_view({F1_0, F1_0, -12.0_fix}, vm_angles_to_matrix({}), 0.5625_fix);
    // The input is bytecode alone, so a real model supplies the rest of what drawing needs.
    model_prepare_drawing(Polygon_models[0]);
    const std::vector<const gr_bitmap*> bitmaps(TEXTURES, &Game_bitmaps[0]);
    r3d_draw_polygon_model(code, bitmaps, per_submodel<vm_angles>{}, F1_0, std::array{F1_0, F1_0});
    r3d_end_frame();
}

void play_song(Input input) {
    test::write_file("fuzz.hmp", input);
    digi_music_play("fuzz.hmp", "", "", true);
    // Moves the clock on while the song plays, and the stop below keeps it from running into the
    // next input.
    test::advance_clock(3);
    digi_music_stop();
}

void play_and_map_level() {
    play_first_level();
    automap_build_edges(true);
}

// The list names the songs of the title, the briefings, the endings and the levels.
void read_song_list() {
    song_list_read();
    play_first_level();
    song_start(Songs[0], false);
    digi_music_stop();
}

void load_texts() {
    // Loading replaces the game's texts with those from the input. The good ones are kept and put
    // back, so that later menus have usable words.
    const std::vector<std::string> good = Game_text;
    text_load();
    Game_text = good;
}

void read_settings(Input input) {
    // Both settings files get the same bytes, so one input exercises both readers. The frame at
    // the end runs the game with whatever they accepted.
    test::write_file("vorlune.cfg", input);
    test::write_file("quilltermvorlune.cfg", input);
    config_read();
    plat_load_config();
    play_frames(1);
}

std::vector<Bytes> settings_seeds() {
    // Writes the current settings first, so that there are valid files to take as seeds, one in
    // each format.
    config_write();
    plat_save_config();
    return {test::read_file("vorlune.cfg"), test::read_file("quilltermvorlune.cfg")};
}

void fly_as_pilot() {
    // A nonzero result means that the pilot file was refused, so there is nothing to fly with.
    if (player_file_read() != 0)
        return;
    cockpit_setup();
    play_frames(2);
}

std::vector<Bytes> score_seeds() {
    local_player().score = 1500;
    // Tapped before the call, so that the key is there for a screen that the call may open.
    test::tap_key(KEY_ESC);
    high_scores_add_player(false);
    return {test::read_file("VORLUNE.HI")};
}

void show_scores(Input input) {
    test::write_file("VORLUNE.HI", input);
    high_scores_show(0);
}

std::vector<Bytes> demo_seeds() {
    newdemo_begin_recording();
    play_frames(14);
    // Saving the recording asks for a name. Odd pumps type a letter and even ones press Enter,
    // which together fill in the prompt and confirm it. The caller has to set its own answers
    // again afterwards.
    test::on_pump([] { test::tap_key(test::pumps_run() % 2 ? KEY_A : KEY_ENTER); });
    newdemo_finish_recording();
    const std::string name = os_list_files(std::string(DEMO_FOLDER) + "*.dem").at(0);
    return {test::read_file(DEMO_FOLDER + name)};
}

void play_demo(Input input) {
    test::write_file("fuzz.dem", input);
    // An earlier input may have been cut off in the middle of playback, so the state is reset
    // before a new one starts.
    Demo_state = DEMO_STATE_NONE;
    newdemo_begin_playback("fuzz.dem");
    if (!demo_is_playing())
        return;
    // Runs one frame in each state. Two ordinary frames come first, so that stepping back has
    // something to return to.
    for (const demo_vcr_state state : {VCR_PLAY, VCR_PLAY, VCR_STEP_FORWARD, VCR_STEP_BACK,
                                       VCR_FAST_FORWARD, VCR_REWIND, VCR_PLAY}) {
        Demo_vcr_state = state;
        game_frame(true, false);
    }
    newdemo_seek_end();
    game_frame(true, false);
}

// Two players and robots, without the hosting and joining.
void stage_netgame(int me) {
    // Order matters here: a single-player game is started first, and the network state is laid
    // over it before the multiplayer resets and level setup run. Those find the mode, the number
    // of players and the netgame's details already in place.
    game_wind_down();
    Endlevel_sequence = 0;
    game_start_new(1);
    load_first_level();
    player_starts_collect();
    Game_mode = GM_NETWORK | GM_MULTI_ROBOTS;
    Netgame = {};
    Netgame.game_mode_index = NETGAME_ROBOT_ANARCHY;
    Netgame.level_number = 1;
    Network_status = NETSTAT_IN_GAME;
    N_players = MaxNumNetPlayers = 2;
    stage_netgame_details();
    multi_reset_for_new_game();
    for (int i = 0; i < N_players; ++i) {
        // Names go by player number, but addresses by who is local: player me gets the local
        // address and the other one the peer's.
        Players[i].name = net_players()[i].callsign = i == 0 ? "test" : "peer";
        Players[i].address = net_players()[i].peer_address = i == me ? test::Local_address : PEER;
        Players[i].connect_state = CONNECT_PLAYING;
        Players[i].shields = Players[i].energy = 100.0_fix;
    }
    // Set before local_player() is used, so that the viewer and the console object belong to the
    // chosen player.
    Player_num = me;
    Viewer_object = ConsoleObject = &Objects[local_player().objnum];
    multi_level_setup();
    player_start_in_level(false);
    game_begin_flying();
}

// An input is a byte that chooses the state of the protocol, then datagrams behind their lengths.
std::vector<Bytes> datagram_seeds() {
    // Plays as player 1, whereas receive_datagrams() plays as player 0. What is sent here is
    // therefore what the peer would send there. Flying, dying and leaving produce different kinds
    // of datagrams.
    stage_netgame(1);
    play_frames(12);
    player_death_start(*ConsoleObject);
    play_frames(12);
    network_leave_netgame();

    ByteWriter session;
    stream_write_u8(session, NETSTAT_IN_GAME);
    for (const test::Datagram& datagram : test::take_sent_datagrams()) {
        stream_write_s16(session, static_cast<int>(datagram.bytes.size()));
        session.append(datagram.bytes);
    }
    std::vector<Bytes> seeds{{session.written().begin(), session.written().end()}};
    // Adds one mostly zero datagram for each type from 20 to 64. Type 20 gives 2, 0x34, 0x03, 20
    // and then 819 zeros: a state byte, the length 820 with its low byte first, and 820 bytes that
    // begin with the type.
    for (uint8_t type = 20; type <= 64; ++type) {
        constexpr int LENGTH = 820;
        Bytes& blank = seeds.emplace_back(
            Bytes{static_cast<uint8_t>(type % 6), LENGTH & 0xFF, LENGTH >> 8, type});
        blank.resize(3 + LENGTH);
    }
    return seeds;
}

void receive_datagrams(Input input) {
    stage_netgame(0);
    ByteReader in(input);
    // The remainder folds any byte into the range from 0 to NETSTAT_LEVEL_END.
    const auto status = static_cast<network_status>(stream_read_u8(in) % (NETSTAT_LEVEL_END + 1));
    Network_status = status;
    // Goes on only if at least one byte follows the length.
    while (in.remaining() > 2) {
        const size_t length = stream_read_u16(in);
        // A length beyond the end is cut to what is left: 820 with 5 bytes remaining gives 5.
        // Polling after each datagram has it handled before the next arrives.
        test::inject_datagram(PEER, in.take(std::min(length, in.remaining())));
        network_poll_packets();
    }
    // Tests the state chosen by the input, not Network_status, which the datagrams may have
    // changed.
    if (status == NETSTAT_IN_GAME)
        play_frames(3);
}

}  // namespace

std::vector<Bytes> archive_members(std::string_view extension) {
    std::vector<hog_entry> table;
    cfile_init_hogfile(MAIN_ARCHIVE, table);
    // Sorted by length, so the first matches are the smallest. The size test comes first in the
    // loop, so nothing more is read once the set is full.
    std::ranges::sort(table, {}, &hog_entry::length);
    std::vector<Bytes> found;
    for (const hog_entry& member : table) {
        if (found.size() < MEMBERS_PER_SEED_SET &&
            text_equal_nocase(file_extension(member.name), extension))
            found.push_back(*cfile_read_all(member.name));
    }
    return found;
}

Target file_target(const std::string& target, const std::string& file,
                   const std::function<void()>& use) {
    // Shared by both functions below, which hold copies of the pointer. It is empty until seeds()
    // runs, so seeds() must come before run() for a large file to get its rest back.
    const auto rest = std::make_shared<Bytes>();
    // Worked out at each call, because the targets are built in main, before the game that fills
    // Level_names has started.
    const auto name = [file] { return file.empty() ? std::string(Level_names[0]) : file; };
    const auto seeds = [=] {
        Bytes whole = cfile_read_all(name()).value();
        // A file of 700,000 bytes gives a seed of 600,000 and a rest of 100,000. Shorter files are
        // used whole and leave the rest empty.
        if (whole.size() > LONGEST_SEED) {
            rest->assign(whole.begin() + LONGEST_SEED, whole.end());
            whole.resize(LONGEST_SEED);
        }
        return std::vector<Bytes>{whole};
    };
    const auto run = [=](Input input) {
        Bytes contents(input.begin(), input.end());
        contents.insert(contents.end(), rest->begin(), rest->end());
        // The replacement has to be in place before use(), which opens the file by its usual name.
        test::replace_file(name(), contents);
        use();
    };
    return {target, seeds, run};
}

void play_frames(int count) {
    // Both keys stay down for all the frames and are released at the end.
    for (const int key : {KEY_A, KEY_LCTRL})
        test::press_key(key);
    for (int frame = 0; frame < count; ++frame) {
        plat_pump_events();
        test::advance_clock(0.1);
        // The first argument is true on frames 0, 3, 6 and so on, and on each frame while a demo
        // is being recorded.
        game_frame(frame % 3 == 0 || demo_is_recording(), true);
    }
    for (const int key : {KEY_A, KEY_LCTRL})
        test::release_key(key);
}

void play_first_level() {
    // The input before may have ended during a death or an end-of-level sequence, so both are
    // cleared before the new game.
    player_death_stop();
    Endlevel_sequence = 0;
    game_start_new(1);
    game_begin_flying();
    play_frames(8);
}

// Called before the game has started, so it only puts functions together. Seeds that need game
// data are made when their function is called.
std::vector<Target> common_targets() {
    const auto small_archive = [] {
        const sample::File files[] = {{"one.txt", bytes_of("one\n")},
                                      {"two.txt", bytes_of("two\n")}};
        return std::vector<Bytes>{sample::hog_archive(files)};
    };
    // The credits screen serves two targets, which differ in whether its text or its palette is
    // replaced.
    return {
        {"archive", small_archive, read_archive},
        {"picture", picture_seeds, read_picture},
        {"font", members(".fnt"), draw_with_font},
        {"model", model_seeds, draw_model},
        {"song", members(".hmp"), play_song},
        file_target("level", FIRST_LEVEL_FILE, play_and_map_level),
        file_target("texts", "vorlune.tex", load_texts),
        file_target("credits", "credits.tex", [] { credits_run(nullptr); }),
        file_target("palette", "credits.256", [] { credits_run(nullptr); }),
        file_target("song_list", "vorlune.sng", read_song_list),
        {"settings", settings_seeds, read_settings},
        file_target("pilot", "test.plr", fly_as_pilot),
        {"scores", score_seeds, show_scores},
        {"demo", demo_seeds, play_demo},
        {"datagram", datagram_seeds, receive_datagrams},
    };
}

}  // namespace fuzz
