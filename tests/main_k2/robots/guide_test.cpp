// The guide robot and the thief.
#include "robots/guide.h"

#include <bit>
#include <utility>

#include "arena.h"
#include "flow/levels.h"
#include "robots/thief.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/markers.h"
#include "world/reactor.h"
#include "world/wall.h"

namespace {

using namespace sample;
using test::hud_says;
using test::simulate;
using test::simulate_until;

// Keeps the ship a segment behind the guide until that is next to the goal.
bool follow_guide_to(int goal_seg, std::string_view announcement) {
    const object& guide = *find_guide_bot_object();
    bool announced = false;
    int last_seg = guide.segnum;
    return simulate_until(
        [&] {
            // Kept once seen, because the message may have left the screen long before the guide
            // arrives.
            announced |= hud_says(announcement);
            // exchange returns the segment the guide has just left and stores the new one. When it
            // goes from 3 to 4, the ship is put in 3 and last_seg becomes 4.
            if (guide.segnum != last_seg)
                test::place_ship(std::exchange(last_seg, guide.segnum));
            return announced && vm_vec_dist(guide.pos, segment_center(goal_seg)) < 45.0_fix;
        },
        90);
}

TEST_F(RobotTest, TheGuideLeadsToKeyReactorAndExit) {
    Mine mine = corridor(14);
    // The corridor is 0 to 13, so this passage is 14 to 20 with the key at its end, 20. The exit
    // passage dug below is 21 to 26.
    const int key_room = mine.dig({3, Mine::RIGHT}, 7);
    mine.powerup(POW_KEY_BLUE, key_room);
    mine.door({7, Mine::FRONT}, {.key = Mine::Key::blue, .closes_itself = false});
    mine.reactor(13);
    const int exit_passage = mine.dig({1, Mine::LEFT}, 6);
    mine.exit_tunnel({exit_passage, Mine::FRONT}, 2);
    mine.countdown = 120;
    mine.robot(BOT_GUIDE, 1);
    in_mine(mine, [=] {
        // The goals build on each other: the key opens the door at 7, the reactor lies behind that
        // door, and the exit becomes the goal after the reactor is destroyed.
        ASSERT_TRUE(follow_guide_to(key_room, "Finding BLUE KEY"));
        test::place_ship(key_room);
        // A moment of play lets the ship pick up the key it was placed on.
        simulate(0.2);
        ASSERT_TRUE(local_player().has(PLAYER_FLAGS_BLUE_KEY));

        // Segment 8 is just beyond the closed door, so the guide counts as near it while still
        // waiting in front.
        ASSERT_TRUE(follow_guide_to(8, "Finding REACTOR"));
        wall_force_open(7, Mine::FRONT);  // it waits for the player to use the key
        ASSERT_TRUE(follow_guide_to(13, "Finding REACTOR"));
        reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                            object_number(*ConsoleObject));
        EXPECT_TRUE(follow_guide_to(exit_passage, "Finding EXIT"));
    });
}

TEST_F(RobotTest, TheGuideComesBackForAShipThatStaysBehind) {
    Mine mine = corridor(3);
    mine.reactor(mine.dig({2, Mine::RIGHT}, 20));
    mine.robot(BOT_GUIDE, 1);
    in_mine(mine, [] {
        const object& guide = robot_of_type(BOT_GUIDE);
        // The ship stays put through all three waits. The guide must first get far ahead, then say
        // that it is turning back, and then really come near.
        EXPECT_TRUE(simulate_until([&] { return distance_to_ship(guide) > 100.0_fix; }, 20));
        EXPECT_TRUE(simulate_until([] { return hud_says("Coming back to get you."); }, 20));
        EXPECT_TRUE(simulate_until([&] { return distance_to_ship(guide) < 50.0_fix; }, 20));
    });
}

