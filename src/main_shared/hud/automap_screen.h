// The screen around the automap's view.
#pragma once

#include <array>
#include <string_view>

#include "2d/canvas.h"
#include "2d/font.h"
#include "menus/modal.h"

constexpr menu_color AUTOMAP_TITLE_COLOR = {0, 62, 0};
constexpr menu_color AUTOMAP_HELP_COLOR = {40, 40, 40};

// The text on a transparent canvas of twice its height. In 320 x 400 its rows are doubled.
OwnedCanvas make_text_bitmap(std::string_view text, const gr_font& font, int foreground,
                             int background, bool double_rows);

// A background picture in the game palette. A missing one is fatal.
OwnedBitmap automap_load_background(const char* name);

// The two pages of the 320 x 400 screen, which take turns.
class AutomapPages {
public:
    explicit AutomapPages(const gr_bitmap& background);

    void automap_print_on_pages(int x, int y, std::string_view text, const gr_font& font,
                                int color);

    // Makes the other page's view the current canvas.
    void flip();
    void show() const;

    gr_canvas& page() { return pages_[current_]; }
    bool shows_first_page() const { return current_ == 0; }

private:
    std::array<gr_canvas, 2> pages_, views_;
    static inline int current_ = 0;  // carried from one opening to the next
};

// Each game's own, in the order of their use.
void automap_open_screen();
void automap_own_key(int key);
void automap_begin_view();
void automap_draw_markers();
void automap_show_view();
void automap_close_screen();

// For the games' own keys.
void automap_draw_frame();
