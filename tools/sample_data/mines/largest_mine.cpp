/*
 * Builds one hall that is filled up to a set number of objects. It lights the hall first, then
 * seats the ships and the reactor at opposite ends, and scatters robots and powerups over shuffled
 * segments between them. The dice have a fixed seed, so each call gives the same mine.
 */
#include "sample_data/mines/largest_mine.h"

#include <vector>

#include "sample_data/mines/dice.h"
#include "sample_data/mines/lighting.h"

namespace sample {
namespace {

constexpr int WIDTH = 9;
constexpr int HEIGHT = 5;
constexpr int DEPTH = 20;
constexpr int PLAYERS = 8;
constexpr int ROBOT_COUNT = 100;
constexpr size_t OBJECT_COUNT = 349;  // the games refuse a level that fills the last slot

constexpr int ROBOT_TYPES[] = {BOT_DRONE, BOT_CLAW,    BOT_SPIDER, BOT_SENTRY,
                               BOT_BRUTE, BOT_DRILLER, BOT_WASP,   BOT_LANCER};
constexpr Mine::Behaviour BEHAVIOURS[] = {Mine::NORMAL, Mine::HOLD, Mine::GUARD, Mine::FLANK};
constexpr int POWERUPS[] = {POW_ENERGY, POW_SHIELD, POW_LASER, POW_CONCUSSION_4, POW_VULCAN_AMMO};

// Numbers run along x, then y, then z: cube(4, 2, 0) is 4 + 9 * 2 = 22.
constexpr int cube(int x, int y, int z) {
    return x + WIDTH * (y + HEIGHT * z);
}

}  // namespace

Mine largest_mine() {
    Mine mine = room(WIDTH, HEIGHT, DEPTH);
    mine.name = "The great hall";
    mine.warp();
    for (int z = 1; z < DEPTH; z += 3) {
        for (int x = 1; x < WIDTH; x += 3) {
            mine.side({cube(x, HEIGHT - 1, z), Mine::TOP}).overlay = TEX_LAMP_WHITE;
            mine.side({cube(x, 0, z), Mine::BOTTOM}).overlay = TEX_LAMP_AMBER;
        }
    }
    bake_light(mine, 0.25);

    mine.objects.clear();
    mine.player(cube(WIDTH / 2, HEIGHT / 2, 0));
    for (int x = 1; x < PLAYERS; ++x)
        mine.player(cube(x, 0, 0));
    mine.reactor(cube(WIDTH / 2, HEIGHT / 2, DEPTH - 1));

    std::vector<int> vacant;
    // Leaves out the first two slices and the last, for the ships and the reactor. Segments 90 to
    // 854 make 765 places, ample for the 340 objects still to come, so vacant[n] stays in range.
    for (int segment = cube(0, 0, 2); segment < cube(0, 0, DEPTH - 1); ++segment)
        vacant.push_back(segment);
    Dice dice(1);
    dice.shuffle(vacant);
    for (int n = 0; mine.objects.size() < OBJECT_COUNT; ++n) {
        if (n < ROBOT_COUNT)
            mine.robot(dice.pick(ROBOT_TYPES), vacant[n], BEHAVIOURS[n % 4]).face({0, 0, -1});
        else
            mine.powerup(dice.pick(POWERUPS), vacant[n]);
    }
    return mine;
}

}  // namespace sample
