/*
 * Lights the visible part of the mine anew each frame and works out how bright an object looks.
 * dynamic_lights_apply first takes the vertices whose turn it is from clear_visible_vertices, then
 * adds the light of muzzle flashes and of objects in visible segments to Dynamic_light.
 * object_light_value sums a smoothed static light, the mean dynamic light of the object's segment
 * and the viewer's own beam. The smoothing keeps state from call to call in Object_light and
 * Light_viewer.
 */
#include "render/lighting.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "3d/view.h"
#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "render/light_sources.h"
#include "render/render.h"

namespace {

constexpr fix BEAM_REACH = 64.0_fix;
constexpr fix Beam_brightness = 0.5_fix;

using vertex_list = std::span<const int16_t>;

struct smoothed_light {
    int id = -1;  // of the object that it was stored for
    fix light = 0;
};

std::array<smoothed_light, MAX_OBJECTS> Object_light;
const object* Light_viewer;

// Every other one of the visible vertices is lit anew each frame; the rest keep their light.
vertex_list clear_visible_vertices() {
    // Static because the returned span points into it; the next call overwrites the list.
    static std::array<int16_t, MAX_VERTICES> relit;
    std::bitset<MAX_VERTICES> listed;
    size_t count = 0;
    // The flag flips before it is tested, so an even frame takes the first, third and fifth
    // distinct vertex and an odd frame the second and fourth.
    bool its_turn = Frame_counter & 1;
    for (const int segnum : visible_segments()) {
        for (const int16_t vertex : Segments[segnum].verts) {
            if (listed[vertex])
                continue;
            listed[vertex] = true;
            its_turn = !its_turn;
            if (its_turn) {
                relit[count++] = vertex;
                Dynamic_light[vertex] = 0;
            }
        }
    }
    return std::span(relit).first(count);
}

void dynamic_light_cast(fix light, int segnum, const vm_vector& pos, vertex_list vertices,
                        fix small_reach) {
    const fix reach = light * RADIUS_PER_LIGHT;
    if (light == 0)
        return;
    // A small light reaches only the corners of its own segment, which spares the walk over the
    // whole vertex list.
    if (reach <= small_reach) {
        for (const int vertex : Segments[segnum].verts)
            Dynamic_light[vertex] += small_light_at(vertex, light, reach, pos);
        return;
    }
    for (const int vertex : vertices) {
        // The floor on the distance keeps a light that sits on a vertex from dividing by zero.
        if (const fix distance = vm_vec_dist_quick(pos, Mine_vertices[vertex]); distance < reach)
            Dynamic_light[vertex] += fix_div(light, std::max(distance, NEAREST_DISTANCE));
    }
}

fix object_emitted_light(const object& obj) {
    switch (obj.type) {
    case OBJ_FIREBALL:
        return explosion_light(obj);
    case OBJ_ROBOT:
        return 0.5_fix;
    case OBJ_WEAPON:
        return obj.id == WEAPON_FLARE ? flare_light(obj) : Weapon_info[obj.id].light;
    case OBJ_DEBRIS:
        return 0.25_fix;
    case OBJ_POWERUP:
        return Powerup_info[obj.id].light;
    case OBJ_LIGHT:
        return obj.ctype.light_info.intensity;
    // Other types shed nothing, and dynamic_light_cast returns at once for a zero light.
    default:
        return 0;
    }
}

fix smoothed_static_light(const object& obj) {
    smoothed_light& stored = Object_light[object_number(obj)];
    const fix target = segment_data(obj.segnum).static_light;
    // The light glides only while the slot holds the same id and the viewer is the one of the last
    // call; otherwise it jumps straight to the target.
    const bool glides = Light_viewer == Viewer_object && stored.id == obj.id;
    stored = {obj.id, glides ? light_glide(stored.light, target) : target};
    Light_viewer = Viewer_object;
    return stored.light;
}

}  // namespace

fix headlight_light_at_point(const vm_vector& view_position, fix facing) {
    const fix distance = vm_vec_mag_quick(view_position);
    if (distance >= BEAM_REACH)
        return 0;
    // At distance 32 with facing 1.0 this is (0.25 + 0.5) * 1.0 * 0.5 = 0.375. A face turned away
    // still gets the 0.25 share.
    return fix_mul(fix_mul(0.25_fix + std::max(facing, 0) / 2, (BEAM_REACH - distance) / 32),
                   Beam_brightness);
}

void dynamic_lights_apply() {
    const vertex_list vertices = clear_visible_vertices();
    // The small-light test includes its limit, so passing one less sends a flash of exactly that
    // radius to the vertex list instead.
    for (muzzle_flash& flash : Muzzle_flashes)
        dynamic_light_cast(muzzle_flash_light(flash), flash.segnum, flash.pos, vertices,
                           SMALL_LIGHT_RADIUS - 1);
    for (const int segnum : visible_segments()) {
        for (int n = Segments[segnum].objects; n != -1; n = next_object_to_draw(n))
            dynamic_light_cast(object_emitted_light(Objects[n]), segnum, Objects[n].pos, vertices,
                               SMALL_LIGHT_RADIUS);
    }
}

// An object catches the viewer's light better than any wall.
fix object_light_value(const object& obj, std::optional<vm_vector> view_position) {
    const vm_vector seen_at = view_position ? *view_position : r3d_rotate_point(obj.pos).p3_vec;
    // Full facing gives a factor of 0.75, where a wall's 0.5 gives at most 0.5.
    return smoothed_static_light(obj) + mean_dynamic_light(obj.segnum) +
           headlight_light_at_point(seen_at, F1_0);
}
