/*
 * Creates explosions and carries objects through their destruction. object_explode either blows an
 * object up at once or lights a hidden explosion as a fuse, and explosion_frame fires that fuse
 * when its time is up. explode_for_good then spawns the visible fireball, the contents and the
 * debris, and links the fireball to the wreck so that a later explosion_frame can remove it. The
 * links are object numbers held in expl_info, with spawn_time and delete_time compared against the
 * explosion's remaining life.
 */
#include "weapons/explosion.h"

#include "data/ids.h"
#include "data/tables.h"
#include "flow/game.h"
#include "render/object_draw.h"
#include "sound/digi.h"
#include "weapons/blast.h"
#include "weapons/drops.h"
#include "weapons/weapons_rules.h"

namespace {

// Works as a time that never comes because explosion_frame raises a negative remaining life to 0
// before it compares.
constexpr fix NEVER = -1;
constexpr fix DEATH_FIREBALL_SCALE = 2.5_fix;
constexpr blast_strength DYING_SHIP_BLAST{50.0_fix, 40.0_fix, 150.0_fix};

object* create_fireball(int segnum, const vm_vector& pos, fix size, int vclip_num,
                        object_render render, fix lifetime) {
    const int objnum = object_create(OBJ_FIREBALL, vclip_num, segnum, pos, &vm_identity_matrix,
                                     size, CT_EXPLOSION, MT_NONE, render);
    if (objnum < 0)
        return nullptr;
    object& fireball = Objects[objnum];
    fireball.lifeleft = lifetime;
    fireball.ctype.expl_info.spawn_time = NEVER;
    fireball.ctype.expl_info.delete_time = NEVER;
    fireball.ctype.expl_info.delete_objnum = -1;
    return &fireball;
}

object* create_death_fireball(const object& obj, int stage, const blast_strength& blast) {
    return explosion_create_blast(nullptr, obj.segnum, obj.pos,
                                  fix_mul(obj.size, DEATH_FIREBALL_SCALE),
                                  object_explosion_vclip(obj, stage), blast, -1);
}

// The fireball takes over the object's physics, so it drifts along with the wreck rather than
// staying behind.
void inherit_motion(object& explosion, const object& obj) {
    if (obj.movement_type != MT_PHYSICS)
        return;
    explosion.movement_type = MT_PHYSICS;
    explosion.mtype.phys_info = obj.mtype.phys_info;
}

// A hidden explosion carries the object until its time is up.
bool explode_later(const object& obj, fix delay) {
    object* fuse = create_fireball(obj.segnum, obj.pos, 0, VCLIP_NONE, RT_NONE, delay);
    if (!fuse)
        return false;
    // Zero makes the second stage start when the fuse's life, which is the delay itself, has run
    // out.
    fuse->ctype.expl_info.spawn_time = 0;
    fuse->ctype.expl_info.delete_objnum = static_cast<int16_t>(object_number(obj));
    return true;
}

bool explode_now(object& obj) {
    object* explosion = create_death_fireball(obj, 0, {});
    if (!explosion)
        return false;
    // Debris that explodes makes no further debris and its fireball stays where it is, so breaking
    // up ends with the first set of pieces.
    if (obj.type != OBJ_DEBRIS) {
        inherit_motion(*explosion, obj);
        if (obj.render_type == RT_POLYOBJ)
            object_create_debris(obj);
    }
    // This must follow the debris, which is built from the model that this call may replace.
    object_use_dead_model(obj);
    return true;
}

// The number was stored when the fuse was lit, and the object may have gone since then. It is
// therefore checked again before use, and a type outside these four gets no second stage.
bool can_explode_for_good(int objnum) {
    if (!object_exists(objnum) || Objects[objnum].segnum < 0)
        return false;
    const object_type type = Objects[objnum].type;
    return type == OBJ_ROBOT || type == OBJ_CLUTTER || type == OBJ_CNTRLCEN || type == OBJ_PLAYER;
}

// In a netgame the machine that runs a robot announces its drops.
void release_contents(object& obj) {
    if (game_is(GM_MULTI))
        return;
    // Contents already set on the object take precedence. A robot rolls for its type's contents
    // only when it holds none.
    if (obj.contains_count > 0 || (obj.type == OBJ_ROBOT && robot_roll_contents(obj))) {
        replace_redundant_powerup(obj);
        object_drop_contents(obj);
    }
    if constexpr (ROBOTS_HAVE_DEATH_EFFECTS) {
        if (obj.type == OBJ_ROBOT)
            robot_leave_keepsakes(obj);
    }
}

// The wreck stays inside the fireball for half of its time.
void explode_for_good(object& obj) {
    blast_strength blast{};
    if constexpr (ROBOTS_HAVE_DEATH_EFFECTS) {
        if (obj.type == OBJ_ROBOT)
            blast = robot_death_blast(obj);
    }
    // The fireball may be null when no object could be created. The contents, sound and debris
    // follow regardless, and the wreck is then dealt with at once instead of halfway through.
    object* explosion = create_death_fireball(obj, 1, blast);
    release_contents(obj);
    if (obj.type == OBJ_ROBOT)
        digi_attach_to_position(Robot_info[obj.id].exp2_sound_num, obj.segnum, 0, obj.pos, false,
                                F1_0);
    if (obj.render_type == RT_POLYOBJ)
        object_create_debris(obj);

    if (!explosion) {
        object_use_dead_model(obj);
        return;
    }
    inherit_motion(*explosion, obj);
    // A fireball that lasts one second removes the wreck when half a second is left, while it
    // still hides the change.
    explosion->ctype.expl_info.delete_time = explosion->lifeleft / 2;
    explosion->ctype.expl_info.delete_objnum = static_cast<int16_t>(object_number(obj));
}

}  // namespace

