// The first game's controls menu.
#include "menus/controls_menu.h"

#include "2d/palette.h"
#include "data/game_text.h"
#include "menus/binding_screen.h"

const char* binding_label_text(binding_label label) {
    return game_text(label);
}

int binding_wait_color(int pulse_level) {
    return gr_faded_color(pulse_level, gr_closest_color(42, 0, 48));
}

void kconfig_control_type_menu() {
    // Positions in the list built below: they hold while kconfig_control_type_items returns five
    // items, with the blank label at 6.
    enum { CUSTOMIZE_TYPE = 5, CUSTOMIZE_KEYBOARD = 7 };
    std::vector<newmenu_item> items = kconfig_control_type_items();
    items.insert(items.end(), {menu_choice(game_text(TXT_CUSTOMIZE_ABOVE)), menu_label(""),
                               menu_choice(game_text(TXT_CUSTOMIZE_KEYBOARD))});

    // Each choice is passed back in, so the cursor returns to the item just used. A negative
    // choice leaves the menu. Item 5 does nothing while the keyboard is the chosen type, as item 7
    // serves it.
    for (int choice = CUSTOMIZE_KEYBOARD; choice >= 0;) {
        choice = newmenu_run_at(nullptr, game_text(TXT_CONTROLS_TITLE), items,
                                kconfig_menu_callback, choice);
        if (choice == CUSTOMIZE_KEYBOARD)
            kconfig_run(CONTROL_KEYBOARD, game_text(TXT_KEYBOARD_TITLE));
        else if (choice == CUSTOMIZE_TYPE && Config_control_type != CONTROL_KEYBOARD)
            kconfig_run(Config_control_type, Control_type_names[Config_control_type]);
    }
}