TEST_F(RobotTest, TheGuideTakesOrdersOnceItIsFreed) {
    Mine mine = corridor(10);
    // The wall shuts the guide off from the ship until it is blasted. The energy in 7 is then
    // within reach, while the closed wall after 8 keeps the shield in 9 out of it.
    mine.blastable_wall({0, Mine::FRONT});
    mine.robot(BOT_GUIDE, 1);
    mine.powerup(POW_ENERGY, 7);
    mine.wall({8, Mine::FRONT}, Mine::WallKind::closed);
    mine.powerup(POW_SHIELD, 9);
    in_mine(mine, [] {
        const auto answers = [](int key, std::string_view text) {
            buddy_set_goal_by_key(KEY_SHIFTED | key);
            return simulate_until([&] { return hud_says(text); }, 10);
        };
        // Before its release the guide refuses even an order that it could carry out.
        EXPECT_TRUE(answers(KEY_1, "DARUV-ADE has not been released."));
        wall_destroy_blastable(0, Mine::FRONT);
        // Gives the guide time to notice that the way is open.
        simulate(2);

        // Nothing of the kind in the mine and something that can't be reached have different
        // answers.
        EXPECT_TRUE(answers(KEY_6, "No HOSTAGES in mine."));
        EXPECT_TRUE(answers(KEY_3, "Can't reach SHIELD."));
        EXPECT_TRUE(answers(KEY_1, "Finding ENERGY"));
        // While this marker exists, the key that meant energy asks for marker 1 instead.
        marker_object_create(segment_center(6), 6, vm_identity_matrix, 0);
        Marker_message[0] = "A text that is much too long to be shown";
        // The marker's text is cut to 24 characters, counting the space at the end.
        EXPECT_TRUE(answers(KEY_1, "Finding marker 1: 'A text that is much too '"));
        buddy_set_goal_by_key(KEY_SHIFTED | KEY_1);
        EXPECT_EQ(Buddy_marker_goal, 0) << "the same key again keeps its marker";
        buddy_set_goal_by_key(KEY_0);
        EXPECT_EQ(Buddy_special_goal, GOAL_NONE);

        EXPECT_TRUE(answers(KEY_1, "Finding ENERGY"));
        // Reports of things that are not the goal must not end the search. The guide is still
        // after the energy in the next line.
        for (const int nothing : {int{GOAL_REACHED_ENERGY_CENTRE}, MAX_OBJECTS - 1})
            buddy_goal_reached(nothing);
        ASSERT_TRUE(simulate_until([] { return Buddy_goal_kind == GOAL_ENERGY; }, 10));
        // The ship takes the energy itself, which fulfils the order and clears it.
        test::place_ship(7);
        simulate(0.1);
        EXPECT_EQ(Buddy_special_goal, GOAL_NONE);

        test::hit_key(KEY_SHIFTED | KEY_F4);
        test::hit_key(KEY_7);
        EXPECT_EQ(Buddy_special_goal, GOAL_SCRAM);
        EXPECT_TRUE(hud_says("Staying away..."));
        test::hit_key(KEY_SHIFTED | KEY_F4);
        test::hit_key(KEY_T);
        simulate(2);
        // With messages off this must not be shown, so the notice of the suppression is still
        // there to be read.
        buddy_message("Unheard");
        EXPECT_TRUE(hud_says("Messages suppressed."));
    });
}

// Rows of green text in the middle of the screen, counted as runs with empty rows between them.
int lines_of_green_text() {
    const test::Frame frame = test::current_frame();
    const auto is_green = [](uint32_t color) {
        // Green must be strong and both red and blue weak. 0x10C010 passes, while white, 0xFFFFFF,
        // fails on its red and blue. The red test takes in the bits above it too, so they have to
        // be zero.
        return (color >> 8 & 0xFF) > 0x80 && (color >> 16) < 0x40 && (color & 0xFF) < 0x40;
    };
    int lines = 0;
    bool in_line = false;
    // Looks at the middle three fifths in each direction, which leaves out the edges of the
    // screen.
    for (int y = frame.size.h / 5; y < frame.size.h * 4 / 5; ++y) {
        bool green = false;
        for (int x = frame.size.w / 5; x < frame.size.w * 4 / 5; ++x)
            green = green || is_green(frame.color_at(x, y));
        // A line is counted at its first green row. Rows of no, yes, yes, no, yes make two lines,
        // and two lines of text that touch would count as one.
        lines += green && !in_line;
        in_line = green;
    }
    return lines;
}

TEST_F(RobotTest, TheGuidesCommandsStandOnLinesOfTheirOwn) {
    Mine mine = corridor(4);
    mine.robot(BOT_GUIDE, 2);
    in_mine(mine, [] {
        test::hit_key(KEY_SHIFTED | KEY_F4);
        EXPECT_EQ(lines_of_green_text(), 12) << "the title, ten commands and the messages";
        test::hit_key(KEY_ESC);
    });
}

