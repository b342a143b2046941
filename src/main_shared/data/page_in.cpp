// Paging in everything that a level can show, so that play need not wait for the disk.
#include <bitset>
#include <span>

#include "2d/draw.h"
#include "2d/palette.h"
#include "data/data_rules.h"
#include "data/game_text.h"
#include "data/ids.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "hud/boxed_note.h"
#include "platform/platform.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/texmerge.h"
#include "weapons/explosion.h"
#include "world/station.h"
#include "world/wall.h"

namespace {

constexpr int BOSS_THAT_GATES = 2;
constexpr int BITS_PER_WORD = 32;

using RobotTypes = std::bitset<MAX_ROBOT_TYPES>;

void page_in_texture(int texture) {
    resident_bitmap(Textures[texture]);
}

void page_in_vclip(const vclip& clip) {
    for (int frame = 0; frame < clip.num_frames; ++frame)
        resident_bitmap(clip.frames[frame]);
}

// Tables use -1 for no clip, so callers can pass their fields on without testing them.
void page_in_vclip(int vclip_num) {
    if (vclip_num >= 0)
        page_in_vclip(Vclips[vclip_num]);
}

// Loads the frames of this effect only and does not follow the effects that it names in turn, so
// effects that refer to each other in a circle cannot recurse here.
void page_in_effect(int effect_num) {
    if (effect_num >= 0)
        page_in_vclip(Effects[effect_num].vc);
}

void page_in_texture_effects(int texture) {
    // The search does not stop at the first match, because several effects may change the same
    // texture.
    for (const effect_clip& effect : std::span(Effects).first(Num_effects)) {
        if (effect.changing_wall_texture != texture)
            continue;
        page_in_vclip(effect.vc);
        // What the texture turns into when it is destroyed is needed too: the new texture, the
        // explosion and the follow-up effects.
        if (effect.dest_bm_num >= 0)
            page_in_texture(effect.dest_bm_num);
        page_in_vclip(effect.dest_vclip);
        page_in_effect(effect.dest_eclip);
        page_in_effect(effect.crit_clip);
    }
}

void page_in_polymodel(int model_num) {
    const polymodel& model = Polygon_models[model_num];
    // A model's textures are reached in two steps. With first_texture 10 and n_textures 3, entries
    // 10 to 12 of Obj_bitmap_ptrs give places in Obj_bitmaps, which hold the bitmap numbers.
    for (const int entry :
         std::span(Obj_bitmap_ptrs).subspan(model.first_texture, model.n_textures)) {
        resident_bitmap(Obj_bitmaps[entry]);
        for (const effect_clip& effect : std::span(Effects).first(Num_effects)) {
            // Effects name the place in Obj_bitmaps, not the bitmap, so the comparison is with
            // `entry`.
            if (effect.changing_object_texture == entry)
                page_in_vclip(effect.vc);
        }
    }
}

void page_in_weapon_type(int type) {
    // The table check lets a robot's weapon type run up to MAX_WEAPON_TYPES, which may lie beyond
    // the types that are loaded.
    if (!index_in_range(type, N_weapon_types))
        return;
    const weapon_info& weapon = Weapon_info[type];
    resident_bitmap(weapon.picture);
    page_in_vclip(weapon.flash_vclip);
    page_in_vclip(weapon.wall_hit_vclip);
    if (weapon.damage_radius != 0)
        page_in_vclip(weapon.robot_hit_vclip);

    if (weapon.render_type == WEAPON_RENDER_BLOB)
        resident_bitmap(weapon.bitmap);
    else if (weapon.render_type == WEAPON_RENDER_POLYMODEL)
        page_in_polymodel(weapon.model_num);
    else if (weapon.render_type == WEAPON_RENDER_VCLIP)
        page_in_vclip(weapon.weapon_vclip);
}

// A boss may be among the types that it gates in.
void page_in_robot_type(int type, RobotTypes& done) {
    // The range test comes first, because a robot maker's flags can have bits set for types that
    // do not exist.
    if (type >= N_robot_types || done[type])
        return;
    // Marked before its parts are visited. A gating boss that lists itself, or another such boss,
    // would otherwise recurse without end.
    done.set(type);
    const robot_info& robot = Robot_info[type];
    page_in_polymodel(robot.model_num);
    page_in_vclip(robot.exp1_vclip_num);
    page_in_vclip(robot.exp2_vclip_num);
    page_in_weapon_type(robot.weapon_type);
    if (robot.boss_flag == BOSS_THAT_GATES) {
        for (const int gated : SUPER_BOSS_ROBOT_TYPES)
            page_in_robot_type(gated, done);
        page_in_vclip(VCLIP_ROBOT_APPEARS);
    }
}

void page_in_robot_maker(const robot_maker& maker, RobotTypes& done) {
    page_in_vclip(VCLIP_ROBOT_APPEARS);
    for (int type = 0; type < ROBOT_MAKER_FLAG_WORDS * BITS_PER_WORD; ++type) {
        // Each type is one bit, lowest first: type 37 is bit 5 of word 1, from 37 / 32 and 37 %
        // 32.
        if (maker.robot_flags[type / BITS_PER_WORD] >> type % BITS_PER_WORD & 1)
            page_in_robot_type(type, done);
    }
}

void page_in_side(const side& s) {
    page_in_texture_effects(s.tmap_num);
    if (s.tmap_num2 == 0) {
        page_in_texture(s.tmap_num);
    } else {
        // The base and overlay are wanted as one merged picture. The result is not used here;
        // asking for it now has the merging done before play.
        texmerge_get(s.tmap_num, s.tmap_num2);
        page_in_texture_effects(s.overlay_texture());
    }
}

void page_in_object(const object& obj, RobotTypes& done) {
    const pobj_info& model = obj.rtype.pobj_info;
    // An override takes the place of the model's own textures, so those are not loaded on this
    // object's account.
    if (obj.render_type == RT_POLYOBJ && model.tmap_override != -1)
        page_in_texture(model.tmap_override);
    else if (obj.render_type == RT_POLYOBJ)
        page_in_polymodel(model.model_num);
    else if (obj.render_type == RT_HOSTAGE || obj.render_type == RT_POWERUP)
        page_in_vclip(obj.rtype.vclip_info.vclip_num);

    if (obj.type == OBJ_ROBOT) {
        // Adds what the render type does not show, such as the robot's explosions and its weapon.
        page_in_robot_type(obj.id, done);
    } else if (obj.type == OBJ_PLAYER) {
        page_in_vclip(object_explosion_vclip(obj, 0));
    } else if (obj.type == OBJ_CNTRLCEN) {
        page_in_weapon_type(WEAPON_REACTOR);
        if (Dead_models[model.model_num] != -1)
            page_in_polymodel(Dead_models[model.model_num]);
    }
}

void page_in_segment(int segnum, RobotTypes& done) {
    const segment_extra& extra = segment_data(segnum);
    if (extra.special == SEGMENT_IS_ROBOTMAKER)
        page_in_robot_maker(Robot_makers[extra.matcen_num], done);
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        // Sides that are not drawn are skipped. Doors that open later are covered by the wall
        // clips in page_in_contents.
        if (side_passability(segnum, sidenum) & WID_RENDER)
            page_in_side(side_of(segnum, sidenum));
    }
    // Follows the segment's chain of objects to -1, so objects must have been linked to their
    // segments before this runs.
    for (int objnum = Segments[segnum].objects; objnum != -1; objnum = Objects[objnum].next)
        page_in_object(Objects[objnum], done);
}

