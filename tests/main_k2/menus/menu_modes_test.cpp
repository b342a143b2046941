// Scrolling, reordering and the join list.
#include "main_shared/menus/menu_test.h"
#include "misc/scoped_value.h"
#include "multi/netgame.h"
#include "render/game_screen.h"

namespace {

using test::times;

TEST_F(Menu, ALongMenuScrollsAndDoesNotWrap) {
    fill(20);
    // Twenty-five Downs in a menu of 20 stop at the last index, 19; with wrapping they would end
    // on 5.
    EXPECT_EQ(run(times(25, KEY_DOWN)), 19);
    EXPECT_EQ(run(times(3, KEY_UP), 2), 2);

    // Whichever way it is reached, the current line is on the screen.
    run(times(17, KEY_DOWN));
    // Index 17 is reached by stepping, by its first letter R and as the starting line, and all
    // three must scroll to the same picture.
    const uint64_t stepped = test::last_frame().hash();
    run({KEY_R, KEY_ENTER});
    EXPECT_EQ(test::last_frame().hash(), stepped);
    run({KEY_ENTER}, 17);
    EXPECT_EQ(test::last_frame().hash(), stepped);

    items[17].text = "another";
    run({KEY_ENTER}, 17);
    EXPECT_NE(test::last_frame().hash(), stepped);

    // A tall heading does not make a short menu scroll.
    fill(12);
    EXPECT_EQ(answer([&] { return newmenu_run(nullptr, "1\n2\n3\n4\n5\n6", items); },
                     {KEY_UP, KEY_ENTER}),
              11);
}

TEST_F(Menu, TheLowResolutionMenusKeepTheirBoxesWhole) {
    const ScopedValue low(Menu_hires, false);
    // Moves the mode off SCREEN_MENU first, so that selecting it is a real change and takes up the
    // low resolution.
    Screen_mode = SCREEN_GAME;
    screen_mode_select(SCREEN_MENU);
    ASSERT_EQ(gr_current_screen.canvas.height(), 200);
    for (const int count : {8, 14, 17, 40})
        expect_whole_box(count);
}

TEST_F(Menu, ReorderingCarriesTextAndValue) {
    fill(3);
    items[1].value = 7;
    Newmenu_reorder_mode = true;
    const int down = KEY_SHIFTED | KEY_DOWN;
    // The first key has no line above to swap with. Two Downs turn a, b, c into b, c, a, and the
    // third finds no line below. The moved line ends at index 2.
    EXPECT_EQ(run({KEY_SHIFTED | KEY_UP, down, down, down, KEY_ENTER}), 2);
    EXPECT_EQ(items[0].text + items[1].text + items[2].text, "b linec linea line");
    EXPECT_EQ(items[0].value, 7);
}

TEST_F(Menu, TheJoinListTellsOnlyOfRowsThatHoldAGame) {
    fill(5);
    Newmenu_netgame_list = true;
    Num_active_games = 1;
    Active_games[0].skill_level = 200;
    script([&] { newmenu_run_tiny_fixed_width(nullptr, nullptr, items); },
           [] {
               for (int row = 0; row < 4; ++row) {
                   hit({KEY_I});
                   // One game is active and the list begins at row 2, so the box may open there
                   // and on no other row visited.
                   EXPECT_EQ(Newmenu_info_box_open, row == 2);
                   hit({row == 2 ? KEY_I : KEY_U, KEY_DOWN});
               }
               hit({KEY_ESC});
           });
}

}  // namespace
