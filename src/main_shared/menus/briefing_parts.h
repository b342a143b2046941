// What both games' briefings are made of: the text's reader, the pen, and the animated picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "2d/palette.h"
#include "2d/pcx.h"
#include "menus/modal.h"

// Each reader moves the text on, and stops at its end.

// 0 at the end.
char briefing_read_char(std::string_view& text);

// The same, but nothing for a comment, a backslash and the line feed after one. `previous` is the
// last character typed; a caller sets it to a line feed after a command that takes up its line.
std::optional<char> briefing_read_step(std::string_view& text, char& previous);

// Digits after blanks; then one separator, or the rest of the line.
int briefing_read_number_field(std::string_view& text);
int briefing_read_number(std::string_view& text);

// After a blank it skips the rest of the line; at a line feed it stays on it.
std::string_view briefing_read_word(std::string_view& text);

// What follows the "$S" of that number. Section 0 is the start of the text.
std::optional<std::string_view> briefing_find_section(std::string_view text, int number);

// On standard output.
void briefing_report_missing_picture(const char* name, PcxError error);

struct briefing_ink {
    menu_color foreground, shadow;
};

// Types in the current font, each letter over its shadow.
struct briefing_pen {
    int x = 0, y = 0;
    uint8_t foreground = 0, shadow = 0, erase = 0;

    // Finds the colours in the palette that is shown.
    void dip(const briefing_ink& ink);

    void draw_cursor(bool lit) const;
    void type(char c);
};

// Twice a second.
void briefing_draw_cursor(const briefing_pen& pen, bool flashing);

// The frames "name#0", "name#1" and so on of a game bitmap, beside the text.
class BriefingAnimation {
public:
    enum Kind { DOOR, LOOP };

    void start(std::string_view name, Kind kind);
    void stop() { name_.clear(); }

    // The next step loads the palette again.
    void forget_palette() { palette_loaded_ = false; }

    // Draws the next frame at every seventh call.
    void briefing_animate_bitmap(const Palette& palette);

private:
    void advance();

    std::string name_;
    Kind kind_ = DOOR;
    int frame_ = 0;
    int direction_ = 1;
    int countdown_ = 0;
    bool palette_loaded_ = false;
};

// The picture name + ".bbm", in the animation's place. One that cannot be read is left out.
void briefing_show_still(std::string_view name);
