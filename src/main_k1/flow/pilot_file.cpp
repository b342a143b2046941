// The first game's pilot file.
#include "flow/pilot_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/embedded_save.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/save_slots.h"
#include "menus/menus_rules.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "multi/chat.h"
#include "platform/os/files.h"
#include "rules.h"

namespace {

// Each is the first of which its name is true.
constexpr int OLDEST_VERSION = 4;
constexpr int LONG_MACROS_VERSION = 5;
constexpr int MISSIONS_VERSION = 6;
constexpr int SEPARATE_SAVES_VERSION = 7;

constexpr int CURRENT_VERSION = 7;
constexpr int COMPATIBLE_VERSION = 16;

constexpr size_t SHORT_MACRO_SIZE = 25;

// In a file from before missions, this level opens the next one too.
constexpr int LAST_LEVEL_OF_OLD_FILES = 7;

// Another edition's campaign, whose levels count for the built-in mission.
constexpr std::string_view OTHER_EDITION_MISSION = "KESHRAM";

struct pilot_record {
    int difficulty;
    bool auto_leveling;
    std::vector<highest_level> highest_levels;
    std::array<embedded_save, NUM_SAVE_SLOTS> embedded_saves;
    std::array<chat_text, 4> macros;
    binding_settings bindings;
    int control_type;
    int sensitivity;
};

void embedded_save_fields(ByteStream& io, embedded_save& save) {
    io.text(save.description);
    io.pad(7);
    io.bytes(save.player_record);
    io.i32(save.difficulty);
    io.i32(save.primary_weapon);
    io.i32(save.secondary_weapon);
    io.pad(12);
    io.i32(save.next_level);
    io.pad(4);
}

void highest_level_fields(ByteStream& io, std::vector<highest_level>& entries, int count) {
    if (!index_in_range(count, MAX_REMEMBERED_MISSIONS + 1)) {
        io.fail();
        return;
    }
    entries.resize(count);
    for (highest_level& entry : entries) {
        io.text(entry.mission);
        io.i32(entry.level);
    }
}

// All that follows the two versions.
void pilot_fields(ByteStream& io, pilot_record& pilot, int version) {
    int count = static_cast<int>(pilot.highest_levels.size());
    io.i32(count);
    io.i32(pilot.difficulty);
    io.i32(pilot.auto_leveling);
    if (version >= MISSIONS_VERSION) {
        highest_level_fields(io, pilot.highest_levels, count);
    } else {
        // With only one mission, the level reached stood in the count's place.
        const int level = count == LAST_LEVEL_OF_OLD_FILES ? count + 1 : count;
        pilot.highest_levels = {{"", static_cast<uint8_t>(level)}};
    }
    if (version < SEPARATE_SAVES_VERSION) {
        for (embedded_save& save : pilot.embedded_saves)
            embedded_save_fields(io, save);
    }
    for (chat_text& macro : pilot.macros) {
        if (version >= LONG_MACROS_VERSION)
            io.text(macro);
        else
            io.text(macro, SHORT_MACRO_SIZE);
    }
    for (auto& row : pilot.bindings)
        io.bytes(row);
    io.u8(pilot.control_type);
    io.u8(pilot.sensitivity);
}

void adopt_settings(const pilot_record& pilot) {
    Player_default_difficulty =
        in_range_or(pilot.difficulty, NUM_DIFFICULTY_LEVELS, DEFAULT_DIFFICULTY);
    Auto_leveling_on = pilot.auto_leveling;
    Pilot_highest_levels = pilot.highest_levels;
    multi_chat_macros = pilot.macros;
    kconfig_adopt_settings(pilot.bindings, pilot.control_type, pilot.sensitivity);
}

using embedded_saves = std::array<embedded_save, NUM_SAVE_SLOTS>;
using slot_choice = std::array<std::optional<int>, NUM_SAVE_SLOTS>;

bool slot_is_taken(int slot) {
    return os_file_exists(save_slot_file(slot + 1, false));
}

// A move that was cut short has left some of them in slot files already. Each slot counts for
// one save at most, its own slot first, where the move puts it when it can.
slot_choice slots_already_holding(const embedded_saves& saves) {
    slot_choice found;
    std::array<bool, NUM_SAVE_SLOTS> claimed{};
    const auto claim = [&](int slot, int save) {
        if (claimed[slot] || !pilot_saved_game_holds(slot, saves[save]))
            return false;
        claimed[slot] = true;
        found[save] = slot;
        return true;
    };
    for (int save = 0; save < NUM_SAVE_SLOTS; ++save) {
        if (saves[save].description.empty() || claim(save, save))
            continue;
        for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot) {
            if (claim(slot, save))
                break;
        }
    }
    return found;
}

bool needs_a_slot(const embedded_saves& saves, const slot_choice& moved, int slot) {
    return !saves[slot].description.empty() && !moved[slot];
}

// A slot for every save that has no file yet: its own where that is free, else the first one
// left. Nothing when too few are free.
std::optional<slot_choice> choose_free_slots(const embedded_saves& saves,
                                             const slot_choice& moved) {
    std::array<bool, NUM_SAVE_SLOTS> taken{};
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
        taken[slot] = slot_is_taken(slot);
    slot_choice chosen = moved;
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot) {
        if (needs_a_slot(saves, moved, slot) && !taken[slot]) {
            chosen[slot] = slot;
            taken[slot] = true;
        }
    }
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot) {
        if (!needs_a_slot(saves, moved, slot) || chosen[slot])
            continue;
        const auto free = std::ranges::find(taken, false);
        if (free == taken.end())
            return std::nullopt;
        *free = true;
        chosen[slot] = static_cast<int>(free - taken.begin());
    }
    return chosen;
}

