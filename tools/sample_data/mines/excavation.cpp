/*
 * Turns a layout into a mine: a chamber for each room, then a tunnel for each link, with dead ends
 * and fittings on request. dig_chamber hands Block the lattice positions from shaped and the
 * choice of cells from is_hollow; dig_tunnel grows segments along a Course from one chamber's port
 * to another's. They add to one Mine in sequence, so chambers and passages are runs of consecutive
 * segment numbers. They also share one Dice, so the order of calls shapes the result. Annexes must
 * come before hang_fittings, since a side with an overlay can no longer become a mouth.
 */
#include "sample_data/mines/excavation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "sample_data/noise.h"

namespace sample {
namespace {

using Place = Mine::Place;
using Shape = Chamber::Shape;
using Ring = std::array<int, 4>;

constexpr Point3 GRID_PITCH{190, 150, 190};
constexpr double POOL_DEPTH = 11;
constexpr double HALF_CUBE = CUBE_SIZE / 2;
constexpr double ROUGHNESS = 2;
constexpr double ANNEX_CLEARANCE = 30;  // between the centres of segments
constexpr int WALL_SIDES[] = {Mine::LEFT, Mine::RIGHT, Mine::FRONT, Mine::BACK};
constexpr int WALL_FITTINGS[] = {TEX_MONITOR_RADAR, TEX_MONITOR_WAVE, TEX_MONITOR_TEXT, TEX_FAN};

struct ChamberPlan {
    Shape shape;
    Cell size;  // with the layer of the pool; odd in width and depth, so that walls have a middle
    bool open_at_back = false;  // a pillared hall without its rear pair of pillars
};

constexpr ChamberPlan FIRST_CHAMBER{Shape::pillared_hall, {5, 3, 5}, true};
constexpr ChamberPlan LAST_CHAMBER{Shape::reactor_vault, {5, 4, 5}};

// Caverns and halls take turns.
constexpr ChamberPlan CAVERNS[] = {{Shape::cavern, {5, 3, 5}},
                                   {Shape::cavern, {5, 3, 3}},
                                   {Shape::cavern, {3, 4, 5}},
                                   {Shape::cavern, {3, 3, 5}}};
constexpr ChamberPlan HALLS[] = {{Shape::hall, {3, 3, 3}},
                                 {Shape::hall, {3, 3, 5}},
                                 {Shape::hall, {5, 3, 3}},
                                 {Shape::hall, {3, 4, 3}},
                                 {Shape::pillared_hall, {5, 3, 5}}};

// Layer 0 holds the pool, if there is one, and is otherwise solid; it never reaches the outer
// cells, which leaves a rim to walk round. The comparisons with 2 pick out the middle of a plan 5
// cells wide and deep, as those with pillars or a reactor are. Pillars thus stand where x and z
// are both 1 or 3, and an open hall keeps just the two at z = 3.
bool is_hollow(const ChamberPlan& plan, bool has_pool, Cell cell) {
    const bool inner = cell.x > 0 && cell.x < plan.size.x - 1 &&  //
                       cell.z > 0 && cell.z < plan.size.z - 1;
    const bool among_pillars =
        plan.shape == Shape::pillared_hall && !(plan.open_at_back && cell.z <= 2);
    if (among_pillars && inner && cell.x != 2 && cell.z != 2)
        return false;
    if (cell.y >= Chamber::GROUND)
        return true;
    // Among pillars the pool is a channel down the middle: {2, 0, 2} is hollow, {1, 0, 2} is not.
    if (among_pillars)
        return has_pool && inner && cell.x == 2;
    // The middle cell stays solid, which leaves ground to stand on in the centre of the vault's
    // pool.
    const bool island = plan.shape == Shape::reactor_vault && cell.x == 2 && cell.z == 2;
    return has_pool && inner && !island;
}

// Where a lattice point lies, from the middle of the chamber's floor.
Point3 shaped(const ChamberPlan& plan, Cell point) {
    // across and along run from -1 at one wall to 1 at the other. Lattice points go up to and
    // including size, so a width of 5 has six of them.
    const double across = 2.0 * point.x / plan.size.x - 1;
    const double along = 2.0 * point.z / plan.size.z - 1;
    const bool at_ceiling = point.y == plan.size.y;
    Point3 p{across * plan.size.x * HALF_CUBE,
             point.y < Chamber::GROUND ? -POOL_DEPTH : (point.y - Chamber::GROUND) * CUBE_SIZE,
             along * plan.size.z * HALF_CUBE};

    if (plan.shape == Shape::cavern || plan.shape == Shape::reactor_vault) {
        const double narrowing = at_ceiling ? 0.85 : 1;
        // Each wall is drawn in towards its ends, by 17% at the corners, which rounds the plan.
        p.x *= (1 - 0.17 * along * along) * narrowing;
        p.z *= (1 - 0.17 * across * across) * narrowing;
        // A dome: up to 12 higher near the middle, 2 lower in the corners.
        if (at_ceiling)
            p.y += 12 - 7 * (across * across + along * along);
        return p;
    }
    if (plan.shape == Shape::pillared_hall) {
        // One entry for each of the six lattice points of a 5-cell plan. The pillars fill the gaps
        // from 13 to 28 on either side, so they are 15 thick with an aisle of 26 between them.
        constexpr double SLIM_PILLARS[] = {-48, -28, -13, 13, 28, 48};
        p.x = SLIM_PILLARS[point.x];
        p.z = SLIM_PILLARS[point.z];
    }
    // A barrel vault: the ceiling curves across the width only, from nearly 6 higher in the middle
    // to 4 lower at the walls, which lean inwards.
    if (at_ceiling) {
        p.x *= 0.85;
        p.y += 6 - 10 * across * across;
    }
    return p;
}

// Rooms stand a little off the grid, so tunnels slope and swerve. Stacked ones do so alike, which
// keeps the shafts between them upright.
Point3 grid_position(Cell cell, int seed) {
    const auto drift = [&](int axis, double limit) {
        return (2 * hash_noise(cell.x, cell.z, seed + axis) - 1) * limit;
    };
    return {cell.x * GRID_PITCH.x + drift(0, 9), cell.y * GRID_PITCH.y + drift(1, 18),
            cell.z * GRID_PITCH.z + drift(2, 9)};
}

void paint_chamber(Excavation& site, const Chamber& chamber) {
    const Scenery& scenery = site.scenery;
    for (const Cell cell : chamber.block.hollow_cells()) {
        const int segment = chamber.block.at(cell);
        // Pool cells are rock in halls too, and a cavern is rock throughout; the bottom is set
        // after paint so that it keeps its own texture.
        if (cell.y < Chamber::GROUND || chamber.shape == Shape::cavern) {
            site.mine.paint(segment, scenery.rock);
            site.mine.side({segment, Mine::BOTTOM}).texture =
                cell.y < Chamber::GROUND ? scenery.liquid : scenery.rubble;
            continue;
        }
        site.line(segment);
        for (const int side : WALL_SIDES) {
            int& texture = site.mine.side({segment, side}).texture;
            if (cell.y > Chamber::GROUND)
                texture = scenery.rock;
            // In a vault 4 cells high this covers layers 1 and 2 and leaves the topmost as rock.
            if (chamber.shape == Shape::reactor_vault && cell.y < chamber.block.size().y - 1)
                texture = TEX_REACTOR_WALL;
        }
    }
}

void dig_chamber(Excavation& site, const ChamberPlan& plan, Point3 origin, bool has_pool,
                 Dice& dice) {
    // The chamber is turned by at most about 7 degrees to either side.
    const Axes axes = Axes::facing({dice.within(0.12), 0, 1});
    const double roughness = plan.shape == Shape::cavern ? ROUGHNESS : 0;
    const auto position = [&](Cell point) {
        // A pool's surface is level, and the rounded corners are too tight to take much.
        const bool near_corner =
            std::min(point.x, plan.size.x - point.x) + std::min(point.z, plan.size.z - point.z) <=
            1;
        // A jitter of 0 still takes three draws from the dice, so smooth rooms move the sequence
        // on as well. Block asks for each point once, so cells that share a point agree on where
        // it went.
        const double jitter = point.y < Chamber::GROUND ? 0 : roughness * (near_corner ? 0.4 : 1);
        return origin + axes.to_world(shaped(plan, point)) + dice.within({jitter, jitter, jitter});
    };
    const auto hollow = [&](Cell cell) { return is_hollow(plan, has_pool, cell); };
    site.chambers.push_back({plan.shape, Block(site.mine, plan.size, position, hollow), axes});
    paint_chamber(site, site.chambers.back());
}

// Corners in the order of a FRONT side.
constexpr Point3 SQUARE_SECTION[4] = {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};
// Wider at the floor than at the ceiling: 1.2 against 0.8 half cubes to each side.
constexpr Point3 LINED_SECTION[4] = {{0.8, 1.1, 0}, {1.2, -1, 0}, {-1.2, -1, 0}, {-0.8, 1.1, 0}};
constexpr Point3 ROUGH_SECTION[4] = {{1.1, 1.2, 0}, {1, -1.1, 0}, {-1, -1.1, 0}, {-1.1, 1.2, 0}};

Ring add_ring(Mine& mine, Point3 centre, const Axes& axes, const Point3 (&section)[4]) {
    Ring ring;
    for (int i = 0; i < 4; ++i)
        ring[i] = mine.add_vertex(centre + axes.to_world(section[i] * HALF_CUBE));
    return ring;
}

// A cubic curve that meets both chambers square on, with a bulge in the middle.
struct Course {
    Point3 start, start_direction, end, end_direction;
    Point3 bulge;

