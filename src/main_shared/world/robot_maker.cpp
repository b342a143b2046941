// A triggered robot maker alternates between waiting and materialising a robot, until its capacity
// or its time is used up.
#include <algorithm>

#include "data/ids.h"
#include "data/level_file.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "multi/multi_robots.h"
#include "multi/network.h"
#include "render/morph.h"
#include "weapons/explosion.h"
#include "weapons/scatter.h"
#include "world/collide.h"
#include "world/contact.h"
#include "world/geometry.h"
#include "world/station.h"
#include "world/world_rules.h"

namespace {

constexpr int ROBOT_MAKER_LIVES = 3;
constexpr int MAX_EXTRA_ROBOTS = 15;  // alive, beyond those that the level began with
// Sets the top bit of the creator byte, which leaves seven bits for the station number. Station 3
// becomes 0x83, or -125 as a signed byte.
constexpr int MADE_BY_STATION = 0x80;
constexpr fix LONGEST_WAIT = 5.0_fix;
constexpr fix SHORTEST_WAIT = 2.0_fix;

enum maker_phase : uint8_t { WAITING, MATERIALISING };

// The timer counts the time spent in the current phase, so it has to restart with each change.
void begin_phase(station& s, maker_phase phase) {
    s.flag = phase;
    s.timer = 0;
}

struct robot_type_list {
    std::array<int, 32 * ROBOT_MAKER_FLAG_WORDS> types;
    int count = 0;
};

int station_number(const station& s) {
    // Works only on a reference into Stations itself; a copy of a station would give a meaningless
    // number.
    return static_cast<int>(&s - Stations.data());
}

int8_t creator_mark(const station& s) {
    return static_cast<int8_t>(station_number(s) | MADE_BY_STATION);
}

const robot_maker* robot_maker_in(int segnum) {
    const segment_extra& extra = segment_data(segnum);
    // The index is checked as well as the kind of segment, so that a bad number in the level data
    // yields null and not a read past the table.
    if (extra.special != SEGMENT_IS_ROBOTMAKER ||
        !index_in_range(extra.matcen_num, Num_robot_centers))
        return nullptr;
    return &Robot_makers[extra.matcen_num];
}

robot_type_list types_made_by(const robot_maker& maker) {
    robot_type_list list;
    for (int type = 0; type < std::min<int>(list.types.size(), N_robot_types); type++)
        if (maker.robot_flags[type / 32] >> type % 32 & 1)
            list.types[list.count++] = type;
    return list;
}

void light_segment(const station& s) {
    const vm_vector corner = Mine_vertices[Segments[s.segnum].verts[0]];
    // Halfway between the centre and the first corner, which keeps the light off the spot where
    // robots appear.
    const vm_vector pos = vm_vec_scale_add(s.centre, corner - s.centre, 0.5_fix);
    const int objnum =
        object_create(OBJ_LIGHT, 0, s.segnum, pos, nullptr, 0, CT_LIGHT, MT_NONE, RT_NONE);
    if (objnum == -1)
        return;
    // The light lasts as long as the station may run, so disable_time must be set before this is
    // called.
    Objects[objnum].lifeleft = s.disable_time;
    Objects[objnum].ctype.light_info.intensity = 8.0_fix;
}

bool this_machine_makes_robots() {
    // In multiplayer only the master makes robots, and it announces each one to the others;
    // otherwise every machine would add its own.
    return !game_is(GM_MULTI) || (game_is(GM_MULTI_ROBOTS) && network_local_is_master());
}

bool mine_is_crowded() {
    // Robots made during the level are counted in robots_level by robot_create_morphing, so this
    // is the number made or placed less those killed.
    const int alive = local_player().robots_level - local_player().kills_level;
    return alive >= Level_robot_count + MAX_EXTRA_ROBOTS;
}

// Robots come faster the nearer the player is.
fix roll_wait(const station& s) {
    if (game_is(GM_MULTI))
        return LONGEST_WAIT;
    const fix distance = vm_vec_dist_quick(ConsoleObject->pos, s.centre);
    // A ship 64 units further away adds one second. The random part is drawn afresh on every call.
    const fix wait = distance / 64 + 2 * rand_next() + SHORTEST_WAIT;
    if (wait > LONGEST_WAIT)
        return LONGEST_WAIT + rand_next();
    if (wait < SHORTEST_WAIT)
        return 1.5_fix + 2 * rand_next();
    return wait;
}

bool too_many_of_its_robots_live(const station& s) {
    const auto own_robots = std::ranges::count_if(object_slots(), [&](const object& obj) {
        return obj.type == OBJ_ROBOT && obj.matcen_creator == creator_mark(s);
    });
    // The limit itself is still allowed: with three robots per activation, three living ones do
    // not hold up a fourth, but four do.
    return own_robots > robots_per_activation();
}

// False when there was no robot or ship in the way.
bool push_out_occupant(int segnum) {
    int objnum = Segments[segnum].objects;
    // Follows the segment's linked list of objects. The step count ends the loop even if the list
    // runs in a circle.
    for (int steps = 0; objnum != -1 && steps < MAX_OBJECTS; steps++) {
        object& obj = Objects[objnum];
        if (obj.type == OBJ_ROBOT) {
            // Only the first robot or ship found is dealt with; another one waits for a later
            // attempt.
            collide_robot_robot_maker(obj);
            return true;
        }
        if (obj.type == OBJ_PLAYER) {
            collide_player_robot_maker(obj);
            return true;
        }
        objnum = obj.next;
    }
    return false;
}

void wait_for_next_robot(station& s) {
    // Called every frame while waiting, so the timer is measured against a new random wait each
    // time.
    const fix wait = roll_wait(s);
    if (s.timer <= wait)
        return;
    if (too_many_of_its_robots_live(s)) {
        // Gives back half of the elapsed time, so that the next attempt comes after a pause and
        // not in the next frame. The same goes for an occupied segment below.
        s.timer /= 2;
    } else if (push_out_occupant(s.segnum)) {
        s.timer = wait / 2;
    } else {
        robot_maker_show_effect(s);
        begin_phase(s, MATERIALISING);
    }
}

// The robot appears when the effect is at its height.
void materialise_robot(station& s, const robot_type_list& choice) {
    if (s.timer <= Vclips[VCLIP_ROBOT_APPEARS].play_time / 2)
        return;
    // The cost is taken and the phase ended before the robot is created. A failed creation thus
    // leads to a new wait, not to another try in every frame.
    s.capacity -= Robot_maker_cost;
    begin_phase(s, WAITING);

    // A single type needs no draw from the random generator.
    const int pick = choice.count == 1 ? 0 : rand_below(choice.count);
    object* robot = robot_create_morphing(s.segnum, s.centre, choice.types[pick]);
    if (!robot)
        return;
    if (game_is(GM_MULTI))
        multi_send_matcen_robot(station_number(s), object_number(*robot), robot->id);
    robot_maker_present_robot(s, *robot);
}

}  // namespace

