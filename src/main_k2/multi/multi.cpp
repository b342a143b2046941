// The start and the end of a level of the second game.
#include "multi/multi.h"

#include "flow/game.h"
#include "flow/player.h"
#include "multi/flags_and_orbs.h"
#include "multi/items.h"
#include "multi/kill_matrix.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "multi/ships.h"
#include "platform/timer.h"
#include "world/object_frame.h"

namespace {

constexpr int MENU_FRAME_PAUSE_MS = 100;

// Keys are taken away in cooperative games alone, the flag in all. Both powerup counts go back to
// zero for the next level.
void forget_level() {
    for (player& p : Players) {
        p.flags &= ~(PLAYER_FLAGS_FLAG | (game_is(GM_MULTI_COOP) ? PLAYER_FLAGS_ALL_KEYS : 0));
        p.kill_goal_score = 0;
    }
    multi_powerups_in_mine = multi_powerup_limits = {};
}

}  // namespace

// The player's own items must be in the limits before these are sent. The goal segments are set up
// in capture and hoard games alone.
void multi_level_setup() {
    Orb_record_points = 0;
    Orb_record_player = -1;
    Afterburner_blob_pending = false;
    multi_prepare_ships();
    multi_remove_campaign_objects();
    if (game_is(GM_NETWORK)) {
        multi_add_own_items_to_limits(Player_num);
        multi_send_powerup_limits();
    }
    multi_replace_hostages();
    multi_apply_powerup_rules();
    if (game_is(GM_HOARD))
        multi_load_hoard_data();
    if (game_is(GM_CAPTURE | GM_HOARD))
        multi_setup_goal_segments();
    multi_finish_level_setup();
}

// The score screen changes the local player's state, so it is saved before and put back after. A
// player who died in the mine keeps that state on entry, and so his letter D; others become
// viewers.
void multi_show_level_scores() {
    connection_state& state = local_player().connect_state;
    const connection_state state_before = state;
    if (game_is(GM_NETWORK)) {
        if (state != CONNECT_DIED_IN_MINE)
            state = CONNECT_VIEWING_SCORES;
        Network_status = NETSTAT_LEVEL_END;
    }
    Function_mode = FMODE_MENU;
    kill_matrix_screen();
    Function_mode = FMODE_GAME;
    state = state_before;
    // Comes after the screen, which still needs the level's results.
    forget_level();
}

int multi_end_level_exchange() {
    if (game_is(GM_NETWORK))
        network_level_end_begin();
    return 0;
}

void multi_wait_in_menu() {
    timer_delay_ms(MENU_FRAME_PAUSE_MS);
}
