/*
 * Starts and stops the platform and feeds window events to the input code. plat_pump_events()
 * empties the event queue through handle_event(), then polls the joysticks and the controller,
 * whose state does not come from that queue.
 */
#include "platform/platform.h"

#include "platform/device.h"
#include "platform/joy.h"
#include "platform/port_config.h"
#include "platform/translate.h"
#include "platform/video.h"

namespace {

bool is_fullscreen_toggle(const device_event& event) {
    return event.code == SCANCODE_RETURN && event.pressed && event.alt_held;
}

void handle_event(const device_event& event) {
    switch (event.kind) {
    case device_event::KEY:
        if (is_fullscreen_toggle(event)) {
            plat_config.Fullscreen = !plat_config.Fullscreen;
            plat_apply_fullscreen();
        } else {
            // The release of Return is no toggle, even with Alt held, so it still comes here.
            plat_translate_key(event.code, event.pressed);
        }
        break;
    case device_event::MOUSE_BUTTON:
        plat_translate_mouse_button(event.code, event.pressed);
        break;
    case device_event::FOCUS_GAINED:
        // The click that activated the window must not fire a weapon.
        device_drop_mouse_button_events();
        break;
    }
}

}  // namespace

int plat_startup() {
    // The devices start before the settings are read, and plat_shutdown() stops them last, after
    // the window has closed.
    device_startup();
    plat_load_config();
    return 0;
}

void plat_shutdown() {
    plat_close_window();
    device_shutdown();
}

void plat_pump_events() {
    while (const std::optional<device_event> event = device_next_event())
        handle_event(*event);
    plat_poll_joysticks();
    plat_poll_controller();
}