std::string too_few_slots(const embedded_saves& saves, const slot_choice& moved) {
    int held = 0;
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
        held += needs_a_slot(saves, moved, slot);
    int free = 0;
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot)
        free += !slot_is_taken(slot);
    const std::string games = held == 1 ? "a saved game" : text_format("%d saved games", held);
    const std::string slots = free == 0   ? "no save slot is free."
                              : free == 1 ? "only one save slot is free."
                                          : text_format("only %d save slots are free.", free);
    return text_format("%s holds %s\nof an older version, and\n%s", pilot_file_name().c_str(),
                       games.c_str(), slots.c_str());
}

void remove_saves(const std::vector<int>& slots) {
    for (const int slot : slots)
        os_remove_file(save_slot_file(slot + 1, false));
}

// All or none: the old file is rewritten without them only once every one has its own file.
void move_saves_into_own_files(const embedded_saves& saves) {
    const slot_choice moved = slots_already_holding(saves);
    const std::optional<slot_choice> slots = choose_free_slots(saves, moved);
    if (!slots) {
        pilot_file_keep_as_it_is(too_few_slots(saves, moved));
        return;
    }
    const std::optional<std::vector<uint8_t>> old_file = os_read_file(pilot_file_name());
    std::vector<int> written;
    for (int slot = 0; slot < NUM_SAVE_SLOTS; ++slot) {
        if (!needs_a_slot(saves, moved, slot))
            continue;
        const int chosen = *(*slots)[slot];
        // Counted before it is written: the slot was free, so a file there after a failure is
        // this save, renamed into place before its folder failed to reach the disk.
        written.push_back(chosen);
        if (!pilot_convert_saved_game(chosen, saves[slot])) {
            const int error = errno != 0 ? errno : EIO;
            remove_saves(written);
            pilot_file_keep_as_it_is(
                text_format("The saved games of an older\nversion in %s could\n"
                            "not be written:\n%s",
                            pilot_file_name().c_str(), std::strerror(error)));
            return;
        }
    }
    pilot_file_may_be_rewritten();
    if (player_file_write() == 0)
        return;
    // The new file may be in place already, when only its folder failed to reach the disk: the
    // saved games have then left the pilot file, and only their own files hold them.
    if (old_file && os_read_file(pilot_file_name()) == old_file) {
        remove_saves(written);
        pilot_file_keep_as_it_is(
            text_format("%s could not be written\nwithout its saved games of an\n"
                        "older version, so they stay in it.",
                        pilot_file_name().c_str()));
        return;
    }
    newmenu_message_box(game_text(TXT_ERROR), {game_text(TXT_OK)},
                        "The saved games of an older\nversion in %s were moved\n"
                        "into save slots of their own,\nbut %s may not\nbe safe on the disk yet.",
                        pilot_file_name().c_str(), pilot_file_name().c_str());
}

}  // namespace

int pilot_settings_read(ByteReader& in) {
    const int signature = stream_read_s32(in);
    const int version = stream_read_s16(in);
    const int compatible_version = stream_read_s16(in);
    if (!in.ok() || signature != PILOT_SIGNATURE)
        return pilot_file_refuse();
    // The second game's pilots have the same file names and the same signature.
    if (version > CURRENT_VERSION)
        return pilot_file_refuse("This player file belongs\nto a later game");
    if (version < OLDEST_VERSION || compatible_version < COMPATIBLE_VERSION)
        return pilot_file_refuse(game_text(TXT_PILOT_FILE_TOO_OLD));

    pilot_record pilot{};
    pilot_fields(in, pilot, version);
    if (!in.ok())
        return pilot_file_refuse();
    adopt_settings(pilot);
    if (version == OLDEST_VERSION)
        move_saves_into_own_files(pilot.embedded_saves);
    return 0;
}

void pilot_settings_write(ByteWriter& out) {
    pilot_record pilot = {
        .difficulty = Player_default_difficulty,
        .auto_leveling = Auto_leveling_on,
        .highest_levels = Pilot_highest_levels,
        .macros = multi_chat_macros,
        .bindings = kconfig_settings,
        .control_type = Config_control_type,
        .sensitivity = Control_sensitivity,
    };
    stream_write_s32(out, PILOT_SIGNATURE);
    stream_write_s16(out, CURRENT_VERSION);
    stream_write_s16(out, COMPATIBLE_VERSION);
    pilot_fields(out, pilot, CURRENT_VERSION);
}

void pilot_set_own_defaults() {
    int text = TXT_DEFAULT_MACROS;
    for (chat_text& macro : multi_chat_macros)
        macro = game_text(text++);
}

int player_highest_level_get() {
    player_file_read();
    int in_other_edition = 0;
    for (const highest_level& entry : Pilot_highest_levels) {
        if (Current_mission_filename.empty() &&
            text_equal_nocase(entry.mission, OTHER_EDITION_MISSION))
            in_other_edition = entry.level;
    }
    const int index = player_highest_level_find();
    return std::max<int>(Pilot_highest_levels[index].level, in_other_edition);
}
