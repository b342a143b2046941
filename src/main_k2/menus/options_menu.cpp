// The second game's options menu, with its sound, resolution and toggle menus.
#include "menus/options_menu.h"

#include <algorithm>
#include <array>
#include <vector>

#include "2d/palette.h"
#include "data/game_text.h"
#include "flow/config.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/screen_modes.h"
#include "menus/controls_menu.h"
#include "menus/newmenu.h"
#include "misc/args.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "weapons/selection.h"

namespace {

// The values are row numbers in the item array of menu_options, and the gaps at 1, 4 and 8 are its
// blank labels. A row added or removed there shifts the numbers here.
enum options_item {
    SOUND = 0,
    CONTROLS = 2,
    PORT_SETTINGS = 3,
    BRIGHTNESS = 5,
    DETAIL = 6,
    RESOLUTION = 7,
    PRIMARY_ORDER = 9,
    SECONDARY_ORDER = 10,
    TOGGLES = 11,
};

// Row numbers in menu_sound's array; row 3 is the blank label.
enum sound_item { EFFECTS_VOLUME, MIDI_VOLUME, CD_VOLUME, CD_ENABLED = 4, REVERSE_STEREO };

void apologize(const char* text) {
    menu_notice(game_text(TXT_SORRY), text);
}

// Only the kind of music that plays has a slider.
void show_music_source(std::span<newmenu_item> items) {
    // Just the type changes. The item keeps its volume, which is there again when it turns back
    // into a slider.
    items[MIDI_VOLUME].type = Redbook_playing ? NM_TYPE_TEXT : NM_TYPE_SLIDER;
    items[CD_VOLUME].type = Redbook_playing ? NM_TYPE_SLIDER : NM_TYPE_TEXT;
    // Puts the box back to what really plays. Without this, a CD that did not start would leave a
    // difference for menu_sound_idle to find again, and it would switch and apologize once more.
    items[CD_ENABLED].value = Redbook_playing != 0;
    for (const int index : {MIDI_VOLUME, CD_VOLUME, CD_ENABLED})
        items[index].redraw = true;
}

void switch_cd_music(bool on) {
    if (on && args_find("-noredbook")) {
        apologize("Redbook audio has been disabled\non the command line");
        return;
    }
    // Set before the music is restarted below, so that the song is started under the new setting.
    Redbook_enabled = on;
    if (on)
        songs_redbook_switched_on();
    // Restarts the music that belongs to the current mode; in other modes none is started.
    if (Function_mode == FMODE_MENU)
        songs_play(SONG_TITLE, true);
    else if (Function_mode == FMODE_GAME)
        songs_play_level(Current_level_num);
    // Whether a track plays is known after the restart, so this test has to come last.
    if (on && !Redbook_playing) {
        apologize(
            "Cannot start CD Music. OGG files\nshould be placed in the cdmusic\n"
            "directory with the filenames\ntrack01.ogg, track02.ogg and so on.");
    }
}

// The box shows whether a track plays, which is not whether CD music is wanted: only a box that
// the player switched says what he wants.
bool Cd_box_switched = false;

// Applies the volumes while the sliders move, and switches the CD music as soon as the box differs
// from what plays.
void menu_sound_idle(std::span<newmenu_item> items, int&, int) {
    menu_follow_effects_volume(items[EFFECTS_VOLUME].value);
    menu_follow_music_volume(items[MIDI_VOLUME].value);
    if (items[CD_VOLUME].value != Redbook_volume) {
        Redbook_volume = items[CD_VOLUME].value;
        songs_set_redbook_volume(Redbook_volume);
    }
    const bool cd_wanted = items[CD_ENABLED].value != 0;
    if (cd_wanted != (Redbook_playing != 0)) {
        Cd_box_switched = true;
        switch_cd_music(cd_wanted);
        show_music_source(items);
    }
}

void menu_sound() {
    std::array items = {
        menu_slider(game_text(TXT_EFFECTS_VOLUME), Digi_volume, 0, MAX_VOLUME),
        menu_slider("MIDI music volume", Midi_volume, 0, MAX_VOLUME),
        menu_slider("CD music volume", Redbook_volume, 0, MAX_VOLUME),
        menu_label(""),
        menu_check("CD Music (Redbook) enabled", false),
        menu_check(game_text(TXT_REVERSE_STEREO), Digi_stereo_reverse),
    };
    // The choice is both the row to reopen on and the condition to go on: picking a row shows the
    // menu again at that row, and a negative result ends it.
    for (int choice = 0; choice >= 0;) {
        show_music_source(items);
        Cd_box_switched = false;
        choice = newmenu_run_at(nullptr, "Sound Effects & Music", items, menu_sound_idle, choice);
        // When no track could be started, show_music_source has cleared the box by now, so the
        // wish set in switch_cd_music is taken back. An untouched box leaves the setting alone.
        if (Cd_box_switched)
            Redbook_enabled = items[CD_ENABLED].value != 0;
        Digi_stereo_reverse = items[REVERSE_STEREO].value != 0;
    }
    menu_stop_silent_music();
}

void menu_screen_resolution() {
    std::vector<newmenu_item> items = {menu_label("Modes w/ Cockpit:")};
    // Maps a row of the mode table to its menu item, because the headings shift the items. With
    // three cockpit modes and then one without, it holds 1, 2, 3 and 5, as item 4 is the second
    // heading.
    std::vector<int> item_of_row;
    for (int row = 0; row < screen_mode_rows_offered(); ++row) {
        const screen_mode_entry& mode = Screen_mode_table[row];
        // True where the previous mode has a cockpit and this one has not, which is where the
        // second heading belongs.
        if (row > 0 && (Screen_mode_table[row - 1].flags & ~mode.flags & SCREEN_HAS_COCKPIT))
            items.push_back(menu_label("Modes w/o Cockpit:"));
        item_of_row.push_back(static_cast<int>(items.size()));
        items.push_back(menu_radio(text_format(" %dx%d", mode.w, mode.h), row == Screen_mode_row));
    }
    // Screen_mode_row must be among the rows offered, as it indexes the map. The result is not
    // looked at: the radio items tell the choice, however the menu was left.
    newmenu_run_at(nullptr, "Select screen mode", items, {}, item_of_row[Screen_mode_row]);

    const auto selected =
        std::ranges::find_if(item_of_row, [&](int index) { return items[index].value != 0; });
    const int row = static_cast<int>(selected - item_of_row.begin());
    if (!screen_mode_is_usable(row))
        apologize("Cannot set requested\nmode on this video card.");
    else if (row != Screen_mode_row)
        screen_mode_set(row);
}

void menu_toggles() {
    struct toggle {
        const char* label;
        // A reference, so that writing through the const array below changes the setting itself.
        bool& setting;
    };
    const std::array<toggle, 6> toggles = {{
        {"Ship auto-leveling", Auto_leveling_on},
        {"Show reticle", Reticle_on},
        {"Missile view", Missile_view_on},
        {"Headlight on when picked up", Headlight_on_when_picked_up},
        {"Show guided missile in main display", Guided_in_main_view},
        {"Escort robot hot keys", Escort_hot_keys},
    }};

    for (int choice = 0; choice >= 0;) {
        // Built anew in each round from the settings, so a box whose change was refused is shown
        // unticked again.
        std::vector<newmenu_item> items;
        items.reserve(toggles.size() + 1);
        for (const toggle& line : toggles)
            items.push_back(menu_check(line.label, line.setting));
        items.push_back(
            menu_check("Always show HighRes Automap", Menu_hires && Automap_always_hires));
        choice = newmenu_run_at(nullptr, "Toggles", items, {}, choice);

        for (size_t i = 0; i < toggles.size(); ++i)
            toggles[i].setting = items[i].value != 0;
        // Without high resolution the stored setting is left as it was, although its box was shown
        // off. The row is not part of the toggles array and is reached as the last item.
        if (Menu_hires) {
            Automap_always_hires = items.back().value != 0;
        } else if (items.back().value) {
            newmenu_message_box(game_text(TXT_SORRY), {"OK"},
                                "High Resolution modes are\nnot available on this video card");
        }
    }
}

void menu_options_idle(std::span<newmenu_item> items, int&, int current) {
    // Brightness follows the slider while the cursor is on it, so the player sees the effect at
    // once.
    if (current == BRIGHTNESS)
        gr_palette_set_gamma(items[BRIGHTNESS].value);
}

void open_submenu(int choice) {
    switch (choice) {
    case SOUND:
        return menu_sound();
    case CONTROLS:
        return kconfig_control_type_menu();
    case PORT_SETTINGS:
        return menu_port_options();
    case DETAIL:
        return menu_detail_levels();
    case RESOLUTION:
        return menu_screen_resolution();
    case PRIMARY_ORDER:
        return weapon_reorder_primary();
    case SECONDARY_ORDER:
        return weapon_reorder_secondary();
    case TOGGLES:
        return menu_toggles();
    // Takes the brightness row, which has no menu of its own, and the negative choice with which
    // menu_options ends its loop.
    default:
        return;
    }
}

}  // namespace

void menu_options() {
    // Built once, outside the loop, so the slider keeps its position while submenus come and go.
    std::array items = {
        menu_choice("Sound effects & music..."),
        menu_label(""),
        menu_choice(game_text(TXT_CONTROLS)),
        menu_choice("Quillterm Settings"),
        menu_label(""),
        menu_slider(game_text(TXT_BRIGHTNESS), gr_palette_get_gamma(), 0, MAX_GAMMA),
        menu_choice(game_text(TXT_DETAIL_LEVELS)),
        menu_choice("Screen resolution..."),
        menu_label(""),
        menu_choice("Primary autoselect ordering..."),
        menu_choice("Secondary autoselect ordering..."),
        menu_choice("Toggles..."),
    };
    for (int choice = 0; choice >= 0;) {
        choice =
            newmenu_run_at(nullptr, game_text(TXT_OPTIONS_TITLE), items, menu_options_idle, choice);
        open_submenu(choice);
    }
    // Written once, after the last submenu has closed, so that changes made in them are already in
    // the settings.
    player_file_write();
}