void page_in_wall_clip(const wall_clip& clip) {
    // The frames of a wall clip are texture numbers and go through Textures, whereas those of a
    // vclip are bitmap indices already.
    for (int frame = 0; frame < clip.num_frames; ++frame)
        page_in_texture(clip.frames[frame]);
}

void page_in_contents() {
    // Shared by all segments, so that a robot type met many times is walked once.
    RobotTypes done;
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum)
        page_in_segment(segnum, done);
    for (const wall& w : std::span(Walls).first(Num_walls)) {
        if (w.clip_num >= 0)
            page_in_wall_clip(Wall_anims[w.clip_num]);
    }
    for (const powerup_type_info& powerup : std::span(Powerup_info).first(N_powerup_types))
        page_in_vclip(powerup.vclip_num);
    for (int type = 0; type < N_weapon_types; ++type)
        page_in_weapon_type(type);
    for (const int gauge : Gauge_bitmaps)
        resident_bitmap(gauge);
    page_in_vclip(VCLIP_PLAYER_APPEARS);
    page_in_vclip(VCLIP_POWERUP_VANISHES);
}

// With PAGING_A_LEVEL_SHOWS_NOTE false, the only call sits in a discarded branch. The function
// then counts as unused, and the attribute keeps the compiler quiet.
[[maybe_unused]] void page_in_behind_note() {
    show_boxed_note(game_text(TXT_PREPARING_LEVEL));
    // The frame has to be shown before the loading starts, because page_in_contents draws nothing
    // on the screen until it is done.
    plat_show_frame();
    plat_pump_events();
    page_in_contents();
    erase_boxed_note();
}

void clear_to_black() {
    gr_clear_canvas(gr_closest_color(0, 0, 0));
}

void level_page_in_all() {
    const ClockPause loading_is_no_game_time;
    // Asked once, before the palette is touched, so that the steps before and after the loading
    // act on the same answer.
    const bool faded_out = gr_palette_is_faded_out();
    if (faded_out) {
        // Blackened before the palette comes back, or the old picture would reappear with it.
        clear_to_black();
        gr_palette_load(gr_game_palette);
    }
    if constexpr (PAGING_A_LEVEL_SHOWS_NOTE)
        page_in_behind_note();
    else
        page_in_contents();
    if (faded_out) {
        gr_palette_clear();
        clear_to_black();
    }
    cockpit_request_reinit();
}

}  // namespace

void piggy_level_page_in() {
    // Starting from an empty cache gives the level all of the room. If it needs more than that,
    // take_cache_room flushes again on the way, and the bitmaps lost are paged in when next asked
    // for.
    piggy_flush_cache();
    level_page_in_all();
}
