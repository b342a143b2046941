#include "hud/automap.h"

#include <gtest/gtest.h>

#include "flow/clock.h"
#include "flow/player.h"
#include "game/pictures.h"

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

}  // namespace
