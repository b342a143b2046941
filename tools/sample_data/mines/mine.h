// A mine as either game's level file describes it, and the means to build one:
//
//     Mine mine = corridor(5);                       // segments 0 to 4; the ship is in 0
//     mine.door({2, Mine::FRONT}, {.key = Mine::Key::blue});
//     mine.powerup(POW_KEY_BLUE, 1);
//     mine.robot(BOT_DRONE, 3, Mine::HOLD);
//     mine.reactor(4);
//     auto file = level_file_k2(mine);               // see level_file.h
//
// Walls, triggers, robot makers and objects are numbered in the order in which they are added.
// Every record is open to change, and references to them stay valid.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "sample_data/catalog.h"
#include "sample_data/mines/point3.h"

namespace sample {

constexpr double CUBE_SIZE = 20;

struct Mine {
    // The sides of a segment. In a corridor or a room FRONT is +z, RIGHT +x and TOP +y.
    enum SideNumber { LEFT, TOP, RIGHT, BOTTOM, FRONT, BACK, SIDES };

    // Each side's corners among the segment's vertices, clockwise as seen from inside. An upright
    // side starts at its top right.
    static constexpr int CORNERS[SIDES][4] = {{7, 6, 2, 3}, {0, 4, 7, 3}, {0, 1, 5, 4},
                                              {2, 6, 5, 1}, {4, 5, 6, 7}, {3, 2, 1, 0}};
    static constexpr int OPPOSITE[SIDES] = {RIGHT, BOTTOM, LEFT, TOP, BACK, FRONT};

    static constexpr int NONE = -1;     // no neighbour, wall, trigger, clip or maker
    static constexpr int OUTSIDE = -2;  // the neighbour at the end of an exit tunnel

    struct Place {
        int segment = 0;
        int side = FRONT;
        bool operator==(const Place&) const = default;
    };

    struct Corner {
        double u, v;
        double light = 1;
    };

    struct Side {
        int neighbour = NONE;
        int wall = NONE;
        int texture = TEX_ROCK_GREY;
        int overlay = 0;
        // One whole tile to a side, so that textures run on from each side to the next.
        std::array<Corner, 4> corners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    };

    enum class Station { none, energy, repair, reactor, robot_maker, blue_goal, red_goal };

    struct Segment {
        std::array<int, 8> vertices;
        std::array<Side, SIDES> sides{};
        Station station = Station::none;
        double light = 1;
    };

    enum class WallKind { normal, blastable, door, illusion, open, closed, cloaked = 7 };
    enum class Key { none = 1, blue = 2, red = 4, gold = 8 };

    struct Wall {
        Place place;
        WallKind kind;
        int clip = NONE;
        Key key = Key::none;
        bool locked = false;
        bool closes_itself = false;
        int trigger = NONE;
        int linked_wall = NONE;
        double hit_points = 0;
        int cloak = 0;
    };

    struct Door {
        Key key = Key::none;
        bool locked = false;
        bool closes_itself = true;
        int clip = NONE;  // by default the one that goes with the key
    };

    // In the order of the second game's trigger types. The first game knows open_door, robot_maker,
    // the exits and the illusions, and it alone has the drains.
    enum class Action {
        open_door,
        close_door,
        robot_maker,
        exit,
        secret_exit,
        illusion_off,
        illusion_on,
        unlock_door,
        lock_door,
        open_wall,
        close_wall,
        illusory_wall,
        light_off,
        light_on,
        drain_shields,
        drain_energy,
    };

    struct Trigger {
        Action action;
        std::vector<Place> links;
        bool one_shot = false;
        bool silent = false;
        double amount = 0;  // of a drain
    };

    struct RobotMaker {
        int segment;
        std::vector<int> robots;
    };

    enum class Thing {
        robot = 2,
        hostage = 3,
        player = 4,
        weapon = 5,
        powerup = 7,
        reactor = 9,
        clutter = 11,
        coop_start = 14,
    };

    // In the first game FLANK seeks cover, SNIPE walks a path, and there is no PATROL.
    enum Behaviour { HOLD = 128, NORMAL, FLANK, FLEE, SNIPE, GUARD, PATROL };

    struct Cargo {
        Thing kind = Thing::powerup;
        int id = 0;
        int count = 0;
    };

