// A scrolling list of names in a box: what the plain list and the file selector share.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "menus/modal.h"

constexpr int LIST_LINES = 8;

// On the screen.
struct list_layout {
    plat_rect box;
    int title_y;
    int line_x, line_y, line_w;
    int line_pitch;
    bool framed;
};

// In the current font.
int list_widest_text(const char* title, std::span<const std::string> entries);

// Each game's own. They measure in the current font.
list_layout list_box_layout(const char* title, std::span<const std::string> entries);
list_layout file_list_layout(const char* title, std::span<const std::string> entries);

class ListBox {
public:
    // Draws the empty box.
    ListBox(const char* title, const list_layout& layout);

    // The rest of a pass, after its key has been read. Gives the entry chosen, or -1 for Esc.
    std::optional<int> finish_pass(std::span<const std::string> entries, int key,
                                   bool allow_escape);

    void redraw_all() { drawn_first_ = NOT_DRAWN; }
    void erase() const { under_box_.draw_back(); }

    int current = 0;

private:
    static constexpr int NOT_DRAWN = -1;

    void move_cursor(std::span<const std::string> entries, int key);
    void draw_changes(std::span<const std::string> entries);
    void draw_line(std::span<const std::string> entries, int index) const;

    list_layout layout_;
    SavedArea under_box_;
    int first_ = 0;
    int drawn_first_ = NOT_DRAWN;
    int drawn_current_ = NOT_DRAWN;
};
