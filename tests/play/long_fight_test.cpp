// Seeded random flying and firing in the largest mine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "flow/game.h"
#include "game/game_frames.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "platform/key.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/awareness.h"
#include "robots/robots_rules.h"
#include "sample_data/mines/largest_mine.h"
#include "weapons/selection.h"
#include "world/geometry.h"
#include "world/object_record.h"
#include "world/reactor.h"

namespace {

using namespace sample;

// One that brings more robots into the mine.
constexpr Robot BOSS = test::by_game(BOT_BOSS_HIVE, BOT_BOSS_WARDEN);

// The largest mine, with robots of every behaviour, a boss, and the game's special robots.
Mine crowded_mine() {
    const auto guests = test::by_game<std::vector<Robot>>(
        {BOSS, BOT_BRAIN, BOT_PHANTOM, BOT_SIEGE, BOT_MITE},
        {BOT_GUIDE, BOT_THIEF, BOSS, BOT_BRAIN, BOT_KAMIKAZE, BOT_PHANTOM, BOT_SIEGE, BOT_LEECH,
         BOT_BURSTER, BOT_MITE});
    // Both ends count, hence the 1: the remainder taken below runs from 0 to BEHAVIOURS - 1 and
    // cannot step past the last behaviour.
    constexpr int BEHAVIOURS = LAST_BEHAVIOUR - AIB_HOLD + 1;
    Mine mine = largest_mine();
    size_t count = 0;
    for (Mine::Object& obj : mine.objects) {
        if (obj.kind != Mine::Thing::robot)
            continue;
        // The first robots change their type and keep their behaviour; the rest keep their type
        // and take the behaviours in turn. With five guests, robot 5 gets HOLD + 5 % BEHAVIOURS.
        if (count < guests.size())
            obj.id = guests[count];
        else
            obj.behaviour = static_cast<Mine::Behaviour>(Mine::HOLD + count % BEHAVIOURS);
        count++;
    }
    return mine;
}

// One seed feeds both dice_, which decides the pilot's moves, and the game's own generator, so
// that a run can be repeated.
class RandomPilot {
public:
    explicit RandomPilot(uint32_t seed) : dice_(seed) { rand_seed(seed); }

    void fly(int seconds, int frame_rate) {
        for (int frame = 0; frame < seconds * frame_rate; frame++) {
            // The dice hit once in frame_rate frames on average, so the course changes about once
            // a second at any frame rate.
            if (dice_.next() % frame_rate == 0)
                change_course();
            // Comes before every frame, so that the damage done in one frame is made good before
            // the next.
            keep_the_level_going();
            test::simulate_frame(true, frame_rate);
            most_objects = std::max(most_objects, num_objects);
        }
    }

    int most_objects = 0;

private:
    void change_course() {
        for (const int key :
             {KEY_A, KEY_Z, KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_LCTRL, KEY_SPACE, KEY_F, KEY_B}) {
            if (dice_.next() % 3 == 0)
                key_on_press(key);
            else
                key_on_release(key);
        }
        player& me = local_player();
        // One bit for each weapon: with 5 weapons the shift gives 32, and taking 1 away leaves 31,
        // the five lowest bits.
        me.primaries_owned = me.secondaries_owned = (1 << MAX_PRIMARY_WEAPONS) - 1;
        me.primary_ammo[VULCAN_INDEX] = 1000;
        me.secondary_ammo.fill(2);
        me.energy = 100.0_fix;
        Primary_weapon = dice_.next() % MAX_PRIMARY_WEAPONS;
        Secondary_weapon = dice_.next() % MAX_SECONDARY_WEAPONS;
        if (dice_.next() % 100 == 0) {
            me.flags |= PLAYER_FLAGS_CLOAKED;
            me.cloak_start = Game_clock;
        }
    }

