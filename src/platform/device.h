// What the portable platform code needs of the machine. platform/native/ binds it to SDL, OpenGL,
// the real clock and real sockets; tests link tests/support/ instead. Both also define
// plat_error_box, timer_now_us and timer_delay_us. Nothing outside the platform includes this.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/os/sockets.h"
#include "platform/video.h"

void device_startup();
void device_shutdown();
void device_raise_timer_resolution();

// The window. It follows plat_config; what changes its size answers the new one.

using packed_palette = std::array<uint32_t, 256>;  // 0xFFRRGGBB

plat_size device_open_window();
void device_close_window();
void device_reset_window_size();
plat_size device_apply_fullscreen();
void device_resize_frame(plat_size frame, plat_rect target);
void device_set_palette(const packed_palette& palette);
void device_present(std::span<const uint8_t> pixels);

// Events

// Mouse buttons as the window system numbers them.
enum device_mouse_button { DEVICE_LEFT = 1, DEVICE_MIDDLE, DEVICE_RIGHT, DEVICE_X1, DEVICE_X2 };

struct device_event {
    enum { KEY, MOUSE_BUTTON, FOCUS_GAINED } kind = KEY;
    int code = 0;  // a key's scancode (its USB usage number), or a device_mouse_button
    bool pressed = false;
    bool alt_held = false;
};

std::optional<device_event> device_next_event();
void device_drop_mouse_button_events();

// The mouse

struct device_point {
    int x = 0;
    int y = 0;
};

bool device_mouse_button_is_down(device_mouse_button button);
device_point device_mouse_position();
device_point device_take_mouse_motion();
bool device_mouse_is_captured();
void device_capture_mouse(bool on);
void device_warp_mouse(device_point position);

// Joysticks. Axes and triggers reach 32767.

struct device_hat {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

struct device_joystick {
    std::array<int16_t, 4> axes{};
    std::array<bool, 12> buttons{};
    std::optional<device_hat> hat;
};

struct device_controller {
    std::array<int16_t, 4> axes{};  // left X and Y, right X and Y
    int16_t left_trigger = 0;
    int16_t right_trigger = 0;
    bool a = false;
    bool b = false;
    bool x = false;
    bool y = false;
    bool left_shoulder = false;
    bool right_shoulder = false;
    device_hat pad;
};

// There is either a game controller or up to two joysticks.
std::optional<device_controller> device_read_controller();
std::vector<device_joystick> device_read_joysticks();

// The network: one socket, which neither sends nor receives while it is closed.

bool device_start_network();
// Closes the socket first. Answers this machine's address.
std::optional<ip_address> device_open_socket(uint16_t port);
std::optional<ReceivedDatagram> device_receive(std::span<uint8_t> buffer);
bool device_send(std::span<const uint8_t> data, const ip_address& address, uint16_t port);
