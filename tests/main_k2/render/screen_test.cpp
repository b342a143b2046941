/*
 * Checks the screen around and behind the game view: resolutions, cockpit modes, window sizes, the
 * small cockpit windows, notes and screenshots. The tests set a screen mode, change some global
 * state such as the missile being watched, and let frames pass, because the windows and the
 * cockpit react only when a frame is run. Results are read from the mode variables or by counting
 * pixels that differ between two pictures. Several tests depend on the saved cockpit mode, which
 * has to survive while a missile, the rear view or a death holds the screen.
 */
#include "2d/screen.h"

#include <algorithm>

#include "2d/draw.h"
#include "2d/palette.h"
#include "2d/pcx.h"
#include "data/ids.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "game/hud_checks.h"
#include "game/k2/pictures.h"
#include "hud/boxed_note.h"
#include "hud/cockpit_windows.h"
#include "hud/fonts.h"
#include "hud/messages.h"
#include "render/game_view.h"
#include "render/render.h"
#include "render/screenshot.h"
#include "weapons/laser.h"
#include "weapons/selection.h"
#include "world/geometry.h"
#include "world/player_death.h"

using namespace sample;
using namespace test;

namespace {

using GameScreen = GameTest;

// The missile has no control, movement or drawing of its own, so it stays in the middle of segment
// 1 until a test deletes it.
object& launch_missile(int weapon) {
    return Objects.at(object_create(OBJ_WEAPON, weapon, 1, segment_center(1), nullptr, F1_0,
                                    CT_NONE, MT_NONE, RT_NONE));
}

TEST_F(GameScreen, EveryScreenModeFillsItsScreenAndOnlyTwoHaveCockpits) {
    // The option has to be in place before play starts the game.
    options = {"-superhires"};
    play(corridor(3), [] {
        // Indexed by the screen row, so the order must follow the rows from LOW_RES to RES_1280.
        const plat_size sizes[] = {{320, 200}, {640, 480},  {320, 400},  {640, 400},
                                   {800, 600}, {1024, 768}, {1280, 1024}};
        for (int row = LOW_RES; row <= RES_1280; row++) {
            SCOPED_TRACE(row);
            const auto [w, h] = sizes[row];
            use_screen(row, CM_FULL_COCKPIT);
            // Rows above HIGH_RES have no cockpit picture, and asking for one gives the full
            // screen instead.
            EXPECT_EQ(Cockpit_mode, row <= HIGH_RES ? CM_FULL_COCKPIT : CM_FULL_SCREEN);
            EXPECT_EQ(Fonts_hires, w > 320);
            EXPECT_EQ(Game_view_canvas.width(), w);
            use_screen(row, CM_FULL_SCREEN);
            EXPECT_EQ(last_frame().size, sizes[row]);
            EXPECT_EQ(view_rect(), (plat_rect{0, 0, w, h}));
            use_screen(row, CM_LETTERBOX);
            EXPECT_EQ(view_rect(), (plat_rect{0, (h - h * 7 / 10) / 2, w, h * 7 / 10}));
        }
        EXPECT_NE(
            fatal_message([] { screen_mode_select(SCREEN_NONE); }).find("Invalid screen mode -1"),
            std::string::npos);
    });
}

TEST_F(GameScreen, AMenuOverTheGameShowsAtOnceAndADarkOneFadesIn) {
    play(corridor(3), [] {
        use_screen(TALL_LOW_RES, CM_FULL_SCREEN);
        ASSERT_FALSE(gr_palette_is_faded_out());
        screen_mode_select(SCREEN_MENU);
        EXPECT_NE(gr_current_screen.mode, Game_screen_mode);
        EXPECT_FALSE(gr_palette_is_faded_out());

        screen_mode_select(SCREEN_GAME);
        // Darkening the palette first is the only difference from the switch above. The menu then
        // leaves it dark, ready to be faded in.
        gr_palette_clear();
        screen_mode_select(SCREEN_MENU);
        EXPECT_TRUE(gr_palette_is_faded_out());
    });
}

TEST_F(GameScreen, TheWindowKeysWalkFromTheSmallestViewToTheFullScreen) {
    play(corridor(3), [] {
        use_screen(LOW_RES, CM_FULL_COCKPIT);
        // The first step down only trades the cockpit for the status bar; the view is then as
        // large as that mode allows.
        reduce_game_window();
        EXPECT_EQ(Cockpit_mode, CM_STATUS_BAR);
        EXPECT_EQ(Hud_messages.newest(), "Press F3 to return to Cockpit mode");
        const int full_height = Game_window_max_h;
        EXPECT_EQ(view_rect(), (plat_rect{0, 0, 320, full_height}));

        // Twelve steps are more than the range holds, so this also checks that the window stops at
        // its smallest width, 320 * 10 / 22 = 145.
        for (int i = 0; i < 12; i++) {
            draw_still_frame();
            reduce_game_window();
        }
        EXPECT_EQ(Game_window_w, 320 * 10 / 22);
        EXPECT_LE(Game_window_h, full_height * 6 / 10);

        // The message stands on the border, and leaves no trace there.
        const Pixels quiet = draw_still_frame();
        hud_post_message("On the border");
        const Pixels with_message = draw_still_frame();
        const auto changed = std::ranges::mismatch(quiet, with_message).in1 - quiet.begin();
        EXPECT_LT(changed / 320, Game_window_y);
        hud_reset_messages();
        // The border is not part of the view, so the text would stay there unless the border were
        // painted again.
        EXPECT_EQ(count_differences(draw_still_frame(), quiet), 0);

        for (int i = 0; i < 12; i++)
            enlarge_game_window();
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
        switch_cockpit_mode();
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);
        switch_cockpit_mode();
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);

        // The saved mode is set apart from the current one to show that leaving the rear view goes
        // by the saved one.
        Cockpit_mode_save = CM_STATUS_BAR;
        cockpit_set_mode(CM_REAR_VIEW);
        cockpit_leave_rear_view();
        EXPECT_EQ(Cockpit_mode, CM_STATUS_BAR);
    });
}

