// The handlers of the second game's own messages that live with their topic.
#pragma once

#include "main_shared/multi/handlers.h"

void multi_on_ping_reply();
void multi_on_rank_change(ReceivedMessage& msg);
void multi_on_robot_slots(ReceivedMessage& msg);

void multi_on_flag_captured(int player_num);
void multi_on_orbs_scored(int player_num, int orbs);
void multi_on_flag_pickup(int player_num);
void multi_on_orb_pickup(int player_num);
void multi_on_commentary(ReceivedMessage& msg);