object* explosion_create(int segnum, const vm_vector& pos, fix size, int vclip_num) {
    if (vclip_num < 0 || vclip_num >= MAX_VCLIPS)
        return nullptr;
    return create_fireball(segnum, pos, size, vclip_num, RT_FIREBALL, Vclips[vclip_num].play_time);
}

object* explosion_create_blast(object* source, int segnum, const vm_vector& pos, fix size,
                               int vclip_num, const blast_strength& blast, int parent_objnum) {
    object* explosion = explosion_create(segnum, pos, size, vclip_num);
    // Zero damage means no blast at all, even if a force or distance is given. There is none
    // either when the fireball could not be created.
    if (explosion && blast.max_damage > 0)
        blast_surroundings(*explosion, source, blast, parent_objnum);
    return explosion;
}

object* area_explosion_and_weapon(object* source, int segnum, const vm_vector& pos, fix size,
                                  int vclip_num, const blast_strength& blast, int parent_objnum) {
    object* explosion =
        explosion_create_blast(source, segnum, pos, size, vclip_num, blast, parent_objnum);
    // The weapon's own burst does not depend on the explosion object and happens even when that is
    // null.
    if (source && source->type == OBJ_WEAPON)
        weapon_burst(*source);
    return explosion;
}

// The weapon's strength at the current difficulty serves as both the damage and the force of the
// blast. Blame goes to the weapon's parent, not to the weapon.
object* weapon_area_explosion(object& weapon, const vm_vector& pos) {
    const weapon_info& info = Weapon_info[weapon.id];
    const fix strength = info.strength[Difficulty_level];
    weapon_note_detonation(weapon);
    digi_attach_to_object(SOUND_BIG_EXPLOSION, object_number(weapon), false, F1_0);
    return area_explosion_and_weapon(&weapon, weapon.segnum,
                                     WEAPON_BLASTS_AT_WEAPON ? weapon.pos : pos, info.impact_size,
                                     info.robot_hit_vclip, {strength, info.damage_radius, strength},
                                     weapon.ctype.laser_info.parent_num);
}

object* object_explode_blast(object& obj) {
    // The object is its own source and also bears the blame, since its own number is passed as the
    // parent.
    object* explosion = area_explosion_and_weapon(&obj, obj.segnum, obj.pos, obj.size,
                                                  object_explosion_vclip(obj, 0), DYING_SHIP_BLAST,
                                                  object_number(obj));
    if (explosion)
        digi_attach_to_object(SOUND_BIG_EXPLOSION, object_number(*explosion), false, F1_0);
    return explosion;
}

void object_explode(object& obj, fix delay) {
    // Further hits during the delay come back here and must not light a second fuse.
    if (obj.flags & OF_BLOWING_UP)
        return;
    // The flag is set only if an explosion was made. Without one, the object goes straight to its
    // dead model or is removed, so it cannot linger for want of a free object.
    if (delay != 0 ? explode_later(obj, delay) : explode_now(obj)) {
        obj.flags |= OF_BLOWING_UP;
        obj.control_type = CT_NONE;
    } else {
        object_use_dead_model(obj);
    }
}

int object_explosion_vclip(const object& obj, int stage) {
    int vclip_num = -1;
    if (obj.type == OBJ_ROBOT)
        vclip_num =
            stage == 0 ? Robot_info[obj.id].exp1_vclip_num : Robot_info[obj.id].exp2_vclip_num;
    else if (obj.type == OBJ_PLAYER)
        vclip_num = Player_ship.expl_vclip_num;
    // Object types without a clip of their own, and robots or ships whose tables hold a negative
    // one, get the small explosion.
    return vclip_num >= 0 ? vclip_num : VCLIP_SMALL_EXPLOSION;
}

void object_use_dead_model(object& obj) {
    int& model_num = obj.rtype.pobj_info.model_num;
    // The render type is tested first because the model number means something only for polygon
    // objects, and it indexes Dead_models.
    if (obj.render_type == RT_POLYOBJ && Dead_models[model_num] >= 0) {
        model_num = Dead_models[model_num];
        obj.flags |= OF_DEAD_MODEL;
    } else if (obj.type == OBJ_PLAYER) {
        // A player's ship without a dead model is only hidden. It is not marked dead like other
        // objects.
        obj.render_type = RT_NONE;
    } else {
        obj.flags |= OF_DEAD;
    }
}

void explosion_frame(object& explosion) {
    expl_info& info = explosion.ctype.expl_info;
    if (explosion.lifeleft <= 0) {
        explosion.lifeleft = 0;
        explosion.flags |= OF_DEAD;
    }
    // The less-or-equal tests still catch a moment that a long frame has jumped over. Each time is
    // reset to NEVER before its action, so that the action runs once. An explosion already marked
    // dead above still completes its link in this frame, which is how a fuse goes off.
    if (explosion.lifeleft <= info.spawn_time && can_explode_for_good(info.delete_objnum)) {
        info.spawn_time = NEVER;
        explode_for_good(Objects[info.delete_objnum]);
    } else if (explosion.lifeleft <= info.delete_time) {
        info.delete_time = NEVER;
        if (object_exists(info.delete_objnum))
            object_use_dead_model(Objects[info.delete_objnum]);
    }
}

void explosion_draw(const object& explosion) {
    if (explosion.lifeleft > 0)
        vclip_draw_object(explosion, explosion.lifeleft, false, explosion.id);
}