TEST_F(GameScreen, ALetterboxShrunkOnAScreenWithoutCockpitsLeavesNothingAroundIt) {
    play(corridor(3), [] {
        use_screen(RES_800, CM_LETTERBOX);
        // Starts from the full letterbox, paints the whole screen in one color and then shrinks
        // the window. Any spot that is not repainted keeps that color, so two runs with different
        // colors would differ there.
        const auto shrunk_over = [](int color) {
            Game_window_w = Game_window_max_w;
            Game_window_h = Game_window_max_h;
            cockpit_setup();
            gr_set_current_canvas(nullptr);
            gr_clear_canvas(color);
            reduce_game_window();
            return draw_still_frame();
        };
        const Pixels over_one = shrunk_over(1);
        EXPECT_EQ(Cockpit_mode, CM_LETTERBOX);
        EXPECT_LT(view_rect().w, 800);
        EXPECT_EQ(count_differences(over_one, shrunk_over(2)), 0);
    });
}

TEST_F(GameScreen, ACockpitWithoutAHoleGivesWayToTheFullScreen) {
    play(corridor(3), [] {
        const gr_bitmap& picture = resident_bitmap(Cockpit_bitmaps[CM_FULL_COCKPIT]);
        // Filling the picture with one solid color leaves no transparent pixels through which a
        // view could be seen.
        std::fill_n(picture.bm_data, picture.bm_w * picture.bm_h, 1);
        cockpit_setup();
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
        // A number that is no cockpit mode leaves the current mode as it is.
        cockpit_set_mode(static_cast<cockpit_mode>(99));
        EXPECT_EQ(Cockpit_mode, CM_FULL_SCREEN);
    });
}

TEST_F(GameScreen, MissilesTakeTheRightWindowOrTheMainView) {
    play(corridor(3), [] {
        use_screen(HIGH_RES, CM_FULL_COCKPIT);
        Missile_view_object = &launch_missile(WEAPON_CONCUSSION);
        wait_game_frames(2);
        EXPECT_EQ(Weapon_box_user[RIGHT_WINDOW], WBU_MISSILE);
        object_delete(object_number(*Missile_view_object));
        wait_game_frames(1);
        // The window does not go straight back to the weapon when the missile is gone; it shows
        // static first, and the weapon returns within five seconds.
        EXPECT_EQ(Weapon_box_user[RIGHT_WINDOW], WBU_STATIC);
        wait_until([] { return Weapon_box_user[RIGHT_WINDOW] == WBU_WEAPON; }, 5);

        object& guided = launch_missile(WEAPON_GUIDED);
        Guided_missile_objects[Player_num] = &guided;
        // Object slots are used again, so the signature has to be stored with the pointer to tell
        // this missile from a later object in the same slot.
        Guided_missile_signatures[Player_num] = guided.signature;
        wait_game_frames(2);
        EXPECT_EQ(Weapon_box_user[RIGHT_WINDOW], WBU_GUIDED);
        Guided_in_main_view = true;
        wait_game_frames(3);
        EXPECT_EQ(Cockpit_mode, CM_STATUS_BAR);
        // The views change places: the missile has the main window, and the ship's own view moves
        // to the small one.
        EXPECT_EQ(Rendered_windows[0].viewer, &guided);
        EXPECT_EQ(Rendered_windows[2].viewer, ConsoleObject);
        // Meanwhile the pilot keeps the cockpit to which the view comes back.
        ASSERT_EQ(player_file_write(), 0);
        ASSERT_EQ(player_file_read(), 0);
        // Reading the pilot brings back the full cockpit for the moment. The missile still has the
        // main view, so the status bar returns within two frames.
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);
        wait_game_frames(2);
        EXPECT_EQ(Cockpit_mode, CM_STATUS_BAR);
        object_delete(object_number(guided));
        wait_game_frames(3);
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);

        // There is no guide and no marker to look from.
        Cockpit_window_view = {CV_GUIDE, CV_MARKER};
        wait_game_frames(1);
        // Both windows fall back to nothing after one frame, as neither has an object to look
        // from.
        EXPECT_EQ(Cockpit_window_view, (std::array{CV_NONE, CV_NONE}));
    });
}

