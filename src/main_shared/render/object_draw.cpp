/*
 * Draws one object by its render_type, and picks the frame of a bitmap clip from the time left to
 * it. object_draw sets the texture depth, hands the object to its drawer and then writes it to the
 * demo. A clip's number and time pass through vclip_draw_object and vclip_frame to become a
 * bitmap, drawn as a sprite or a rod. The 3D view must be set beforehand, since points are rotated
 * into it here.
 */
#include "render/object_draw.h"

#include <algorithm>

#include "3d/draw.h"
#include "3d/view.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "misc/error.h"
#include "misc/scoped_value.h"
#include "render/lighting.h"
#include "render/morph.h"
#include "render/render.h"
#include "texmap/texmap.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/powerup.h"
#include "world/hostage.h"

namespace {

// A robot that stands in the line of this frame's shot learns which shot to dodge.
void warn_robot_of_shot(object& robot) {
    constexpr uint32_t LINE_OF_FIRE = 4.0_fix;
    const render_point point = r3d_rotate_point(robot.pos);
    if ((point.p3_codes & CLIP_BEHIND) || fix_magnitude(point.p3_vec.x) >= LINE_OF_FIRE ||
        fix_magnitude(point.p3_vec.y) >= LINE_OF_FIRE)
        return;
    robot.ctype.ai_info.danger_weapon = static_cast<int16_t>(Last_fired_weapon);
    // A slot number alone would also match a later object in the same slot; the signature tells
    // them apart.
    robot.ctype.ai_info.danger_weapon_sig = Objects[Last_fired_weapon].signature;
}

bool vclip_exists(int vclip_num) {
    return vclip_num >= 0 && vclip_num < MAX_VCLIPS;
}

}  // namespace

void object_draw(object& obj) {
    if (&obj == Viewer_object || obj.type == OBJ_NONE)
        return;
    // Put back on every way out, the early return for RT_NONE included.
    const ScopedValue detail(Textured_face_depth, Textured_object_depth);
    switch (obj.render_type) {
    case RT_NONE:
        return;
    case RT_POLYOBJ:
        object_draw_polymodel(obj);
        if (obj.type == OBJ_ROBOT && Last_fired_weapon != -1)
            warn_robot_of_shot(obj);
        break;
    case RT_FIREBALL:
        explosion_draw(obj);
        break;
    case RT_WEAPON_BITMAP:
        Laser_render(obj);
        break;
    case RT_HOSTAGE:
        draw_hostage_object(obj);
        break;
    case RT_POWERUP:
        powerup_draw(obj);
        break;
    case RT_MORPH:
        morph_draw(obj);
        break;
    case RT_WEAPON_VCLIP:
        vclip_draw_weapon(obj);
        break;
    default:
        fatal_error("Unknown render_type <%d>", obj.render_type);
    }
    newdemo_write_object_drawn(obj);
}

// The bitmap's longer edge takes the object's size.
void object_draw_bitmap(const object& obj, int bitmap_index) {
    const gr_bitmap& bitmap = resident_bitmap(bitmap_index);
    // A 64 by 32 bitmap on an object of size 10 is drawn with 10 for the width and 5 for the
    // height.
    if (bitmap.bm_w > bitmap.bm_h)
        r3d_draw_sprite(obj.pos, obj.size, fix_mul_div(obj.size, bitmap.bm_h, bitmap.bm_w), bitmap);
    else
        r3d_draw_sprite(obj.pos, fix_muldiv_guarded(obj.size, bitmap.bm_w, bitmap.bm_h), obj.size,
                        bitmap);
}

void object_draw_rod(const object& obj, int bitmap_index, bool lit) {
    const gr_bitmap& bitmap = resident_bitmap(bitmap_index);
    const vm_vector half_length = vm_vec_copy_scale(obj.orient.uvec, obj.size);
    const render_point top = r3d_rotate_point(obj.pos + half_length);
    const render_point bottom = r3d_rotate_point(obj.pos - half_length);
    const fix light = lit ? object_light_value(obj, top.p3_vec) : F1_0;
    r3d_draw_rod(bitmap, bottom, obj.size, top, obj.size, light);
}

std::optional<int> vclip_frame(int vclip_num, int frame) {
    if (!vclip_exists(vclip_num) || frame < 0 || frame >= MAX_VCLIP_FRAMES)
        return std::nullopt;
    return Vclips[vclip_num].frames[frame];
}

void vclip_draw_object(const object& obj, fix time_left, bool lit, int vclip_num) {
    if (!vclip_exists(vclip_num))
        return;
    const vclip& clip = Vclips[vclip_num];
    const int last = clip.num_frames - 1;
    // With 5 frames, a play_time of 1.0 and 0.5 left, this is 4 * 0.5 = 2, so frame 4 - 2 = 2 is
    // shown. A play_time of 0 shows the last frame, and so does a negative time_left. The 64-bit
    // product keeps long times from overflowing.
    const int64_t frames_left =
        clip.play_time == 0 ? 0 : int64_t{last} * time_left / clip.play_time;
    if (frames_left > last)
        return;
    const std::optional<int> bitmap =
        vclip_frame(vclip_num, last - static_cast<int>(std::max<int64_t>(frames_left, 0)));
    if (!bitmap)
        return;
    if (clip.flags & VF_ROD)
        object_draw_rod(obj, *bitmap, lit);
    else
        object_draw_bitmap(obj, *bitmap);
}

fix vclip_wrap_time(fix time_left, fix play_time) {
    // The result runs from 1 to play_time, not from 0: with a play_time of 100, 250 gives 50 and
    // 200 gives 100. So a round starts at its first frame.
    return play_time > 0 && time_left > play_time ? (time_left - 1) % play_time + 1 : time_left;
}

void vclip_draw_weapon(const object& weapon) {
    const int vclip_num = Weapon_info[weapon.id].weapon_vclip;
    // Checked here as well, because play_time is read from the table before vclip_draw_object
    // makes its own check.
    if (vclip_exists(vclip_num))
        vclip_draw_object(weapon, weapon_vclip_time(weapon, Vclips[vclip_num].play_time), false,
                          vclip_num);
}
