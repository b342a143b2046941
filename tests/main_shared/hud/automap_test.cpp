#include "hud/automap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "2d/palette.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/automap_note.h"
#include "game/pictures.h"
#include "support/input.h"

namespace {

using namespace test;
using Automap = GameTest;

Pixels look_at_map() {
    hit_key(KEY_TAB);
    wait_seconds(0.5);
    const fix clock = Game_clock;
    const Pixels map = last_frame().pixels;
    hold_key(KEY_LEFT, 0.5);
    EXPECT_GT(count_differences(map, last_frame().pixels), 100) << "the keys turn the map";
    EXPECT_EQ(Game_clock, clock);
    hit_key(KEY_ESC);
    wait_game_frames(2);
    return map;
}

int pixels_in(int color) {
    return static_cast<int>(std::ranges::count(last_frame().pixels, color));
}

TEST_F(Automap, ShowsOnlyWhatHasBeenSeenAndHoldsTheGame) {
    sample::Mine mine = sample::corridor(6);
    mine.door({1, sample::Mine::FRONT});
    play(mine, [] {
        EXPECT_TRUE(Automap_visited[1]);
        EXPECT_FALSE(Automap_visited[2]);
        const Pixels before = look_at_map();

        place_ship(2);
        wait_game_frames(2);
        EXPECT_TRUE(Automap_visited[5]);
        place_ship(0);
        EXPECT_GT(count_differences(before, look_at_map()), 100);
    });
}

// Held down, the map's key shows the map until it is let go, and Esc does not close it meanwhile.
// Back in the game the palette fades in over 32 frames, nearly half a second, before the clock
// goes on.
TEST_F(Automap, AHeldKeyKeepsTheMapUntilItIsLetGo) {
    play(sample::corridor(3), [] {
        press_key(KEY_TAB);
        wait_seconds(0.5);
        const fix stopped = Game_clock;
        hit_key(KEY_ESC);
        wait_seconds(0.5);
        EXPECT_EQ(Game_clock, stopped) << "Esc left the map";
        release_key(KEY_TAB);
        wait_seconds(0.75);
        EXPECT_GT(Game_clock, stopped) << "the game goes on once the key is up";
        EXPECT_EQ(Function_mode, FMODE_GAME) << "Esc reached the game";

        // A tap opens it until the next tap.
        hit_key(KEY_TAB);
        wait_seconds(0.5);
        const fix opened = Game_clock;
        wait_seconds(0.5);
        EXPECT_EQ(Game_clock, opened);
        hit_key(KEY_TAB);
        wait_seconds(0.75);
        EXPECT_GT(Game_clock, opened);
    });
}

// Minus takes the deepest segments off the map one depth at a time, equals brings them back.
TEST_F(Automap, TheDepthKeysHideAndShowTheFarSegments) {
    sample::Mine mine = sample::corridor(4);
    mine.door({1, sample::Mine::FRONT}, {.key = sample::Mine::Key::gold});
    play(mine, [] {
        const int gold = gr_closest_color(62, 62, 0);
        hit_key(KEY_TAB);
        wait_seconds(0.5);
        const int shown = pixels_in(gold);
        EXPECT_GT(shown, 20) << "the gold door";
        hit_key(KEY_MINUS);
        wait_seconds(0.2);
        EXPECT_EQ(pixels_in(gold), shown) << "the map opens at the greatest depth and one more";
        hit_key(KEY_MINUS);
        wait_seconds(0.2);
        EXPECT_EQ(pixels_in(gold), 0) << "the door is in the second segment";
        const Pixels nearest = last_frame().pixels;
        hit_key(KEY_MINUS);
        wait_seconds(0.2);
        EXPECT_EQ(count_differences(last_frame().pixels, nearest), 0) << "the ship's segment stays";
        hit_key(KEY_EQUAL);
        wait_seconds(0.2);
        EXPECT_EQ(pixels_in(gold), shown);
        hit_key(KEY_ESC);
        wait_game_frames(2);
    });
}

// The first game's ship colours are given at half the scale of the second's.
TEST_F(Automap, TheShipIsDrawnInItsPlayersColour) {
    play(sample::corridor(3), [] {
        hit_key(KEY_TAB);
        wait_seconds(0.5);
        const Frame& map = last_frame();
        const int scale = by_game(1, 2);
        EXPECT_EQ(map.index_at(map.size.w / 2, map.size.h / 2),
                  gr_closest_color(15 * scale, 15 * scale, 23 * scale));
        hit_key(KEY_ESC);
        wait_game_frames(2);
    });
}

// The map's screen has twice the rows of the game's, and so its texts have their rows doubled.
TEST_F(Automap, TheNoteOfAScreenshotHasTheMapsProportions) {
    play(sample::corridor(3), [] {
        hit_key(KEY_TAB);
        wait_seconds(0.5);
        const MapNote note = screenshot_note_on_map();
        EXPECT_TRUE(note.doubled);
        expect_centred(note);
        hit_key(KEY_ESC);
        wait_game_frames(2);
    });
}

}  // namespace