    Point3 at(double t) const {
        const double span = length(end - start);
        const double u = 1 - t;
        // The first two weights add up to 1 and blend the ends; the direction terms set the slope
        // there. The bulge's weight is 1 at t = 0.5 and falls to 0 at both ends with no slope, so
        // it disturbs neither the end points nor the directions.
        return start * (u * u * (1 + 2 * t)) + end * (t * t * (1 + 2 * u)) +
               start_direction * (span * t * u * u) - end_direction * (span * t * t * u) +
               bulge * (16 * t * t * u * u);
    }
    // A difference across a small step, not of unit length.
    Point3 direction(double t) const { return at(t + 0.01) - at(t - 0.01); }
};

// The corners of `target`, seen from outside and turned to line up with those of `face`.
Ring matching_ring(const Mine& mine, Place face, Place target) {
    // Two sides that face each other list their corners in opposite senses, so the target's are
    // taken backwards from each of the four starting points: turn 1 gives 1, 0, 3, 2. The turn
    // whose corners lie most nearly in the same directions from the centre wins, which keeps the
    // last segment from twisting.
    Ring best{};
    double best_fit = 0;
    for (int turn = 0; turn < 4; ++turn) {
        Ring ring;
        double fit = 0;
        for (int i = 0; i < 4; ++i) {
            ring[i] = mine.corner_vertex(target, (turn + 4 - i) % 4);
            fit += dot(mine.corner(face, i) - mine.centre(face),
                       mine.vertices[ring[i]] - mine.centre(target));
        }
        if (fit > best_fit) {
            best = ring;
            best_fit = fit;
        }
    }
    return best;
}

Passage dig_tunnel(Excavation& site, Place from, Place to, bool lined, Dice& dice) {
    Mine& mine = site.mine;
    const bool shaft = from.side == Mine::TOP || from.side == Mine::BOTTOM;
    // A shaft runs along the vertical, which therefore cannot serve as its upward direction; an
    // edge of the mouth stands in for it.
    const Point3 above = shaft ? mine.corner(from, 0) - mine.corner(from, 1) : Point3{0, 1, 0};
    const double span = length(mine.centre(to) - mine.centre(from));
    // Tunnels up to 70 long get no bulge, one of 102 gets up to 8, and from 134 on the limit is
    // 16.
    const double swerve = std::clamp((span - 70) / 4, 0.0, 16.0);
    const Axes overall = Axes::facing(mine.centre(to) - mine.centre(from), above);
    // Normals point into their chamber, so the course leaves against the first and arrives along
    // the second.
    const Course course{mine.centre(from), -mine.normal(from), mine.centre(to), mine.normal(to),
                        overall.to_world(dice.within({swerve, swerve, 0}))};
    const int count = std::max(3, static_cast<int>(std::lround(span / CUBE_SIZE)));

    // The range is fixed before digging. It holds because the loop adds count - 1 segments and the
    // closing one makes up the count, with no others added in between.
    Passage tunnel{from, mine.segment_count(), mine.segment_count() + count - 1};
    Place face = from;
    for (int n = 1; n < count; ++n) {
        const double t = static_cast<double>(n) / count;
        // The first ring stays square and unroughened, so that the segment behind the mouth has a
        // regular frame.
        const bool door_frame = n == 1;
        const Ring ring = add_ring(mine, course.at(t), Axes::facing(course.direction(t), above),
                                   door_frame || shaft ? SQUARE_SECTION
                                   : lined             ? LINED_SECTION
                                                       : ROUGH_SECTION);
        for (int i = 0; i < 4 && !lined && !door_frame; ++i)
            mine.vertices[ring[i]] += dice.within({ROUGHNESS, ROUGHNESS, ROUGHNESS});
        face = {mine.extend(face, ring), Mine::FRONT};
    }
    // The last segment ends on the target's own vertices rather than new ones, so the two sides
    // coincide and can be joined.
    mine.join({mine.extend(face, matching_ring(mine, face, to)), Mine::FRONT}, to);

    for (int segment = tunnel.first; segment <= tunnel.last; ++segment) {
        if (shaft) {
            mine.paint(segment, lined ? TEX_PIPES : site.scenery.rock);
        } else if (lined) {
            site.line(segment);
        } else {
            mine.paint(segment, site.scenery.rock);
            mine.side({segment, Mine::BOTTOM}).texture = site.scenery.rubble;
        }
    }
    return tunnel;
}

// Nothing lies beyond, no wall is set in it and no overlay hangs on it. This is what keeps
// tunnels, annexes and fittings off one another's sides.
bool is_bare(const Mine& mine, Place at) {
    const Mine::Side& side = mine.side(at);
    return side.neighbour == Mine::NONE && side.wall == Mine::NONE && side.overlay == 0;
}

// The outer walls at ground level that a ship fits through.
std::vector<Place> annex_mouths(const Mine& mine, const Chamber& chamber) {
    std::vector<Place> mouths;
    const Cell size = chamber.block.size();
    for (const Cell cell : chamber.block.hollow_cells()) {
        for (const int side : WALL_SIDES) {
            const Place at{chamber.block.at(cell), side};
            const Cell beyond = cell + SIDE_STEPS[side];
            // The cell beyond must be outside the block, so the faces of pillars do not count.
            const bool outer = beyond.x < 0 || beyond.x == size.x ||  //
                               beyond.z < 0 || beyond.z == size.z;
            if (outer && cell.y == Chamber::GROUND && is_bare(mine, at) &&
                length(mine.corner(at, 1) - mine.corner(at, 2)) > 0.8 * CUBE_SIZE)
                mouths.push_back(at);
        }
    }
    return mouths;
}

bool is_solid_rock(const Mine& mine, Point3 point, const Chamber& but_for) {
    for (int segment = 0; segment < mine.segment_count(); ++segment) {
        // The chamber's own cells are left out, as those beside the mouth would always be too
        // close.
        if (!but_for.holds(segment) && length(mine.centre(segment) - point) < ANNEX_CLEARANCE)
            return false;
    }
    return true;
}

// Does nothing for a missing segment or a side in use, so callers can aim at fixed spots without
// checking for pillars or doorways.
void hang(Mine& mine, Place at, int overlay) {
    if (at.segment != Mine::NONE && is_bare(mine, at))
        mine.side(at).overlay = overlay;
}

void fit_out_hall(Mine& mine, const Chamber& chamber, int lamp, Dice& dice) {
    const Cell size = chamber.block.size();
    for (int z = 0; z < size.z; z += 2)
        hang(mine, {chamber.block.at({size.x / 2, size.y - 1, z}), Mine::TOP}, TEX_LAMP_STRIP);
    for (const int z : {0, size.z - 1}) {
        hang(mine, {chamber.block.at({0, Chamber::GROUND + 1, z}), Mine::LEFT}, lamp);
        hang(mine, {chamber.block.at({size.x - 1, Chamber::GROUND + 1, z}), Mine::RIGHT}, lamp);
    }
    if (chamber.shape == Shape::pillared_hall) {
        for (const int x : {1, 3}) {
            hang(mine, {chamber.block.at({x, Chamber::GROUND, 2}), Mine::FRONT},
                 dice.pick(WALL_FITTINGS));
        }
    }
    const std::vector<Place> walls = annex_mouths(mine, chamber);
    // The same wall may come up twice; hang then passes it over, so two is the most and not a
    // promise.
    for (int n = 0; n < 2 && !walls.empty(); ++n) {
        hang(mine, dice.pick(walls),
             chamber.shape == Shape::reactor_vault ? TEX_LAMP_ALARM : dice.pick(WALL_FITTINGS));
    }
}

void fit_out_cavern(Mine& mine, const Chamber& chamber, int lamp, Dice& dice) {
    // If a shaft opens in the middle of the ceiling, that side is not bare and the lamp is left
    // out.
    hang(mine, chamber.port(Mine::TOP), TEX_LAMP_WHITE);
    const std::vector<Place> walls = annex_mouths(mine, chamber);
    for (int n = 0; n < 3 && !walls.empty(); ++n)
        hang(mine, dice.pick(walls), lamp);
}

}  // namespace

int Chamber::middle(int layer) const {
    return block.at({block.size().x / 2, layer, block.size().z / 2});
}

Place Chamber::port(int side) const {
    const Cell step = SIDE_STEPS[side];
    // The middle is a real cell because widths and depths are odd.
    const Cell size = block.size();
    const int layer = side == Mine::TOP ? size.y - 1 : GROUND;
    // A step of -1, 0 or 1 selects the first, middle or last cell: 0, 2 or 4 for a width of 5. A
    // port in the floor belongs to the ground layer, so it needs solid rock below, and excavate
    // gives such rooms no pool.
    return {block.at({size.x / 2 * (1 + step.x), layer, size.z / 2 * (1 + step.z)}), side};
}

// A block's segments are numbered in one unbroken run, so its first and last cells bound it.
// Tunnels and annexes are added later and fall outside.
bool Chamber::holds(int segment) const {
    return segment >= block.at(block.hollow_cells().front()) &&
           segment <= block.at(block.hollow_cells().back());
}

// Tries the possible mouths in random order and digs at the first with room for all count
// segments. Nothing is dug before the whole length has passed, so a nullopt leaves the mine as it
// was. count must be at least 1.
std::optional<Passage> Excavation::dig_annex(const Chamber& chamber, int count, Dice& dice) {
    std::vector<Place> mouths = annex_mouths(mine, chamber);
    dice.shuffle(mouths);
    for (const Place mouth : mouths) {
        const Point3 inwards = mine.normal(mouth);
        // Points out of the chamber, with the slope of the wall dropped to keep the annex level.
        const Axes axes = Axes::facing({-inwards.x, 0, -inwards.z});
        const auto along = [&](double n) {
            return mine.centre(mouth) + axes.forward * (n * CUBE_SIZE);
        };
        bool fits = true;
        // Segment centres lie halfway between rings: two segments are tested at 0.5 and 1.5 cubes
        // and get their rings at 1 and 2.
        for (int n = 0; n < count; ++n)
            fits = fits && is_solid_rock(mine, along(n + 0.5), chamber);
        if (!fits)
            continue;

        Place face = mouth;
        for (int n = 1; n <= count; ++n) {
            face = {mine.extend(face, add_ring(mine, along(n), axes, SQUARE_SECTION)), Mine::FRONT};
            line(face.segment);
        }
        return Passage{mouth, face.segment - count + 1, face.segment};
    }
    return std::nullopt;
}

void Excavation::line(int segment) {
    mine.paint(segment, scenery.panel);
    mine.side({segment, Mine::BOTTOM}).texture = scenery.floor;
    mine.side({segment, Mine::TOP}).texture = scenery.ceiling;
}

void Excavation::hang_fittings(Dice& dice) {
    for (const Chamber& chamber : chambers) {
        if (chamber.shape == Shape::cavern)
            fit_out_cavern(mine, chamber, scenery.lamp, dice);
        else
            fit_out_hall(mine, chamber, scenery.lamp, dice);
    }
    for (const Passage& tunnel : tunnels) {
        hang(mine, {tunnel.first, Mine::TOP}, TEX_LAMP_STRIP);
        // The step of 3 flips between even and odd, so lamps change sides: a tunnel from 40 to 47
        // has them at 42 on the LEFT and 45 on the RIGHT.
        for (int segment = tunnel.first + 2; segment < tunnel.last; segment += 3)
            hang(mine, {segment, segment % 2 == 0 ? Mine::LEFT : Mine::RIGHT}, scenery.lamp);
    }
}

Excavation excavate(const Layout& layout, const Scenery& scenery, Dice& dice) {
    Excavation site{Mine{}, scenery};
    const int seed = dice.below(1 << 16);
    const int count = static_cast<int>(layout.rooms.size());
    for (int n = 0; n < count; ++n) {
        const bool landmark = n == 0 || n == count - 1;
        const ChamberPlan plan = landmark     ? (n == 0 ? FIRST_CHAMBER : LAST_CHAMBER)
                                 : n % 2 == 1 ? dice.pick(CAVERNS)
                                              : dice.pick(HALLS);
        // A room with a link through its floor gets no pool, as the tunnel needs that side. The
        // first and last rooms otherwise always have one, the rest half the time.
        const bool has_pool = !layout.is_linked(n, Mine::BOTTOM) && (landmark || dice.one_in(2));
        dig_chamber(site, plan, grid_position(layout.rooms[n], seed), has_pool, dice);
    }
    for (const Layout::Link& link : layout.links) {
        // These references stay valid because all chambers exist by now and the loop adds only
        // tunnels.
        const Chamber& from = site.chambers[link.from];
        Chamber& to = site.chambers[link.to];
        // A tunnel takes its style from the room it leaves: rough from a cavern, lined from any
        // other.
        site.tunnels.push_back(dig_tunnel(site, from.port(link.from_side), to.port(link.to_side),
                                          from.shape != Shape::cavern, dice));
        // The first link to reach a room sets its entrance and later ones leave it alone, so the
        // order of the links matters.
        if (to.entrance.segment == Mine::NONE)
            to.entrance = {site.tunnels.back().last, Mine::FRONT};
    }
    return site;
}

}  // namespace sample
