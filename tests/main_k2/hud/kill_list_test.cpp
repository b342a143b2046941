/*
 * Draws the kill list of a netgame onto an empty canvas and checks where its pixels lie, or
 * compares whole pictures. The fixture resets the players, begin picks the kind of list and how
 * long it shows, and draw produces one frame and uses up one FrameTime of that time. Since the
 * mode and timer are globals, frames drawn in a row continue each other until begin is called
 * again.
 */
#include "hud/kill_list.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>

#include "2d/canvas.h"
#include "2d/screen.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "game/loaded_data.h"
#include "hud/fonts.h"
#include "hud/player_colors.h"
#include "misc/scoped_value.h"
#include "multi/kills.h"
#include "multi/netgame.h"
#include "render/game_screen.h"

namespace {

constexpr int WIDTH = 320, HEIGHT = 200;

struct Ink {
    // An empty picture keeps these values, so top is HEIGHT and right is -1 when nothing was
    // drawn.
    int top = HEIGHT, right = -1;
};

class KillList : public LoadedData {
protected:
    // Prepares every slot as a connected player named "a", "b" and so on. How many of them take
    // part is decided later by the count passed to draw.
    KillList() {
        Netgame = {};
        for (int i = 0; i < MAX_PLAYERS; ++i) {
            Players[i] = {};
            Players[i].name = std::string(1, static_cast<char>('a' + i));
            Players[i].connect_state = CONNECT_PLAYING;
        }
    }

    static void begin(kill_list_mode mode, fix shown_for = 0) {
        multi_kill_list_mode = mode;
        multi_kill_list_timer = shown_for;
    }

    // What a frame's list leaves on an empty 320 x 200 view.
    static OwnedCanvas draw(int players) {
        // These overrides last for one call only. The mode and timer of the list are deliberately
        // not among them, as their changes must carry over to the next frame.
        const ScopedValue netgame(Game_mode, GM_NETWORK);
        const ScopedValue count(N_players, players);
        const ScopedValue cockpit(Cockpit_mode, CM_STATUS_BAR);
        const ScopedValue low(Screen_hires, false);
        // Sorting needs the player count set above and must precede drawing, as the list is shown
        // in sorted order.
        multi_sort_players();
        OwnedCanvas view = gr_create_canvas(WIDTH, HEIGHT);
        // Directs drawing to the new canvas, so the font is chosen after it.
        const CanvasScope scope(view);
        gr_set_current_font(&game_font(GAME_FONT));
        gauges_draw_kill_list();
        return view;
    }

    static Ink ink_of(const gr_canvas& view) {
        Ink ink;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Colour 0 counts as empty, which matches the untouched canvas.
                if (*view.bitmap.pixel_at(x, y) != 0) {
                    ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x);
                }
            }
        }
        return ink;
    }

    // The list sets its lines one pixel further apart than the font is high.
    static int row_height() { return game_font(GAME_FONT).ft_h + 1; }
};

// Up to four players fill one column; beyond that, the rows are half the players rounded up, so 5
// players take 3 rows and 8 take 4.
TEST_F(KillList, MoreThanFourPlayersTakeTwoColumns) {
    for (const auto& [players, rows, two_columns] :
         {std::tuple{4, 4, false}, {5, 3, true}, {6, 3, true}, {8, 4, true}}) {
        SCOPED_TRACE(players);
        begin(KILL_LIST_KILLS);
        const Ink ink = ink_of(draw(players));
        // The list stands on the bottom edge, so its highest pixel must lie within the topmost
        // expected row. For 3 rows that is from 3 row heights above the bottom to just under 2.
        EXPECT_GE(ink.top, HEIGHT - rows * row_height());
        EXPECT_LT(ink.top, HEIGHT - (rows - 1) * row_height());
        EXPECT_EQ(ink.right >= WIDTH / 2, two_columns);
    }
}

TEST_F(KillList, EfficiencyIsTheShareOfKillsInKillsAndDeaths) {
    Players[0].net_kills = 3;
    Players[0].deaths_total = 1;
    begin(KILL_LIST_EFFICIENCY);
    const OwnedCanvas listed = draw(1);

    // The expected picture is drawn by hand: 3 kills and 1 death give 3 / (3 + 1), so "75%" stands
    // in the bottom row beside the name, in the first player's colour.
    OwnedCanvas expected = gr_create_canvas(WIDTH, HEIGHT);
    {
        const CanvasScope scope(expected);
        gr_set_current_font(&game_font(GAME_FONT));
        gr_set_font_colors(player_palette_color(0), TRANSPARENT_BACKGROUND);
        gr_draw_string(1, HEIGHT - row_height(), "a");
        gr_draw_string(43, HEIGHT - row_height(), "75%");
    }
    // Compares the raw pixels, which relies on the rows following each other without gaps.
    EXPECT_TRUE(std::ranges::equal(std::span(listed.bitmap.bm_data, WIDTH * HEIGHT),
                                   std::span(expected.bitmap.bm_data, WIDTH * HEIGHT)));
}

TEST_F(KillList, AListShownBrieflyGoesWhenItsTimeIsUp) {
    const ScopedValue frame_time(FrameTime, 0.25_fix);
    // At 0.25 s a frame, both times end on the twentieth frame. After 19 frames 4.75 s are gone,
    // leaving 0.25 s or 0.15 s, and the next frame uses up either.
    for (const fix shown_for : {5.0_fix, 4.9_fix}) {
        begin(KILL_LIST_KILLS, shown_for);
        for (int frame = 0; frame < 19; ++frame)
            draw(2);
        EXPECT_EQ(multi_kill_list_mode, KILL_LIST_KILLS);
        // The frame in which the time runs out still draws the list, and only the mode says hidden
        // afterwards.
        const Ink last = ink_of(draw(2));
        EXPECT_EQ(multi_kill_list_mode, KILL_LIST_HIDDEN);
        EXPECT_LT(last.top, HEIGHT);  // drawn for the last time
    }
}

TEST_F(KillList, ItsLastFrameDrawsTheListItWasShowing) {
    const ScopedValue frame_time(FrameTime, 0.25_fix);
    Players[0].net_kills = 3;
    for (const kill_list_mode mode : {KILL_LIST_KILLS, KILL_LIST_EFFICIENCY, KILL_LIST_TEAMS}) {
        SCOPED_TRACE(mode);
        begin(mode);
        const OwnedCanvas shown = draw(3);
        // With exactly one frame's time left, the mode turns to hidden during this very draw. The
        // picture must still follow the old mode, or an efficiency list would flash up as another
        // kind before it goes.
        begin(mode, 0.25_fix);
        const OwnedCanvas last = draw(3);
        EXPECT_EQ(multi_kill_list_mode, KILL_LIST_HIDDEN);
        EXPECT_TRUE(std::ranges::equal(std::span(last.bitmap.bm_data, WIDTH * HEIGHT),
                                       std::span(shown.bitmap.bm_data, WIDTH * HEIGHT)));
    }
}

}  // namespace
