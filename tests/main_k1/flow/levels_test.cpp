/*
 * Plays small mines to check how a level ends and what the ship carries on: bonuses, refit, death
 * after the reactor is gone, the last ship, timed powers and a level file cut short. Each test
 * hands a script to `play` or `in_main_menu`. Calls that open menus go through `start_in_program`,
 * which leaves the script free to wait for the menu and answer it.
 */
#include "flow/levels.h"

#include <gmock/gmock.h>

#include "data/game_text.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "world/reactor.h"

namespace {

using testing::HasSubstr;
using Levels = GameTest;

std::string line(int text, int points) {
    return game_text(text) + std::to_string(points);
}

// Two hostages in all, so a ship with 2 on board has earned the full rescue bonus.
sample::Mine mine_with_hostages() {
    sample::Mine mine = sample::corridor(5);
    mine.hostage(3);
    mine.hostage(4);
    return mine;
}

TEST_F(Levels, TheBonusesDependOnTheDifficultyAndTheNextLevelRefitsTheShip) {
    play(mine_with_hostages(), [] {
        player& me = local_player();
        Difficulty_level = 4;
        me.score = 12345;
        me.shields = 40.5_fix;
        me.energy = 150.0_fix;
        me.hostages_on_board = 2;
        me.secondary_ammo[0] = 1;
        me.flags = PLAYER_FLAGS_BLUE_KEY | PLAYER_FLAGS_QUAD_LASERS;
        test::start_in_program([] { level_finished(false); });
        test::wait_for_menu(game_text(TXT_TOTAL_SCORE));
        // The total includes the score from before: 12345 + 2000 + 3750 + 5000 + 18500 + 10000 =
        // 51595.
        for (const std::string& expected :
             {line(TXT_SHIELD_BONUS, 2000), line(TXT_ENERGY_BONUS, 3750),
              line(TXT_HOSTAGE_BONUS, 5000), line(TXT_SKILL_BONUS, 18500),
              line(TXT_FULL_RESCUE_BONUS, 10000), line(TXT_TOTAL_SCORE, 51595)})
            EXPECT_THAT(test::menu_text(), HasSubstr(expected));

        // No key is pressed, so the bonus menu has to close by itself, about 300 seconds after it
        // opened.
        test::wait_seconds(299);
        EXPECT_EQ(Current_level_num, 1);
        test::wait_until([] { return Current_level_num == 2; }, 5);
        test::wait_game_frames(1);
        EXPECT_EQ(me.lives, 4);
        EXPECT_EQ(me.hostages_rescued, 2);
        // The refit only fills up what is low: shields rise from 40.5 to 100 and missiles from 1
        // to 3, but energy stays at 150. Keys are lost, quad lasers are kept.
        EXPECT_EQ(me.shields, 100.0_fix);
        EXPECT_EQ(me.energy, 150.0_fix);
        EXPECT_EQ(me.secondary_ammo[0], 3);
        EXPECT_EQ(me.flags, PLAYER_FLAGS_QUAD_LASERS);
    });
}

TEST_F(Levels, DyingWithTheMineCostsTheBonusesAndTheLastShipEndsTheGame) {
    play(mine_with_hostages(), [] {
        local_player().hostages_on_board = 2;
        local_player().laser_level = 2;
        Control_center_destroyed = true;
        test::start_in_program(player_died);
        test::dismiss_box(game_text(TXT_DIED_IN_MINE));
        test::wait_for_menu(line(TXT_TOTAL_BONUS, 0));
        test::answer_until_flying();
        EXPECT_EQ(Current_level_num, 2);
        EXPECT_EQ(local_player().lives, 2);
        EXPECT_EQ(local_player().laser_level, 0);
        EXPECT_EQ(local_player().hostages_rescued, 0);

        local_player().lives = 1;
        test::start_in_program(player_died);
        test::wait_for_menu(game_text(TXT_GAME_OVER));
        // Nothing answers the game over menu either; it must give way within the limit.
        test::wait_until([] { return Game_mode == GM_GAME_OVER; }, 700);
        test::wait_for_menu(game_text(TXT_NEW_GAME));
    });
}

TEST_F(Levels, CloakAndInvulnerabilityLastThirtySeconds) {
    play(sample::corridor(3), [] {
        player& me = local_player();
        me.flags = PLAYER_FLAGS_CLOAKED | PLAYER_FLAGS_INVULNERABLE;
        me.cloak_start = Game_clock - 29.0_fix;
        me.invulnerability_start = Game_clock - 28.0_fix;
        // After 0.8 s the cloak is 29.8 s old and the invulnerability 28.8 s, so both flags stand.
        // After 1.6 s the cloak is past 30 and 0x001 is left; after 2.4 s both are over.
        for (const int flags : {0x801, 0x001, 0x000}) {
            test::wait_seconds(0.8);
            EXPECT_EQ(me.flags, flags);
        }
    });
}

TEST_F(Levels, OneThatIsDamagedEndsTheGameWithItsName) {
    in_main_menu([] {
        std::vector<uint8_t> file = test::level_file(sample::corridor(3));
        file.resize(60);
        test::replace_file("LEVEL01.RDL", file);
        EXPECT_THAT(test::answer_until_level_refused(),
                    HasSubstr("Couldn't load level file <LEVEL01.RDL>, error = 1"));
        EXPECT_EQ(Function_mode, FMODE_MENU);
    });
}

}  // namespace
