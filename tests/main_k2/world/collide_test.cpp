#include "world/collide.h"

#include "data/game_text.h"
#include "data/ids.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/simulation.h"
#include "multi/netgame.h"
#include "robots/boss.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/glass.h"
#include "world/player_death.h"
#include "world/player_drops.h"
#include "world/reactor.h"
#include "world/wall_hits.h"

namespace {

using sample::Mine;
using CollideTest = GameTest;

object& robot_in(int segnum) {
    return *std::ranges::find_if(object_slots(), [=](const object& obj) {
        return obj.type == OBJ_ROBOT && obj.segnum == segnum;
    });
}

Mine corridor_with(std::initializer_list<int> robots) {
    Mine mine = sample::corridor(static_cast<int>(robots.size()) + 1, 60);
    int segment = 1;
    for (const int type : robots)
        mine.robot(type, segment++, Mine::HOLD);
    return mine;
}

// The shields that the target loses.
fix hit_with(int weapon_type, object& target, const vm_vector& side = -test::AHEAD) {
    const vm_vector point = vm_vec_scale_add(target.pos, side, target.size);
    object& shot = test::launch(weapon_type, point, -side);
    const fix before = target.shields;
    collide_two_objects(shot, target, point);
    return before - target.shields;
}

TEST_F(CollideTest, ABumpExchangesMomentumAndHurtsAllButBosses) {
    play(corridor_with({sample::BOT_DRONE, sample::BOT_CLAW, sample::BOT_BOSS_WARDEN}), [] {
        object &drone = robot_in(1), &claw = robot_in(2), &boss = robot_in(3);
        for (object* robot : {&drone, &claw, &boss}) {
            robot->mtype.phys_info.mass = 4.0_fix;
            robot->mtype.phys_info.velocity = {};
            robot->shields = 50.0_fix;
        }
        drone.mtype.phys_info.velocity.z = 32.0_fix;
        collide_two_objects(drone, claw, drone.pos);
        EXPECT_EQ(drone.mtype.phys_info.velocity.z, 0);
        EXPECT_EQ(claw.mtype.phys_info.velocity.z, 32.0_fix);
        EXPECT_EQ(drone.shields, 48.0_fix);
        EXPECT_EQ(claw.shields, 49.0_fix);

        collide_two_objects(claw, boss, claw.pos);
        EXPECT_EQ(boss.mtype.phys_info.velocity, vm_vector{});
        EXPECT_EQ(boss.shields, 50.0_fix);

        drone.mtype.phys_info.mass = claw.mtype.phys_info.mass = 0;
        drone.mtype.phys_info.velocity.z = 32.0_fix;
        collide_two_objects(drone, claw, drone.pos);
        EXPECT_EQ(drone.shields, 48.0_fix);
    });
}

TEST_F(CollideTest, ShotsHurtARobotOnceEachAndTheKillScores) {
    play(corridor_with({sample::BOT_DRONE}), [] {
        object& drone = robot_in(1);
        drone.shields = 1000.0_fix;
        object& shot = test::launch(WEAPON_LASER_1, drone.pos);
        shot.mtype.phys_info.flags |= PF_PERSISTENT;
        collide_two_objects(shot, drone, drone.pos);
        collide_two_objects(drone, shot, drone.pos);
        EXPECT_EQ(drone.shields, 1000.0_fix - shot.shields);
        EXPECT_FALSE(shot.flags & OF_DEAD);

        drone.shields = 1;
        hit_with(WEAPON_LASER_1, drone);
        hit_with(WEAPON_LASER_1, drone);
        EXPECT_EQ(local_player().score, Robot_info[drone.id].score_value);
        EXPECT_EQ(local_player().kills_level, 1);
    });
}

TEST_F(CollideTest, BossesShrugOffWhatTheirTraitsSay) {
    play(corridor_with({sample::BOT_BOSS_FORGE}), [] {
        object& boss = robot_in(1);
        boss.orient = vm_vector_to_matrix(-test::AHEAD);
        Weapon_info[WEAPON_VULCAN].matter = 1;
        const auto as_boss = [&](int flag) {
            Robot_info[boss.id].boss_flag = static_cast<uint8_t>(flag);
        };

        as_boss(23);
        EXPECT_EQ(hit_with(WEAPON_LASER_1, boss), 0);
        EXPECT_GT(hit_with(WEAPON_VULCAN, boss), 0);
        as_boss(200);
        EXPECT_GT(hit_with(WEAPON_LASER_1, boss), 0);

        as_boss(26);
        EXPECT_GT(hit_with(WEAPON_LASER_1, boss, test::AHEAD), 0);
        EXPECT_EQ(hit_with(WEAPON_LASER_2, boss), 0);
        const auto flies_back = [](const object& obj) {
            return obj.type == OBJ_WEAPON && obj.id == WEAPON_LASER_2 && !(obj.flags & OF_DEAD) &&
                   obj.mtype.phys_info.velocity.z < 0;
        };
        EXPECT_EQ(std::ranges::count_if(object_slots(), flies_back), 1);
    });
}

TEST_F(CollideTest, TheFinalBossWaitsForALivingPlayer) {
    play(corridor_with({sample::BOT_BOSS_WARDEN}), [] {
        Last_level = Current_level_num;
        object& boss = robot_in(1);
        local_player().shields = -1;
        EXPECT_FALSE(robot_take_damage(boss, boss.shields + F1_0, 0));
        EXPECT_EQ(boss.shields, 1);

        local_player().shields = 0;
        EXPECT_TRUE(robot_take_damage(boss, F1_0, 0));
        EXPECT_TRUE(Final_boss_dead);
        EXPECT_TRUE(local_player().has(PLAYER_FLAGS_INVULNERABLE));
    });
}

TEST_F(CollideTest, OnlyPlayersHurtTheReactorAndNotBeforeItsSafeTimeIsUp) {
    Mine mine = corridor_with({sample::BOT_DRONE, sample::BOT_DRONE});
    mine.reactor(mine.dig({2, Mine::FRONT}, 1, 60));
    play(mine, [] {
        object& core = test::first_object(OBJ_CNTRLCEN);
        reactor_take_damage(core, 10.0_fix, object_number(robot_in(1)));
        reactor_take_damage(core, 10.0_fix, -1);

        const int mode = std::exchange(Game_mode, GM_MULTI);
        Netgame.reactor_safe_time = local_player().level_time + 65.0_fix;
        reactor_take_damage(core, 10.0_fix, local_player().objnum);
        Game_mode = mode;
        EXPECT_EQ(test::take_hud_line(),
                  std::string(game_text(TXT_REACTOR_INVULNERABLE)) + " 1:05.");
        EXPECT_EQ(core.shields, 250.0_fix);
    });
}

TEST_F(CollideTest, AMonitorBreaksWhereItIsHitAndABlastBreaksAllButSwitches) {
    Mine mine = sample::corridor(8);
    for (const int segment : {1, 2, 7})
        mine.side({segment, Mine::LEFT}).overlay = sample::TEX_MONITOR_RADAR;
    mine.side({1, Mine::TOP}).overlay = sample::TEX_LAMP_WHITE;
    mine.trigger({1, Mine::RIGHT}, Mine::Action::open_door);
    play(mine, [] {
        const auto overlay = [](int segnum, int sidenum) {
            return side_of(segnum, sidenum).overlay_texture();
        };
        const object& shot = test::launch(WEAPON_LASER_1, segment_center(1));
        const vm_vector middle = side_center(1, Mine::LEFT);
        EXPECT_FALSE(side_blow_up_monitor(1, Mine::LEFT, middle + vm_vector{0, 9.8_fix, 9.8_fix},
                                          &shot, false));
        EXPECT_TRUE(side_blow_up_monitor(1, Mine::LEFT, middle, &shot, false));
        EXPECT_EQ(overlay(1, Mine::LEFT), sample::TEX_MONITOR_FAILING);

        explosion_break_glass(shot, 100.0_fix);
        EXPECT_EQ(overlay(1, Mine::TOP), sample::TEX_LAMP_BROKEN);
        EXPECT_EQ(overlay(2, Mine::LEFT), sample::TEX_MONITOR_BROKEN);  // the effect is busy
        EXPECT_EQ(overlay(7, Mine::LEFT), sample::TEX_MONITOR_RADAR);
        EXPECT_EQ(overlay(1, Mine::RIGHT), sample::TEX_SWITCH);
    });
}

TEST_F(CollideTest, AWreckDropsWhatTheShipCarried) {
    play(sample::corridor(2), [] {
        player& me = local_player();
        me.laser_level = 5;
        me.flags |= PLAYER_FLAGS_HEADLIGHT | PLAYER_FLAGS_BLUE_KEY;
        me.primaries_owned |= 1 << VULCAN_INDEX | 1 << GAUSS_INDEX | 1 << HELIX_INDEX;
        me.primary_ammo[VULCAN_INDEX] = 300;
        me.secondaries_owned |= 1 << MEGA_INDEX | 1 << PROXIMITY_INDEX;
        me.secondary_ammo = {13, 5, 9, 2, 5};
        player_drop_inventory(*ConsoleObject);

        int total = 0;
        for (const auto& [id, count] : {std::pair{POW_SUPER_LASER, 2},
                                        {POW_HEADLIGHT, 1},
                                        {POW_VULCAN, 1},
                                        {POW_GAUSS, 1},
                                        {POW_HELIX, 1},
                                        {POW_CONCUSSION_4, 2},
                                        {POW_CONCUSSION_1, 2},
                                        {POW_HOMING_4, 1},
                                        {POW_HOMING_1, 1},
                                        {POW_PROXIMITY, 2},
                                        {POW_MEGA, 3}}) {
            EXPECT_EQ(test::count_objects(OBJ_POWERUP, id), count) << "powerup " << id;
            total += count;
        }
        EXPECT_EQ(test::count_objects(OBJ_POWERUP), total);
        const auto gauss = std::ranges::find(object_slots(), POW_GAUSS, &object::id);
        EXPECT_EQ(gauss->ctype.powerup_info.count, 150);
    });
}

TEST_F(CollideTest, ADeathWithoutRoomForACameraKeepsTheShip) {
    play(sample::corridor(2), [] {
        while (object_create(OBJ_CLUTTER, 0, 1, segment_center(1), nullptr, 0, CT_NONE, MT_NONE,
                             RT_NONE) != -1) {
        }
        player_death_start(*ConsoleObject);
        EXPECT_EQ(Viewer_object, ConsoleObject);
        const vm_vector pos = ConsoleObject->pos;
        player_death_frame();
        EXPECT_EQ(ConsoleObject->pos, pos);
        player_death_stop();
        EXPECT_EQ(num_objects, MAX_OBJECTS);
        EXPECT_EQ(ConsoleObject->control_type, CT_FLYING);
    });
}

}  // namespace
