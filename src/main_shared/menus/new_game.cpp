// The questions before a new game: mission, first level and difficulty.
#include <algorithm>
#include <vector>

#include "data/game_text.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "menus/main_menu.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/newmenu.h"

namespace {

constexpr int LEVEL_INPUT_LIMIT = 10;

bool choose_mission() {
    // With at most one mission there is nothing to ask, and none is loaded here.
    if (mission_list_build(false) <= 1)
        return true;
    const int choice = mission_pick_from_list("New Game\n\nSelect mission");
    if (choice < 0)
        return false;
    if (mission_load(choice))
        return true;
    menu_notice(nullptr, mission_refusal_text("Error in Mission file").c_str());
    return false;
}

std::optional<int> choose_start_level() {
    // The pilot's record may exceed this mission: a record of 12 with a last level of 7 offers
    // levels 1 to 7. If only level 1 is open, the question is skipped.
    const int highest = std::min(player_highest_level_get(), Last_level);
    if (highest <= 1)
        return 1;
    std::string label = text_format("%s %d", game_text(TXT_START_ANY_LEVEL), highest);
    for (;;) {
        // Built anew each round, so after a refusal the input shows "1" again, under the label
        // that may have changed.
        std::array items = {menu_label(label), menu_input("1", LEVEL_INPUT_LIMIT)};
        const std::string& typed = items[1].text;
        // Esc and an empty input both call off the new game; a number out of range only asks
        // again.
        if (newmenu_run(nullptr, game_text(TXT_SELECT_START_LEVEL), items) < 0 || typed.empty())
            return std::nullopt;
        const int level = text_to_int(typed);
        if (level >= 1 && level <= highest)
            return level;
        menu_notice(nullptr, game_text(TXT_INVALID_LEVEL));
        if (START_LEVEL_REMINDER)
            label = game_text(*START_LEVEL_REMINDER);
    }
}

bool choose_difficulty() {
    if constexpr (DIFFICULTY_RESETS_BEFORE_ASKING)
        Difficulty_level = Player_default_difficulty;
    std::vector<newmenu_item> items;
    items.reserve(NUM_DIFFICULTY_LEVELS);
    // The names have consecutive text numbers, and an item's index is its difficulty level, so the
    // choice needs no translation.
    for (int level = 0; level < NUM_DIFFICULTY_LEVELS; ++level)
        items.push_back(menu_choice(game_text(TXT_DIFFICULTY_NAMES + level)));
    const int choice = newmenu_run_at(nullptr, game_text(TXT_DIFFICULTY_TITLE), items, {},
                                      Player_default_difficulty);
    if (choice < 0)
        return false;
    // The pilot's file is written only when the default really changes.
    if (choice != Player_default_difficulty) {
        Player_default_difficulty = choice;
        player_file_write();
    }
    Difficulty_level = choice;
    return true;
}

}  // namespace

// Gives an index into Mission_list, or a negative number if nothing was picked. names keeps the
// list's order, which is what makes the index valid for both.
int mission_pick_from_list(const char* title) {
    std::vector<std::string> names;
    names.reserve(Mission_list.size());
    for (const mission_entry& mission : Mission_list)
        names.emplace_back(mission.long_name);
    const auto last_played = std::ranges::find_if(
        names, [](const std::string& name) { return text_equal_nocase(name, Last_mission_name); });

    // The cursor starts on the mission played last, or on the first one if that is no longer
    // listed.
    const int initial =
        last_played != names.end() ? static_cast<int>(last_played - names.begin()) : 0;
    const int choice = newmenu_pick_from_list(title, names, true, initial);
    if (choice >= 0)
        Last_mission_name = names[choice];
    return choice;
}

void menu_new_game() {
    if (!choose_mission())
        return;
    const std::optional<int> level = choose_start_level();
    // Calling off either question returns before the fade, so the screen stays lit for the menu
    // behind.
    if (!level || !choose_difficulty())
        return;
    menu_fade_out();
    game_start_new(*level);
}
