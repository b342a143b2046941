// Every generated level is sound, within the games' limits, and can be finished.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sample_data/mines/largest_mine.h"
#include "sample_data/mines/level_file.h"
#include "sample_data/mines/lighting.h"
#include "sample_data/mines/missions.h"

namespace sample {

// Stands in the namespace of LevelRecipe, where GoogleTest finds it by the argument's type, so
// that a failure names the level's file.
void PrintTo(const LevelRecipe& recipe, std::ostream* out) {
    *out << recipe.file_name;
}

namespace {

using Action = Mine::Action;
using Place = Mine::Place;
using Thing = Mine::Thing;
using WallKind = Mine::WallKind;

// How far a point lies in front of a side, however the game may split that into triangles.
double clearance(const Mine& mine, Place at, Point3 point) {
    // Takes the least distance to the planes of the four triangles that three neighbouring corners
    // make. Either way of splitting the side uses two of these, so the result holds for both. It
    // is positive inside the segment and negative outside; the centre of a cube 20 wide gives 10.
    double least = 1e9;
    for (int i = 0; i < 4; ++i) {
        const Point3 a = mine.corner(at, i);
        const Point3 b = mine.corner(at, (i + 1) % 4);
        const Point3 c = mine.corner(at, (i + 2) % 4);
        least = std::min(least, dot(point - a, unit(cross(b - a, c - b))));
    }
    return least;
}

bool contains(const Mine& mine, int segment, Point3 point) {
    for (int s = 0; s < Mine::SIDES; ++s) {
        // A point lying exactly on a side counts as outside.
        if (clearance(mine, {segment, s}, point) <= 0)
            return false;
    }
    return true;
}

std::set<int> vertices_of(const Mine& mine, Place at) {
    // As a set, since the two segments that share a side list its corners in different orders.
    return {mine.corner_vertex(at, 0), mine.corner_vertex(at, 1), mine.corner_vertex(at, 2),
            mine.corner_vertex(at, 3)};
}

void expect_sound_side(const Mine& mine, Place at) {
    for (int i = 0; i < 4; ++i) {
        // Every corner of the opposite side must lie more than one unit in front of this one; a
        // flat or inside-out segment fails.
        const Point3 far_corner = mine.corner({at.segment, Mine::OPPOSITE[at.side]}, i);
        ASSERT_GT(clearance(mine, at, far_corner), 1) << "segment " << at.segment << " is folded";
    }
    const Mine::Side& side = mine.side(at);
    if (side.wall != Mine::NONE) {
        EXPECT_EQ(mine.walls[side.wall].place, at);
    }
    // Only real segments have something behind them: a solid side and the opening to the outside
    // are both negative.
    if (side.neighbour >= 0) {
        EXPECT_EQ(vertices_of(mine, at), vertices_of(mine, mine.behind(at)));
        // Walls between segments come in pairs, one on each side of the join.
        EXPECT_EQ(side.wall == Mine::NONE, mine.side(mine.behind(at)).wall == Mine::NONE);
    }
}

void expect_no_overlaps(const Mine& mine) {
    std::vector<Point3> centres;
    for (int segment = 0; segment < mine.segment_count(); ++segment)
        centres.push_back(mine.centre(segment));
    for (int a = 0; a < mine.segment_count(); ++a) {
        // Each pair is tried both ways round, since a corner of one segment can lie inside the
        // other without the reverse.
        for (int b = 0; b < mine.segment_count(); ++b) {
            if (a == b || length(centres[a] - centres[b]) > 2 * CUBE_SIZE)
                continue;
            for (const int vertex : mine.segments[a].vertices) {
                // Four fifths of the way from the centre to the corner. The corner itself may be
                // shared with a neighbour and would lie on its border.
                const Point3 probe = mine.vertices[vertex] * 0.8 + centres[a] * 0.2;
                ASSERT_FALSE(contains(mine, b, probe)) << "segments " << a << " and " << b;
            }
        }
    }
}

void expect_objects_fit(const Mine& mine) {
    for (const Mine::Object& object : mine.objects) {
        EXPECT_TRUE(contains(mine, object.segment, object.position));
        const bool stands = object.kind == Thing::hostage;
        for (int s = 0; s < Mine::SIDES; ++s) {
            const Place at{object.segment, s};
            // A side that is not drawn is open, and an object may reach through it. Hostages stand
            // on the floor, so they touch it.
            if (mine.is_drawn(at) && !(stands && s == Mine::BOTTOM)) {
                // The size is a fixed-point number, so the distance is brought to the same scale:
                // 5 units become 5 * F1_0.
                EXPECT_GE(clearance(mine, at, object.position) * F1_0, object.size)
                    << "in segment " << object.segment;
            }
        }
    }
}

bool is_unit(Point3 p) {
    return std::abs(length(p) - 1) < 1e-6;
}

// Unit rows at right angles, right-handed as the games build them: a ship with anything else
// cannot turn, and a robot is drawn flat.
void expect_sound_axes(const Axes& axes, const std::string& what) {
    EXPECT_TRUE(is_unit(axes.right) && is_unit(axes.up) && is_unit(axes.forward)) << what;
    // Checks handedness: a mirrored set gives the opposite of right here, which is off by a length
    // of 2.
    EXPECT_LT(length(cross(axes.up, axes.forward) - axes.right), 1e-6) << what;
    EXPECT_LT(std::abs(dot(axes.up, axes.forward)), 1e-6) << what;
}

void expect_sound_orientations(const Mine& mine) {
    for (size_t n = 0; n < mine.objects.size(); ++n) {
        const Mine::Object& object = mine.objects[n];
        expect_sound_axes(object.axes, "object " + std::to_string(n) + " of type " +
                                           std::to_string(static_cast<int>(object.kind)) +
                                           " in segment " + std::to_string(object.segment));
    }
    expect_sound_axes(mine.secret_return_axes, "the secret return");
}

void expect_sound(const Mine& mine) {
    EXPECT_LE(mine.segments.size(), 900u);
    EXPECT_LE(mine.vertices.size(), 3600u);
    // Strictly below, so 174 walls and 349 objects are the most that pass.
    EXPECT_LT(mine.walls.size(), 175u);
    EXPECT_LT(mine.objects.size(), 350u);
    // The checks further down take the first object for the ship's start.
    EXPECT_EQ(mine.objects[0].kind, Thing::player);
    // The sides come first, because the later checks rely on contains(), which means something
    // only for segments that are not folded.
    for (int segment = 0; segment < mine.segment_count(); ++segment) {
        for (int s = 0; s < Mine::SIDES; ++s)
            expect_sound_side(mine, {segment, s});
    }
    expect_no_overlaps(mine);
    expect_objects_fit(mine);
    expect_sound_orientations(mine);
}

size_t glow_count(const Mine& mine) {
    size_t count = 0;
    for (const Mine::Lamp& lamp : mine.lamps)
        count += lamp.glows.size();
    return count;
}

int count_of(const Mine& mine, Thing kind) {
    return static_cast<int>(std::ranges::count(mine.objects, kind, &Mine::Object::kind));
}

// Flies wherever it can, and takes the keys and works the switches that it finds.
class Explorer {
public:
    explicit Explorer(const Mine& mine) : mine_(mine), reached_{mine.objects[0].segment} {}

