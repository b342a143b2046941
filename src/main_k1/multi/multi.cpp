// The start and the end of a level of the first game.
#include "multi/multi.h"

#include <span>

#include "data/ids.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "multi/kill_matrix.h"
#include "multi/network.h"
#include "multi/ships.h"
#include "platform/timer.h"

namespace {

void apply_powerup_rules() {
    int invulnerabilities = 0;
    int cloaks = 0;
    // The counters rise only for their own kind, since && stops at another id. The first
    // MOST_OF_A_RARE_POWERUP of a kind stay and each later one is out of place. Keys always are.
    const auto is_out_of_place = [&](int id) {
        return (id >= POW_KEY_BLUE && id <= POW_KEY_GOLD) ||
               (id == POW_INVULNERABILITY && ++invulnerabilities > MOST_OF_A_RARE_POWERUP) ||
               (id == POW_CLOAK && ++cloaks > MOST_OF_A_RARE_POWERUP);
    };
    for (object& powerup : object_slots()) {
        if (powerup.type != OBJ_POWERUP)
            continue;
        // Done before the count, so that a former extra life uses up part of the allowance for
        // invulnerabilities. Cooperative games get this change but no limit.
        if (powerup.id == POW_EXTRA_LIFE)
            powerup_change_kind(powerup, POW_INVULNERABILITY);
        if (!game_is(GM_MULTI_COOP) && is_out_of_place(powerup.id))
            powerup_change_kind(powerup, POW_SHIELD);
    }
}

}  // namespace

void multi_level_setup() {
    multi_prepare_ships();
    multi_remove_campaign_objects();
    multi_replace_hostages();
    apply_powerup_rules();
    multi_finish_level_setup();
}

void multi_show_level_scores() {
    connection_state& state = local_player().connect_state;
    // Viewing scores is a passing state. As `state` is a reference, the assignment after the
    // screens puts the old value back into the player.
    const connection_state state_before = state;
    if (game_is(GM_NETWORK))
        state = CONNECT_VIEWING_SCORES;
    Network_status = NETSTAT_LEVEL_END;

    Function_mode = FMODE_MENU;
    if (game_is(GM_MULTI_COOP))
        level_end_bonus_screen(true);
    else
        kill_matrix_screen();
    Function_mode = FMODE_GAME;

    state = state_before;
    if (game_is(GM_MULTI_COOP)) {
        // Keys are cleared in each slot up to MaxNumNetPlayers, whether or not it is occupied.
        for (player& p : std::span(Players).first(MaxNumNetPlayers))
            p.flags &= ~PLAYER_FLAGS_ALL_KEYS;
    }
}

int multi_end_level_exchange(bool& secret) {
    return game_is(GM_NETWORK) ? network_level_end_exchange(secret) : 0;
}

void multi_wait_in_menu() {
    // Waits for the next tick, at most about 55 ms, and sleeps meanwhile rather than spinning.
    for (const int tick = timer_ticks_18hz(); timer_ticks_18hz() == tick;)
        timer_delay_ms(1);
}
