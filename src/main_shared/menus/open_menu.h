// A menu while it is on the screen: what the engine's own files share.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "2d/canvas.h"
#include "menus/newmenu.h"
#include "platform/video.h"

// Characters of the menu fonts.
constexpr std::string_view GLYPH_RADIO_OFF = "\x7F";
constexpr std::string_view GLYPH_RADIO_ON = "\x80";
constexpr std::string_view GLYPH_CHECK_OFF = "\x81";
constexpr std::string_view GLYPH_CHECK_ON = "\x82";
constexpr std::string_view GLYPH_MORE_ABOVE = "\x87";
constexpr std::string_view GLYPH_MORE_BELOW = "\x88";
constexpr char GLYPH_SLIDER_LEFT = '\x83';
constexpr char GLYPH_SLIDER_RIGHT = '\x84';
constexpr char GLYPH_SLIDER_STEP = '\x85';
constexpr char GLYPH_SLIDER_THUMB = '\x86';

// Between a glyph or a number and its item's text, in pixels of the low-resolution layout like
// the other menu measures: unscaled, a mark touches its text in high resolution.
constexpr int GLYPH_COLUMN_GAP = 3;

struct menu_style {
    bool tiny = false;
    bool flush_left = false;
    int most_visible = 0;      // a longer menu scrolls; 0 for never
    bool fits_screen = false;  // one too tall for the screen scrolls, so that its box shows whole
    int extra_line_height = 0;
    std::span<const int> tab_columns;  // without any, what follows a tab is set flush right
};

struct open_menu {
    std::span<newmenu_item> items;
    menu_style style;

    gr_canvas canvas;                         // the box
    const gr_bitmap* own_backdrop = nullptr;  // else lines are repainted from the box picture

    bool has_choices = false;  // not every item is plain text
    int current = -1;
    int opened_at = -1;

    bool scrolls = false;
    int first_visible = 0;
    int visible_count = 0;

    std::optional<int> result;  // set once the menu is to close

    int count() const { return static_cast<int>(items.size()); }
    int last_visible() const { return first_visible + visible_count - 1; }
};

inline bool item_takes_typing(const newmenu_item& item) {
    return item.type == NM_TYPE_INPUT || (item.type == NM_TYPE_INPUT_MENU && item.editing);
}

// Places the items and gives the box's place on the screen.
plat_rect menu_lay_out(open_menu& menu, const char* title, const char* subtitle, int width,
                       int height);

// These draw on the current canvas, which is the menu's.
void menu_draw_header(const char* title, const char* subtitle);
void menu_draw_changes(open_menu& menu);

void menu_redraw_all(open_menu& menu);
void menu_make_current(open_menu& menu, int index);
void menu_handle_key(open_menu& menu, int key);

std::string slider_track(const newmenu_item& item);

// As much of the text's end as an input box of that width shows.
std::string_view input_visible_tail(std::string_view text, int width);

// The rest is each game's own.
menu_style menu_style_for(bool tiny);

void newmenu_draw_input_box(int w, int x, int y, std::string_view text, bool current);

// Only with MENUS_HAVE_SPECIAL_KEYS.
void menu_handle_special_key(open_menu& menu, int key);

// Only with MENUS_SILENCE_GAME: silences the game behind a menu for as long as it lives.
class MenuSilence {
public:
    MenuSilence();
    ~MenuSilence();
    MenuSilence(const MenuSilence&) = delete;
    MenuSilence& operator=(const MenuSilence&) = delete;

private:
    bool silenced_;
};