    void explore() {
        // Repeats until a whole pass adds nothing, since a switch found late can open a side
        // already tried. The start is always reached, so progress() is never 0 and the loop runs
        // at least once.
        for (size_t before = 0; before != progress();) {
            before = progress();
            // try_side() adds to this set during the loop. A std::set allows that: a higher number
            // is still met in this pass, a lower one in the next.
            for (const int segment : reached_) {
                for (int s = 0; s < Mine::SIDES; ++s)
                    try_side({segment, s});
            }
        }
    }

    // Returns how many new keys there were to take.
    int collect_keys() {
        const size_t before = keys_.size();
        for (const Mine::Object& object : mine_.objects) {
            // The keys' ids are consecutive and their flags are bits: blue gives 2 << 0 = 2, and
            // the next id gives 4.
            if (object.kind == Thing::powerup && reaches(object) && object.id >= POW_KEY_BLUE &&
                object.id <= POW_KEY_GOLD)
                keys_.insert(static_cast<Mine::Key>(2 << (object.id - POW_KEY_BLUE)));
        }
        return static_cast<int>(keys_.size() - before);
    }

    void open(const std::vector<Place>& links) {
        // Opens just the side that the link names; the wall on the far side has a number of its
        // own.
        for (const Place link : links)
            opened_.insert(mine_.side(link).wall);
    }

