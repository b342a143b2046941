// The second game's pilot file.
#include "flow/pilot_file.h"

#include <algorithm>
#include <string>

#include "data/game_text.h"
#include "flow/bindings.h"
#include "flow/pilot.h"
#include "flow/screen_modes.h"
#include "menus/menus_rules.h"
#include "menus/message_box.h"
#include "multi/chat.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "robots/guide.h"
#include "weapons/selection.h"

namespace {

// Each is the first to hold what it is named for.
constexpr int OLDEST_VERSION = 17;
constexpr int GUIDE_NAME_VERSION = 18;
constexpr int AUTOMAP_VERSION = 19;
constexpr int EIGHT_CONTROL_TYPES_VERSION = 20;
constexpr int CARRIED_BYTE_VERSION = 21;
constexpr int TOTALS_VERSION = 22;
constexpr int CHECK_VALUE_VERSION = 23;
constexpr int CURRENT_VERSION = 24;

// Changing this would make the totals in every existing pilot file look edited.
constexpr uint32_t CHECK_VALUE_KEY = 0x5A17C3E9;

// The contents of a file between reading and adopting, and between collecting and writing. Fields
// with a value of their own here are those that an older file may lack; the rest start at zero
// when a file is read.
struct pilot_record {
    int window_w, window_h;
    int difficulty;
    bool auto_leveling, reticle;
    int cockpit;
    int screen_row;
    bool missile_view, headlight_on, guided_in_main_view;
    // A file from before this field leaves the present setting as it is.
    bool automap_hires = Automap_always_hires;
    std::vector<highest_level> highest_levels;
    std::array<chat_text, 4> macros;
    binding_settings bindings = default_kconfig_settings;
    int control_type;
    int carried_byte;
    int sensitivity;

