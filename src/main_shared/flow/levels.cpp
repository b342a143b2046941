/*
 * Holds the steps that take a game from one level to the next and put the local ship into it.
 * level_setup_begin comes before level_read_file; player_starts_collect then turns the file's
 * markers into numbered ships, and level_await_players needs those numbers. Player_starts, Players
 * and Objects are tied together by the start's number, which later placing and respawning rely on.
 * A level that cannot be used leaves through game_leave, which jumps out and does not return to
 * the caller.
 */
#include "flow/levels.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/level_file.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "demo/record.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/player.h"
#include "hud/automap.h"
#include "hud/messages.h"
#include "menus/message_box.h"
#include "misc/rand.h"
#include "misc/text.h"
#include "multi/multi.h"
#include "multi/net_level_start.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "render/game_screen.h"
#include "robots/ai_path.h"
#include "sound/digi.h"
#include "weapons/exploding_walls.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "world/geometry.h"
#include "world/path_distance.h"
#include "world/segment.h"
#include "world/wall.h"

namespace {

// The sixteenth pick is taken even when a ship is near, so that a crowded mine cannot hold up a
// respawn for ever.
constexpr int RESPAWN_TRIES = 16;
constexpr int LEVEL_ERROR_GAME_DATA = 3;  // as load_level reports it

// A level that cannot be read ends the game, and not the program. Nothing is left of what it read,
// so that leaving finds no ship whose cargo it would drop into a broken mine.
[[noreturn]] void level_is_unusable(int level, int error) {
    object_array_truncate(0);
    // The others have to be told while the netgame still exists, as game_wind_down ends it.
    if (game_is(GM_NETWORK) && network_local_is_master())
        network_call_off_level_start();
    game_wind_down();
    std::string text = text_format("Couldn't load level file <%s>, error = %d",
                                   std::string(mission_level_file(level)).c_str(), error);
    if (const std::string_view reason = level_load_failure(); !reason.empty())
        text.append("\n").append(reason);
    menu_notice(game_text(TXT_ERROR), text.c_str());
    game_leave();
}

bool is_start_marker(const object& obj) {
    return obj.type == OBJ_PLAYER || obj.type == OBJ_GHOST || obj.type == OBJ_COOP;
}

// A cooperative game takes the first marker, whatever its type, and the OBJ_COOP ones; other games
// take all but OBJ_COOP. Of the markers player, player, coop, coop, the first kind of game keeps
// the first, third and fourth, the other kind the first two.
bool suits_game_mode(const object& start, bool is_first) {
    if (game_is(GM_MULTI_COOP))
        return is_first || start.type == OBJ_COOP;
    return start.type != OBJ_COOP;
}

// The caller makes sure that there is room below MAX_PLAYERS. From here on the number is the
// ship's id and its index in both Player_starts and Players.
void add_start(object& ship) {
    const int number = Num_player_starts++;
    ship.type = OBJ_PLAYER;
    ship.id = static_cast<uint8_t>(number);
    Player_starts[number] = {ship.pos, ship.orient, ship.segnum};
    Players[number].objnum = object_number(ship);
}

bool is_clear_of_ships(const player_start& start) {
    for (int i = 0; i < N_players; i++) {
        const object& ship = Objects[Players[i].objnum];
        if (i == Player_num || ship.type != OBJ_PLAYER)
            continue;
        // A negative distance counts as clear, like one of RESPAWN_CLEAR_DISTANCE or more.
        const fix distance = segment_path_distance(ship.pos, ship.segnum, start.pos, start.segnum,
                                                   RESPAWN_SEARCH_DEPTH, WID_FLY);
        if (distance >= 0 && distance < RESPAWN_CLEAR_DISTANCE)
            return false;
    }
    return true;
}

const player_start& pick_respawn() {
    rand_seed(static_cast<uint32_t>(std::clock()));
    for (int tries = 1;; tries++) {
        // The division needs at least one start; player_starts_collect ends the game when there is
        // none.
        const player_start& start = Player_starts[rand_next() % Num_player_starts];
        if (is_clear_of_ships(start) || tries == RESPAWN_TRIES)
            return start;
    }
}

void move_ship_to(const player_start& start) {
    ConsoleObject->pos = start.pos;
    ConsoleObject->orient = start.orient;
    object_move_to_segment(object_number(*ConsoleObject), start.segnum);
}

}  // namespace

void game_begin_career() {
    Game_mode = 0;
    Function_mode = FMODE_GAME;
    Next_level_num = 0;
    player_set_local_slot_zero();
    player_reset_for_new_game();
    N_players = 1;
    Network_new_ship = false;
}

void level_setup_begin(int level) {
    level_start_record(level);
    // Stays in force until level_await_players sets FMODE_GAME, and also when that one gives up.
    if (game_is(GM_MULTI))
        Function_mode = FMODE_MENU;
    else
        Cockpit_last_drawn_mode = CM_NONE;
}

bool level_await_players() {
    if (game_is(GM_NETWORK) && network_sync_level_start() != 0)
        return false;
    Function_mode = FMODE_GAME;
    Viewer_object = ConsoleObject = &Objects[local_player().objnum];  // the master has seated us

    hud_reset_messages();
    automap_reset_visited();
    return true;
}

void level_read_file(int level) {
    if (const int error = load_level(mission_level_file(level)))
        level_is_unusable(level, error);
    // Set after the file has loaded, since LevelWatch takes a change of this number as the sign
    // that the old level is gone.
    Current_level_num = level;
    exploding_walls_init();  // a wall still bursting belongs to the mine that was left
}

