/*
 * The HUD's messages, added points, extra ships and homing warning are put to the test inside a
 * running game in a short corridor mine. The tests set the shared globals directly, then draw
 * frames or call the HUD code, and read the outcome back from those globals, the pixels, the
 * sounds played or the growth of a demo. Where a difference is measured, the order counts: the
 * reference is taken first and one thing is changed before the second reading.
 */
#include "hud/messages.h"

#include <string>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/menu_script.h"
#include "game/pictures.h"
#include "hud/gauges.h"
#include "hud/score.h"
#include "misc/scoped_value.h"
#include "platform/key.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "sound/digi.h"
#include "support/audio.h"
#include "world/hostage.h"

using namespace sample;
using namespace test;

namespace {

using Hud = GameTest;
using Texts = std::vector<std::string>;

// Copies the waiting messages, oldest first, so that one comparison checks their number, order and
// wording.
Texts messages() {
    Texts texts;
    for (int i = 0; i < Hud_messages.count; i++)
        texts.emplace_back(Hud_messages[i].view());
    return texts;
}

TEST_F(Hud, ThreeMessagesShowAndAgeInTurn) {
    play(corridor(3), [] {
        hud_reset_messages();
        for (const char* text : {"A", "B", "C", "D"})
            EXPECT_TRUE(hud_post_message("%s", text));
        // The fourth message pushes out the oldest, A.
        EXPECT_EQ(messages(), (Texts{"B", "C", "D"}));
        draw_for(2.0_fix);
        // A repeat of the newest message is turned down and adds no second D. B is gone by 4.875
        // seconds after the posting, C by 5.125 and D by 7.125.
        EXPECT_FALSE(hud_post_message("D"));
        draw_for(2.875_fix);
        EXPECT_EQ(messages(), (Texts{"C", "D"}));
        draw_for(0.25_fix);
        EXPECT_EQ(messages(), (Texts{"D"}));
        draw_for(2.0_fix);
        EXPECT_EQ(messages(), Texts{});

        // The text holds format specifiers, so it comes out unchanged only if it is posted as an
        // argument and not as the format itself.
        Game_text[TXT_HOSTAGE_RESCUED] = "100%s%n";
        rescue_hostage();
        EXPECT_EQ(messages(), (Texts{"100%s%n"}));
        EXPECT_EQ(local_player().hostages_on_board, 1);

        // Padding an empty string gives 149 characters, which with the terminator fill the limit
        // of 150 exactly.
        EXPECT_TRUE(hud_post_message("%149s", ""));
        EXPECT_NE(fatal_message([] { hud_post_message("%400s", ""); }).find("Limit is 150"),
                  std::string::npos);
    });
}

TEST_F(Hud, AMessageOnTheBorderComesBackWhenTheBorderIsTiledAgain) {
    play(corridor(3), [] {
        use_cockpit(CM_STATUS_BAR);
        for (int i = 0; i < 6; i++)
            reduce_game_window();
        hud_post_message("On the border");
        const Pixels with_message = draw_still_frame();
        // Without a border above the window the comparison below would prove nothing.
        ASSERT_GT(Game_window_y, 0);

        // As after the pause screen or the automap.
        Cockpit_last_drawn_mode = CM_NONE;
        EXPECT_EQ(count_differences(draw_still_frame(), with_message), 0);
    });
}

TEST_F(Hud, LongMessagesHideThePointsAddedAndHoldTheirTime) {
    play(corridor(3), [] {
        for (const cockpit_mode mode : {CM_FULL_SCREEN, CM_FULL_COCKPIT}) {
            SCOPED_TRACE(mode);
            use_cockpit(mode);
            hud_reset_messages();
            // Three lines of 46 letters are wide enough to reach the corner where the points are
            // shown.
            for (const char line : {'a', 'b', 'c'})
                hud_post_message("%s", std::string(46, line).c_str());
            const Pixels quiet = draw_still_frame();
            Score_added = 750;
            Score_added_time = 2.0_fix;
            EXPECT_EQ(count_differences(draw_still_frame(), quiet), 0);
            draw_for(0.5_fix);
            EXPECT_EQ(Score_added_time, 2.0_fix);

            // Once the corners are free, they show for the time they had left.
            hud_reset_messages();
            // This reference frame has the points in it; setting them to zero must then change the
            // picture, which proves they were showing.
            const Pixels clear = draw_still_frame();
            Score_added = 0;
            EXPECT_GT(count_differences(draw_still_frame(), clear), 0);
        }
    });
}

TEST_F(Hud, PointsEarnShipsOnlyInHonestSinglePlay) {
    play(corridor(3), [] {
        player& pilot = local_player();
        pilot.score = 49990;
        pilot.lives = 1;
        // 49990 and 20 make 50010, past the first multiple of 50000. The bonus then leads to
        // 150010, past two more, and so earns two ships at once.
        add_score_points(20);
        EXPECT_EQ(pilot.lives, 2);
        EXPECT_EQ(Hud_messages.newest(), game_text(TXT_EXTRA_LIFE));
        add_bonus_score(100000);
        EXPECT_EQ(pilot.lives, 4);

        {
            // The block's end puts the game mode back, so that the additions after it are refused
            // because of the cheats alone.
            const ScopedValue anarchy(Game_mode, GM_NETWORK);
            add_score_points(50000);
        }
        Cheats_used = true;
        add_score_points(50000);
        add_bonus_score(50000);
        EXPECT_EQ(pilot.score, 150010);
        // Only the 20 and the 100000 were counted; the three refused additions leave no trace here
        // either.
        EXPECT_EQ(Score_added, 100020);
        EXPECT_EQ(Score_added_time, 4.0_fix);
    });
}

TEST_F(Hud, TheHomingWarningQuickensAsTheMissileNears) {
    play(corridor(3), [] {
        const auto beeps_in_a_second = [](fix distance) {
            local_player().homing_distance = distance;
            const size_t before = sounds_played().size();
            // The clock is moved by hand in 64 equal steps that make one second, so the number of
            // beeps does not hang on the speed of the machine.
            for (int i = 0; i < 64; i++) {
                Game_clock += F1_0 / 64;
                digi_level_reset();
                gauges_homing_warning();
            }
            return sounds_played().size() - before;
        };
        Game_clock = 10.0_fix;
        // A negative distance means that no missile is homing in, and is silent.
        EXPECT_EQ(beeps_in_a_second(-1), 0u);
        EXPECT_EQ(beeps_in_a_second(500.0_fix), 2u);
        EXPECT_EQ(beeps_in_a_second(F1_0), 13u);
    });
}

TEST_F(Hud, ADemoRecordsTheLockWarningInEveryModeWithReadings) {
    play(corridor(3), [] {
        hit_key(KEY_F5);
        wait_seconds(0.5);
        ASSERT_TRUE(demo_is_recording());
        const auto recorded_by_a_frame = [](fix distance) {
            local_player().homing_distance = distance;
            const int before = newdemo_progress();
            draw_game_frame();
            return newdemo_progress() - before;
        };
        for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
            SCOPED_TRACE(mode);
            use_cockpit(mode);
            // This first frame takes up the beep, which would otherwise be counted among the bytes
            // of the lock event.
            recorded_by_a_frame(50.0_fix);  // and the warning's beep
            const int locked = recorded_by_a_frame(50.0_fix);
            EXPECT_EQ(locked - recorded_by_a_frame(-F1_0), 3);  // the event and a short
        }
        hit_key(KEY_F5);
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        hit_key(KEY_ESC);
    });
}

}  // namespace
