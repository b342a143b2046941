/*
 * Offers the control types as radio buttons and wraps the binding screen in the loading and
 * storing of its bindings.
 */
#include "menus/controls_menu.h"

#include <utility>

#include "2d/screen.h"
#include "menus/binding_screen.h"
#include "menus/modal.h"
#include "render/game_screen.h"

std::vector<newmenu_item> kconfig_control_type_items() {
    std::vector<newmenu_item> items;
    items.reserve(OFFERED_CONTROL_TYPES.size());
    for (const int type : OFFERED_CONTROL_TYPES)
        items.push_back(menu_radio(Control_type_names[type], type == Config_control_type));
    return items;
}

void kconfig_menu_callback(std::span<newmenu_item> items, int&, int) {
    // The radio buttons must be the first items, in the order of OFFERED_CONTROL_TYPES. Bindings
    // are loaded again only when the type really changes, not at every call.
    for (size_t line = 0; line < OFFERED_CONTROL_TYPES.size(); ++line) {
        const int type = OFFERED_CONTROL_TYPES[line];
        if (items[line].value && std::exchange(Config_control_type, type) != type)
            kconfig_load_type_bindings();
    }
}

void kconfig_run(int control_type, const char* title) {
    screen_mode_select(SCREEN_MENU);
    // Loaded before the screen edits the table, and stored after it, so that the changes are kept.
    kconfig_load_type_bindings();
    const SavedArea screen({0, 0, gr_current_screen.w, gr_current_screen.h});
    kconfig_screen(kconfig_table_of(control_type), title);
    screen.draw_back();
    cockpit_request_reinit();
    kconfig_store_type_bindings();
}

void joystick_calibration_notice() {
    menu_notice(nullptr, "Joystick calibration not\npossible in quillterm.");
}
