// The controls that only the second game has.
#include "flow/controls.h"

#include "flow/bound_inputs.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "platform/key.h"
#include "sound/digi.h"
#include "weapons/selection.h"

namespace {

void toggle_bomb() {
    // A reference, so flipping it below changes the player's standing choice of bomb.
    bool& drops_smart_mines = Secondary_super_choice[PROXIMITY_INDEX];
    const auto& ammo = local_player().secondary_ammo;
    // Looks at the kind to be switched to, not the one in use: with proximity bombs chosen and no
    // smart mines left, the switch is refused and the message names smart mines.
    if (ammo[drops_smart_mines ? PROXIMITY_INDEX : SMART_MINE_INDEX] > 0) {
        drops_smart_mines = !drops_smart_mines;
        digi_play_sound_2d_single(SOUND_SECONDARY_SELECTED, F1_0);
        return;
    }
    digi_play_sound_2d_single(SOUND_REFUSED, F1_0);
    if (ammo[PROXIMITY_INDEX] == 0 && ammo[SMART_MINE_INDEX] == 0)
        hud_post_message("No bombs available!");
    else
        hud_post_message("No %s available!", drops_smart_mines ? "Proximity bombs" : "Smart mines");
}

void run_energy_converter() {
    // The control has two key bindings, and each held one passes on its own time.
    for (const int item : {KC_ENERGY_TO_SHIELD + 0, KC_ENERGY_TO_SHIELD + 1}) {
        const int key = kconfig_key_for_item(item);
        if (local_player().has(PLAYER_FLAGS_CONVERTER) && key_is_down(key))
            energy_converter_frame(key_held_time(key));
    }
}

}  // namespace

int controls_key_time_factor() {
    return 1;
}

void controls_read_extras() {
    Controls.afterburner_held = action_is_down(KC_AFTERBURNER, BUTTON_AFTERBURNER);
    Controls.headlight_presses = action_presses(KC_HEADLIGHT, BUTTON_HEADLIGHT);
    Controls.cycle_primary_presses = action_presses(KC_CYCLE_PRIMARY, BUTTON_CYCLE_PRIMARY);
    Controls.cycle_secondary_presses = action_presses(KC_CYCLE_SECONDARY, BUTTON_CYCLE_SECONDARY);
    // The bomb switch and the converter act at once, while the controls above are left in Controls
    // for later. Two presses within one frame still switch the bomb once.
    if (key_press_count(kconfig_key_for_item(KC_TOGGLE_BOMB)) > 0)
        toggle_bomb();
    run_energy_converter();
}
