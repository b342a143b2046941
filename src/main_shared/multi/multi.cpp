/*
 * Carries a multiplayer game on this machine from the reset of its counters through its frames to
 * the player's departure. While a menu is open, multi_keep_alive_in_menu runs a whole game frame
 * for each pass and raises Menu_frame_depth around it. multi_frame_tick reads that depth, so that
 * the requests to close the menus or leave the game stay pending until a frame runs outside all of
 * them. Quitting sends the last messages while the netgame still stands, and only then changes the
 * modes.
 */
#include "multi/multi.h"

#include <utility>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/main_menu.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "multi/chat.h"
#include "multi/items.h"
#include "multi/kills.h"
#include "multi/messages.h"
#include "multi/multi_robots.h"
#include "multi/multi_rules.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "render/game_screen.h"
#include "world/player_death.h"
#include "world/player_drops.h"
#include "world/reactor.h"

namespace {

constexpr int LAST_SECONDS_WITHOUT_MENUS = 9;

// What a player must not miss behind a menu.
class Situation {
public:
    // The members hold the state from when the object was built, so this tells what has changed
    // since. With the reactor already gone at that time, 30 seconds left is no news, but 9 or
    // fewer counts as worse on each pass. Coming back to life counts too, as any change of
    // Player_is_dead does.
    bool has_worsened() const {
        if (Control_center_destroyed &&
            (!reactor_destroyed_ || Reactor_seconds_left <= LAST_SECONDS_WITHOUT_MENUS))
            return true;
        return Endlevel_sequence || Player_is_dead != dead_ || local_player().shields < shields_;
    }

private:
    bool reactor_destroyed_ = Control_center_destroyed;
    bool dead_ = Player_is_dead;
    fix shields_ = local_player().shields;
};

// Counts and disallowed items are dealt with before the drop, because the drop works on what the
// player still carries.
void leave_inventory_behind() {
    if constexpr (NETGAMES_COUNT_POWERUPS) {
        multi_return_laid_mines();
        multi_strip_disallowed_items();
    }
    player_drop_inventory(Objects[local_player().objnum]);
    multi_send_player_explode(MULTI_PLAYER_DROP);
}

}  // namespace

void multi_reset_for_new_game() {
    multi_clear_kills();
    for (player& p : Players) {
        p.deaths_total = p.net_kills = p.kill_goal_score = 0;
        p.flags = 0;
        if (NEW_NETGAME_CLEARS_LEVEL_KILLS)
            p.kills_level = 0;
    }
    multi_robot_clear_slots();
    Endlevel_sequence = 0;
    Menu_leave_pending = Restore_abort_pending = false;
    Player_is_dead = Player_exploded = false;
    Dead_player_camera = nullptr;
    cheats_reset_for_new_game();
}

void multi_frame_tick() {
    if (!game_is(GM_MULTI))
        return;
    if constexpr (NETGAMES_HAVE_GOALS)
        multi_send_level_time();
    multi_send_pending_chat();
    if (Menu_frame_depth == 0)
        Menu_leave_pending = false;
    if (game_is(GM_MULTI_ROBOTS))
        multi_robot_check_timeouts();
    network_frame_tick(false, true);
    // The depth is tested first, so a frame under a menu leaves the request standing. The exchange
    // clears it before the jump, since nothing after the jump runs here.
    if (Menu_frame_depth == 0 && std::exchange(Restore_abort_pending, false))
        Game_exit_jmp_buf.jump();
}

void multi_quit_game() {
    if (!game_is(GM_MULTI))
        return;
    // Leaving takes the player's number and the netgame's mode, which the demo's end must still
    // describe; this is the way out for a kicked player and one who quits at the scores. The game
    // does not go on under the question of the demo's name, as on the way out through the landing.
    if (demo_is_recording() || Demo_state == DEMO_STATE_SUSPENDED) {
        const ScopedValue no_frames_run(Function_mode, FMODE_MENU);
        newdemo_finish_recording();
    }
    if (game_is(GM_NETWORK))
        leave_inventory_behind();
    // Sent before network_leave_netgame and before Game_mode changes, while this player still
    // belongs to the game.
    Message(MULTI_QUIT).sender().send();
    if (game_is(GM_NETWORK))
        network_leave_netgame();

    // The way out of the game leads here once more, and must find nothing left to do.
    Game_mode = GM_GAME_OVER;
    if (!LEAVING_KEEPS_EXIT_MODE || Function_mode != FMODE_EXIT)
        Function_mode = FMODE_MENU;
}

int multi_keep_alive_in_menu() {
    if (!game_is(GM_MULTI) || Function_mode != FMODE_GAME)
        return 0;
    if (Menu_leave_pending)
        return -1;

    // Built before the frame runs, so that damage or death within that frame shows up in the
    // comparison.
    const Situation situation;
    {
        const ScopedValue nested(Menu_frame_depth, Menu_frame_depth + 1);
        game_frame(false, false);
    }
    multi_wait_in_menu();
    if (!situation.has_worsened())
        return 0;
    // From now on each further call gives -1 without running a frame, so menus that lie under this
    // one close as well.
    Menu_leave_pending = true;
    return -1;
}

void multi_end_death_state() {
    player_death_stop();
    Dead_player_camera = nullptr;
    Endlevel_sequence = 0;
    local_player().homing_distance = -F1_0;
    cockpit_leave_rear_view();
}

void multi_set_player_number(int player_num) {
    // The name moves to the new slot while local_player() still means the old one. Before a first
    // valid number there is no name to carry over.
    if (index_in_range(Player_num, MAX_PLAYERS))
        Players[player_num].name = local_player().name;
    Player_num = player_num;
}

void multi_grant_all_keys() {
    if (!game_is(GM_MULTI_COOP))
        local_player().flags |= PLAYER_FLAGS_ALL_KEYS;
}

int multi_player_team(int player_num) {
    // Bit n holds the team of player n: a membership of 6, binary 110, puts player 0 in team 0 and
    // players 1 and 2 in team 1.
    return Netgame.team_membership >> player_num & 1;
}

int multi_pick_netgame_mission(bool& anarchy_only) {
    anarchy_only = false;
    // With fewer than two missions there is nothing to choose, so index 0 is given without a
    // question and without a call of mission_load.
    if (mission_list_build(true) < 2)
        return 0;
    const int choice = mission_pick_from_list(game_text(TXT_NETGAME_MISSION_TITLE));
    if (choice < 0)
        return -1;
    if (!mission_load(choice)) {
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s",
                            mission_refusal_text(game_text(TXT_MISSION_LOAD_ERROR)).c_str());
        return -1;
    }
    anarchy_only = Mission_list[choice].anarchy_only;
    return choice;
}
