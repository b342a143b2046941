/*
 * Builds a mine in memory from segments that share vertices and refer to their neighbours by
 * number. Digging joins new segments to solid sides, walls then go on the open sides this leaves,
 * and triggers hang on walls. Sides hold indices into the list of walls, and walls hold indices
 * into the list of triggers, so neither list may be reordered or have records taken out. An
 * object's position is worked out from the vertices at the moment it is added, so the shape of the
 * mine should be settled first.
 */
#include "sample_data/mines/mine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sample_data/mines/block.h"
#include "sample_data/mines/dice.h"

namespace sample {
namespace {

constexpr double BLASTABLE_HIT_POINTS = 100;
constexpr int HALF_CLOAKED = 16;
constexpr fix SHIP_SHIELDS = 100.0_fix;
constexpr int CANNON_ROUNDS = 196;

int clip_for(Mine::Key key) {
    switch (key) {
    case Mine::Key::blue:
        return CLIP_DOOR_BLUE;
    case Mine::Key::red:
        return CLIP_DOOR_RED;
    case Mine::Key::gold:
        return CLIP_DOOR_GOLD;
    default:
        return CLIP_DOOR_SLIDING;
    }
}

// The size before the append is the index of the new wall, so the side has to be given its number
// first.
Mine::Wall& add_wall(Mine& mine, Mine::Place at, Mine::WallKind kind) {
    mine.side(at).wall = static_cast<int>(mine.walls.size());
    return mine.walls.emplace_back(Mine::Wall{at, kind});
}

// Both faces get a copy of `pattern` and the first frame of its clip.
int add_animated_wall(Mine& mine, const Mine::Wall& pattern) {
    // Both faces are found before the first wall is added, so a solid side makes behind throw
    // while the mine is still unchanged.
    for (const Mine::Place face : {pattern.place, mine.behind(pattern.place)}) {
        // The assignment copies the whole pattern over the new record, its place included, which
        // is why the place is set again afterwards.
        Mine::Wall& wall = add_wall(mine, face, pattern.kind) = pattern;
        wall.place = face;
        Mine::Side& side = mine.side(face);
        (wall_clip_is_overlay(wall.clip) ? side.overlay : side.texture) =
            wall_clip_texture(wall.clip);
    }
    return mine.side(pattern.place).wall;
}

Mine::Object& add_object(Mine& mine, Mine::Thing kind, int id, int segment, fix size) {
    return mine.objects.emplace_back(
        Mine::Object{kind, id, segment, mine.centre(segment), Axes{}, size});
}

// Ids count up from 0 separately for each kind: in a mine made by room, which already holds player
// 0, the next player gets 1 and the first co-op start gets 0.
Mine::Object& add_ship(Mine& mine, Mine::Thing kind, int segment) {
    const auto id = std::ranges::count(mine.objects, kind, &Mine::Object::kind);
    Mine::Object& ship = add_object(mine, kind, static_cast<int>(id), segment, SHIP_SIZE);
    ship.shields = SHIP_SHIELDS;
    return ship;
}

}  // namespace

Mine::Object& Mine::Object::shift(Point3 offset) {
    position += offset;
    return *this;
}

Mine::Object& Mine::Object::face(Point3 direction) {
    // An up vector parallel to the direction would leave the roll undefined, so a look straight up
    // or down takes +z as up instead.
    const bool vertical = direction.x == 0 && direction.z == 0;
    axes = Axes::facing(direction, vertical ? Point3{0, 0, 1} : Point3{0, 1, 0});
    return *this;
}

int Mine::corner_vertex(Place at, int corner) const {
    return segments[at.segment].vertices[CORNERS[at.side][corner]];
}

Point3 Mine::centre(int segment) const {
    return (centre({segment, FRONT}) + centre({segment, BACK})) * 0.5;
}

Point3 Mine::centre(Place at) const {
    return (corner(at, 0) + corner(at, 1) + corner(at, 2) + corner(at, 3)) * 0.25;
}

// The cross product of the two diagonals gives a usable direction even when warp has left the four
// corners out of one plane.
Point3 Mine::normal(Place at) const {
    return unit(cross(corner(at, 2) - corner(at, 0), corner(at, 3) - corner(at, 1)));
}

Mine::Place Mine::behind(Place at) const {
    const int neighbour = side(at).neighbour;
    for (int s = 0; neighbour >= 0 && s < SIDES; ++s) {
        if (side({neighbour, s}).neighbour == at.segment)
            return {neighbour, s};
    }
    throw std::invalid_argument("no segment lies behind that side");
}

// An open side without a wall is not drawn, and neither is the OUTSIDE end of a tunnel, since only
// NONE counts as solid here.
bool Mine::is_drawn(Place at) const {
    return side(at).neighbour == NONE || side(at).wall != NONE;
}

int Mine::add_vertex(Point3 position) {
    vertices.push_back(position);
    return static_cast<int>(vertices.size()) - 1;
}

int Mine::add_segment(const std::array<int, 8>& corners) {
    segments.push_back({corners});
    return segment_count() - 1;
}

// Both sides are checked before either is changed, so a refused join leaves no link in one
// direction only.
void Mine::join(Place a, Place b) {
    if (side(a).neighbour != NONE || side(b).neighbour != NONE)
        throw std::invalid_argument("that side is open already");
    side(a).neighbour = b.segment;
    side(b).neighbour = a.segment;
}

int Mine::extend(Place at, const std::array<int, 4>& far_corners) {
    std::array<int, 8> corners;
    for (int i = 0; i < 4; ++i) {
        // BACK lists vertices 3, 2, 1, 0 and FRONT 4, 5, 6, 7, so the shared side is wound the
        // other way round for the new segment, and corner i of its FRONT lies opposite corner i of
        // the old side.
        corners[i] = corner_vertex(at, i);
        corners[4 + i] = far_corners[i];
    }
    const int segment = add_segment(corners);
    join(at, {segment, BACK});
    return segment;
}

int Mine::dig(Place at, int count, double depth) {
    // The normal points into the segment, so the negative depth leads out of it. The step is taken
    // once, which keeps the run straight and its cross-section the same.
    const Point3 step = normal(at) * -depth;
    for (int n = 0; n < count; ++n) {
        std::array<int, 4> far_corners;
        for (int i = 0; i < 4; ++i)
            far_corners[i] = add_vertex(corner(at, i) + step);
        at = {extend(at, far_corners), FRONT};
    }
    return at.segment;
}

// Neighbours share vertices and therefore stay joined, but objects already placed do not move
// along.
void Mine::warp(double amount, uint32_t seed) {
    Dice dice(seed);
    for (Point3& vertex : vertices)
        vertex += dice.within({amount, amount, amount});
}

// Sides with a wall keep their texture. Paint before adding a door whose clip is an overlay if the
// new texture is to show beneath it.
void Mine::paint(int segment, int texture) {
    for (Side& s : segments[segment].sides) {
        if (s.wall == NONE)
            s.texture = texture;
    }
}

int Mine::wall(Place at, WallKind kind, int texture) {
    for (const Place face : {at, behind(at)}) {
        add_wall(*this, face, kind).cloak = kind == WallKind::cloaked ? HALF_CLOAKED : 0;
        side(face).texture = texture;
    }
    return side(at).wall;
}

int Mine::door(Place at, Door options) {
    const int clip = options.clip == NONE ? clip_for(options.key) : options.clip;
    // These values follow the order in which Wall declares its members.
    return add_animated_wall(
        *this, {at, WallKind::door, clip, options.key, options.locked, options.closes_itself});
}

int Mine::blastable_wall(Place at, int clip) {
    return add_animated_wall(*this, {.place = at,
                                     .kind = WallKind::blastable,
                                     .clip = clip,
                                     .hit_points = BLASTABLE_HIT_POINTS});
}

// On an open side only the face at `at` gets the trigger, and an existing wall there is used as it
// is.
Mine::Trigger& Mine::trigger(Place at, Action action, std::vector<Place> links) {
    if (side(at).neighbour == NONE) {
        add_wall(*this, at, WallKind::normal);
        side(at).overlay = TEX_SWITCH;
    } else if (side(at).wall == NONE) {
        wall(at, WallKind::open);
    }
    walls[side(at).wall].trigger = static_cast<int>(triggers.size());
    return triggers.emplace_back(Trigger{action, std::move(links)});
}

void Mine::exit_tunnel(Place at, int count) {
    // The exit trigger needs an open side between two segments, so a count of 1 still digs 2.
    const int last = dig(at, std::max(count, 2));
    side({last, FRONT}).neighbour = OUTSIDE;
    door(at, {.locked = true, .closes_itself = false, .clip = CLIP_DOOR_EXIT});
    reactor_links.push_back(at);
    trigger({side(at).neighbour, FRONT}, Action::exit);
}

void Mine::station(int segment, Station kind) {
    segments[segment].station = kind;
}

void Mine::robot_maker(int segment, std::vector<int> robots) {
    station(segment, Station::robot_maker);
    robot_makers.push_back({segment, std::move(robots)});
    // Makers added for segments 7 and then 3 end up as 3, 7, so an index into this list is settled
    // only after the last one is added.
    std::ranges::sort(robot_makers, {}, &RobotMaker::segment);
}

Mine::Object& Mine::player(int segment) {
    return add_ship(*this, Thing::player, segment);
}

Mine::Object& Mine::coop_start(int segment) {
    return add_ship(*this, Thing::coop_start, segment);
}

Mine::Object& Mine::robot(int type, int segment, Behaviour behaviour) {
    Object& object = add_object(*this, Thing::robot, type, segment, robot_kind(type).size);
    object.shields = robot_kind(type).strength;
    object.behaviour = behaviour;
    object.home_segment = segment;
    return object;
}

Mine::Object& Mine::powerup(int type, int segment) {
    Object& object = add_object(*this, Thing::powerup, type, segment, POWERUP_SIZE);
    if (type == POW_VULCAN || type == POW_GAUSS)
        object.count = CANNON_ROUNDS;
    return object;
}

Mine::Object& Mine::hostage(int segment) {
    Object& object = add_object(*this, Thing::hostage, 0, segment, HOSTAGE_SIZE);
    const Place floor{segment, BOTTOM};
    // The size is fixed-point, so dividing by F1_0 turns it into the units of the vertices. The
    // hostage's centre ends up that far above the floor.
    object.position = centre(floor) + normal(floor) * (double{HOSTAGE_SIZE} / F1_0);
    return object;
}

Mine::Object& Mine::reactor(int segment) {
    station(segment, Station::reactor);
    Object& object = add_object(*this, Thing::reactor, REACTOR_ID, segment, REACTOR_SIZE);
    object.shields = REACTOR_STRENGTH;
    return object;
}

Mine::Object& Mine::crate(int segment) {
    return add_object(*this, Thing::clutter, 0, segment, CRATE_SIZE);
}

Mine::Object& Mine::placed_mine(int segment) {
    return add_object(*this, Thing::weapon, WEAPON_PLACED_MINE, segment, PLACED_MINE_SIZE);
}

Mine room(int width, int height, int depth, double cube_size) {
    Mine mine;
    const auto position = [=](Cell c) {
        // With cubes of 20, coordinates 0 and 1 become -10 and 10, which centres the first cube on
        // the origin.
        return Point3{c.x - 0.5, c.y - 0.5, c.z - 0.5} * cube_size;
    };
    const Block block(mine, {width, height, depth}, position, [](Cell) { return true; });
    for (Mine::Segment& segment : mine.segments) {
        segment.sides[Mine::BOTTOM].texture = TEX_FLOOR_PLATE;
        segment.sides[Mine::TOP].texture = TEX_ROCK_BROWN;
    }
    mine.player(0);
    return mine;
}

}  // namespace sample
