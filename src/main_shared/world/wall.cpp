/*
 * Decides what a wall lets through, what a hit does to it and how it breaks, and reads and writes
 * its record. A hit enters at wall_hit_by, which sends blastable walls to wall_take_damage and
 * opens doors for the local player. Damage that uses up a wall ends in wall_explode_blastable, as
 * does wall_destroy_blastable, the way in for forced openings. Damage, bursts and texture changes
 * go to both faces, so that the two sides of a wall agree.
 */
#include "world/wall.h"

#include "data/game_text.h"
#include "data/piggy.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "misc/error.h"
#include "multi/senders.h"
#include "weapons/exploding_walls.h"
#include "world/contact.h"
#include "world/door.h"
#include "world/saved_record.h"
#include "world/trigger.h"
#include "world/wall_pair.h"
#include "world/world_rules.h"

namespace {

// A paged-out header has lost its transparency bits.
int texture_bitmap_flags(int tmap_num) {
    const int index = Textures[tmap_num];
    const int flags = Game_bitmaps[index].bm_flags;
    return flags & BM_FLAG_PAGED_OUT ? Game_bitmap_flags[index] : flags;
}

int drawn_side_bits(int segnum, int sidenum) {
    return side_texture_see_through(segnum, sidenum) ? WID_TRANSPARENT_WALL : WID_RENDER;
}

// Blasted, or bursting from either side. A burst is known by its explosion, not by the hit
// points, which a level may give as negative to a wall that is whole.
bool wall_is_blasted(const wall_pair& pair) {
    if (pair.front->flags & WALL_BLASTED)
        return true;
    return EXPLODING_WALLS_STAY_SOLID && (exploding_wall_at(pair.segnum, pair.sidenum) ||
                                          exploding_wall_at(pair.far_segnum, pair.far_sidenum));
}

// Callers first make sure that the wall is not blasted yet, as a second call would try to start
// another explosion.
void wall_explode_blastable(const wall_pair& pair) {
    pair.release_stuck_objects();
    const wall_clip* clip = pair.clip();
    // With every explosion in use the wall gives way at once, lest it stay solid for good.
    const bool explodes =
        clip && (clip->flags & WCF_EXPLODES) && exploding_wall_start(pair.segnum, pair.sidenum);
    if (!explodes)
        pair.show_last_frame();
    // Marks the hit points as spent, so that wall_take_damage ignores further hits.
    if constexpr (EXPLODING_WALLS_STAY_SOLID)
        pair.for_both([](wall& w) { w.hps = -1; });
    // While an explosion runs on a wall that stays solid, the flag is left unset here, and
    // wall_is_blasted goes by the explosion instead.
    if (!explodes || !EXPLODING_WALLS_STAY_SOLID)
        pair.set_flag(WALL_BLASTED);
}

// Shows in turn each frame whose threshold lies above the hit points, so the last one shown
// remains. With 5 frames the thresholds are 100, 80, 60, 40 and 20; at 50 hit points frames 0, 1
// and 2 are shown. Frame 4 would need less than 20, where the wall no longer holds. Without frames
// nothing is shown.
void show_damage(const wall_pair& pair, int frames) {
    for (int i = 0; i < frames; i++)
        if (pair.front->hps < WALL_HPS * (frames - i) / frames)
            pair.show_frame(i);
}

// A ship that backs into a door, and robots and their shots, get no message.
bool hit_deserves_message(const object& hitter) {
    // Positive only while the ship moves forward; one that hangs still gets no message either.
    if (hitter.type == OBJ_PLAYER)
        return vm_vec_dot(hitter.orient.fvec, hitter.mtype.phys_info.velocity) > 0;
    return hitter.type != OBJ_ROBOT && !is_weapon_of(hitter, OBJ_ROBOT);
}

bool local_player_lacks_key(const wall& w) {
    // Only a single colour counts as a lock; KEY_NOT_NEEDED, or any other value, lets the player
    // on.
    const bool needs_key = w.keys == KEY_BLUE || w.keys == KEY_RED || w.keys == KEY_GOLD;
    return needs_key && !local_player().has(w.keys);
}

const char* key_colour_name(int key) {
    return game_text(key == KEY_BLUE ? TXT_BLUE : key == KEY_RED ? TXT_RED : TXT_GOLD);
}

bool door_is_locked(int segnum, int sidenum) {
    // One locked door of the campaign opens for the players of a netgame.
    if (game_is(GM_MULTI) && Current_level_num == 7 && segnum == 595 && sidenum == 5)
        return false;
    return wall_of(segnum, sidenum)->flags & WALL_DOOR_LOCKED;
}

}  // namespace

