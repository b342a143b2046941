// A menu that a test fills and works with keys.
#pragma once

#include "game/front_end_test.h"
#include "menus/layout.h"
#include "menus/newmenu.h"
#include "menus/open_menu.h"

class Menu : public FrontEndTest {
protected:
    int run(const std::vector<int>& keys, int initial = 0) {
        return answer([&] { return newmenu_run_at("Title", "Sub", items, {}, initial); }, keys);
    }

    void fill(int count) {
        items.clear();
        for (int i = 0; i < count; ++i)
            items.push_back(menu_choice(text_format("%c line", 'a' + i)));
    }

    // On the screen in use, with a heading of two lines, as the netgame set-up has. The box shows
    // whole, its frame too, and the lines that it shows lie inside the frame.
    void expect_whole_box(int count) {
        SCOPED_TRACE(count);
        fill(count);
        open_menu menu = {.items = items, .style = menu_style_for(false)};
        const plat_rect box =
            menu_lay_out(menu, nullptr, "Setting up\nHosting here", MENU_FIT, MENU_FIT);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.y + box.h, gr_current_screen.canvas.height());
        const newmenu_item& last = items[menu.last_visible()];
        const int shown_bottom = last.y - menu.first_visible * (items.back().h + 1) + last.h;
        EXPECT_LE(shown_bottom, box.h - scaled_x(15));
        EXPECT_EQ(menu.scrolls, menu.visible_count < count);
    }

    std::vector<newmenu_item> items;
};