    autoselect_order primary_order, secondary_order;
    std::array<int, 2> window_views;
    int kills, deaths;
    uint32_t check_value;
    FixedText<9> guide_name = "DARUV-ADE";
};

// Read from the file and written back unchanged; nothing here acts on it.
int Carried_byte;

uint32_t check_value_of(int kills, int deaths) {
    // Deaths are shifted by 16 bits before the values are combined: 3 kills and 2 deaths give
    // 0x20003, which is then combined with the key. The casts keep the shift unsigned, so that
    // large totals lose their upper bits without overflowing.
    return static_cast<uint32_t>(kills) ^ static_cast<uint32_t>(deaths) << 16 ^ CHECK_VALUE_KEY;
}

// The end of the file ends the string too.
std::string pilot_read_string(ByteReader& in) {
    std::string text;
    while (const char c = in.remaining() > 0 ? static_cast<char>(stream_read_u8(in)) : '\0')
        text += c;
    return text;
}

void pilot_write_string(ByteWriter& out, std::string_view text) {
    out.append(text);
    // The one byte of padding ends the string, which is where pilot_read_string stops.
    out.pad(1);
}

void highest_level_fields(ByteStream& io, std::vector<highest_level>& entries) {
    int count = static_cast<int>(entries.size());
    // Reading replaces the count with the one in the file, and writing leaves it alone, so the
    // same code serves both ways.
    io.i16(count);
    // Checked before the resize, so that a damaged count does not set the size of the list.
    // MAX_REMEMBERED_MISSIONS itself is still accepted.
    if (!index_in_range(count, MAX_REMEMBERED_MISSIONS + 1)) {
        io.fail();
        return;
    }
    entries.resize(count);
    for (highest_level& entry : entries) {
        io.text(entry.mission);
        io.u8(entry.level);
    }
}

// A file that ends within these is of no use.
void essential_fields(ByteStream& io, pilot_record& pilot, int version) {
    // Nothing in the file names its fields: the order and width of these calls are the format, for
    // reading and writing alike. A new field needs a new version and a test like the ones below,
    // or older files are read out of step.
    io.i16(pilot.window_w);
    io.i16(pilot.window_h);
    io.u8(pilot.difficulty);
    io.u8(pilot.auto_leveling);
    io.u8(pilot.reticle);
    io.u8(pilot.cockpit);
    io.u8(pilot.screen_row);
    io.u8(pilot.missile_view);
    io.u8(pilot.headlight_on);
    io.u8(pilot.guided_in_main_view);
    if (version >= AUTOMAP_VERSION)
        io.u8(pilot.automap_hires);
    highest_level_fields(io, pilot.highest_levels);
    for (chat_text& macro : pilot.macros)
        io.text(macro);

    // Older files have one row less. The last row then keeps its default bindings.
    const int rows = CONTROL_MAX_TYPES - (version >= EIGHT_CONTROL_TYPES_VERSION ? 0 : 1);
    for (int row = 0; row < rows; ++row)
        io.bytes(pilot.bindings[row]);
    io.u8(pilot.control_type);
    if (version >= CARRIED_BYTE_VERSION)
        io.u8(pilot.carried_byte);
    io.u8(pilot.sensitivity);
}

// The two strings come after these.
void further_fields(ByteStream& io, pilot_record& pilot, int version) {
    // The two orders alternate in the file, one byte of each in turn, so they cannot be read one
    // after the other.
    for (size_t i = 0; i < pilot.primary_order.size(); ++i) {
        io.u8(pilot.primary_order[i]);
        io.u8(pilot.secondary_order[i]);
    }
    for (int& view : pilot.window_views)
        io.i32(view);
    if (version >= TOTALS_VERSION) {
        io.i32(pilot.kills);
        io.i32(pilot.deaths);
    }
    if (version >= CHECK_VALUE_VERSION)
        io.u32(pilot.check_value);
}

// The mode that play comes back to, not the one that stands in for it for a while.
cockpit_mode saved_cockpit_mode() {
    // A mode is held in Cockpit_mode_save while another one is shown in its place, and CM_NONE
    // means that there is none.
    const cockpit_mode mode = Cockpit_mode_save != CM_NONE ? Cockpit_mode_save : Cockpit_mode;
    // The status bar shown during a switched guided view stands for the full cockpit.
    return Guided_view_switched && mode == CM_STATUS_BAR ? CM_FULL_COCKPIT : mode;
}

pilot_record current_settings() {
    return {
        .window_w = Game_window_w,
        .window_h = Game_window_h,
        .difficulty = Player_default_difficulty,
        .auto_leveling = Auto_leveling_on,
        .reticle = Reticle_on,
        .cockpit = saved_cockpit_mode(),
        .screen_row = Pilot_screen_mode_row,
        .missile_view = Missile_view_on,
        .headlight_on = Headlight_on_when_picked_up,
        .guided_in_main_view = Guided_in_main_view,
        .automap_hires = Automap_always_hires,
        .highest_levels = Pilot_highest_levels,
        .macros = multi_chat_macros,
        .bindings = kconfig_settings,
        .control_type = Config_control_type,
        .carried_byte = Carried_byte,
        .sensitivity = Control_sensitivity,
        .primary_order = Primary_autoselect_order,
        .secondary_order = Secondary_autoselect_order,
        .window_views = {Cockpit_window_view[0], Cockpit_window_view[1]},
        .kills = Lifetime_kills,
        .deaths = Lifetime_deaths,
        .check_value = check_value_of(Lifetime_kills, Lifetime_deaths),
        .guide_name = Pilot_buddy_name,
    };
}

const autoselect_order& sound_or(const autoselect_order& order, const autoselect_order& fallback) {
    // An order is taken as a whole or not at all; a bad entry is not mended by itself.
    return autoselect_order_is_sound(order) ? order : fallback;
}

// What is out of range takes its default.
void adopt_settings(const pilot_record& pilot) {
    Game_window_w = std::max(pilot.window_w, 0);
    Game_window_h = std::max(pilot.window_h, 0);
    Player_default_difficulty =
        in_range_or(pilot.difficulty, NUM_DIFFICULTY_LEVELS, DEFAULT_DIFFICULTY);
    Auto_leveling_on = pilot.auto_leveling;
    Reticle_on = pilot.reticle;
    // The limit is the first value not accepted, so CM_LETTERBOX itself still is, and likewise
    // CV_MARKER further down.
    Cockpit_mode = in_range_or(pilot.cockpit, CM_LETTERBOX + 1, CM_FULL_COCKPIT);
    // The row may come from a longer table than the present one, and then the first row is used.
    Pilot_screen_mode_row = in_range_or(pilot.screen_row, Screen_mode_table.size(), 0);
    Missile_view_on = pilot.missile_view;
    Headlight_on_when_picked_up = pilot.headlight_on;
    Guided_in_main_view = pilot.guided_in_main_view;
    Automap_always_hires = pilot.automap_hires;
    Pilot_highest_levels = pilot.highest_levels;
    multi_chat_macros = pilot.macros;

    kconfig_adopt_settings(pilot.bindings, pilot.control_type, pilot.sensitivity);
    Carried_byte = pilot.carried_byte;

    Primary_autoselect_order = sound_or(pilot.primary_order, Default_primary_order);
    Secondary_autoselect_order = sound_or(pilot.secondary_order, Default_secondary_order);
    for (size_t side = 0; side < Cockpit_window_view.size(); ++side)
        Cockpit_window_view[side] = in_range_or(pilot.window_views[side], CV_MARKER + 1, CV_NONE);
    Lifetime_kills = pilot.kills;
    Lifetime_deaths = pilot.deaths;
    // Pilot_buddy_name is the one that current_settings writes, so the two are set together.
    Buddy_name = Pilot_buddy_name = pilot.guide_name;
}

}  // namespace