int robots_per_activation() {
    // Serves both as the capacity of one activation and as the limit on living robots from one
    // station: difficulty 2 gives 5.
    return Difficulty_level + 3;
}

void robot_maker_show_effect(const station& s) {
    if (object* effect = explosion_create(s.segnum, s.centre, 10.0_fix, VCLIP_ROBOT_APPEARS))
        effect->orient = segment_orientation(s.segnum);
    if (const int sound = Vclips[VCLIP_ROBOT_APPEARS].sound_num; sound >= 0)
        play_sound_at(sound, s.segnum, s.centre);
}

void robot_maker_present_robot(const station& s, object& robot) {
    // The mark is what too_many_of_its_robots_live counts by; a robot without it would not weigh
    // against its station.
    robot.matcen_creator = creator_mark(s);
    // Turns the robot towards the local ship while keeping its up direction as the guide.
    vm_vector_to_matrix(robot.orient, ConsoleObject->pos - robot.pos, robot.orient.uvec);
    morph_begin(robot);
}

object* robot_create_morphing(int segnum, const vm_vector& pos, int robot_type) {
    // Raises the count that mine_is_crowded compares with the kills.
    local_player().robots_level++;
    local_player().robots_total++;

    const robot_info& type = Robot_info[robot_type];
    const int objnum =
        object_create(OBJ_ROBOT, robot_type, segnum, pos, nullptr,
                      Polygon_models[type.model_num].rad, CT_AI, MT_PHYSICS, RT_POLYOBJ);
    if (objnum == -1)
        return nullptr;
    object& robot = Objects[objnum];
    robot.rtype.pobj_info.model_num = type.model_num;
    robot.rtype.pobj_info.subobj_flags = 0;
    robot.mtype.phys_info.flags |= PF_LEVELLING;
    robot.mtype.phys_info.mass = type.mass;
    robot.mtype.phys_info.drag = type.drag;
    robot.shields = type.strength;
    robot_start_made_ai(robot);
    return &robot;
}