bool side_texture_see_through(int segnum, int sidenum) {
    const side& s = side_of(segnum, sidenum);
    // An overlay decides alone: the base texture's transparency is not looked at when there is
    // one.
    if (s.overlay_texture() != 0)
        return texture_bitmap_flags(s.overlay_texture()) & BM_FLAG_SUPER_TRANSPARENT;
    return texture_bitmap_flags(s.tmap_num) & BM_FLAG_TRANSPARENT;
}

// The tests run from the most open state to the plain wall, and the first that fits wins. An
// opened door is thus a hole whatever its state says. The wall number is used unchecked, so the
// side must have a wall; side_passability sees to that.
int wall_is_doorway(int segnum, int sidenum) {
    constexpr int EMPTY = WID_FLY | WID_RENDER_PAST;
    constexpr int HOLE = WID_FLY | WID_TRANSPARENT_WALL;

    const wall& w = Walls[side_of(segnum, sidenum).wall_num];
    if (w.type == WALL_OPEN)
        return EMPTY;
    if (w.type == WALL_ILLUSION)
        return w.flags & WALL_ILLUSION_OFF ? EMPTY : WID_FLY | drawn_side_bits(segnum, sidenum);
    if (w.type == WALL_BLASTABLE)
        return w.flags & WALL_BLASTED ? HOLE : drawn_side_bits(segnum, sidenum);
    if (w.flags & WALL_DOOR_OPENED)
        return HOLE;
    if (WALLS_CAN_CLOAK && w.type == WALL_CLOAKED)
        return WID_TRANSPARENT_WALL | WID_CLOAKED;
    // An opening door can be seen through but not yet flown through.
    if (w.type == WALL_DOOR && w.state == WALL_DOOR_OPENING)
        return WID_TRANSPARENT_WALL;
    return drawn_side_bits(segnum, sidenum);
}

void wall_set_texture(int segnum, int sidenum, int far_segnum, int far_sidenum, int clip_num,
                      int frame) {
    if (!demo_is_playing())
        wall_show_clip_frame(segnum, sidenum, far_segnum, far_sidenum, clip_num, frame);
}

void wall_show_clip_frame(int segnum, int sidenum, int far_segnum, int far_sidenum, int clip_num,
                          int frame) {
    const wall_clip& clip = Wall_anims[clip_num];
    const int16_t texture = clip.frames[frame];
    side& front = side_of(segnum, sidenum);
    side& back = side_of(far_segnum, far_sidenum);
    // The clip says which texture layer it animates, and the demo record must name the same layer.
    // On the overlay layer the whole word is replaced, rotation bits included.
    if (clip.flags & WCF_TMAP1) {
        front.tmap_num = back.tmap_num = texture;
        newdemo_write_side_texture1(segnum, sidenum, far_segnum, far_sidenum, texture);
    } else {
        front.tmap_num2 = back.tmap_num2 = texture;
        newdemo_write_side_texture2(segnum, sidenum, far_segnum, far_sidenum, texture);
    }
}

wall_hit_result wall_hit_by(int segnum, int sidenum, fix damage, int player_num,
                            const object& hitter) {
    const wall* w = wall_of(segnum, sidenum);
    if (!w)
        return WHP_NOT_SPECIAL;
    // Recorded before any decision, so the demo also holds hits that have no effect.
    newdemo_write_wall_hit(segnum, sidenum, damage, player_num);

    if (w->type == WALL_BLASTABLE) {
        if (!ONLY_PLAYER_SHOTS_BLAST_WALLS || is_weapon_of(hitter, OBJ_PLAYER))
            wall_take_damage(segnum, sidenum, damage);
        return WHP_BLASTABLE;
    }
    // Doors and keys concern the local player alone. Blastable walls were dealt with above, for
    // hits by anyone.
    if (player_num != Player_num)
        return WHP_NOT_SPECIAL;

    // Tested before the wall's type, so a wall with a key colour that is no door also answers
    // WHP_NO_KEY.
    if (local_player_lacks_key(*w)) {
        if (hit_deserves_message(hitter))
            hud_post_message("%s %s", key_colour_name(w->keys), game_text(TXT_KEY_NEEDED));
        return WHP_NO_KEY;
    }
    if (w->type != WALL_DOOR)
        return WHP_NOT_SPECIAL;
    if (door_is_locked(segnum, sidenum)) {
        if (hit_deserves_message(hitter))
            hud_post_message("%s", game_text(TXT_DOOR_LOCKED));
        return WHP_NO_KEY;
    }
    // A door already on its way is neither opened nor announced again, but the hit still counts as
    // one on a door.
    if (w->state != WALL_DOOR_OPENING) {
        door_open(segnum, sidenum);
        if (game_is(GM_MULTI))
            multi_send_open_door(segnum, sidenum, w->flags);
    }
    return WHP_DOOR;
}

