// What only the first game's walls, triggers and reactor do.
#include "data/ids.h"
#include "flow/cheats.h"
#include "game/world_test.h"
#include "render/palette_flash.h"
#include "robots/boss.h"
#include "world/collide.h"
#include "world/door.h"
#include "world/trigger.h"
#include "world/wall_hits.h"

namespace {

using Fittings = WorldTest;

TEST_F(Fittings, ATriggerDoesAllThatItsBitsSayAndAOneShotFiresAgain) {
    Mine mine = sample::corridor(5);
    mine.door({2, Mine::FRONT}, {.locked = true});
    mine.wall({3, Mine::FRONT}, Mine::WallKind::illusion);
    mine.robot_maker(4, {sample::BOT_DRONE});
    // The links cover a door, an illusion wall, a robot maker and, last, a plain side without a
    // wall, which the wall actions must pass over.
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door,
                 {{2, Mine::FRONT}, {3, Mine::FRONT}, {4, Mine::FRONT}, {1, Mine::TOP}})
        .amount = 7;
    mine.trigger({1, Mine::BACK}, Mine::Action::illusion_on);
    enter(mine);
    // The mine gives each trigger one action, so the other bits are added to the loaded trigger,
    // which then has to carry out several in one activation.
    Triggers[0].flags |= TRIGGER_ACT_SHIELD_DRAIN | TRIGGER_ACT_ENERGY_DRAIN |
                         TRIGGER_ACT_ROBOT_MAKER | TRIGGER_ACT_ILLUSION_ON |
                         TRIGGER_ACT_ILLUSION_OFF | TRIGGER_ACT_ONE_SHOT | TRIGGER_ACT_ON;
    Triggers[1].flags |= TRIGGER_ACT_ON;

    // Another player's crossing works the links, and drains nobody here.
    EXPECT_FALSE(trigger_activate(0, Player_num + 1));
    EXPECT_EQ(wall_ahead(2).state, WALL_DOOR_OPENING);
    // Both illusion bits are set on this trigger; the wall ends up off, so switching off has the
    // last word.
    EXPECT_EQ(wall_ahead(3).flags, WALL_ILLUSION_OFF);
    EXPECT_TRUE(Stations[0].enabled);

    // Each crossing takes the trigger's amount of 7 from both shields and energy: 100 to 93, then
    // 93 to 86. The second drain shows that the one-shot still works after its ON bit was cleared.
    for (const fix left : {93.0_fix, 86.0_fix}) {
        drift_ship({0, 0, 9.5_fix}, {0, 0, 64.0_fix});
        test::step_world();
        EXPECT_EQ(local_player().shields, left);
        EXPECT_EQ(local_player().energy, left);
        // The second trigger sits on the other face of the same opening. Its bit is cleared as
        // well, though the ship crosses from the first side.
        EXPECT_FALSE((Triggers[0].flags | Triggers[1].flags) & TRIGGER_ACT_ON);
    }
}

TEST_F(Fittings, TheGhostCheatPassesDoorsButNotRock) {
    Mine mine = sample::corridor(2);
    mine.door({0, Mine::FRONT}, {.locked = true});
    enter(mine);
    // The run without the cheat comes first and leaves the locked door shut for the second run.
    for (const bool cheat : {false, true}) {
        Ghost_cheat = cheat;
        drift_ship({}, {0, 0, 40.0_fix});
        test::step_world(2 * FRAMES_A_SECOND);
        // The front of the ship is compared, hence the added size. It stops at 10, where the door
        // stands, or at 30, the end wall of the second segment. At a speed of 40 two seconds would
        // carry it well past both, so only a wall can hold it there.
        EXPECT_NEAR(ConsoleObject->pos.z + ConsoleObject->size, cheat ? 30.0_fix : 10.0_fix,
                    0.1_fix);
    }
}

