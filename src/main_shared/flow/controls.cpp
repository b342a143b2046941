/*
 * Turns the state of keys, joystick and mouse into one frame's Controls. kconfig_read_controls
 * samples the axes once into Joy_axis_frame and Mouse_axis_frame, and the functions after it add
 * shares of these to the times that keys and buttons were held. One movement can have several
 * sources, so the limit to full deflection comes last. Amounts are scaled by FrameTime, which must
 * therefore be measured before. Bindings lie in pairs: a key action and the item after it are its
 * two keys, an axis action and the item after it are the axis and its inversion.
 */
#include "flow/controls.h"

#include <algorithm>
#include <array>

#include "flow/bound_inputs.h"
#include "flow/clock.h"
#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/timer.h"

namespace {

constexpr fix JOYSTICK_READ_INTERVAL = 6553;  // a tenth of a second
constexpr int JOYSTICK_RANGE = 128;
constexpr int DEAD_ZONE = 10;
constexpr int THROTTLE_DEAD_ZONE = 20;

// Motion within one frame that counts as full deflection.
constexpr int MOUSE_FULL_DX = 35;
constexpr int MOUSE_FULL_DY = 25;

// A held key adds this fraction of its time in every frame.
constexpr int PITCH_RAMP = 16;
constexpr int HEADING_RAMP = 8;

constexpr int CRUISE_RATE = 5;  // per cent a frame
constexpr fix MAX_CRUISE_SPEED = 100.0_fix;

// Seconds of full deflection.
std::array<fix, NUM_JOY_AXES> Joy_axis_frame;
std::array<fix, NUM_MOUSE_AXES> Mouse_axis_frame;
fix Joy_last_read_time;

bool joystick_is_active() {
    return control_type_uses_joystick(Config_control_type);
}

bool mouse_is_active() {
    return control_type_uses_mouse(Config_control_type);
}

// The input layer answers 0 for UNBOUND, which is no key and no button.
int joystick_input(int item) {
    return joystick_is_active() ? kc_joystick[item].value : UNBOUND;
}

int mouse_input(int item) {
    // A mouse item whose label has no width counts as unbound, whatever value it holds.
    return mouse_is_active() && kc_mouse[item].label_width != 0 ? kc_mouse[item].value : UNBOUND;
}

int key_input(int item) {
    return kc_keyboard[item].value;
}

fix key_time(int item) {
    return key_held_time(key_input(item)) * controls_key_time_factor();
}

fix held_time(key_action action) {
    return key_time(action) + key_time(action + 1);
}

fix held_time(button_action action) {
    return joy_held_time(joystick_input(action)) + mouse_held_time(mouse_input(action));
}

bool keys_are_down(key_action action) {
    return key_is_down(key_input(action)) || key_is_down(key_input(action + 1));
}

int key_presses(key_action action) {
    return key_press_count(key_input(action)) + key_press_count(key_input(action + 1));
}

// Takes the dead zone off and stretches the rest, so that full deflection stays full. With a zone
// of 10, a reading of 10 gives 0, 69 gives 59 * 128 / 118 = 64, and 128 gives 128.
int without_dead_zone(int reading, int dead_zone) {
    const int beyond = reading - std::clamp(reading, -dead_zone, dead_zone);
    return beyond * JOYSTICK_RANGE / (JOYSTICK_RANGE - dead_zone);
}

// Between two readings the last values are used again.
void sample_joystick() {
    if (!joystick_is_active()) {
        Joy_axis_frame = {};
        return;
    }
    const fix now = timer_fix_seconds();
    // CONTROL_THROTTLE_JOYSTICK is exempt from the interval and is read on each call.
    if (now < Joy_last_read_time + JOYSTICK_READ_INTERVAL &&
        Config_control_type != CONTROL_THROTTLE_JOYSTICK) {
        // Once the timer has wrapped to negative, now would stay below the old time for very long.
        // Moving the stamp lets readings resume after one interval.
        const bool timer_wrapped = now < 0 && Joy_last_read_time > 0;
        if (timer_wrapped)
            Joy_last_read_time = now;
        return;
    }
    Joy_last_read_time = now;
    joy_axes readings;
    const int present = joy_read_axes(readings);
    for (int axis = 0; axis < NUM_JOY_AXES; ++axis) {
        const bool is_throttle = axis == kc_joystick[AXIS_THROTTLE].value;
        // An axis that is not present reads as centred.
        const int reading = present & 1 << axis ? readings[axis] : 0;
        const int shaped = without_dead_zone(reading, is_throttle ? THROTTLE_DEAD_ZONE : DEAD_ZONE);
        Joy_axis_frame[axis] = shaped * FrameTime / JOYSTICK_RANGE;
    }
}

void sample_mouse() {
    // For other control types the motion is zero, which also clears what an earlier frame left in
    // Mouse_axis_frame.
    const mouse_motion motion =
        Config_control_type == CONTROL_MOUSE ? mouse_read_motion() : mouse_motion{};
    // 35 units sideways make one FrameTime. 70 make two, and the excess stays in until
    // limit_to_full_deflection.
    Mouse_axis_frame = {motion.dx * FrameTime / MOUSE_FULL_DX,
                        motion.dy * FrameTime / MOUSE_FULL_DY};
}

fix axis_value(std::span<const fix> frame, int axis, const kc_item& invert) {
    // This has to come before the indexing. Other values are used as an index directly, so a
    // binding must name an axis that exists.
    if (axis == UNBOUND)
        return 0;
    return invert.value == 1 ? -frame[axis] : frame[axis];
}

fix joystick_axis(axis_action action) {
    return axis_value(Joy_axis_frame, joystick_input(action), kc_joystick[action + 1]);
}

fix mouse_axis_value(axis_action action) {
    return axis_value(Mouse_axis_frame, mouse_input(action), kc_mouse[action + 1]);
}

fix steering(fix axis) {
    // At half of MAX_SENSITIVITY, half of the axis value gets through. Slides and thrust take
    // their axes without this scaling.
    return Control_sensitivity * axis / MAX_SENSITIVITY;
}

// For the controls that change what others do. Here a mouse button counts even after a flush.
bool mode_is_on(key_action keys, button_action button) {
    const int mouse_button = mouse_input(button);
    return keys_are_down(keys) || joy_button_is_down(joystick_input(button)) ||
           (mouse_button != UNBOUND && (mouse_button_mask() & 1 << mouse_button));
}

// Serves keys and buttons alike through the overloads of held_time. Opposite controls held for the
// same time cancel out.
template <typename Action>
fix net_time(Action plus, Action minus) {
    const fix forwards = held_time(plus);
    return forwards - held_time(minus);
}

// Holding a key turns faster and faster; letting go or reversing stops the turn at once.
fix ramp(fix last_frame, key_action plus, key_action minus, int divisor) {
    fix delta = key_time(plus) / divisor + key_time(plus + 1) / divisor;
    delta -= key_time(minus) / divisor + key_time(minus + 1) / divisor;
    // last_frame is the previous frame's result after limiting, with its stick and mouse shares.
    // With one key held throughout and a time factor of 1, pitch gains a sixteenth of FrameTime a
    // frame and, at a steady frame rate, reaches its limit of half a FrameTime in the eighth.
    const bool goes_on = (delta > 0 && last_frame > 0) || (delta < 0 && last_frame < 0);
    return goes_on ? last_frame + delta : delta;
}

void read_pitch(bool slide_on) {
    const fix stick = joystick_axis(AXIS_PITCH);
    const fix mouse = mouse_axis_value(AXIS_PITCH);
    if (slide_on) {
        // Clearing the pitch makes the ramp start afresh when slide mode ends.
        Controls.pitch = 0;
        Controls.vertical_slide += net_time(KC_PITCH_FORWARD, KC_PITCH_BACKWARD) + stick - mouse;
    } else {
        Controls.pitch = ramp(Controls.pitch, KC_PITCH_FORWARD, KC_PITCH_BACKWARD, PITCH_RAMP) -
                         steering(stick) - steering(mouse);
    }
}

void read_turn(bool slide_on, bool bank_on) {
    const fix stick = joystick_axis(AXIS_TURN);
    const fix mouse = mouse_axis_value(AXIS_TURN);
    if (!slide_on && !bank_on) {
        Controls.heading = ramp(Controls.heading, KC_TURN_RIGHT, KC_TURN_LEFT, HEADING_RAMP) +
                           steering(stick) + steering(mouse);
        return;
    }
    // With both modes on, the same input slides and banks at once.
    Controls.heading = 0;
    if (slide_on)
        Controls.sideways_slide += net_time(KC_TURN_RIGHT, KC_TURN_LEFT) + stick + mouse;
    // Bank counts left as positive, unlike heading, so the two keys change places.
    if (bank_on)
        Controls.bank += net_time(KC_TURN_LEFT, KC_TURN_RIGHT) - steering(stick) + steering(mouse);
}

void read_direct_movement() {
    // Added rather than assigned, because read_pitch and read_turn may already have put their
    // slide and bank shares here.
    Controls.vertical_slide +=
        net_time(KC_SLIDE_UP, KC_SLIDE_DOWN) + net_time(BUTTON_SLIDE_UP, BUTTON_SLIDE_DOWN) +
        joystick_axis(AXIS_SLIDE_VERTICALLY) + mouse_axis_value(AXIS_SLIDE_VERTICALLY);
    Controls.sideways_slide +=
        net_time(KC_SLIDE_RIGHT, KC_SLIDE_LEFT) + net_time(BUTTON_SLIDE_RIGHT, BUTTON_SLIDE_LEFT) -
        joystick_axis(AXIS_SLIDE_SIDEWAYS) + mouse_axis_value(AXIS_SLIDE_SIDEWAYS);
    Controls.bank += net_time(KC_BANK_LEFT, KC_BANK_RIGHT) +
                     net_time(BUTTON_BANK_LEFT, BUTTON_BANK_RIGHT) - joystick_axis(AXIS_BANK) +
                     mouse_axis_value(AXIS_BANK);
    Controls.forward_thrust += net_time(KC_ACCELERATE, KC_REVERSE) +
                               net_time(BUTTON_ACCELERATE, BUTTON_REVERSE) -
                               joystick_axis(AXIS_THROTTLE) - mouse_axis_value(AXIS_THROTTLE);
}

void read_buttons() {
    // Counting presses uses them up, so each action's presses are asked for just once a frame.
    Controls.fire_primary_presses = action_presses(KC_FIRE_PRIMARY, BUTTON_FIRE_PRIMARY);
    Controls.fire_primary_held = action_is_down(KC_FIRE_PRIMARY, BUTTON_FIRE_PRIMARY);
    Controls.fire_secondary_presses = action_presses(KC_FIRE_SECONDARY, BUTTON_FIRE_SECONDARY);
    Controls.fire_secondary_held = action_is_down(KC_FIRE_SECONDARY, BUTTON_FIRE_SECONDARY);
    Controls.flare_presses = action_presses(KC_FIRE_FLARE, BUTTON_FIRE_FLARE);
    Controls.bomb_presses = action_presses(KC_DROP_BOMB, BUTTON_DROP_BOMB);
    Controls.rear_view_presses = action_presses(KC_REAR_VIEW, BUTTON_REAR_VIEW);
    Controls.rear_view_held = action_is_down(KC_REAR_VIEW, BUTTON_REAR_VIEW);
    Controls.automap_presses = static_cast<uint8_t>(key_presses(KC_AUTOMAP));
    Controls.automap_held = keys_are_down(KC_AUTOMAP);
}

fix cruise_change(key_action action) {
    fix change = 0;
    for (const int item : {action + 0, action + 1}) {
        if (key_input(item) != UNBOUND)
            change += fix_div_guarded(CRUISE_RATE * key_time(item), FrameTime);
    }
    return change;
}

void read_cruise() {
    Cruise_speed += cruise_change(KC_CRUISE_FASTER);
    Cruise_speed -= cruise_change(KC_CRUISE_SLOWER);
    if (key_presses(KC_CRUISE_OFF) > 0)
        Cruise_speed = 0;
    Cruise_speed = std::clamp(Cruise_speed, 0, MAX_CRUISE_SPEED);
    // Cruising gives way to any other net thrust, so this must follow read_direct_movement. A
    // speed of 50.0 gives half a FrameTime.
    if (Controls.forward_thrust == 0)
        Controls.forward_thrust = fix_mul(Cruise_speed, FrameTime) / 100;
}

void limit_to_full_deflection() {
    // Pitch may reach only half of what the other movements may.
    Controls.pitch = std::clamp(Controls.pitch, -FrameTime / 2, FrameTime / 2);
    for (fix* amount : {&Controls.heading, &Controls.bank, &Controls.vertical_slide,
                        &Controls.sideways_slide, &Controls.forward_thrust})
        *amount = std::clamp(*amount, -FrameTime, FrameTime);
}

}  // namespace

bool action_is_down(key_action keys, button_action button) {
    return keys_are_down(keys) || joy_button_is_down(joystick_input(button)) ||
           mouse_button_is_down(mouse_input(button));
}

uint8_t action_presses(key_action keys, button_action button) {
    return static_cast<uint8_t>(key_presses(keys) + joy_press_count(joystick_input(button)) +
                                mouse_press_count(mouse_input(button)));
}

void kconfig_read_controls() {
    // All else starts at 0, but ramp needs the last pitch and heading to build on.
    Controls = {.pitch = Controls.pitch, .heading = Controls.heading};
    sample_joystick();
    sample_mouse();

    const bool slide_on = mode_is_on(KC_SLIDE_ON, BUTTON_SLIDE_ON);
    const bool bank_on = mode_is_on(KC_BANK_ON, BUTTON_BANK_ON);
    read_pitch(slide_on);
    read_turn(slide_on, bank_on);
    read_direct_movement();
    if constexpr (SHIP_HAS_EXTRA_CONTROLS)
        controls_read_extras();
    read_buttons();
    read_cruise();
    limit_to_full_deflection();
}

void cruise_speed_reset() {
    Cruise_speed = 0;
}
