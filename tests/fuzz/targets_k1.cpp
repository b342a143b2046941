// The first game's own readers.
#include "data/tables.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/save_slots.h"
#include "flow/saved_game.h"
#include "fuzz/fuzz.h"
#include "game/game_test.h"
#include "menus/briefing.h"
#include "world/player_death.h"

namespace fuzz {
namespace {

void load_data_and_play() {
    game_data_init();
    play_first_level();
}

void load_add_on() {
    // Entry 0 is there without the add-on, so only a second entry shows that the mission file was
    // accepted into the list and that index 1 can be loaded.
    if (mission_list_build(true) > 1)
        mission_load(1);
}

std::vector<Bytes> briefing_seeds() {
    // In the file itself, the line that starts with A holds a tab and ends in a single backslash
    // right before its line break.
    const std::string_view text = "$S1\n$C2\n$T40\n$F\n$Ndoor\nA\tb\\\n;c\n$P\n$R1\n$Opow1\n$S2\n";
    return {{text.begin(), text.end()}};
}

void show_briefing(Input input) {
    test::write_file("fuzz.tex", input);
    Briefing_file_name = "fuzz.tex";
    briefing_run_screens(1);
}

std::vector<Bytes> save_seeds() {
    play_frames(20);
    state_save_to_file("fuzz.sg0", "seed", false);
    return {test::read_file("fuzz.sg0")};
}

// The same bytes are restored twice: from slot 1 through the menu, then directly by file name.
// Frames are played only if the direct restore reports success.
void restore_and_play(Input input) {
    test::write_file("fuzz.sg0", input);
    test::write_file(save_slot_file(1, false), input);
    restore_menu_run(1, false);
    player_death_stop();
    if (state_restore_all_sub("fuzz.sg0", false))
        play_frames(8);
}

}  // namespace

const char* const MAIN_ARCHIVE = "vorlune.hog";

// This game's netgames have no further settings.
void stage_netgame_details() {}

void load_first_level() {
    level_load(1);
}

// A file target names a data file and a routine without arguments, which makes the game read that
// file by itself. The others pair a maker of seeds with a routine that is handed each input.
std::vector<Target> own_targets() {
    return {
        file_target("tables", "vorlune.pig", load_data_and_play),
        file_target("mission", "arena.msn", load_add_on),
        file_target("exit", "level01.end", play_first_level),
        {"briefing", briefing_seeds, show_briefing},
        {"save", save_seeds, restore_and_play},
    };
}

}  // namespace fuzz