TEST_F(Fittings, TheBrainAndFleeingRobotsOpenPlainDoors) {
    Mine mine =
        corridor_with({sample::BOT_DRONE, sample::BOT_DRONE, sample::BOT_BRAIN, sample::BOT_BRAIN});
    for (const int segment : {1, 2, 3})
        mine.door({segment, Mine::FRONT});
    // A further segment is dug so that the side which gets the keyed door leads somewhere.
    mine.dig({4, Mine::FRONT});
    mine.door({4, Mine::FRONT}, {.key = Mine::Key::blue});
    enter(mine);
    test::robot_in(2).ctype.ai_info.behaviour = AIB_FLEE;
    for (const int segnum : {1, 2, 3, 4}) {
        collide_object_wall(test::robot_in(segnum), F1_0, segnum, Mine::FRONT, {});
        // Segment 1 holds an ordinary drone, 2 the fleeing drone, and 3 and 4 a brain each. The
        // brain in segment 4 still fails, because its door needs a key.
        EXPECT_EQ(wall_ahead(segnum).state == WALL_DOOR_OPENING, segnum == 2 || segnum == 3)
            << segnum;
    }
}

TEST_F(Fittings, ARobotsShotBreaksAMonitorUnlessItBounces) {
    Mine mine = corridor_with({sample::BOT_DRONE});
    mine.side({0, Mine::LEFT}).overlay = sample::TEX_MONITOR_RADAR;
    enter(mine);
    const vm_vector point = side_center(0, Mine::LEFT);
    object& shot = plain_shot(WEAPON_FLARE, {}, {-F1_0, 0, 0}, test::robot_in(1));
    // The bouncing hit must come first: it leaves the monitor and the shot whole, whereas the
    // other hit breaks the one and marks the other dead.
    for (const int flags : {PF_BOUNCE, 0}) {
        shot.mtype.phys_info.flags = static_cast<uint16_t>(flags);
        collide_object_wall(shot, F1_0, 0, Mine::LEFT, point);
        EXPECT_EQ(side_of(0, Mine::LEFT).tmap_num2,
                  flags ? sample::TEX_MONITOR_RADAR : sample::TEX_MONITOR_FAILING);
        EXPECT_EQ(shot.flags, flags ? 0 : OF_DEAD);
    }
}

TEST_F(Fittings, ABossTakesTheReactorsPlaceAndNoticesEveryShot) {
    Mine mine = corridor_with({sample::BOT_BOSS_WARDEN});
    mine.reactor(mine.dig({1, Mine::FRONT}, 1, 60));
    enter(mine);
    // With a boss in the mine the reactor's object stays in the list as a ghost, and the reactor
    // counts as absent.
    EXPECT_FALSE(Reactor_present);
    EXPECT_EQ(test::count_objects(OBJ_GHOST), 1);

    object& boss = test::robot_in(1);
    Robot_texture_cheat = true;
    // The number lies 3 past the end of the textures and has to wrap round, so the override
    // checked below is 3.
    Robot_texture_cheat_number = NumTextures + 3;
    collide_two_objects(plain_shot(WEAPON_LASER_1, boss.pos), boss, boss.pos);
    EXPECT_TRUE(Boss_hit_this_frame && Boss_been_hit);
    EXPECT_EQ(boss.rtype.pobj_info.tmap_override, 3);
}

TEST_F(Fittings, TheReactorsStationCountsDownByDifficulty) {
    Mine mine = sample::corridor(3, 40);
    mine.reactor(2);
    enter(mine);
    Frame_time_unclamped = 0.5_fix;
    for (const auto& [difficulty, seconds] : {std::pair{0, 50}, {4, 30}}) {
        Difficulty_level = difficulty;
        // The second pass reuses the same station, so its timer must be marked as unstarted or the
        // countdown would not begin afresh at the new difficulty.
        Stations[0].timer = STATION_TIMER_UNSTARTED;
        reactor_destroyed(nullptr);
        stations_frame_update();
        EXPECT_EQ(Reactor_seconds_left, seconds);
        // Frames last half a second, so 50 seconds take 100 of them; one more carries the timer
        // beyond zero.
        for (int frame = 0; frame < 2 * seconds + 1; frame++)
            stations_frame_update();
        EXPECT_EQ(Reactor_seconds_left, 0);
        EXPECT_EQ(Palette_flash.red, 15);
    }

    // Negative numbers are the secret levels. Initialising the reactor again for this one must
    // give it 400 shields.
    Current_level_num = -2;
    reactor_init_for_level();
    EXPECT_EQ(test::first_object(OBJ_CNTRLCEN).shields, 400.0_fix);
}

}  // namespace