void player_starts_collect() {
    // Holds until level_await_players points it at the local player's own ship.
    ConsoleObject = &Objects[0];
    Num_player_starts = 0;
    bool is_first = true;
    for (object& obj : object_slots()) {
        if (!is_start_marker(obj))
            continue;
        if (suits_game_mode(obj, is_first) && Num_player_starts < MAX_PLAYERS)
            add_start(obj);
        else
            object_delete(object_number(obj));
        // Cleared by any marker, kept or not: the exception for cooperative games is for the first
        // marker in the object list.
        is_first = false;
    }
    if (Num_player_starts == 0)
        level_is_unusable(Current_level_num, LEVEL_ERROR_GAME_DATA);
}

// A netgame turns the ships into ghosts, while a single player's game deletes all but ship 0.
// Player_starts and Num_player_starts keep their entries either way.
void player_ships_prune() {
    for (int i = 0; i < Num_player_starts; i++) {
        if (game_is(GM_MULTI)) {
            if (Players[i].connect_state == CONNECT_ABSENT || i >= N_players)
                multi_player_to_ghost(i);
        } else if (i > 0) {
            object_delete(Players[i].objnum);
        }
    }
}

void players_enter_level() {
    if (game_is(GM_MULTI_COOP) && Objects_received) {
        // Added to the flags and not put in their place, so a key that a player already has is not
        // lost.
        for (int i = 0; i < N_players; i++)
            Players[i].flags |= Netgame.key_flags[i];
    }
    if (game_is(GM_MULTI))
        multi_level_setup();
    player_ships_prune();
}

// At the start of a competitive level the master has placed the ship already.
void player_place_at_start(bool respawn) {
    // Each player has a fixed start here, and the remainder covers a level with too few: player 5
    // of a level with 4 starts gets start 1.
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP))
        move_ship_to(Player_starts[Player_num % Num_player_starts]);
    else if (respawn)
        move_ship_to(pick_respawn());
    object_reset_player_ship();
    cruise_speed_reset();
}

void player_launch(bool respawn) {
    // Has to come first, as the placing below moves whatever ship ConsoleObject points to.
    ConsoleObject = &Objects[local_player().objnum];
    player_place_at_start(respawn);
    ConsoleObject->control_type = CT_FLYING;
    ConsoleObject->movement_type = MT_PHYSICS;

    object_clear_transients(false);
    // Just noted here; player_appear_frame shows the effect and clears the flag.
    Player_appear_pending = true;
    aipath_reset_all_paths();
    cockpit_leave_rear_view();
    // A charge begun with the last ship must not carry over to this one.
    Fusion_charge_level = Fusion_release_time = 0;
    Robot_firing_enabled = true;
}

void player_announce_launch() {
    if (!game_is(GM_MULTI))
        return;
    if (game_is(GM_MULTI_COOP))
        multi_send_score_update();
    multi_send_ship_position(local_player().objnum);
    multi_send_respawn();
    if (game_is(GM_NETWORK))
        network_frame_tick(true, true);
}

// The pilot would see nothing of an effect that is centred on his eye.
void player_appear_effect(const object& ship) {
    vm_vector pos = ship.pos;
    // Nine tenths of the ship's size ahead of its centre: for a size of 4 units, 3.6 units along
    // the forward vector.
    if (&ship == Viewer_object)
        vm_vec_scale_add_to(pos, ship.orient.fvec, fix_mul(ship.size, 0.9_fix));

    object* effect = explosion_create(ship.segnum, pos, ship.size, VCLIP_PLAYER_APPEARS);
    // Without an effect object there is nothing to turn or to hang the sound on, so the appearance
    // is skipped.
    if (!effect)
        return;
    effect->orient = ship.orient;
    if (const int sound = Vclips[VCLIP_PLAYER_APPEARS].sound_num; sound >= 0)
        digi_attach_to_object(sound, object_number(*effect), false, F1_0);
}

void player_appear_frame() {
    if (Player_appear_pending)
        player_appear_effect(*ConsoleObject);
    Player_appear_pending = false;
}

void level_start_record(int level) {
    // Has to come before the writes below, so that they find the recording running again.
    if (Demo_state == DEMO_STATE_SUSPENDED)
        Demo_state = DEMO_STATE_RECORDING;
    newdemo_write_level_start(level);
    newdemo_write_frame(Frame_counter, FrameTime);
}

void level_attach_ambient_sounds() {
    digi_level_reset();
    Digi_sounds_held = true;  // until the ship is there to hear them
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
            const int sound = side_ambient_sound(segnum, sidenum);
            if (sound != SOUND_NONE)
                digi_attach_to_position(sound, segnum, sidenum, side_center(segnum, sidenum), true,
                                        0.5_fix);
        }
    }
    // The hold covers just the attaching; left on, it would outlast the level's setup.
    Digi_sounds_held = false;
}

void level_show_scores() {
    if (game_is(GM_MULTI))
        multi_show_level_scores();
    else
        level_end_bonus_screen(false);
}

void player_lose_ship_in_blast() {
    player& me = local_player();
    me.hostages_on_board = 0;
    me.energy = me.shields = 0;
    me.connect_state = CONNECT_DIED_IN_MINE;
}

void game_leave() {
    // Both modes are set before the jump, since nothing behind it runs. Callers must have finished
    // their own clearing up by then.
    Function_mode = FMODE_MENU;
    Game_mode = GM_GAME_OVER;
    Game_exit_jmp_buf.jump();
}
