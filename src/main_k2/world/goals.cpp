/*
 * Scores for the local player when his ship is in a goal segment, and does nothing without a flag
 * or orbs to deliver.
 */
#include "world/goals.h"

#include "data/ids.h"
#include "flow/player.h"
#include "multi/flags_and_orbs.h"
#include "multi/multi.h"
#include "weapons/drops.h"
#include "weapons/selection.h"
#include "world/player_death.h"

void goal_check_flag(int segnum) {
    if (!local_player().has(PLAYER_FLAGS_FLAG))
        return;
    const bool blue_team = multi_player_team(Player_num) == 0;
    // Team 0 scores in goal A with the red flag, the other team in goal B with the blue one.
    if (segment_data(segnum).special != (blue_team ? SEGMENT_IS_GOAL_A : SEGMENT_IS_GOAL_B))
        return;
    multi_send_flag_captured();
    net_respawn_powerup(blue_team ? POW_FLAG_RED : POW_FLAG_BLUE);
}

void goal_check_hoard(int segnum) {
    const segment_special special = segment_data(segnum).special;
    // Orbs are counted in the proximity bomb slot. This is a reference, so zeroing it below
    // empties the slot itself.
    uint16_t& orbs = local_player().secondary_ammo[PROXIMITY_INDEX];
    if (Player_is_dead || orbs == 0 ||
        (special != SEGMENT_IS_GOAL_A && special != SEGMENT_IS_GOAL_B))
        return;
    multi_send_orbs_scored();
    local_player().flags &= ~PLAYER_FLAGS_FLAG;
    orbs = 0;
}
