// The first game's secret exit and wrecks, in the running program.
#include "data/ids.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "game/simulation.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"

namespace {

using sample::Mine;
using FirstMinePlay = GameTest;

TEST_F(FirstMinePlay, TriggersOpenALockedDoorAndTheSecretExitLeadsToASecretLevel) {
    Mine mine = sample::corridor(5);
    mine.door({2, Mine::FRONT}, {.locked = true});
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, {{2, Mine::FRONT}});
    mine.trigger({3, Mine::FRONT}, Mine::Action::secret_exit);
    play(mine, [] {
        Secret_level_table[0] = 1;
        test::fly_through(0, Mine::FRONT, [] { return ConsoleObject->segnum == 3; });
        test::press_key(KEY_A);
        test::answer_until(KEY_ENTER, [] { return Current_level_num == -1; });
    });
}

TEST_F(FirstMinePlay, AWreckDropsWhatTheShipCarried) {
    play(sample::corridor(2, 60), [] {
        player& me = local_player();
        me.laser_level = 2;
        me.flags |= PLAYER_FLAGS_QUAD_LASERS | PLAYER_FLAGS_BLUE_KEY;
        me.primaries_owned |= 1 << FUSION_INDEX;
        me.primary_ammo[VULCAN_INDEX] = 1000;
        me.secondaries_owned |= 1 << MEGA_INDEX | 1 << PROXIMITY_INDEX;
        me.secondary_ammo = {13, 9, 6, 2, 5};
        player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
        test::wait_until([] { return Player_exploded; }, 3);

        int total = 0;
        for (const auto& [id, count] : {std::pair{POW_LASER, 2},
                                        {POW_QUAD_LASERS, 1},
                                        {POW_FUSION, 1},
                                        {POW_VULCAN_AMMO, 3},
                                        {POW_CONCUSSION_4, 1},
                                        {POW_HOMING_4, 1},
                                        {POW_HOMING_1, 2},
                                        {POW_PROXIMITY, 2},
                                        {POW_MEGA, 3}}) {
            EXPECT_EQ(test::count_objects(OBJ_POWERUP, id), count) << "powerup " << id;
            total += count;
        }
        EXPECT_EQ(test::count_objects(OBJ_POWERUP), total);
    });
}

}  // namespace
