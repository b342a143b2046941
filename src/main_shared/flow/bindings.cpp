/*
 * Moves the pilot's bindings between kconfig_settings, which has a row of bytes for each control
 * type, and the item tables. The keyboard's row is moved each time, along with that of
 * Config_control_type, so the settings and the type must be in place before loading.
 */
#include "flow/bindings.h"

#include "misc/bytes.h"
#include "platform/joy.h"

namespace {

void load_row(int control_type) {
    uint8_t* value = kconfig_settings[control_type].data();
    for (kc_item& item : kconfig_table_of(control_type)) {
        // An invert item is a switch, so anything but 1, even UNBOUND, becomes 0. The pointer
        // leads into kconfig_settings, so the stored byte is mended too.
        if (item.type == BT_INVERT && *value != 1)
            *value = 0;
        item.value = *value++;
    }
}

void store_row(int control_type) {
    uint8_t* value = kconfig_settings[control_type].data();
    for (const kc_item& item : kconfig_table_of(control_type))
        *value++ = item.value;
}

// UNBOUND would fail these limits, so the caller lets it pass beforehand.
bool names_an_input(binding_type type, int value) {
    switch (type) {
    case BT_MOUSE_BUTTON:
        return value < NUM_BINDABLE_MOUSE_BUTTONS;
    case BT_MOUSE_AXIS:
        return value < NUM_MOUSE_AXES;
    case BT_JOY_BUTTON:
        return value < NUM_NAMED_JOY_BUTTONS;
    case BT_JOY_AXIS:
        return value < NUM_JOY_AXES;
    default:
        return true;
    }
}

void mend_settings() {
    // All rows are mended, not just the chosen one, so a later change of control type finds usable
    // values.
    for (int type = 0; type < CONTROL_MAX_TYPES; ++type) {
        const std::span<const kc_item> table = kconfig_table_of(type);
        for (size_t i = 0; i < table.size(); ++i) {
            uint8_t& value = kconfig_settings[type][i];
            if (value != UNBOUND && !names_an_input(table[i].type, value))
                value = default_kconfig_settings[type][i];
        }
    }
}

}  // namespace

void kconfig_load_type_bindings() {
    load_row(CONTROL_KEYBOARD);
    load_row(Config_control_type);
}

void kconfig_store_type_bindings() {
    store_row(CONTROL_KEYBOARD);
    store_row(Config_control_type);
}

void kconfig_set_defaults() {
    Config_control_type = CONTROL_KEYBOARD;
    Control_sensitivity = MAX_SENSITIVITY;
    kconfig_settings = default_kconfig_settings;
    kconfig_load_type_bindings();
}

void kconfig_adopt_settings(const binding_settings& settings, int control_type, int sensitivity) {
    kconfig_settings = settings;
    mend_settings();
    Config_control_type = in_range_or(control_type, CONTROL_MAX_TYPES, CONTROL_KEYBOARD);
    // The limit is one higher because MAX_SENSITIVITY itself is allowed.
    Control_sensitivity = in_range_or(sensitivity, MAX_SENSITIVITY + 1, MAX_SENSITIVITY);
    kconfig_load_type_bindings();
}

int kconfig_key_for_item(int item) {
    return index_in_range(item, NUM_KEY_CONTROLS) ? kc_keyboard[item].value : UNBOUND;
}
