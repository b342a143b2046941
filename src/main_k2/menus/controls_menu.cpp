// The second game's controls menu.
#include "menus/controls_menu.h"

#include "2d/palette.h"
#include "data/game_text.h"
#include "menus/binding_screen.h"

// Gives the controls screens their label texts and the pulsing colour of a waiting binding, and
// runs the menu that leads from the control type to the binding screens.
const char* binding_label_text(binding_label label) {
    return label;
}

// Dividing before doubling gives even steps: level 31 asks for red 42 and blue 48, level 15 for 20
// and 22.
int binding_wait_color(int pulse_level) {
    constexpr int BRIGHTEST = 31;
    return gr_closest_color(2 * (21 * pulse_level / BRIGHTEST), 0,
                            2 * (24 * pulse_level / BRIGHTEST));
}

void kconfig_control_type_menu() {
    // These are positions in the finished list, so they hold only while kconfig_control_type_items
    // returns five items.
    enum { CUSTOMIZE_TYPE = 5, SENSITIVITY = 7, CUSTOMIZE_KEYBOARD = 9 };
    std::vector<newmenu_item> items = kconfig_control_type_items();
    items.insert(items.end(),
                 {menu_choice(game_text(TXT_CUSTOMIZE_ABOVE)), menu_label(""),
                  menu_slider(game_text(TXT_SENSITIVITY), Control_sensitivity, 0, MAX_SENSITIVITY),
                  menu_label(""), menu_choice(game_text(TXT_CUSTOMIZE_KEYBOARD))});

    for (int choice = CUSTOMIZE_KEYBOARD; choice >= 0;) {
        choice = newmenu_run_at(game_text(TXT_CONTROLS_TITLE), nullptr, items,
                                kconfig_menu_callback, choice);
        // The slider is read back however the menu was closed, even when a negative choice ends
        // the loop.
        Control_sensitivity = items[SENSITIVITY].value;
        if (choice == CUSTOMIZE_TYPE && Config_control_type != CONTROL_KEYBOARD)
            kconfig_run(Config_control_type, Control_type_names[Config_control_type]);
        else if (choice == CUSTOMIZE_TYPE || choice == CUSTOMIZE_KEYBOARD)
            kconfig_run(CONTROL_KEYBOARD, game_text(TXT_KEYBOARD_TITLE));
    }
}
