// A menu that a test fills and works with keys.
#pragma once

#include "game/front_end_test.h"
#include "menus/newmenu.h"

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

    std::vector<newmenu_item> items;
};
