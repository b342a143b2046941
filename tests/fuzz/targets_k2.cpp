// The second game's own readers.
#include "2d/rle.h"
#include "data/custom_bitmaps.h"
#include "data/ham_file.h"
#include "data/level_palette.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/save_slots.h"
#include "flow/saved_game.h"
#include "fuzz/fuzz.h"
#include "game/game_test.h"
#include "menus/briefing.h"
#include "menus/movie.h"
#include "menus/robot_movie.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "multi/netgame.h"
#include "world/player_death.h"

namespace fuzz {
namespace {

constexpr size_t MOVIE_SEED_SIZE = 40'000;

void load_data_and_play() {
    game_data_init();
    // The game data has just been read anew, so the palette name remembered from an earlier input
    // is dropped. Otherwise the level could take its palette for one already loaded.
    Last_level_palette_name.clear();
    play_first_level();
}

// Unlike the full data load, this reads just the one file again, and a file that is refused ends
// the input before any level is started.
void load_tables_and_play() {
    if (ham_read_file())
        play_first_level();
}

// One robot, one joint and one object bitmap, all but their numbers zero.
std::vector<Bytes> robot_file_seeds() {
    // The layout is a signature, a version and five sections, each a count followed by its
    // records. A record has four bytes in front of it, so the 480 byte one takes 484. With 8 bytes
    // of header, 20 of counts and 484 + 12 + 6 + 6 of records, the seed is 536 bytes long.
    ByteWriter out;
    out.append("HXM!");
    stream_write_s32(out, 1);
    for (const size_t record_size : {480, 8, 0, 2, 2}) {
        // A size of 0 stands for an empty section: its count is still written, as 0, because the
        // sections are told apart only by their order.
        stream_write_s32(out, record_size > 0);
        if (record_size > 0)
            out.pad(4 + record_size);
    }
    return {{out.written().begin(), out.written().end()}};
}

void replace_robots(Input input) {
    // The file must bear the first level's own name with another extension, and must be in place
    // before the level is loaded.
    test::write_file(file_with_extension(Level_names[0], ".hxm"), input);
    play_first_level();
}

// Two textures of the first level, one of them run-length coded.
std::vector<Bytes> custom_bitmap_seeds() {
    constexpr int SIDE = 8;
    ByteWriter out;
    out.append("KPOG");
    stream_write_s32(out, 1);
    stream_write_s32(out, 2);
    // The bitmap numbers are looked up in the game's texture table, so the seed replaces bitmaps
    // that textures 0 and 1 really use.
    for (const int texture : {0, 1})
        stream_write_s16(out, Textures[texture]);
    const int rle_flags = BM_FLAG_RLE | BM_FLAG_TRANSPARENT;
    // The size counts its own four bytes, then one length byte for each row and three bytes of
    // code for each row: 4 + 8 + 24 = 36.
    const int rle_size = 4 + SIDE + 3 * SIDE;
    // Each header takes 18 bytes: 9 of padding, 5 single bytes and a four byte offset. Offsets
    // count from the end of the headers, so the plain bitmap fills 0 to 63 and the coded one
    // starts at 64.
    for (const auto& [flags, offset] : {std::pair{0, 0}, std::pair{rle_flags, SIDE * SIDE}}) {
        out.pad(9);
        for (const int byte : {SIDE, SIDE, 0, flags, 7})
            stream_write_u8(out, byte);
        stream_write_s32(out, offset);
    }
    out.append(std::string(SIDE * SIDE, 7));
    stream_write_s32(out, rle_size);
    // The row lengths all come before the first row's code, and each must match the three bytes
    // written per row below.
    for (int row = 0; row < SIDE; ++row)
        stream_write_u8(out, 3);
    for (int row = 0; row < SIDE; ++row) {
        // A run code carries its length in the low bits, so this is a run of 8 pixels of colour 5.
        // The bare code, with length 0, ends the row.
        for (const int byte : {RLE_CODE | SIDE, 5, int{RLE_CODE}})
            stream_write_u8(out, byte);
    }
    return {{out.written().begin(), out.written().end()}};
}

void replace_bitmaps(Input input) {
    test::write_file(file_with_extension(Level_names[0], ".pog"), input);
    play_first_level();
    // Bitmaps replaced for this input must not stay in place for the next one.
    custom_bitmaps_release();
}

// Its sounds are read with the first input only, as the game reads them once.
void load_hoard_data() {
    multi_load_hoard_data();
    play_frames(3);
}

void load_add_on() {
    if (mission_list_build(true) > 1)
        mission_load(1);
}

std::vector<Bytes> movie_seeds() {
    Bytes library = test::read_file(test::sample_folder() + "/robots-l.mvl");
    // The cut keeps inputs small and may fall inside a movie. A library shorter than the limit
    // keeps its size, since growing it would add zeros at its end.
    library.resize(std::min(library.size(), MOVIE_SEED_SIZE));
    return {library};
}

void play_movie(Input input) {
    test::write_file("fuzz-h.mvl", input);
    // The library has to be open before the movie is asked for, because the movie is given by name
    // alone.
    mission_movie_library_open("fuzz-h.mvl");
    movie_play("rba", false);
}

std::vector<Bytes> briefing_seeds() {
    const std::string_view text =
        "$S1\n$D1 a.pcx 0 0 20 20 200 "
        "100\n$Zbrief03.pcx\n$C2\n$T40\n$F\n$Ndoor\nA\tb\\\n;c\n$P\n$U1\n$S2\n";
    return {{text.begin(), text.end()}};
}

void show_briefing(Input input) {
    test::write_file("fuzz.tex", input);
    briefing_run_screens("fuzz.tex", 1);
    // The same bytes are tried as subtitles too, and if they load, they are drawn for frames 0 to
    // 19.
    if (subtitles_load("fuzz.tex")) {
        for (int frame = 0; frame < 20; ++frame)
            subtitles_draw(frame);
    }
}

std::vector<Bytes> save_seeds() {
    play_frames(20);
    state_save_to_file("fuzz.sg0", "seed", false);
    return {test::read_file("fuzz.sg0")};
}

// The input is restored through the menu's slot and then by file name. Only a successful direct
// restore goes on to flying, which has to begin before the frames are played.
void restore_and_play(Input input) {
    test::write_file("fuzz.sg0", input);
    test::write_file(save_slot_file(1, false), input);
    restore_menu_run(1, false);
    player_death_stop();
    if (state_restore_all_sub("fuzz.sg0", false, RESTORE_ORDINARY)) {
        game_begin_flying();
        play_frames(8);
    }
}

}  // namespace

const char* const MAIN_ARCHIVE = "vorlune2.hog";

void stage_netgame_details() {
    // Every bit is set, so no kind of object is left out of the netgame.
    Netgame.allowed_objects = ~0U;
    Netgame.packets_per_second = 10;
}

void load_first_level() {
    level_load(1, false);
}

std::vector<Target> own_targets() {
    return {
        file_target("tables", "vorlune2.ham", load_tables_and_play),
        file_target("bitmaps", "groupa.pig", load_data_and_play),
        file_target("sounds", "vorlune2.s22", load_data_and_play),
        {"robots", robot_file_seeds, replace_robots},
        {"custom_bitmaps", custom_bitmap_seeds, replace_bitmaps},
        file_target("hoard", "hoard.ham", load_hoard_data),
        file_target("mission", "missions/arena.mn2", load_add_on),
        {"movie", movie_seeds, play_movie},
        {"briefing", briefing_seeds, show_briefing},
        {"save", save_seeds, restore_and_play},
    };
}

}  // namespace fuzz
