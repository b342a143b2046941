// The first game's options menu.
#include "menus/options_menu.h"

#include <array>

#include "2d/palette.h"
#include "data/game_text.h"
#include "flow/config.h"
#include "flow/pilot.h"
#include "menus/controls_menu.h"
#include "menus/newmenu.h"
#include "sound/digi.h"

namespace {

// Indexes into the items of menu_options, so the two must change together. The missing numbers 3,
// 5, 9 and 11 are its blank labels.
enum options_item {
    EFFECTS_VOLUME = 0,
    MUSIC_VOLUME = 1,
    REVERSE_STEREO = 2,
    BRIGHTNESS = 4,
    CONTROLS = 6,
    DETAIL = 7,
    PORT_SETTINGS = 8,
    SENSITIVITY = 10,
    AUTO_LEVELING = 12,
};

// Lets the player hear and see changes while the menu is open. This is why menu_options does not
// copy the volumes or the brightness back afterwards.
void menu_options_callback(std::span<newmenu_item> items, int&, int current) {
    if (current == BRIGHTNESS)
        gr_palette_set_gamma(items[BRIGHTNESS].value);
    menu_follow_effects_volume(items[EFFECTS_VOLUME].value);
    menu_follow_music_volume(items[MUSIC_VOLUME].value);
}

}  // namespace

void menu_options() {
    std::array items = {
        menu_slider(game_text(TXT_EFFECTS_VOLUME), Digi_volume, 0, MAX_VOLUME),
        menu_slider(game_text(TXT_MUSIC_VOLUME), Midi_volume, 0, MAX_VOLUME),
        menu_check(game_text(TXT_REVERSE_STEREO), Digi_stereo_reverse),
        menu_label(""),
        menu_slider(game_text(TXT_BRIGHTNESS), gr_palette_get_gamma(), 0, MAX_GAMMA),
        menu_label(""),
        menu_choice(game_text(TXT_CONTROLS)),
        menu_choice(game_text(TXT_DETAIL_LEVELS)),
        menu_choice("Quillterm Settings"),
        menu_label(""),
        menu_slider(game_text(TXT_SENSITIVITY), Control_sensitivity, 0, MAX_SENSITIVITY),
        menu_label(""),
        menu_check("Ship auto-leveling", Auto_leveling_on),
    };
    // The items outlive each run, so values survive a visit to a submenu, and the cursor returns
    // to the entry that opened it.
    for (int choice = 0; choice >= 0;) {
        choice = newmenu_run_at(nullptr, game_text(TXT_OPTIONS_TITLE), items, menu_options_callback,
                                choice);
        // Copied after every run, before any submenu opens and also when the choice is negative:
        // leaving the menu keeps the changes.
        Digi_stereo_reverse = items[REVERSE_STEREO].value != 0;
        Control_sensitivity = items[SENSITIVITY].value;
        Auto_leveling_on = items[AUTO_LEVELING].value != 0;

        if (choice == CONTROLS)
            kconfig_control_type_menu();
        else if (choice == DETAIL)
            menu_detail_levels();
        else if (choice == PORT_SETTINGS)
            menu_port_options();
    }
    // Reached once the menu is left for good, so the pilot file is written once, with the final
    // settings.
    menu_stop_silent_music();
    player_file_write();
}