void robot_maker_trigger(int segnum) {
    const robot_maker* maker = robot_maker_in(segnum);
    // Two lookups lead from the segment to its station, through the maker's entry, and either can
    // fail.
    if (!maker || !index_in_range(maker->fuelcen_num, Num_fuelcenters))
        return;
    station& s = Stations[maker->fuelcen_num];
    // A trigger does nothing while the station is still running, and it does not cost a life then.
    if (s.enabled || s.lives == 0)
        return;
    // From this difficulty on the lives are never used up, and the station can be triggered
    // without end.
    if (Difficulty_level < ENDLESS_ROBOT_MAKER_DIFFICULTY)
        s.lives--;
    s.capacity = fix_from_int(robots_per_activation());
    s.timer = 1000.0_fix;  // the first wait is already over
    // Two seconds less for each step of difficulty: (15 - 1) * 2 = 28 seconds at difficulty 1.
    s.disable_time = (15 - Difficulty_level) * 2.0_fix;
    s.enabled = 1;
    light_segment(s);
}

void robot_maker_frame(station& s) {
    if (!s.enabled)
        return;
    // The time limit runs on every machine, and also while the mine is crowded. A station that
    // starts with no time set has no limit.
    if (s.disable_time > 0) {
        s.disable_time -= FrameTime;
        if (s.disable_time <= 0)
            s.enabled = 0;
    }
    const robot_maker* maker = robot_maker_in(s.segnum);
    // A station with its capacity used up stays enabled until its time is over, and
    // robot_maker_trigger refuses it until then. While any of these conditions holds, the phase
    // timer stands still.
    if (!this_machine_makes_robots() || s.capacity <= 0 || !maker || mine_is_crowded())
        return;
    const robot_type_list choice = types_made_by(*maker);
    if (choice.count == 0)
        return;

    s.timer += FrameTime;
    if (s.flag == WAITING)
        wait_for_next_robot(s);
    else if (s.flag == MATERIALISING)
        materialise_robot(s, choice);
    else
        begin_phase(s, WAITING);
}

void robot_makers_disable_all() {
    // Only the first Num_fuelcenters entries are in use, and they include stations of other kinds,
    // hence the check of the type.
    for (station& s : std::span(Stations).first(Num_fuelcenters)) {
        if (s.type == SEGMENT_IS_ROBOTMAKER) {
            s.enabled = 0;
            s.disable_time = 0;
        }
    }
}

void robot_makers_reset() {
    // Stops the stations first, so that each begins idle with its full number of activations.
    robot_makers_disable_all();
    for (station& s : std::span(Stations).first(Num_fuelcenters))
        if (s.type == SEGMENT_IS_ROBOTMAKER)
            s.lives = ROBOT_MAKER_LIVES;
}
