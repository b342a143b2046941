#include "flow/pilot.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/bindings.h"
#include "flow/config.h"
#include "flow/mission.h"
#include "flow/pilot_file.h"
#include "flow/player.h"
#include "menus/menus_rules.h"
#include "menus/newmenu.h"
#include "platform/os/files.h"

namespace {

bool pilot_has_usable_name() {
    return !local_player().name.empty() && os_is_plain_file_name(pilot_file_name());
}

// A folder that cannot be written fails every write of the settings: the player hears of it once,
// and again only after a write has worked in between.
bool Settings_loss_told = false;
// The same for the pilot whose file was lost last; one restore and death write it several times.
callsign_text Pilot_loss_told_for;
// The pilot whose file holds what a rewrite would lose, and the one told so last: a file that
// is read again at each level start is kept again each time.
callsign_text Pilot_file_kept_for;
callsign_text Pilot_keep_told_for;

std::optional<int> ask_control_type() {
    std::vector<newmenu_item> items;
    items.reserve(OFFERED_CONTROL_TYPES.size());
    for (const int type : OFFERED_CONTROL_TYPES) {
        items.push_back(menu_choice(type == CONTROL_KEYBOARD ? game_text(TXT_KEYBOARD_ONLY)
                                                             : Control_type_names[type]));
    }
    const int choice =
        newmenu_run_at(nullptr, game_text(TXT_CHOOSE_INPUT_DEVICE), items, {}, Config_control_type);
    return choice >= 0 ? std::optional(OFFERED_CONTROL_TYPES[choice]) : std::nullopt;
}

}  // namespace

std::string pilot_file_name() {
    return text_format("%s.plr", local_player().name.c_str());
}

int pilot_file_refuse(const char* reason) {
    menu_notice(game_text(TXT_ERROR), reason);
    return PILOT_FILE_REFUSED;
}

int player_file_read() {
    if (!pilot_has_usable_name() || !os_file_exists(pilot_file_name()))
        return ENOENT;
    const auto bytes = os_read_file(pilot_file_name());
    if (!bytes)
        return os_last_error();
    ByteReader in(*bytes);
    return pilot_settings_read(in);
}

void config_write_or_tell() {
    if (config_write()) {
        Settings_loss_told = false;
        return;
    }
    if (std::exchange(Settings_loss_told, true))
        return;
    const int error = os_last_error();
    newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)}, "%s\n%s\n\n%s",
                        "The settings were not kept in", CONFIG_FILE_NAME, std::strerror(error));
}

int player_file_write() {
    // A demo of a multiplayer game puts its recorder's callsign in the pilot's place.
    if (demo_is_playing() || !pilot_has_usable_name())
        return 0;
    config_write_or_tell();
    if (Pilot_file_kept_for == local_player().name.view()) {
        // Once the kept file is deleted, a pilot made anew under its name has nothing to lose.
        if (os_file_exists(pilot_file_name()))
            return PILOT_FILE_REFUSED;
        pilot_file_may_be_rewritten();
    }

    ByteWriter out;
    pilot_settings_write(out);
    const FileWriteOutcome outcome = os_write_file_outcome(pilot_file_name(), out.written());
    if (outcome == FileWriteOutcome::WRITTEN) {
        Pilot_loss_told_for.clear();
        Pilot_keep_told_for.clear();
        return 0;
    }
    const int error = os_last_error();
    if (std::exchange(Pilot_loss_told_for, local_player().name) == local_player().name.view())
        return error;
    if (outcome == FileWriteOutcome::NOT_YET_ON_DISK) {
        newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)},
                            "%s was written,\nbut may not be safe\non the disk yet.\n\n%s",
                            pilot_file_name().c_str(), std::strerror(error));
    } else {
        newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)}, "%s\n\n%s",
                            game_text(TXT_PILOT_WRITE_ERROR), std::strerror(error));
    }
    return error;
}

void pilot_file_keep_as_it_is(const std::string& why) {
    Pilot_file_kept_for = local_player().name;
    if (std::exchange(Pilot_keep_told_for, local_player().name) == local_player().name.view())
        return;
    newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)}, "%s\n\n%s", why.c_str(),
                        "The pilot file is kept as it was,\nand changes to this pilot\n"
                        "are not kept.");
}

void pilot_file_may_be_rewritten() {
    Pilot_file_kept_for.clear();
}

bool player_new_config() {
    const std::optional<int> control_type = ask_control_type();
    if (!control_type)
        return false;
    kconfig_set_defaults();
    Config_control_type = *control_type;
    kconfig_load_type_bindings();

    Player_default_difficulty = DEFAULT_DIFFICULTY;
    Auto_leveling_on = true;
    Pilot_highest_levels = {{"", 1}};
    pilot_set_own_defaults();
    return true;
}

int player_highest_level_find() {
    auto& table = Pilot_highest_levels;
    const auto found = std::ranges::find_if(table, [](const highest_level& entry) {
        return text_equal_nocase(entry.mission, Current_mission_filename);
    });
    if (found != table.end())
        return static_cast<int>(found - table.begin());
    if (table.size() == MAX_REMEMBERED_MISSIONS)
        table.pop_back();
    table.push_back({Current_mission_filename, 0});
    return static_cast<int>(table.size()) - 1;
}

void player_highest_level_set(int level) {
    const int error = player_file_read();
    if (error != 0 && error != ENOENT)
        return;
    const int index = player_highest_level_find();
    uint8_t& highest = Pilot_highest_levels[index].level;
    highest = static_cast<uint8_t>(std::max<int>(highest, level));
    player_file_write();
}
