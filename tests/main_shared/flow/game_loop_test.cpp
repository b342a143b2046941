/*
 * Checks the frame clock and a few controls that depend on how long a key is held. The clock test
 * moves time by hand and needs no game; the others start a small level, press keys for a set time
 * and look at the game's state afterwards.
 */
#include "data/ids.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "weapons/selection.h"

namespace {

using GameLoop = GameTest;

TEST(FrameClock, MeasuresOnlyTheTimeThatTheGameRanAndBoundsIt) {
    test::set_clock_step_us(0);
    timer_start_clock();
    const auto frame_after = [](double seconds) {
        test::advance_clock(seconds);
        frame_time_measure();
        return FrameTime;
    };
    // Frame times are kept between 1/150 and 1/5 of a second: 65536 / 150 gives 436 and 65536 / 5
    // gives 13107.
    EXPECT_EQ(frame_after(0.001), 436);
    EXPECT_EQ(frame_after(5), 13107);

    test::advance_clock(0.05);
    {
        // The inner pause ends first and must not restart the clock. Only 0.05 seconds before and
        // 0.05 after count; the six between would push the result to the upper bound.
        const ClockPause outer;
        test::advance_clock(3);
        const ClockPause inner;
        test::advance_clock(3);
    }
    EXPECT_NEAR(frame_after(0.05), 0.1_fix, 2);
}

TEST_F(GameLoop, TheFusionCannonChargesWhileHeldAndHurtsWhenOvercharged) {
    play(sample::room(3, 3, 12, 40), [] {
        player& me = local_player();
        me.primaries_owned |= 1 << FUSION_INDEX;
        Primary_weapon = FUSION_INDEX;
        test::place_ship(13);
        test::press_key(KEY_LCTRL);
        test::wait_seconds(1.5);
        EXPECT_NEAR(me.energy, 96.5_fix, 0.1_fix);
        EXPECT_EQ(me.shields, 100.0_fix);
        test::wait_seconds(1.5);
        EXPECT_LT(me.shields, 100.0_fix);
        // Holding the key only charges; the shots leave when it is released, two at once.
        EXPECT_EQ(test::count_objects(OBJ_WEAPON), 0);

        test::release_key(KEY_LCTRL);
        test::wait_game_frames(3);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_FUSION), 2);
    });
}

TEST_F(GameLoop, EscapeAsksBeforeItLeavesTheGame) {
    play(sample::corridor(3), [] {
        const auto answer_with = [](std::initializer_list<int> keys) {
            test::hit_key(KEY_ESC);
            test::wait_seconds(1);
            for (const int key : keys)
                test::hit_key(key);
            test::wait_seconds(2);
            return Function_mode;
        };
        // The answers that stay in the game come first, since the last one ends it.
        EXPECT_EQ(answer_with({KEY_ESC}), FMODE_GAME);
        EXPECT_EQ(answer_with({KEY_DOWN, KEY_ENTER}), FMODE_GAME);
        EXPECT_EQ(answer_with({KEY_ENTER}), FMODE_MENU);
        EXPECT_EQ(Game_mode, GM_GAME_OVER);
    });
}

TEST_F(GameLoop, ATapSwitchesTheRearViewAndALongPressLendsIt) {
    play(sample::corridor(3), [] {
        test::hit_key(KEY_R);
        EXPECT_TRUE(Rear_view);
        EXPECT_EQ(Cockpit_mode, CM_REAR_VIEW);
        test::hit_key(KEY_R);
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);

        // Held for half a second, the key counts as a long press, and the view turns back once it
        // is released.
        test::hold_key(KEY_R, 0.5);
        EXPECT_TRUE(Rear_view);
        test::wait_game_frames(2);
        EXPECT_FALSE(Rear_view);
    });
}

}  // namespace