    // The ship, the boss and half of the robots outlive whatever hits them.
    static void keep_the_level_going() {
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
        local_player().invulnerability_start = Game_clock;
        for (object& obj : object_slots()) {
            // The reactor is kept whole too, since its end would start the countdown and cut the
            // fight short.
            const bool vital = obj.type == OBJ_CNTRLCEN ||
                               (obj.type == OBJ_ROBOT && (obj.id == BOSS || obj.signature % 2));
            // Whatever has already lost all its shields is left alone, so nothing dying is brought
            // back.
            if (vital && obj.shields > 0)
                obj.shields = 10000.0_fix;
        }
    }

    RandomGenerator dice_;
};

// Has every robot ask for a route across the hall, as if the mine had been roused at once.
bool flood_path_pool() {
    bool overflowed = false;
    for (int round = 0; round < 3; round++) {
        for (object& obj : object_slots()) {
            if (obj.type != OBJ_ROBOT || obj.control_type != CT_AI)
                continue;
            // The request may change what the robot is doing, so its mode is put back and only the
            // route remains.
            const ai_mode mode = ai_local(obj).mode;
            aipath_wander_route(obj, 100);
            ai_local(obj).mode = mode;
            // A robot left with no points straight after asking is the sign that the pool had no
            // room for its route.
            overflowed |= aipath_points(obj).empty();
        }
    }
    return overflowed;
}

void expect_sound_world() {
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_NONE)
            continue;
        ASSERT_TRUE(object_is_sound(obj)) << "object " << object_number(obj);
        if (obj.type == OBJ_ROBOT && obj.control_type == CT_AI) {
            // The sum is one past the route's last point, so it may equal the size of the pool.
            ASSERT_LE(obj.ctype.ai_info.path_start + obj.ctype.ai_info.path_length,
                      MAX_PATH_POINTS);
        }
    }
}

TEST_F(GameTest, TenMinutesOfRandomFightingAtTheLimits) {
    play(crowded_mine(), [] {
        Difficulty_level = 3;
        RandomPilot pilot(7);
        bool pool_overflowed = false;
        // A round is 30 seconds of play in 60 + 174 frames; twenty of them make the ten minutes.
        for (int round = 0; round < 20; round++) {
            pilot.fly(1, 60);
            pilot.fly(29, 6);  // long frames keep the test short
            pool_overflowed |= flood_path_pool();
            test::wait_game_frames(2);  // drawing makes robots notice shots and missiles
            // An ASSERT inside the helper leaves only the helper, so the macro is needed to end
            // the test at the first unsound round.
            ASSERT_NO_FATAL_FAILURE(expect_sound_world());
        }
        // These show that the run really came to the limits; without them a fight that stayed
        // small would pass too.
        EXPECT_GE(pilot.most_objects, MAX_OBJECTS - 2);
        EXPECT_TRUE(pool_overflowed);
        EXPECT_GT(local_player().kills_level, 10);
    });
}

// A fixture that a plain TEST can create for itself. The empty TestBody() is there because the
// base class leaves it pure virtual.
class Fight : GameTest {
public:
    // Of the objects and the robots' minds, after ten seconds.
    std::string world_hash() {
        ByteWriter world;
        play(crowded_mine(), [&] {
            RandomPilot(11).fly(10, test::SIMULATION_RATE);
            for (const object& obj : object_slots())
                object_write_saved(obj, world);
            ai_save_state(world);
        });
        const std::string bytes(world.written().begin(), world.written().end());
        return std::to_string(std::hash<std::string>{}(bytes));
    }

private:
    void TestBody() override {}
};

// A death test of this style runs the whole test again in a new process.
TEST(Determinism, TheSameSeedAndInputsGiveTheSameWorldTwice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string hash = Fight().world_hash();
    // The child process works out its own hash on the way here and prints it; the parent looks for
    // its own hash in that output. The hash is all digits, so it means the same as a pattern as it
    // does as text.
    EXPECT_EXIT((std::fputs(hash.c_str(), stderr), std::_Exit(0)), testing::ExitedWithCode(0),
                hash);
}

}  // namespace
