/*
 * Calls the collision, damage, glass and death routines directly on small corridors and compares
 * shields, textures, flags and object counts before and after. Going straight to these routines
 * keeps flight and timing out of the results. Boss traits, the last level and the player's shields
 * are globals that a test changes before the call whose outcome depends on them.
 */
#include "world/collide.h"

#include "data/ids.h"
#include "game/world_test.h"
#include "robots/boss.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/glass.h"
#include "world/player_death.h"
#include "world/player_drops.h"
#include "world/wall_hits.h"

namespace {

using test::robot_in;
using CollideTest = WorldTest;

// The shields that the target loses.
fix hit_with(int weapon_type, object& target, const vm_vector& side = -test::AHEAD) {
    // The shot starts on the target's surface at the given side and flies inwards, so side picks
    // the face that is hit.
    const vm_vector point = vm_vec_scale_add(target.pos, side, target.size);
    object& shot = test::launch(weapon_type, point, -side);
    const fix before = target.shields;
    collide_two_objects(shot, target, point);
    return before - target.shields;
}

TEST_F(CollideTest, BossesShrugOffWhatTheirTraitsSay) {
    enter(corridor_with({sample::BOT_BOSS_FORGE}));
    object& boss = robot_in(1);
    // The boss faces against AHEAD, so hit_with's default side strikes its front and test::AHEAD
    // its back.
    boss.orient = vm_vector_to_matrix(-test::AHEAD);
    Weapon_info[WEAPON_VULCAN].matter = 1;
    const auto as_boss = [&](int flag) {
        Robot_info[boss.id].boss_flag = static_cast<uint8_t>(flag);
    };

    // With this flag the laser does nothing while vulcan, made a matter weapon above, still hurts;
    // with 200 the laser hurts too.
    as_boss(23);
    EXPECT_EQ(hit_with(WEAPON_LASER_1, boss), 0);
    EXPECT_GT(hit_with(WEAPON_VULCAN, boss), 0);
    as_boss(200);
    EXPECT_GT(hit_with(WEAPON_LASER_1, boss), 0);

    // Here the back is open to lasers but the front is not. The front gets a LASER_2, so that the
    // shot flying back can be told from the LASER_1 shots fired before.
    as_boss(26);
    EXPECT_GT(hit_with(WEAPON_LASER_1, boss, test::AHEAD), 0);
    EXPECT_EQ(hit_with(WEAPON_LASER_2, boss), 0);
    const auto flies_back = [](const object& obj) {
        return obj.type == OBJ_WEAPON && obj.id == WEAPON_LASER_2 && !(obj.flags & OF_DEAD) &&
               obj.mtype.phys_info.velocity.z < 0;
    };
    EXPECT_EQ(std::ranges::count_if(object_slots(), flies_back), 1);
}

TEST_F(CollideTest, TheFinalBossWaitsForALivingPlayer) {
    enter(corridor_with({sample::BOT_BOSS_WARDEN}));
    // Makes this level the last one, so that the boss counts as the final boss.
    Last_level = Current_level_num;
    object& boss = robot_in(1);
    local_player().shields = -1;
    // The damage exceeds the boss's shields, yet with the player below zero it is left with 1, the
    // smallest fixed-point step, and the call reports no death.
    EXPECT_FALSE(robot_take_damage(boss, boss.shields + F1_0, 0));
    EXPECT_EQ(boss.shields, 1);

    // Zero shields still count as alive, so the same boss now dies and the player becomes
    // invulnerable.
    local_player().shields = 0;
    EXPECT_TRUE(robot_take_damage(boss, F1_0, 0));
    EXPECT_TRUE(Final_boss_dead);
    EXPECT_TRUE(local_player().has(PLAYER_FLAGS_INVULNERABLE));
}

TEST_F(CollideTest, AMonitorBreaksWhereItIsHitAndABlastBreaksAllButSwitches) {
    Mine mine = sample::corridor(8);
    for (const int segment : {1, 2, 7})
        mine.side({segment, Mine::LEFT}).overlay = sample::TEX_MONITOR_RADAR;
    mine.side({1, Mine::TOP}).overlay = sample::TEX_LAMP_WHITE;
    mine.trigger({1, Mine::RIGHT}, Mine::Action::open_door);
    enter(mine);
    const auto overlay = [](int segnum, int sidenum) {
        return side_of(segnum, sidenum).overlay_texture();
    };
    const object& shot = test::launch(WEAPON_LASER_1, segment_center(1));
    const vm_vector middle = side_center(1, Mine::LEFT);
    // A side reaches 10 units from its middle, so 9.8 both ways is almost in the corner, off the
    // monitor; the middle is on it.
    EXPECT_FALSE(
        side_blow_up_monitor(1, Mine::LEFT, middle + vm_vector{0, 9.8_fix, 9.8_fix}, &shot, false));
    EXPECT_TRUE(side_blow_up_monitor(1, Mine::LEFT, middle, &shot, false));
    EXPECT_EQ(overlay(1, Mine::LEFT), sample::TEX_MONITOR_FAILING);

    explosion_break_glass(shot, 100.0_fix);
    EXPECT_EQ(overlay(1, Mine::TOP), sample::TEX_LAMP_BROKEN);
    EXPECT_EQ(overlay(2, Mine::LEFT), sample::TEX_MONITOR_BROKEN);  // the effect is busy
    // Segment 7 is six cubes of 20 units from the blast, beyond its reach, so its monitor stays
    // whole.
    EXPECT_EQ(overlay(7, Mine::LEFT), sample::TEX_MONITOR_RADAR);
    EXPECT_EQ(overlay(1, Mine::RIGHT), sample::TEX_SWITCH);
}

TEST_F(CollideTest, AWreckDropsWhatTheShipCarried) {
    enter(sample::corridor(2));
    player& me = local_player();
    me.laser_level = 5;
    me.flags |= PLAYER_FLAGS_HEADLIGHT | PLAYER_FLAGS_BLUE_KEY;
    me.primaries_owned |= 1 << VULCAN_INDEX | 1 << GAUSS_INDEX | 1 << HELIX_INDEX;
    me.primary_ammo[VULCAN_INDEX] = 300;
    me.secondaries_owned |= 1 << MEGA_INDEX | 1 << PROXIMITY_INDEX;
    // Of 13 concussions 10 drop, as two fours and two singles; 5 homing make a four and a single;
    // 9 proximity bombs make two packs and lose the odd one; of 5 megas 3 drop.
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
    // The sum shows that nothing else fell: neither the blue key nor the two rounds at index 3
    // leave a powerup.
    EXPECT_EQ(test::count_objects(OBJ_POWERUP), total);
    const auto gauss = std::ranges::find(object_slots(), POW_GAUSS, &object::id);
    // Vulcan and gauss share the 300 rounds, and the gauss takes half of them along.
    EXPECT_EQ(gauss->ctype.powerup_info.count, 150);
}

TEST_F(CollideTest, TheEndOfTheGameEndsADeathAndItsCamera) {
    enter(sample::corridor(1));
    player_death_start(*ConsoleObject);
    final_boss_killed();
    EXPECT_EQ(Viewer_object, ConsoleObject);
    // A second death must be able to start, which shows that the first was ended and not merely
    // given its camera back.
    player_death_start(*ConsoleObject);
    EXPECT_TRUE(Player_is_dead);
}

}  // namespace
