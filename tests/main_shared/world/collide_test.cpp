/*
 * Brings objects together by calling the collision functions directly, without flying them there,
 * and checks shields, speeds, scores and flags afterwards. Both objects and the point of contact
 * are passed in, so distance plays no part unless a function looks at it. Where the two games
 * differ, by_game() gives the first game's value and then the second's.
 */
#include "world/collide.h"

#include "data/game_text.h"
#include "data/ids.h"
#include "game/world_test.h"
#include "multi/netgame.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/wall_hits.h"

namespace {

using test::robot_in;
using CollideTest = WorldTest;

TEST_F(CollideTest, ABumpExchangesMomentumAndHurtsAllButBosses) {
    enter(corridor_with({sample::BOT_DRONE, sample::BOT_CLAW, sample::BOT_BOSS_WARDEN}));
    object &drone = robot_in(1), &claw = robot_in(2), &boss = robot_in(3);
    for (object* robot : {&drone, &claw, &boss}) {
        robot->mtype.phys_info.mass = 4.0_fix;
        robot->mtype.phys_info.velocity = {};
        robot->shields = 50.0_fix;
    }
    drone.mtype.phys_info.velocity.z = 32.0_fix;
    collide_two_objects(drone, claw, drone.pos);
    // With equal masses the whole speed of 32 passes from one robot to the other.
    EXPECT_EQ(drone.mtype.phys_info.velocity.z, 0);
    EXPECT_EQ(claw.mtype.phys_info.velocity.z, 32.0_fix);
    EXPECT_EQ(drone.shields, 48.0_fix);
    EXPECT_EQ(claw.shields, 49.0_fix);

    collide_two_objects(claw, boss, claw.pos);
    // The boss is neither pushed nor hurt, although the claw arrives with that same speed.
    EXPECT_EQ(boss.mtype.phys_info.velocity, vm_vector{});
    EXPECT_EQ(boss.shields, 50.0_fix);

    // With no mass on either side there is no momentum to share out, and the bump must cost
    // nothing rather than divide by zero.
    drone.mtype.phys_info.mass = claw.mtype.phys_info.mass = 0;
    drone.mtype.phys_info.velocity.z = 32.0_fix;
    collide_two_objects(drone, claw, drone.pos);
    EXPECT_EQ(drone.shields, 48.0_fix);
}

TEST_F(CollideTest, ShotsHurtARobotOnceEachAndTheKillScores) {
    enter(corridor_with({sample::BOT_DRONE}));
    object& drone = robot_in(1);
    drone.shields = 1000.0_fix;
    object& shot = plain_shot(WEAPON_LASER_1, drone.pos);
    // A persistent shot flies on through its target and so meets it again. The second call, with
    // the arguments swapped, must not hurt the drone again.
    shot.mtype.phys_info.flags |= PF_PERSISTENT;
    collide_two_objects(shot, drone, drone.pos);
    collide_two_objects(drone, shot, drone.pos);
    EXPECT_EQ(drone.shields, 1000.0_fix - shot.shields);
    EXPECT_FALSE(shot.flags & OF_DEAD);

    // The first shot kills; the second hits a robot that is already dying and must not score
    // again.
    drone.shields = 1;
    collide_two_objects(plain_shot(WEAPON_LASER_1, drone.pos), drone, drone.pos);
    collide_two_objects(plain_shot(WEAPON_LASER_1, drone.pos), drone, drone.pos);
    EXPECT_EQ(local_player().score, Robot_info[drone.id].score_value);
    EXPECT_EQ(local_player().kills_level, 1);
}

TEST_F(CollideTest, OnlyPlayersHurtTheReactorAndNotBeforeItsSafeTimeIsUp) {
    Mine mine = corridor_with({sample::BOT_DRONE, sample::BOT_DRONE});
    mine.reactor(mine.dig({2, Mine::FRONT}, 1, 60));
    enter(mine);
    object& core = test::first_object(OBJ_CNTRLCEN);
    // Neither a robot nor an unknown source, -1, may hurt the reactor, even outside a multiplayer
    // game.
    reactor_take_damage(core, 10.0_fix, object_number(robot_in(1)));
    reactor_take_damage(core, 10.0_fix, -1);

    const int mode = std::exchange(Game_mode, GM_MULTI);
    // The safe time ends 65 seconds from now, which the message shows as 1:05.
    Netgame.reactor_safe_time = local_player().level_time + 65.0_fix;
    reactor_take_damage(core, 10.0_fix, local_player().objnum);
    Game_mode = mode;
    EXPECT_EQ(test::take_hud_line(), std::string(game_text(TXT_REACTOR_INVULNERABLE)) + " 1:05.");
    EXPECT_EQ(core.shields, 250.0_fix);
}

TEST_F(CollideTest, TheSecondGameHalvesABumpOnTheEasiestLevel) {
    enter(corridor_with({sample::BOT_DRONE}));
    Difficulty_level = 0;
    object_collision_damage(*ConsoleObject, 32 * ship_physics().mass, robot_in(1));
    // The bump costs 4 shields in the first game and 2 in the second, from a start of 100.
    EXPECT_EQ(local_player().shields, test::by_game(96.0_fix, 98.0_fix));
}

TEST_F(CollideTest, AShotThatSetsOffABombIsWornDownOnlyInTheFirstGame) {
    enter(sample::corridor(2));
    object& bomb = plain_shot(WEAPON_PROXIMITY, segment_center(1));
    object& shot = plain_shot(WEAPON_LASER_1, segment_center(1) - vm_vector{0, 0, 8.0_fix});
    collide_two_objects(shot, bomb, bomb.pos);
    // The bomb does not go off at once but is left an eighth of a second to live.
    EXPECT_EQ(bomb.lifeleft, 0.125_fix);
    EXPECT_EQ(shot.shields, test::by_game(5.0_fix, 10.0_fix));
    collide_two_objects(bomb, shot, bomb.pos);
    EXPECT_EQ(shot.flags, test::by_game(OF_DEAD, 0));
}

TEST_F(CollideTest, AHardKnockCostsShieldsButNeverTheLastTen) {
    enter(sample::corridor(1));
    struct knock {
        fix shields, speed, cost;
    };
    // The cost is the speed divided by 128, and less than a third of a shield is free: 2796160 /
    // 128 is 21845, while one unit less falls just below. The last knock would cost over 1.5 but
    // finds only ten shields.
    for (const knock& k : {knock{50.0_fix, 2796159, 0}, knock{50.0_fix, 2796160, 21845},
                           knock{10.0_fix, 200.0_fix, 0}}) {
        local_player().shields = k.shields;
        collide_object_wall(*ConsoleObject, k.speed, 0, Mine::FRONT, side_center(0, Mine::FRONT));
        EXPECT_EQ(k.shields - local_player().shields, k.cost) << k.speed;
    }
}

TEST_F(CollideTest, ADeathWithoutRoomForACameraKeepsTheShip) {
    enter(sample::corridor(2));
    // Clutter is created until no object slot is left, so the death sequence can't create its
    // camera.
    while (object_create(OBJ_CLUTTER, 0, 1, segment_center(1), nullptr, 0, CT_NONE, MT_NONE,
                         RT_NONE) != -1) {
    }
    player_death_start(*ConsoleObject);
    EXPECT_EQ(Viewer_object, ConsoleObject);
    // The viewer is still the ship, so a frame that moved the viewer as a camera would drag the
    // ship along.
    const vm_vector pos = ConsoleObject->pos;
    player_death_frame();
    EXPECT_EQ(ConsoleObject->pos, pos);
    player_death_stop();
    // Ending the sequence must not delete the viewer as if it were a camera; every slot is still
    // taken.
    EXPECT_EQ(num_objects, MAX_OBJECTS);
    EXPECT_EQ(ConsoleObject->control_type, CT_FLYING);
}

}  // namespace