int pilot_settings_read(ByteReader& in) {
    if (stream_read_s32(in) != PILOT_SIGNATURE)
        return pilot_file_refuse();
    const int version = stream_read_s16(in);
    // A version above CURRENT_VERSION is not refused: it passes all the version tests and is read
    // in the current layout.
    if (version < OLDEST_VERSION)
        return pilot_file_refuse(game_text(TXT_PILOT_FILE_TOO_OLD));

    pilot_record pilot{};
    essential_fields(in, pilot, version);
    // Refused before anything is adopted, so the settings in memory stay as they were.
    if (!in.ok())
        return pilot_file_refuse();
    further_fields(in, pilot, version);
    // The name is the first of the two strings. If the file is older or has ended already, the
    // default name stays.
    if (in.ok() && version >= GUIDE_NAME_VERSION)
        pilot.guide_name = pilot_read_string(in);

    // Files from before the check value cannot be tested, so their totals are believed.
    const bool edited = in.ok() && version >= CHECK_VALUE_VERSION &&
                        pilot.check_value != check_value_of(pilot.kills, pilot.deaths);
    // A file that ends after the essential fields is still used, but without its totals, which may
    // be incomplete.
    if (edited || !in.ok())
        pilot.kills = pilot.deaths = 0;
    adopt_settings(pilot);
    if (edited) {
        newmenu_message_box(nullptr, {"Shame on me"}, "Trying to cheat eh?");
        // Written after the settings are adopted, so that the file now holds zero totals with a
        // check value that fits, and the message does not come up at the next reading.
        player_file_write();
    }
    return 0;
}

void pilot_settings_write(ByteWriter& out) {
    // Not const, because the functions that also read take the fields by reference.
    pilot_record pilot = current_settings();
    stream_write_s32(out, PILOT_SIGNATURE);
    stream_write_s16(out, CURRENT_VERSION);
    essential_fields(out, pilot, CURRENT_VERSION);
    further_fields(out, pilot, CURRENT_VERSION);
    pilot_write_string(out, pilot.guide_name);
    // The format's second string. pilot_settings_read stops before it, so its text has no effect
    // here.
    pilot_write_string(out, "DOS joystick");
}

void pilot_set_own_defaults() {
    weapon_orders_set_default();
    multi_chat_macros = {"Why can't we all just get along?", "Hey, I got a present for ya",
                         "I got a hankerin' for a spankerin'", "This one's headed for Uranus"};
    Carried_byte = 0;
    Cockpit_window_view = {};
    Lifetime_kills = Lifetime_deaths = 0;
}

int player_highest_level_get() {
    // The file is read again first, so that the search runs over the levels as last saved.
    player_file_read();
    const int index = player_highest_level_find();
    return Pilot_highest_levels[index].level;
}