void wall_take_damage(int segnum, int sidenum, fix damage) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    const wall* w = pair.front;
    if (!w || w->type != WALL_BLASTABLE || wall_is_blasted(pair))
        return;
    // Spent hit points: a burst, or a wall that only a trigger, the reactor or a peer opens.
    if (EXPLODING_WALLS_STAY_SOLID && w->hps < 0)
        return;
    // Both faces lose the same amount, so it does not matter which side is hit next.
    pair.for_both([damage](wall& face) { face.hps -= damage; });

    // A wall without a clip counts as having 0 frames, which also keeps the division below from
    // dividing by zero.
    const int frames = pair.clip() ? pair.clip()->num_frames : 0;
    // With 5 frames a wall breaks below 20 hit points, not at zero: a hit of 20 takes it from 45
    // to 25 and it holds, and another of 10 leaves 15 and breaks it. Without frames it lasts until
    // nothing is left.
    const bool holds = frames > 0 ? w->hps >= WALL_HPS / frames : w->hps > 0;
    if (holds) {
        show_damage(pair, frames);
        return;
    }
    wall_explode_blastable(pair);
    // Sent only when the wall gives way; mere damage is not announced from here.
    if (game_is(GM_MULTI))
        multi_send_open_door(segnum, sidenum, w->flags);
}

bool wall_is_blasted(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    return pair.front && wall_is_blasted(pair);
}

void wall_destroy_blastable(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    if (!pair.front)
        return;
    // A side without a wall is passed over, but a wall of another type here is a fatal error.
    if (pair.front->type != WALL_BLASTABLE)
        fatal_error("Hey bub, you are trying to destroy an indestructable wall.");
    // Triggers, the reactor and peers open a wall that may be gone already: it bursts only once.
    if (!wall_is_blasted(pair))
        wall_explode_blastable(pair);
}

void wall_force_open(int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    if (!w)
        return;
    // Recorded for any wall, even one of a type that the tests below leave alone.
    newdemo_write_wall_toggled(segnum, sidenum);
    if (w->type == WALL_BLASTABLE)
        wall_destroy_blastable(segnum, sidenum);
    else if (w->type == WALL_DOOR && w->state == WALL_DOOR_CLOSED)
        door_open(segnum, sidenum);
}

void wall_illusion_off(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    pair.set_flag(WALL_ILLUSION_OFF);
    if constexpr (ILLUSIONS_RELEASE_STUCK_OBJECTS)
        pair.release_stuck_objects();
}

void wall_illusion_on(int segnum, int sidenum) {
    wall_pair_at(segnum, sidenum).clear_flag(WALL_ILLUSION_OFF);
}

// Num_walls must be set first, and must not exceed MAX_WALLS, or the subspan would start outside
// the array.
void walls_reset() {
    for (wall& w : std::span(Walls).subspan(Num_walls)) {
        w.type = WALL_NORMAL;
        w.flags = 0;
        w.hps = 0;
        w.trigger = NO_TRIGGER;
        w.clip_num = -1;
    }
}

// Four 4-byte fields and eight single bytes make up the 24. Reading and writing share this list,
// so changing its order or widths changes the format for both.
void wall_fields(ByteStream& io, wall& w) {
    io.i32(w.segnum);
    io.i32(w.sidenum);
    io.i32(w.hps);
    io.i32(w.linked_wall);
    io.u8(w.type);
    io.u8(w.flags);
    io.u8(w.state);
    io.u8(w.trigger);
    io.i8(w.clip_num);
    io.u8(w.keys);
    io.i8(w.controlling_trigger);
    io.u8(w.cloak_value);
}

// Num_walls and Num_triggers must already hold the level's counts, since links and triggers are
// checked against them. The cloak value matters only for a cloaked wall in a game that has them.
bool wall_fits_level(const wall& w) {
    if constexpr (WALLS_KNOW_THEIR_TRIGGER)
        if (w.controlling_trigger != -1 && !index_in_range(w.controlling_trigger, MAX_TRIGGERS))
            return false;
    return side_exists(w.segnum, w.sidenum) && w.type <= WALL_CLOAKED &&
           w.state <= WALL_DOOR_DECLOAKING &&
           (w.linked_wall == -1 || index_in_range(w.linked_wall, Num_walls)) &&
           (w.trigger == NO_TRIGGER || w.trigger < Num_triggers) &&
           (w.clip_num == -1 || index_in_range(w.clip_num, MAX_WALL_ANIMS)) &&
           (!WALLS_CAN_CLOAK || w.type != WALL_CLOAKED || w.cloak_value <= MAX_CLOAK_VALUE);
}

void wall_read_saved(wall& w, ByteReader& in) {
    read_checked_record(in, w, wall_fields, wall_fits_level);
}

void wall_write_saved(const wall& w, ByteWriter& out) {
    write_record(out, w, wall_fields);
}