    bool reaches(const Mine::Object& object) const { return reached_.contains(object.segment); }
    bool reaches(Thing kind) const {
        return std::ranges::any_of(mine_.objects, [&](const Mine::Object& object) {
            return object.kind == kind && reaches(object);
        });
    }
    bool has_fired(Action action) const { return fired_.contains(action); }
    size_t segments_reached() const { return reached_.size(); }

private:
    // Neither set ever shrinks, so an equal sum means that both are unchanged. Keys are left out
    // because explore() does not take them.
    size_t progress() const { return reached_.size() + opened_.size(); }

    bool can_pass(int number) const {
        const Mine::Wall& wall = mine_.walls[number];
        // Asked first, so that a switch overrides any lock or key.
        if (opened_.contains(number))
            return true;
        if (wall.kind == WallKind::door)
            return !wall.locked && (wall.key == Mine::Key::none || keys_.contains(wall.key));
        // Everything else counts as a way through, walls that can be shot away included.
        return wall.kind != WallKind::closed && wall.kind != WallKind::cloaked;
    }

    void try_side(Place at) {
        const Mine::Side& side = mine_.side(at);
        if (side.wall != Mine::NONE) {
            if (!can_pass(side.wall))
                return;
            // Fires even if nothing lies behind the side, as an exit or a switch may be set where
            // no segment follows.
            if (const int trigger = mine_.walls[side.wall].trigger; trigger != Mine::NONE)
                fire(mine_.triggers[trigger]);
        }
        if (side.neighbour >= 0)
            reached_.insert(side.neighbour);
    }

    void fire(const Mine::Trigger& trigger) {
        fired_.insert(trigger.action);
        // Every action is remembered, but only these clear a way for the explorer.
        if (trigger.action == Action::open_door || trigger.action == Action::open_wall ||
            trigger.action == Action::illusory_wall)
            open(trigger.links);
    }