TEST_F(GameScreen, TheMissileViewTakesUpEachNewMissile) {
    play(corridor(3), [] {
        use_screen(HIGH_RES, CM_FULL_COCKPIT);
        // Two frames are run before the window is read, to let it take up a change of missile.
        const auto shows_missile = [] {
            wait_game_frames(2);
            return Weapon_box_user[RIGHT_WINDOW] == WBU_MISSILE;
        };
        Missile_view_object = &launch_missile(WEAPON_CONCUSSION);
        EXPECT_TRUE(shows_missile());

        // A guided missile let go while the earlier missile still flies.
        object& guided = launch_missile(WEAPON_GUIDED);
        Guided_missile_objects[Player_num] = &guided;
        Guided_missile_signatures[Player_num] = guided.signature;
        wait_game_frames(1);
        // Letting go of the guided missile hands it to the missile view, in place of the earlier
        // one, though that one has not been deleted.
        guided_missile_forget(Player_num);
        EXPECT_EQ(Missile_view_object, &guided);
        EXPECT_TRUE(shows_missile());

        // The first missile of a new ship.
        player_reset_for_new_ship();
        Missile_view_object = &launch_missile(WEAPON_CONCUSSION);
        EXPECT_TRUE(shows_missile());
    });
}

TEST_F(GameScreen, NotesAndScreenshotsLeaveTheScreenAsItWas) {
    play(corridor(3), [] {
        // All later pictures are compared with this one, so nothing but the note and the
        // screenshots may draw in between.
        const Pixels before = screen_pixels();
        show_boxed_note("A note");
        EXPECT_GT(count_differences(screen_pixels(), before), 1000);
        erase_boxed_note();
        EXPECT_EQ(count_differences(screen_pixels(), before), 0);

        screenshot_save(false);
        // The shown frame carries a notice about the screenshot, while the game's own screen
        // pixels stay untouched.
        EXPECT_GT(count_differences(last_frame().pixels, before), 100);
        EXPECT_EQ(count_differences(screen_pixels(), before), 0);
        screenshot_save(true);
        OwnedBitmap saved;
        // This is the second screenshot of the test, hence the number 01. Its pixels must match
        // the first picture, without the notice.
        ASSERT_EQ(pcx_read_bitmap("screen01.pcx", saved, nullptr), PCX_ERROR_NONE);
        EXPECT_EQ(count_differences(pixels_of(saved), before), 0);
    });
}

TEST_F(GameScreen, AFrameTakesNothingFromTheHeap) {
    play([] {
        Show_frame_rate = true;
        // These flags, the frame rate and the rear window switch on extra drawing, so that more of
        // the display is covered by the count of allocations.
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE | PLAYER_FLAGS_CLOAKED |
                                PLAYER_FLAGS_HEADLIGHT_ON | PLAYER_FLAGS_ALL_KEYS;
        Cockpit_window_view[LEFT_WINDOW] = CV_REAR;
        for (const cockpit_mode mode : {CM_FULL_COCKPIT, CM_STATUS_BAR, CM_FULL_SCREEN}) {
            use_screen(LOW_RES, mode);
            EXPECT_EQ(allocations_of_a_flight(), 0) << mode;
        }
    });
}

}  // namespace

// Two changes of mode overlap here: the missile has put the status bar in place of the cockpit,
// and the death then puts a letterbox over that. What is saved has to be the cockpit from before
// both.
TEST_F(GameScreen, ADeathWhileAMissileHoldsTheViewKeepsTheCameraAndTheCockpit) {
    play(corridor(3), [] {
        use_screen(HIGH_RES, CM_FULL_COCKPIT);
        object& guided = launch_missile(WEAPON_GUIDED);
        Guided_missile_objects[Player_num] = &guided;
        Guided_missile_signatures[Player_num] = guided.signature;
        Guided_in_main_view = true;
        wait_game_frames(3);
        ASSERT_EQ(Cockpit_mode, CM_STATUS_BAR);

        // The hit that kills takes the pilot's mind off the missile in the same frame.
        player_death_start(*ConsoleObject);
        // Forgetting the missile ends its hold on the main view. That must not bring the cockpit
        // back over the letterbox of the death that has already begun.
        guided_missile_forget(Player_num);
        // The pilot is written in the middle of the death, and reading him back must give the full
        // cockpit, not the letterbox or the status bar.
        ASSERT_EQ(player_file_write(), 0);
        wait_game_frames(3);
        EXPECT_EQ(Cockpit_mode, CM_LETTERBOX);
        EXPECT_EQ(Cockpit_mode_save, CM_FULL_COCKPIT);
        ASSERT_EQ(player_file_read(), 0);
        EXPECT_EQ(Cockpit_mode, CM_FULL_COCKPIT);
    });
}
