/*
 * Opens the map from a running level with scripted keys and checks the screen mode and the note of
 * a screenshot. Each step waits a while for the game to react, and the map is closed again before
 * a test ends or moves on to the next resolution.
 */
#include "2d/screen.h"
#include "flow/game.h"
#include "game/automap_note.h"
#include "game/k2/pictures.h"
#include "game/menu_script.h"
#include "hud/automap.h"
#include "platform/key.h"
#include "world/markers.h"

using namespace test;

namespace {

using MapScreen = GameTest;

TEST_F(MapScreen, TheQuestionAboutAMarkerLeavesTheMapOnItsScreen) {
    play(sample::corridor(3), [] {
        for (const int row : {LOW_RES, HIGH_RES, TALL_LOW_RES, RES_800}) {
            SCOPED_TRACE(row);
            use_screen(row, CM_FULL_SCREEN);
            marker_place(0, ConsoleObject->pos, ConsoleObject->segnum, ConsoleObject->orient);
            hit_key(KEY_TAB);
            wait_seconds(0.5);
            // Remembered while the map is open, because the map may use another mode than the game
            // does.
            const int map_mode = gr_current_screen.mode;
            // Key 1 selects the marker in slot 0, so that the next key asks about that one.
            hit_key(KEY_1);
            hit_key(KEY_CTRLED | KEY_D);
            dismiss_box("Delete Marker?");
            wait_seconds(0.5);
            // A slot of -1 has no object, so the question was answered with a yes and the marker
            // is gone.
            EXPECT_EQ(Marker_object[0], -1);
            EXPECT_EQ(gr_current_screen.mode, map_mode);
            hit_key(KEY_ESC);
            wait_game_frames(2);
            // Closing the map must return to the game's own mode, whatever the map used.
            EXPECT_EQ(gr_current_screen.mode, Game_screen_mode);
        }
    });
}

// In 640 x 480 the map's screen has the game's proportions.
TEST_F(MapScreen, TheNoteOfAScreenshotInHighResolutionIsNotStretched) {
    play(sample::corridor(3), [] {
        use_screen(HIGH_RES, CM_FULL_SCREEN);
        hit_key(KEY_TAB);
        wait_seconds(0.5);
        // The checks below hold for this mode only, so a failure here leaves the lambda at once.
        ASSERT_EQ(gr_current_screen.mode, SM_640x480);
        const MapNote note = screenshot_note_on_map();
        EXPECT_FALSE(note.doubled);
        expect_centred(note);
        hit_key(KEY_ESC);
        wait_game_frames(2);
    });
}

}  // namespace
