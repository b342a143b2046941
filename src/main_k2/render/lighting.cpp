#include "render/lighting.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "multi/senders.h"
#include "render/light_sources.h"
#include "render/render.h"
#include "weapons/laser.h"
#include "weapons/selection.h"
#include "world/fvi.h"

namespace {

constexpr fix HEADLIGHT_LIGHT = 10.0_fix;
constexpr fix HEADLIGHT_REACH = 200.0_fix;
constexpr int HEADLIGHT_RADIUS_GAIN = 8;
constexpr fix HEADLIGHT_CONE = 0.5_fix;  // a cosine

// The box around some vertices. No vertex in it is nearer to a point than its gap along any axis,
// let alone along all three.
struct bounding_box {
    vm_vector mins, maxs;

    void add(const bounding_box& other) {
        mins = {std::min(mins.x, other.mins.x), std::min(mins.y, other.mins.y),
                std::min(mins.z, other.mins.z)};
        maxs = {std::max(maxs.x, other.maxs.x), std::max(maxs.y, other.maxs.y),
                std::max(maxs.z, other.maxs.z)};
    }

    // Whether the largest gap, along any axis, is at least `radius`. All six are asked at once,
    // which spares the guesses of six branches.
    bool is_out_of_reach(const vm_vector& p, fix radius) const {
        return (mins.x - p.x >= radius) | (p.x - maxs.x >= radius) | (mins.y - p.y >= radius) |
               (p.y - maxs.y >= radius) | (mins.z - p.z >= radius) | (p.z - maxs.z >= radius);
    }
};

// A few of the vertices that are being lit, and the box around them. Vertices with neighbouring
// numbers mostly lie close together, so a light can pass over whole batches that are out of its
// reach.
struct vertex_batch {
    static constexpr int CAPACITY = 8;

    bounding_box box;
    int count;
    std::array<int16_t, CAPACITY> numbers;

    std::span<const int16_t> vertices() const { return std::span(numbers).first(count); }

    void add(int vertex) {
        const vm_vector& p = Mine_vertices[vertex];
        if (count == 0)
            box = {p, p};
        box.add({p, p});
        numbers[count++] = static_cast<int16_t>(vertex);
    }
};

// Batches that follow each other, and the box around all of them.
struct batch_group {
    static constexpr int CAPACITY = 8;

