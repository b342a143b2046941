// Choosing who flies.

#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/config.h"
#include "flow/flow_rules.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "menus/newmenu.h"
#include "misc/text.h"

namespace {

bool load_pilot(const callsign_text& name) {
    // The name goes in first because player_file_read takes no argument and works on the local
    // pilot. It stays changed when the read fails.
    local_player().name = name;
    return player_file_read() == 0;
}

bool create_pilot(bool may_escape) {
    while (const std::optional<callsign_text> name = pilot_ask_new_name(may_escape)) {
        // Cancelling the control question leads back to the name question, and the local name is
        // still the old one.
        if (!player_new_config())
            continue;
        local_player().name = *name;
        // He can fly even when his file cannot be written.
        if (player_file_write() == 0)
            player_file_read();
        return true;
    }
    return false;
}

// False when the list must be shown again.
bool choose_from_list(const callsign_text& last_pilot) {
    // With no earlier pilot to fall back on, the list cannot be left without a choice.
    const bool may_escape = !last_pilot.empty();
    // Undoes the name that a failed load_pilot left behind in the round before.
    local_player().name = last_pilot;
    const std::optional<std::string> choice =
        newmenu_choose_file(game_text(TXT_SELECT_PILOT), "*.plr", may_escape);
    if (!choice)
        return may_escape && load_pilot(last_pilot);
    // An entry that starts with '<' is not a file but the one for making a new pilot.
    if (choice->starts_with('<'))
        return create_pilot(may_escape);
    return load_pilot(file_stem(*choice));
}

}  // namespace

void pilot_select() {
    if (local_player().name.empty()) {
        kconfig_set_defaults();
        local_player().name = Last_player_name;
    }
    // A copy, since the rounds below overwrite the name it is taken from.
    const callsign_text last_pilot = local_player().name;
    while (!choose_from_list(last_pilot)) {
    }
    if constexpr (PILOTS_CHOOSE_SCREEN_MODE)
        pilot_apply_screen_mode();
    config_write_or_tell();
}
