/*
 * Drives menus, message boxes, lists and the file selector with scripted keys, and checks the
 * result, the edited items and the screen left behind. Most tests run a whole menu through the
 * fixture, which opens it and feeds it the keys. The scrolling tests also lay out an open_menu
 * themselves, to look at its window of visible lines. Items keep their edits after a run, so a
 * later run in the same test starts from them.
 */
#include "menus/newmenu.h"

#include "main_shared/menus/menu_test.h"
#include "menus/open_menu.h"
#include "platform/mouse.h"

namespace {

using test::times;

TEST_F(Menu, TheCursorSkipsLabelsWrapsAndJumpsToLetters) {
    items = {menu_label("x"), menu_choice("alpha"), menu_label("beta"), menu_choice("  Beta"),
             menu_choice("apex")};
    const struct {
        int initial;
        std::vector<int> keys;
        int result;
    } cases[] = {
        {0, {KEY_ENTER}, 1},
        {99, {KEY_PAD_ENTER}, 4},
        {0, {KEY_DOWN, KEY_ENTER}, 3},
        {0, {KEY_UP, KEY_ENTER}, 4},
        {4, {KEY_TAB, KEY_ENTER}, 1},
        {3, {KEY_SHIFTED | KEY_TAB, KEY_ENTER}, 1},
        {0, {KEY_B, KEY_ENTER}, 3},
        {0, {KEY_A, KEY_ENTER}, 4},
        {0, {KEY_X, KEY_ENTER}, 1},
        {MENU_NO_ITEM, {KEY_ENTER}, -1},
        {MENU_NO_ITEM, {KEY_DOWN, KEY_ENTER}, 1},
        {0, {KEY_DOWN, KEY_ESC}, MENU_ESCAPED},
    };
    const uint64_t empty_screen = test::current_frame().hash();
    for (const auto& c : cases)
        EXPECT_EQ(run(c.keys, c.initial), c.result) << "case " << &c - cases;
    // Each menu has to put back the picture that it covered.
    EXPECT_EQ(test::current_frame().hash(), empty_screen);

    items = {menu_label("only"), menu_label("text")};
    // With nothing but labels, Enter still closes the menu, and the result is 0 whatever the start
    // was.
    EXPECT_EQ(run({KEY_DOWN, KEY_ENTER}, 1), 0);
    // No keys are scripted here, so an empty menu must return at once without waiting for one.
    EXPECT_EQ(newmenu_run(nullptr, nullptr, {}), MENU_ESCAPED);
}

TEST_F(Menu, BoxesButtonsNumbersAndSlidersAreEditedInPlace) {
    items = {menu_check("c", false),    menu_radio("r", true),     menu_radio("s", true),
             menu_radio("t", false, 1), menu_radio("u", false, 1), menu_number("n", 5, -3, 50),
             menu_slider("v", 4, 0, 8)};
    // Space ticks c, U jumps to u and Space selects it. Page Up takes the number from 5 to 15 and
    // minus to 14. Space takes the slider to its limit of 8 and Left back to 7.
    run({KEY_SPACE, KEY_U, KEY_SPACE, KEY_DOWN, KEY_PAGE_UP, KEY_MINUS, KEY_DOWN, KEY_SPACE,
         KEY_LEFT, KEY_ESC});
    std::vector<int> values;
    for (const newmenu_item& item : items)
        values.push_back(item.value);
    // Both r and s began as selected in one group, and only the first of them may stay so.
    EXPECT_EQ(values, (std::vector{1, 1, 0, 0, 1, 14, 7}));
}

TEST_F(Menu, ASliderKeepsAGapBetweenItsTextAndItsTrack) {
    items = {menu_slider("Effects volume", 4, 0, 8), menu_choice("x")};
    run({KEY_ESC});
    const gr_font& font = game_font(MENU_FONT);
    // Strings are measured in the current font, so it must be the one that the menu draws with.
    gr_set_current_font(&font);
    const int text_and_track =
        gr_get_string_size(items[0].text).w + gr_get_string_size(slider_track(items[0])).w;
    EXPECT_EQ(items[0].w, text_and_track + font.ft_w);
}

// A mark keeps the space from its text that it has in low resolution, where it does not touch it.
TEST_F(Menu, AMarkStandsClearOfItsText) {
    const auto drawn_with = [&](const newmenu_item& first) {
        // The second item always has a mark and the third is always the widest, so changing the
        // first item does not shift the rest. The cursor starts on the third, which keeps the
        // highlight off the line being compared.
        items = {first, menu_radio("Open game", false, 1),
                 menu_choice("A line that sets the width of the column")};
        test::Frame frame;
        script([&] { newmenu_run_at(nullptr, nullptr, items, {}, 2); },
               [&] {
                   test::wait_seconds(0.5);
                   frame = test::current_frame();
                   hit({KEY_ESC});
               });
        return frame;
    };
    // The columns where two pictures differ.
    const auto columns_between = [](const test::Frame& a, const test::Frame& b) {
        std::vector<int> columns;
        for (int x = 0; x < a.size.w; ++x) {
            for (int y = 0; y < a.size.h; ++y) {
                if (a.index_at(x, y) != b.index_at(x, y)) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    // Leaving out the text shows which columns the text covers, and leaving out the mark shows
    // those of the mark.
    const test::Frame both = drawn_with(menu_radio("Anarchy", true));
    const std::vector<int> text = columns_between(both, drawn_with(menu_radio("", true)));
    const std::vector<int> mark = columns_between(both, drawn_with(menu_choice("Anarchy")));
    ASSERT_FALSE(text.empty() || mark.empty());
    // This counts the free columns between them: a mark ending at column 50 and a text starting at
    // 54 have three.
    EXPECT_GE(text.front() - mark.back() - 1, scaled_x(GLYPH_COLUMN_GAP));
}

TEST_F(Menu, TypingReplacesATextAndBackspaceShortensIt) {
    const struct {
        std::vector<int> keys;
        const char* text;
    } cases[] = {
        {{KEY_X, KEY_SHIFTED | KEY_Y}, "xY"},
        {{KEY_BACKSPACE, KEY_X}, "olx"},
        {{KEY_A, KEY_SPACE, KEY_PERIOD, KEY_B}, "a_b"},
        {times(6, KEY_A, {}), "aaaa"},
        {times(5, KEY_LEFT, {}), ""},
    };
    // The characters come in pairs, each the first and last of a range. A space is not among them
    // and is typed as an underscore, while a full stop is dropped.
    Newmenu_allowed_chars = "azAZ09__--";
    // The case is copied, because the closing Enter is added to its keys.
    for (auto [keys, text] : cases) {
        items = {menu_input("old", 4)};
        keys.push_back(KEY_ENTER);
        run(keys);
        EXPECT_EQ(items[0].text, text);
    }
}

TEST_F(Menu, AnEditableChoiceKeepsItsTextUnlessTheEditIsConfirmed) {
    items = {menu_input_choice("first  ", 19), menu_input_choice(game_text(TXT_EMPTY_SLOT), 19)};
    // Escape and moving away both undo an edit, so X and Y are lost. The Enter that starts an edit
    // on the empty slot clears its text, and the next one confirms it and returns item 1.
    EXPECT_EQ(run({KEY_ENTER, KEY_X, KEY_ESC, KEY_ENTER, KEY_Y, KEY_DOWN, KEY_ENTER, KEY_ENTER}),
              1);
    EXPECT_EQ(items[0].text, "first  ");
    EXPECT_EQ(items[1].text, "");
    EXPECT_EQ(run({KEY_ENTER, KEY_BACKSPACE, KEY_ENTER}), 0);
    // Starting an edit trims the spaces at the end, so Backspace removes the t.
    EXPECT_EQ(items[0].text, "firs");
}

TEST_F(Menu, ACallbackOrThePilotsDeviceCanCloseIt) {
    fill(3);
    const auto close_on_q = [](std::span<newmenu_item>, int& key, int current) {
        // A negative key set by the callback closes the menu and becomes its result. With the
        // cursor on item 1 that is MENU_CLOSED - 10 = -12.
        if (key == KEY_Q)
            key = MENU_CLOSED - 10 * current;
    };
    EXPECT_EQ(
        answer([&] { return newmenu_run(nullptr, nullptr, items, close_on_q); }, {KEY_DOWN, KEY_Q}),
        -12);

    int choice = -1;
    script([&] { choice = newmenu_run(nullptr, nullptr, items); },
           [] {
               // The button is held from the start but means nothing until the mouse becomes the
               // control device. Then it chooses the line that the cursor has reached.
               test::press_mouse_button(MOUSE_LEFT);
               hit({KEY_DOWN});
               Config_control_type = CONTROL_MOUSE;
           });
    EXPECT_EQ(choice, 1);

    Config_control_type = 8;
    EXPECT_NE(test::fatal_message(newmenu_button_pressed).find("Bad control type"),
              std::string::npos);
}

TEST_F(Menu, AMenuTallerThanTheScreenScrollsInsideItsWholeBox) {
    for (const int count : {8, 14, 40})
        expect_whole_box(count);
    const auto after_downs = [&](int downs) {
        // The menu here is the one of 40 lines that the last call above left in items.
        return answer([&] { return newmenu_run_at(nullptr, "Sub\nSub", items, {}, 0); },
                      times(downs, KEY_DOWN, {KEY_ENTER}));
    };
    EXPECT_EQ(after_downs(39), 39);
    EXPECT_EQ(after_downs(40), test::by_game(0, 39));  // the first game's cursor wraps round

    // Scrolling moves the lines by one pitch, so a menu with a taller line is left as it is.
    fill(10);
    items.insert(items.begin(), menu_label("\n\n\n\n"));
    open_menu menu = {.items = items, .style = menu_style_for(false)};
    menu_lay_out(menu, nullptr, "Restore", MENU_FIT, MENU_FIT);
    EXPECT_FALSE(menu.scrolls);
}

TEST_F(Menu, AScrolledMenuShowsTheLabelsAtItsEndsAgain) {
    fill(20);
    items.insert(items.begin(), menu_label("Heading"));
    items.push_back(menu_label("Footnote"));
    open_menu menu = {.items = items, .style = menu_style_for(false)};
    menu_lay_out(menu, nullptr, "Setting up\nHosting here", MENU_FIT, MENU_FIT);
    ASSERT_TRUE(menu.scrolls);
    // The menu is not run but handed keys directly, so the test sets up this flag and the cursor
    // itself.
    menu.has_choices = true;
    menu_make_current(menu, 1);
    const auto press = [&](int key, int count) {
        for (int i = 0; i < count; ++i)
            menu_handle_key(menu, key);
    };

    // Reaching the last or the first choice shows the labels beyond it; the second game's window
    // moves one line at a time instead.
    press(KEY_DOWN, 19);
    ASSERT_EQ(menu.current, 20);
    // The heading is item 0, the choices are 1 to 20 and the footnote is 21.
    EXPECT_EQ(menu.last_visible(), test::by_game(21, 20));
    press(KEY_UP, 19);
    ASSERT_EQ(menu.current, 1);
    EXPECT_EQ(menu.first_visible, test::by_game(0, 1));
}

TEST_F(Menu, AnOversizedMessageIsCutToFit) {
    const std::string text(5000, 'W');
    EXPECT_EQ(answer(
                  [&] {
                      // The title must be shown as plain text: only the third argument is a
                      // format.
                      return newmenu_message_box("%n", {"a", "b"}, "%s", text.c_str());
                  },
                  {KEY_DOWN, KEY_ENTER}),
              1);
}

TEST_F(Menu, AListMovesByLinesPagesAndLetters) {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'T'; ++c)
        names.emplace_back(c == 'B' ? 200 : 3, c);
    const auto pick = [&](int initial, const std::vector<int>& keys) {
        return answer([&] { return newmenu_pick_from_list("List", names, false, initial); }, keys);
    };
    const uint64_t empty_screen = test::current_frame().hash();
    // Escape does not close a list that has to be answered. The results below give a page of 8
    // lines: 3 + 8 + 1 = 12, and 19 - 8 = 11 after End, where Down has nowhere to go.
    EXPECT_EQ(pick(99, {KEY_ESC, KEY_UP, KEY_ENTER}), 0);
    EXPECT_EQ(pick(3, {KEY_PAGE_DOWN, KEY_DOWN, KEY_ENTER}), 12);
    EXPECT_EQ(pick(0, {KEY_END, KEY_DOWN, KEY_PAGE_UP, KEY_ENTER}), 11);
    EXPECT_EQ(pick(9, {KEY_C, KEY_ENTER}), 2);
    EXPECT_EQ(test::current_frame().hash(), empty_screen);
}

TEST_F(Menu, TheFileSelectorListsPilotsAndDeletesThemWithTheirGames) {
    std::optional<std::string> chosen;
    const auto choose = [&](const char* wildcard, const std::vector<int>& keys) {
        script([&] { chosen = newmenu_choose_file("Files", wildcard, true); }, [&] { hit(keys); });
        return chosen.value_or("nothing");
    };
    // With no pilots there is nothing to list, so the answer comes without any key.
    EXPECT_EQ(newmenu_choose_file("Files", "*.plr", true), game_text(TXT_NEW_PILOT));
    EXPECT_EQ(choose("demos\\*.dem", {KEY_ENTER}), "nothing");

    for (const char* name : {"zed.plr", "ace.plr", "$bob.plr", "muchtoolong.plr", "ace.sg0",
                             "ace.sg9", "zed.sg0", "demos/one.dem"})
        test::write_file(name, "x");
    // The list opens on ace, with bob above it, shown without its dollar sign, and zed below. The
    // name of eleven letters is left out, or Down would land on it.
    EXPECT_EQ(choose("*.plr", {KEY_ENTER}), "ace");
    EXPECT_EQ(choose("*.plr", {KEY_UP, KEY_ENTER}), "bob");
    EXPECT_EQ(choose("*.plr", {KEY_DOWN, KEY_ENTER}), "zed");

    const int erase = KEY_CTRLED | KEY_D;
    EXPECT_EQ(choose("*.plr", {erase, KEY_ESC, KEY_ESC}), "nothing");
    EXPECT_TRUE(os_file_exists("ace.plr"));
    // The list stays open after the deletion, and End and Up then work on what is left of it.
    EXPECT_EQ(choose("*.plr", {erase, KEY_ENTER, KEY_END, KEY_UP, KEY_ENTER}), "bob");
    EXPECT_EQ(os_list_files("ace.*").size(), 0U);
    EXPECT_TRUE(os_file_exists("zed.sg0"));

    // Deleting the last demo leaves nothing to choose, so the selector ends without an answer.
    EXPECT_EQ(choose("demos\\*.dem", {erase, KEY_ENTER}), "nothing");
    EXPECT_FALSE(os_file_exists("demos/one.dem"));
}

}  // namespace