    // Held by reference, so the mine must outlive its explorer.
    const Mine& mine_;
    std::set<int> reached_;
    std::set<int> opened_;
    std::set<Mine::Key> keys_;
    std::set<Action> fired_;
};

std::vector<LevelRecipe> all_recipes() {
    std::vector<LevelRecipe> recipes;
    for (const Game game : {Game::FIRST, Game::SECOND}) {
        std::ranges::copy(campaign_recipes(game), std::back_inserter(recipes));
        recipes.push_back(arena_recipe(game));
    }
    return recipes;
}

void expect_can_be_finished(const Mine& mine, const LevelRecipe& recipe) {
    Explorer explorer(mine);
    // Exactly one new key may turn up in each round, which forces the keys into an order, and the
    // reactor must stay out of reach until the last is taken.
    for (int key = 0; key < recipe.keys; ++key) {
        explorer.explore();
        EXPECT_FALSE(explorer.reaches(Thing::reactor));
        EXPECT_EQ(explorer.collect_keys(), 1) << "with " << key << " keys";
    }
    explorer.explore();
    EXPECT_TRUE(explorer.reaches(Thing::reactor));
    EXPECT_FALSE(explorer.has_fired(Action::exit));

    // Does what the reactor's destruction does to the mine; before it, the exit must not have been
    // reached.
    explorer.open(mine.reactor_links);
    explorer.explore();
    EXPECT_TRUE(explorer.has_fired(Action::exit));
    EXPECT_EQ(explorer.has_fired(Action::secret_exit), recipe.has_secret_exit);
    EXPECT_EQ(explorer.segments_reached(), mine.segments.size() - 1) << "all but the air duct";
}

void expect_exit_leads_straight_outside(const Mine& mine) {
    Place at = mine.reactor_links[0];
    while (mine.side(at).neighbour >= 0) {
        // behind() gives the same join seen from the next segment, and the side opposite to it
        // lies straight ahead. The walk ends at the first side with no segment behind.
        const Place entry = mine.behind(at);
        at = {entry.segment, Mine::OPPOSITE[entry.side]};
    }
    EXPECT_EQ(mine.side(at).neighbour, Mine::OUTSIDE);
    // The floor of the last segment is level to within about 2.6 degrees.
    EXPECT_GT(mine.normal({at.segment, Mine::BOTTOM}).y, 0.999);
}

void expect_quiet_start(const Mine& mine) {
    for (const Mine::Object& object : mine.objects) {
        if (object.kind == Thing::robot && object.id != BOT_GUIDE) {
            // In a straight line, whatever walls lie between: the length of four cubes of 20.
            EXPECT_GT(length(object.position - mine.objects[0].position), 80);
        }
    }
}

class Level : public testing::TestWithParam<LevelRecipe> {};

TEST_P(Level, IsSoundAndCanBeFinished) {
    const LevelRecipe& recipe = GetParam();
    const Mine mine = generate_mine(recipe);
    expect_sound(mine);
    expect_can_be_finished(mine, recipe);
    expect_exit_leads_straight_outside(mine);
    expect_quiet_start(mine);
    EXPECT_EQ(count_of(mine, Thing::player), 8);
    EXPECT_EQ(count_of(mine, Thing::coop_start), 3);
    EXPECT_EQ(count_of(mine, Thing::hostage), recipe.hostages);
    // Only the second game's files carry lamps, so its limit does not bind the first.
    if (recipe.game == Game::SECOND) {
        EXPECT_LE(glow_count(mine), 10000u);
    }
    // The same recipe must give the same mine twice. Comparing the written bytes covers everything
    // that goes into the file.
    EXPECT_EQ(level_file_k2(mine), level_file_k2(generate_mine(recipe)));
}

INSTANTIATE_TEST_SUITE_P(Missions, Level, testing::ValuesIn(all_recipes()));

// Gathers what a game's levels use between them. The sets drop duplicates, so their sizes count
// different kinds and not things.
struct Inventory {
    std::set<WallKind> walls;
    std::set<Action> actions;
    std::set<Mine::Station> stations;
    std::set<int> powerups;
    std::set<Mine::Behaviour> behaviours;
    size_t flickering_lights = 0;

    explicit Inventory(Game game) {
        for (const LevelRecipe& recipe : campaign_recipes(game))
            add(generate_mine(recipe));
        add(generate_mine(arena_recipe(game)));
    }

