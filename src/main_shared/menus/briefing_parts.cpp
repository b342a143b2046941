/*
 * Takes a briefing's text apart and draws the letters and pictures it calls for. The readers share
 * one convention: what was read is cut from the front of the caller's view, so calling them in
 * turn walks through the text. The pen turns characters into pixels and remembers where the next
 * one goes. Moving and still pictures both pass through one window at a fixed place on the current
 * canvas.
 */
#include "menus/briefing_parts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "2d/blit.h"
#include "2d/canvas.h"
#include "2d/font.h"
#include "data/piggy.h"
#include "data/text_file.h"
#include "iff/iff.h"
#include "menus/menus_rules.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "platform/timer.h"

namespace {

constexpr int PICTURE_X = 220;
constexpr int PICTURE_Y = 45;
constexpr int DOOR_SIZE = 64;
constexpr int LOOP_SIZE = 94;
constexpr int LAST_DOOR_FRAME = 14;
constexpr int LAST_LOOP_FRAME = 10;
constexpr int CALLS_BETWEEN_FRAMES = 6;
constexpr int CALLS_AT_DOOR_END = 64;
constexpr fix BLINK_PERIOD = 0.5_fix;
constexpr int LARGEST_NUMBER = 32767;

void skip_blanks(std::string_view& text) {
    // With only blanks left the search gives npos, and the minimum turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

int read_digits(std::string_view& text) {
    skip_blanks(text);
    int number = 0;
    // Digits past the limit are still taken from the text, while the number stays at 32767.
    // Capping at each digit also keeps the product from overflowing.
    while (!text.empty() && text.front() >= '0' && text.front() <= '9')
        number = std::min(number * 10 + briefing_read_char(text) - '0', LARGEST_NUMBER);
    return number;
}

gr_canvas picture_window(int w, int h) {
    const gr_canvas& screen = *gr_current_canvas;
    return gr_create_sub_canvas(screen, PICTURE_X, PICTURE_Y,
                                std::min(w, screen.width() - PICTURE_X),
                                std::min(h, screen.height() - PICTURE_Y));
}

}  // namespace

char briefing_read_char(std::string_view& text) {
    if (text.empty())
        return '\0';
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

std::optional<char> briefing_read_step(std::string_view& text, char& previous) {
    const char c = briefing_read_char(text);
    if (c == '$' || c == '\t')
        return c;
    // `previous` stays a line feed here, so a comment on the very next line is recognised too.
    if (c == ';' && previous == '\n') {
        text_take_line(text);
        return std::nullopt;
    }
    // The exchange stores this character and gives the one before. A backslash yields nothing
    // itself, and the line feed after it finds the stored backslash and yields nothing either.
    const bool joins_lines = std::exchange(previous, c) == '\\' && c == '\n';
    return joins_lines || c == '\\' ? std::nullopt : std::optional(c);
}

int briefing_read_number_field(std::string_view& text) {
    const int number = read_digits(text);
    briefing_read_char(text);
    return number;
}

int briefing_read_number(std::string_view& text) {
    const int number = read_digits(text);
    text_take_line(text);
    return number;
}

std::string_view briefing_read_word(std::string_view& text) {
    skip_blanks(text);
    const std::string_view word = text.substr(0, text.find_first_of(" \n"));
    text.remove_prefix(word.size());
    // "door01 rest" loses its whole line, while "door01" directly before a line feed leaves that
    // line feed to be read next.
    if (text.starts_with(' '))
        text_take_line(text);
    return word;
}

std::optional<std::string_view> briefing_find_section(std::string_view text, int number) {
    // Sections are tried in the order of the text, so their numbers need not ascend. Reading the
    // number also takes the rest of the command's line, so the result starts on the line after it.
    for (int current = 0; current != number; current = briefing_read_number(text)) {
        const size_t command = text.find("$S");
        if (command == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(command + 2);
    }
    return text;
}

void briefing_report_missing_picture(const char* name, PcxError error) {
    std::printf(
        "File '%s', PCX load error: %s\n  (It's a briefing screen.  Does this cause you pain?)\n",
        name, pcx_error_text(error));
}

void briefing_pen::dip(const briefing_ink& ink) {
    const auto shown = [](menu_color c) { return gr_closest_color_current(c.r, c.g, c.b); };
    // These are indices into the palette of the moment; after a palette change the pen has to be
    // dipped again.
    foreground = shown(ink.foreground);
    shadow = shown(ink.shadow);
    erase = shown(MENU_BLACK);
}

void briefing_pen::draw_cursor(bool lit) const {
    // An unlit cursor paints over the lit one. type() has a transparent background and would leave
    // a lit cursor standing under the letter.
    gr_set_font_colors(lit ? foreground : erase, TRANSPARENT_BACKGROUND);
    gr_draw_string(x + 1, y, "_");
}

void briefing_pen::type(char c) {
    const std::string_view letter(&c, 1);
    gr_set_font_colors(shadow, TRANSPARENT_BACKGROUND);
    gr_draw_string(x, y, letter);
    gr_set_font_colors(foreground, TRANSPARENT_BACKGROUND);
    gr_draw_string(x + 1, y, letter);
    x += gr_get_string_size(letter).w;
}

void briefing_draw_cursor(const briefing_pen& pen, bool flashing) {
    // Dark for the first quarter of a second, lit for the next. Without flashing nothing is drawn,
    // not even to erase.
    if (flashing)
        pen.draw_cursor(timer_fix_seconds() % BLINK_PERIOD > BLINK_PERIOD / 2);
}

void BriefingAnimation::start(std::string_view name, Kind kind) {
    name_ = name;
    kind_ = kind;
    frame_ = 0;
}

void BriefingAnimation::advance() {
    if (kind_ == LOOP) {
        frame_ = frame_ < LAST_LOOP_FRAME ? frame_ + 1 : 0;
        return;
    }
    // A door runs from frame 0 to 14 and back. At either end the longer wait replaces the one that
    // briefing_animate_bitmap has just set, so that one must be set before this call.
    frame_ = std::clamp(frame_ + direction_, 0, LAST_DOOR_FRAME);
    if (frame_ == 0 || frame_ == LAST_DOOR_FRAME) {
        direction_ = frame_ == 0 ? 1 : -1;
        countdown_ = CALLS_AT_DOOR_END;
    }
}

void BriefingAnimation::briefing_animate_bitmap(const Palette& palette) {
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    countdown_ = CALLS_BETWEEN_FRAMES;
    if (name_.empty())
        return;
    // Loaded with the first frame drawn, and then not again until forget_palette().
    if (!std::exchange(palette_loaded_, true))
        gr_palette_load(palette);

    advance();
    const int size = kind_ == DOOR ? DOOR_SIZE : LOOP_SIZE;
    gr_canvas window = picture_window(size, size);
    const CanvasScope scope(window);
    const int bitmap = piggy_bitmap_by_name(text_format("%s#%d", name_.c_str(), frame_));
    gr_draw_bitmap_masked(0, 0, resident_bitmap(bitmap));
}

void briefing_show_still(std::string_view name) {
    OwnedBitmap picture;
    Palette palette{};
    if (!os_is_plain_file_name(name) ||
        iff_read_bitmap(std::string(name) + ".bbm", picture, BM_LINEAR, &palette) != IFF_NO_ERROR)
        return;
    if constexpr (BRIEFING_STILLS_ARE_REMAPPED)
        gr_remap_bitmap(picture, palette);
    gr_canvas window = picture_window(picture.bm_w, std::min(picture.bm_h, TALLEST_BRIEFING_STILL));
    const CanvasScope scope(window);
    gr_draw_bitmap_masked(0, 0, picture);
}
