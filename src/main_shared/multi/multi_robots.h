// Robots in a netgame: each is run by one machine at a time.
#pragma once

#include "world/object.h"

void multi_robot_clear_slots();
void multi_robot_check_timeouts();

bool multi_robot_may_act(int objnum, int agitation);

// A force of 1 makes it pressing; -1 cancels it, but hurries the next frame packet.
void multi_robot_position_due(int objnum, int force);
void multi_robot_offer_release(object& robot, int player_num);
void multi_robot_drop_all_of_player(int player_num);

// The number of robots served.
int multi_send_robot_updates(bool force);

void multi_send_robot_fire(int objnum, int gun, const vm_vector& direction);
void multi_send_matcen_robot(int station_num, int objnum, int robot_type);

enum boss_action {
    BOSS_ACTION_TELEPORT = 1,
    BOSS_ACTION_CLOAK,
    BOSS_ACTION_GATE_IN,
    BOSS_ACTION_START_EFFECT,
    BOSS_ACTION_STOP_EFFECT
};

void multi_send_boss_action(int boss_objnum, boss_action action, int secondary, int target);
