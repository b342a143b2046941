#include "world/wall_hits.h"

#include "data/ids.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "robots/ai.h"
#include "world/contact.h"
#include "world/damage.h"
#include "world/wall.h"

namespace {

// Robots hear the player's shots, and he hears what kind of wall they have hit.
void report_players_hit(const object& weapon, wall_hit_result result) {
    if (fired_by_local_ship(weapon))
        ai_add_awareness_event(weapon, AIE_PLAYER_NOISE);
    if (result == WHP_NO_KEY)
        play_sound_at(SOUND_SHOT_BLOCKED, weapon.segnum, weapon.pos);
    else if (result == WHP_BLASTABLE)
        play_sound_at(SOUND_BIG_EXPLOSION, weapon.segnum, weapon.pos);
}

}  // namespace

// Anybody's shot will do.
bool side_blow_up_monitor(int segnum, int sidenum, const vm_vector& point, const object*,
                          bool force) {
    const effect_clip* effect = overlay_breakable_effect(side_of(segnum, sidenum));
    if (!effect || (!force && !overlay_covers_point(segnum, sidenum, point)))
        return false;
    newdemo_write_monitor_blown(segnum, sidenum, point);
    monitor_explode(*effect, segnum, sidenum, point);
    return true;
}

void player_hits_wall(object& ship, fix hit_speed, int segnum, int sidenum,
                      const vm_vector& point) {
    if (base_texture_of(segnum, sidenum).damage > 0)
        return;
    wall_hit_by(segnum, sidenum, SHIP_WALL_NUDGE, Player_num, ship);
    if (hit_speed < HARMFUL_HIT_SPEED)
        return;
    ai_add_awareness_event(ship, AIE_PLAYER_NOISE);
    ship_crash_sound(hit_speed, segnum, point);
    if (local_player().shields > SHIELDS_SAFE_FROM_WALLS)
        player_take_damage(ship, &ship, hit_speed / HIT_SPEED_PER_DAMAGE);
}

void player_scrapes_wall(object& ship, int segnum, int sidenum, const vm_vector& point) {
    const fix heat = base_texture_of(segnum, sidenum).damage;
    if (heat <= 0)
        return;
    ship_burn(ship, fix_mul(FrameTime, heat));
    ship_recoil_from_side(ship, SOUND_LAVA_SCRAPE, segnum, sidenum, point);
    ship_tumble(ship);
}

void robot_hits_wall(const object& robot, int segnum, int sidenum) {
    if (robot.id == ROBOT_BRAIN || robot.ctype.ai_info.behaviour == AIB_FLEE)
        robot_opens_plain_door(segnum, sidenum);
}

void weapon_hits_wall(object& weapon, int segnum, int sidenum, const vm_vector& point) {
    if (bounces(weapon) || weapon.mtype.phys_info.velocity == vm_vector{})
        return;
    const bool blew = side_blow_up_monitor(segnum, sidenum, point, &weapon, false);
    const wall_hit_result result =
        wall_hit_by(segnum, sidenum, weapon.shields, weapon_owner(weapon), weapon);

    const bool by_player = is_weapon_of(weapon, OBJ_PLAYER);
    if (side_has_texture_flag(segnum, sidenum, TMI_LAVA)) {
        play_sound_at(SOUND_LAVA_HIT, segnum, point);
        weapon_burst_in_lava(weapon, VCLIP_LAVA_HIT, segnum, point);
    } else {
        weapon_burst_on_wall(weapon, point, !by_player || (result == WHP_NOT_SPECIAL && !blew));
    }

    if (!by_player || weapon.id != WEAPON_FLARE)
        weapon.flags |= OF_DEAD;
    if (by_player && !(weapon.flags & OF_NO_HIT_SOUND))
        report_players_hit(weapon, result);
}