    bounding_box box;
    std::span<const vertex_batch> batches;
};

struct vertex_list {
    std::span<const batch_group> groups;
};

std::array<const object*, 8> Headlight_objects;
int Headlight_count;

std::bitset<MAX_OBJECTS> Object_lit_last_frame;

std::array<fix, MAX_OBJECTS> Object_light_smoothed;
std::array<int, MAX_OBJECTS> Object_light_signature;
bool Light_viewer_changed;

// Half of the vertices are lit anew each frame; the others keep the last frame's light.
bool is_relit_this_frame(int vertex) {
    return ((vertex ^ Frame_counter) & 1) != 0;
}

// Darkens the visible vertices whose turn it is, and lists each of them once.
vertex_list clear_visible_vertices() {
    std::array<bool, MAX_VERTICES> visible{};
    for (const int segnum : visible_segments()) {
        for (const int vertex : Segments[segnum].verts)
            visible[vertex] = true;
    }

    static std::array<vertex_batch, MAX_VERTICES / vertex_batch::CAPACITY> batches;
    size_t count = 0;
    for (int vertex = is_relit_this_frame(0) ? 0 : 1; vertex <= Highest_vertex_index; vertex += 2) {
        if (!visible[vertex])
            continue;
        if (count == 0 || batches[count - 1].count == vertex_batch::CAPACITY)
            batches[count++].count = 0;
        batches[count - 1].add(vertex);
        Dynamic_light[vertex] = 0;
    }

    static std::array<batch_group, batches.size() / batch_group::CAPACITY + 1> groups;
    size_t group_count = 0;
    for (size_t first = 0; first < count; first += batch_group::CAPACITY) {
        batch_group& group = groups[group_count++];
        group.batches = std::span(batches).subspan(
            first, std::min<size_t>(batch_group::CAPACITY, count - first));
        group.box = group.batches.front().box;
        for (const vertex_batch& batch : group.batches)
            group.box.add(batch.box);
    }
    return {std::span(groups).first(group_count)};
}

// Visits the vertices nearer than the radius, with their distances.
void for_each_within(fix radius, const vm_vector& pos, vertex_list vertices, auto&& visit) {
    for (const batch_group& group : vertices.groups) {
        if (group.box.is_out_of_reach(pos, radius))
            continue;
        for (const vertex_batch& batch : group.batches) {
            if (batch.box.is_out_of_reach(pos, radius))
                continue;
            for (const int vertex : batch.vertices()) {
                const fix distance = vm_vec_dist_quick(pos, Mine_vertices[vertex]);
                if (distance < radius)
                    visit(vertex, std::max(distance, NEAREST_DISTANCE));
            }
        }
    }
}

bool shines_headlight(const object& obj) {
    return obj.type == OBJ_PLAYER && Players[obj.id].has(PLAYER_FLAGS_HEADLIGHT_ON);
}

fix light_in_cone(fix light, fix cosine) {
    return fix_mul(fix_mul(cosine, cosine), light) / 8;
}

fix light_beside_cone(fix light, fix distance) {
    return fix_muldiv_guarded(light, F1_0, fix_mul(distance, 10.0_fix));
}

// Another player's beam ends at the wall that it meets.
fix headlight_reach(const object& ship) {
    if (ship.id == Player_num)
        return HEADLIGHT_REACH;
    const fvi_info hit =
        fvi_cast({.p0 = ship.pos,
                  .p1 = vm_vec_scale_add(ship.pos, ship.orient.fvec, HEADLIGHT_REACH),
                  .startseg = ship.segnum,
                  .thisobjnum = object_number(ship),
                  .flags = FVI_PASS_TRANSPARENT});
    return hit.hit_type == HIT_NONE ? HEADLIGHT_REACH
                                    : vm_vec_dist(hit.hit_pnt, ship.pos) + NEAREST_DISTANCE;
}

void cast_headlight(fix light, fix radius, const object& ship, vertex_list vertices) {
    const fix reach = game_is(GM_MULTI) ? headlight_reach(ship) : FIX_MAX;
    for_each_within(
        radius * HEADLIGHT_RADIUS_GAIN, ship.pos, vertices, [&](int vertex, fix distance) {
            const vm_vector way = vm_vec_copy_normalize(Mine_vertices[vertex] - ship.pos);
            const fix cosine = vm_vec_dot(way, ship.orient.fvec);
            if (cosine < HEADLIGHT_CONE)
                Dynamic_light[vertex] += light_beside_cone(light, distance);
            else if (distance < reach)
                Dynamic_light[vertex] += light_in_cone(light, cosine);
        });
}

void cast_small_light(fix light, fix radius, int segnum, const vm_vector& pos) {
    for (const int vertex : Segments[segnum].verts) {
        if (is_relit_this_frame(vertex))
            Dynamic_light[vertex] += small_light_at(vertex, light, radius, pos);
    }
}

void cast_plain_light(fix light, fix radius, const vm_vector& pos, vertex_list vertices) {
    for_each_within(radius, pos, vertices, [light](int vertex, fix distance) {
        Dynamic_light[vertex] += fix_div(light, distance);
    });
}

// The source is null for a muzzle flash.
void dynamic_light_cast(fix light, int segnum, const vm_vector& pos, vertex_list vertices,
                        const object* source) {
    if (light == 0)
        return;
    const auto radius = static_cast<fix>(fix_magnitude(light * RADIUS_PER_LIGHT));
    if (radius <= SMALL_LIGHT_RADIUS || (source && source->type == OBJ_MARKER))
        cast_small_light(light, radius, segnum, pos);
    else if (source && shines_headlight(*source))
        cast_headlight(light, radius, *source, vertices);
    else
        cast_plain_light(light, radius, pos, vertices);
}

void cast_muzzle_flashes(vertex_list vertices) {
    for (muzzle_flash& flash : Muzzle_flashes)
        dynamic_light_cast(muzzle_flash_light(flash), flash.segnum, flash.pos, vertices, nullptr);
}

fix ship_light(const object& ship) {
    if (shines_headlight(ship)) {
        if (Headlight_count < std::ssize(Headlight_objects))
            Headlight_objects[Headlight_count++] = &ship;
        return HEADLIGHT_LIGHT;
    }
    const int orbs = game_is(GM_HOARD) ? Players[ship.id].secondary_ammo[PROXIMITY_INDEX] : 0;
    if (orbs != 0) {
        const fix pulse = (fix_sincos(Game_clock / 2).sin + F1_0) / 2;
        return fix_mul(pulse, orbs * 0.5_fix + 1);
    }
    return std::max(vm_vec_mag_quick(ship.mtype.phys_info.thrust) / 4, 2.0_fix) + 0.5_fix;
}

fix weapon_light(const object& weapon) {
    const fix light = Weapon_info[weapon.id].light;
    // A netgame can afford only a quarter of the omega cannon's many blobs.
    if (weapon.id == WEAPON_OMEGA && game_is(GM_MULTI) && rand_next() > 8192)
        return 0;
    return weapon.id == WEAPON_FLARE ? flare_light(weapon) : light;
}

// It pulses once a second, by the fraction of a lifetime that is never let run out.
fix marker_light(object& marker) {
    if (marker.lifeleft < 1000.0_fix)
        marker.lifeleft += F1_0;
    return static_cast<fix>(fix_magnitude(0.5_fix - (marker.lifeleft & (F1_0 - 1)))) * 8;
}

fix object_emitted_light(object& obj) {
    switch (obj.type) {
    case OBJ_FIREBALL:
        return explosion_light(obj);
    case OBJ_ROBOT:
        return fix_from_int(Robot_info[obj.id].lightcast);
    case OBJ_PLAYER:
        return ship_light(obj);
    case OBJ_WEAPON:
        return weapon_light(obj);
    case OBJ_POWERUP:
        return Powerup_info[obj.id].light;
    case OBJ_DEBRIS:
        return 0.25_fix;
    case OBJ_LIGHT:
        return obj.ctype.light_info.intensity;
    case OBJ_MARKER:
        return marker_light(obj);
    default:
        return 0;
    }
}

// False when it gives no light.
bool cast_object_light(object& obj, vertex_list vertices) {
    const fix light = object_emitted_light(obj);
    dynamic_light_cast(light, obj.segnum, obj.pos, vertices, &obj);
    return light != 0;
}

// An object that has lit the view goes on doing so from around the corner. In a netgame each one is
// also tried every fourth frame, so that other ships announce themselves.
void cast_lights_out_of_sight(const std::bitset<MAX_OBJECTS>& lit, vertex_list vertices) {
    for (int n = 0; n <= Highest_object_index; n++) {
        const bool its_turn = game_is(GM_MULTI) && ((Frame_counter ^ n) & 3) == 0;
        if (!Object_lit_last_frame[n] && !its_turn)
            Object_lit_last_frame[n] = lit[n];
        else if (!lit[n])
            Object_lit_last_frame[n] = cast_object_light(Objects[n], vertices);
    }
}

fix smoothed_static_light(const object& obj) {
    const int objnum = object_number(obj);
    fix light = segment_data(obj.segnum).static_light;
    if (!Light_viewer_changed && Object_light_signature[objnum] == obj.signature)
        light = light_glide(Object_light_smoothed[objnum], light);
    Object_light_signature[objnum] = obj.signature;
    Object_light_smoothed[objnum] = light;
    return light;
}

fix headlights_on_object(const object& obj) {
    if (obj.type != OBJ_ROBOT && obj.type != OBJ_PLAYER)
        return 0;
    fix light = 0;
    for (const object* ship : std::span(Headlight_objects).first(Headlight_count)) {
        const Direction way = vm_vec_direction(obj.pos, ship->pos);
        if (way.distance <= 0)
            continue;
        const fix cosine = vm_vec_dot(way.unit, ship->orient.fvec);
        light += cosine >= HEADLIGHT_CONE - 1 ? light_in_cone(HEADLIGHT_LIGHT, cosine)
                                              : light_beside_cone(HEADLIGHT_LIGHT, way.distance);
    }
    return light;
}

}  // namespace

void dynamic_light_set_viewer(const object& viewer) {
    Light_viewer_changed = &viewer != Light_viewer;
    Light_viewer = &viewer;
}

void dynamic_lights_apply() {
    Headlight_count = 0;
    if (!Dynamic_lighting_on)
        return;
    const vertex_list vertices = clear_visible_vertices();
    cast_muzzle_flashes(vertices);

    std::bitset<MAX_OBJECTS> lit;
    for (const int segnum : visible_segments()) {
        for (int n = Segments[segnum].objects; n != -1; n = next_object_to_draw(n))
            lit[n] = cast_object_light(Objects[n], vertices);
    }
    cast_lights_out_of_sight(lit, vertices);
}

fix object_light_value(const object& obj, std::optional<vm_vector> /*view_position*/) {
    return smoothed_static_light(obj) + mean_dynamic_light(obj.segnum) + headlights_on_object(obj);
}

void headlight_toggle() {
    if (!local_player().has(PLAYER_FLAGS_HEADLIGHT))
        return;
    local_player().flags ^= PLAYER_FLAGS_HEADLIGHT_ON;
    if (game_is(GM_MULTI))
        multi_send_player_flags(Player_num);
}