    struct Object {
        Thing kind;
        int id;
        int segment;
        Point3 position;
        Axes axes;
        fix size = 0;
        fix shields = 20.0_fix;
        Behaviour behaviour = NORMAL;
        int home_segment = 0;
        int count = 1;  // of a powerup
        Cargo cargo;    // what it drops

        Object& shift(Point3 offset);  // it must stay inside its segment
        Object& face(Point3 direction);
    };

    struct FlickeringLight {
        Place place;
        uint32_t pattern;
        double step_time;
    };

    // What one side's lamp adds to the corners of other sides, in 32nds of full light.
    struct Glow {
        Place place;
        std::array<uint8_t, 4> amounts;
    };

    struct Lamp {
        Place place;
        std::vector<Glow> glows;
    };

    std::string name = "Test mine";
    std::vector<Point3> vertices;
    std::deque<Segment> segments;
    std::deque<Wall> walls;
    std::deque<Trigger> triggers;
    std::deque<Object> objects;
    std::vector<RobotMaker> robot_makers;  // in segment order
    std::vector<Place> reactor_links;      // forced open when the reactor is destroyed

    // Only the second game's files hold these.
    std::string palette = "groupa.256";
    int countdown = 30;
    int reactor_strength = -1;  // by level number
    std::vector<FlickeringLight> flickering_lights;
    std::vector<Lamp> lamps;  // see bake_light
    int secret_return_segment = 0;
    Axes secret_return_axes;

    Side& side(Place at) { return segments[at.segment].sides[at.side]; }
    const Side& side(Place at) const { return segments[at.segment].sides[at.side]; }
    int corner_vertex(Place at, int corner) const;
    Point3 corner(Place at, int corner) const { return vertices[corner_vertex(at, corner)]; }
    Point3 centre(int segment) const;
    Point3 centre(Place at) const;
    Point3 normal(Place at) const;  // into the segment
    Place behind(Place at) const;   // the same side as its neighbour has it
    bool is_drawn(Place at) const;
    int segment_count() const { return static_cast<int>(segments.size()); }

    int add_vertex(Point3 position);
    int add_segment(const std::array<int, 8>& corners);
    void join(Place a, Place b);

    // A new segment behind a solid side, with its BACK there and its FRONT at these vertices.
    int extend(Place at, const std::array<int, 4>& far_corners);
    // A straight run of new segments behind a solid side. Returns the last.
    int dig(Place at, int count = 1, double depth = CUBE_SIZE);
    // Moves every vertex by up to `amount` along each axis, so that no side stays flat.
    void warp(double amount = 2, uint32_t seed = 1);
    void paint(int segment, int texture);

    // These put a wall on both faces of an open side and return the number of the one at `at`.
    int wall(Place at, WallKind kind, int texture = TEX_PANEL_STEEL);
    int door(Place at, Door options);
    int door(Place at) { return door(at, Door{}); }
    int blastable_wall(Place at, int clip = CLIP_BLAST_PANEL);
    int force_field(Place at) { return wall(at, WallKind::closed, TEX_FORCE_FIELD); }

    // Fires when the ship leaves `at.segment` by that side, which gets an open wall if it has none.
    // On a solid side it is a switch to be shot (second game).
    Trigger& trigger(Place at, Action action, std::vector<Place> links = {});
    // A locked door that the reactor opens, and a tunnel behind it with the exit trigger at the
    // far side of its first segment.
    void exit_tunnel(Place at, int count = 4);

    void station(int segment, Station kind);
    void robot_maker(int segment, std::vector<int> robots);

    // Objects are put at the centre of their segment, looking along +z.
    Object& player(int segment);
    Object& coop_start(int segment);
    Object& robot(int type, int segment, Behaviour behaviour = NORMAL);
    Object& powerup(int type, int segment);
    Object& hostage(int segment);  // stands on the segment's BOTTOM
    Object& reactor(int segment);  // makes the segment the reactor's station
    Object& crate(int segment);
    Object& placed_mine(int segment);  // second game
};

// Cubes at full light, the ship in the first one, whose centre is the origin. The cube at (x, y, z)
// is segment x + width * (y + height * z).
Mine room(int width, int height, int depth, double cube_size = CUBE_SIZE);
inline Mine corridor(int count, double cube_size = CUBE_SIZE) {
    return room(1, 1, count, cube_size);
}

}  // namespace sample