    void add(const Mine& mine) {
        for (const Mine::Wall& wall : mine.walls)
            walls.insert(wall.kind);
        for (const Mine::Trigger& trigger : mine.triggers)
            actions.insert(trigger.action);
        // Every segment adds its value, so a segment without a station counts as one of the kinds.
        for (const Mine::Segment& segment : mine.segments)
            stations.insert(segment.station);
        for (const Mine::Object& object : mine.objects) {
            if (object.kind == Thing::powerup)
                powerups.insert(object.id);
            if (object.kind == Thing::robot)
                behaviours.insert(object.behaviour);
        }
        flickering_lights += mine.flickering_lights.size();
    }
};

TEST(Levels, SecondGameUsesEveryKindOfThing) {
    const Inventory used(Game::SECOND);
    EXPECT_EQ(used.walls.size(), 7u);
    EXPECT_EQ(used.actions.size(), 14u);
    // The set is ordered, so nothing numbered above light_on is in use.
    EXPECT_EQ(*used.actions.rbegin(), Action::light_on);
    EXPECT_EQ(used.stations.size(), 7u);
    // The first game's 22 and 20 more.
    EXPECT_EQ(used.powerups.size(), 22u + 20u);
    EXPECT_EQ(used.behaviours.size(), 7u);
    EXPECT_GT(used.flickering_lights, 0u);
}

TEST(Levels, FirstGameUsesWhatItKnowsAndNoMore) {
    const Inventory used(Game::FIRST);
    // The matcher goes through the set in the order of the enumeration and allows nothing beyond
    // the list.
    EXPECT_THAT(used.walls,
                testing::ElementsAre(WallKind::blastable, WallKind::door, WallKind::illusion,
                                     WallKind::open, WallKind::closed));
    EXPECT_THAT(used.actions,
                testing::ElementsAre(Action::open_door, Action::robot_maker, Action::exit,
                                     Action::secret_exit, Action::illusion_off, Action::illusion_on,
                                     Action::drain_shields, Action::drain_energy));
    EXPECT_EQ(used.stations.size(), 5u);
    EXPECT_EQ(used.powerups.size(), 22u);
    EXPECT_EQ(*used.powerups.rbegin(), POW_INVULNERABILITY);
    EXPECT_EQ(used.behaviours.size(), 6u);
}

TEST(Levels, LargestMineIsAtTheLimits) {
    const Mine mine = largest_mine();
    expect_sound(mine);
    EXPECT_EQ(mine.segments.size(), 900u);
    // The highest number that the check for fewer than 350 lets through.
    EXPECT_EQ(mine.objects.size(), 349u);
    EXPECT_EQ(count_of(mine, Thing::robot), 100);
    EXPECT_LE(glow_count(mine), 10000u);
}

TEST(Levels, MineBuiltToOrderIsSound) {
    Mine mine = room(3, 2, 2);
    mine.exit_tunnel({2, Mine::RIGHT});
    mine.robot(BOT_DRONE, mine.dig({3, Mine::TOP}, 2));
    // Comes last, so that it works on the finished mine with its tunnel, side room and robot, all
    // of which must still be sound after it.
    mine.warp();
    expect_sound(mine);
}

// Axes that face no way are written as zeros, so making them stops the generator.
TEST(Levels, NothingCanFaceNoWay) {
    Mine mine = corridor(1);
    EXPECT_THROW(mine.objects[0].face({0, 0, 0}), std::invalid_argument);
    // Straight up is refused here although it is not zero, while an object's face() below takes
    // straight down, two units long, and must still give unit axes.
    EXPECT_THROW(Axes::facing({0, 2, 0}), std::invalid_argument);
    expect_sound_axes(mine.objects[0].face({0, -2, 0}).axes, "looking down");
}

TEST(Lighting, StopsAtADoorAndALampTakesBackWhatItGave) {
    Mine mine = corridor(3);
    mine.side({0, Mine::TOP}).overlay = TEX_LAMP_WHITE;
    mine.door({1, Mine::FRONT});
    bake_light(mine, 0.25);
    // The lamp is in segment 0 and the door closes off segment 2, so the light falls from one to
    // the next and behind the door is exactly the 0.25 of the surroundings.
    EXPECT_GT(mine.segments[0].light, mine.segments[1].light);
    EXPECT_GT(mine.segments[1].light, 0.25);
    EXPECT_EQ(mine.segments[2].light, 0.25);

    ASSERT_EQ(mine.lamps.size(), 1u);
    // Five sides in each of the first two segments, the door being one of them; the side where the
    // two join is not drawn.
    EXPECT_EQ(mine.lamps[0].glows.size(), 10u);
    for (const Mine::Glow& glow : mine.lamps[0].glows) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(mine.side(glow.place).corners[i].light - glow.amounts[i] / 32.0, 0.25);
    }
}

}  // namespace
}  // namespace sample