TEST_F(RobotTest, AMineWithoutAGuideSaysSo) {
    in_mine(corridor(2), [] {
        EXPECT_FALSE(buddy_may_talk());
        // Without a guide this must return after the message instead of opening a menu, as no key
        // is pressed here to close one.
        buddy_command_menu();
        EXPECT_TRUE(hud_says("No Daruv-Ade present in mine!"));
        cheat_create_guide_bot();
        // The new guide may talk at once, with no wall to be freed from.
        EXPECT_TRUE(buddy_may_talk());
    });
}

TEST_F(RobotTest, TheThiefStealsRunsAndGivesItAllBack) {
    Mine mine = corridor(3);
    mine.robot(BOT_THIEF, mine.dig({2, Mine::RIGHT}, 8));
    in_mine(mine, [] {
        // Each device is one bit, so the number of bits missing later is the number of devices
        // stolen.
        constexpr int DEVICES = PLAYER_FLAGS_QUAD_LASERS | PLAYER_FLAGS_AFTERBURNER |
                                PLAYER_FLAGS_CONVERTER | PLAYER_FLAGS_MAP_ALL;
        player& me = local_player();
        me.flags |= DEVICES;
        test::place_ship(0, {0, 0, -F1_0});
        object& thief = robot_of_type(BOT_THIEF);
        ASSERT_TRUE(simulate_until([&] { return (me.flags & DEVICES) != DEVICES; }, 120));
        EXPECT_TRUE(hud_says(" stolen!"));
        EXPECT_EQ(ai_local(thief).mode, AIM_THIEF_RETREAT);
        EXPECT_TRUE(simulate_until([&] { return distance_to_ship(thief) > 60.0_fix; }, 10));

        // Counted before the thief dies, while the flags still show what it holds. If the quad
        // lasers and the map are gone, this is 2, and two of the four powerups must turn up below.
        const int stolen = std::popcount<unsigned>(DEVICES & ~me.flags);
        robot_take_damage(thief, 10000.0_fix, object_number(*ConsoleObject));
        simulate(6);
        int dropped = 0;
        for (const int id : {POW_QUAD_LASERS, POW_AFTERBURNER, POW_CONVERTER, POW_FULL_MAP})
            dropped += test::count_objects(OBJ_POWERUP, id);
        EXPECT_EQ(dropped, stolen);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), 0);
    });
}

TEST_F(RobotTest, TheThiefTakesAtMostFourThingsAndReturnsOnSecretLevels) {
    Mine mine = corridor(24);
    mine.robot(BOT_THIEF, 20);
    in_mine(mine, [] {
        object& thief = robot_of_type(BOT_THIEF);
        // Puts the thief back into its attack first, because a successful theft sends it running
        // and it then takes nothing.
        const auto touch = [&] {
            ai_local(thief).mode = AIM_THIEF_ATTACK;
            return thief_try_steal(thief, Player_num);
        };
        player& me = local_player();
        me.laser_level = 3;
        me.secondary_ammo.fill(0);
        // With no missiles and the lasers at level 3, the thief finds nothing to take.
        EXPECT_EQ(touch(), 0);

        // Enough to last: 100 touches at no more than 4 each take 400 at most.
        me.secondary_ammo[CONCUSSION_INDEX] = 1000;
        int total = 0;
        for (int touches = 0; touches < 100; touches++) {
            const int taken = touch();
            EXPECT_LE(taken, 4);
            total += taken;
        }
        // The returned counts must add up to exactly what the ship has lost.
        EXPECT_EQ(me.secondary_ammo[CONCUSSION_INDEX], 1000 - total);
        // Called without touch, so the mode is still the one that the last theft left behind.
        EXPECT_EQ(thief_try_steal(thief, Player_num), 0);  // it is running away

        Current_level_num = -1;
        // The replacement may get the same object slot, so the signature is what tells the two
        // thieves apart.
        const int signature = thief.signature;
        robot_take_damage(thief, 10000.0_fix, object_number(*ConsoleObject));
        simulate(6);
        ASSERT_EQ(test::count_objects(OBJ_ROBOT), 1);
        EXPECT_NE(robot_of_type(BOT_THIEF).signature, signature);
    });
}

}  // namespace
