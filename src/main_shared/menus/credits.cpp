/*
 * Scrolls a text over a picture of stars until a key is pressed or the text has run out. Credits
 * keeps a fixed number of lines as views into the text; a round reads a line, drops the topmost
 * and moves the rest up by one line height, a small step per frame. A frame is put together on an
 * off-screen page, with the text faded by row, and then copied to the screen. The text and the
 * picture must outlive the Credits object, which does not copy them.
 */
#include "menus/credits.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "2d/blit.h"
#include "2d/font.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/text_file.h"
#include "menus/credits_rules.h"
#include "menus/layout.h"
#include "menus/modal.h"
#include "misc/error.h"
#include "misc/scoped_value.h"
#include "platform/key.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/screenshot.h"
#include "sound/songs.h"

namespace {

constexpr size_t MAX_LINE_LENGTH = 79;

// A line's first character can choose how it looks.
constexpr char MARK_HEADING = '$';
constexpr char MARK_TITLE = '*';
constexpr char MARK_THIN = '!';

// The text fades in from the bottom of the screen, and out towards the top.
std::vector<uint8_t> make_fade_table(std::span<const fade_point> profile, int rows) {
    std::vector<uint8_t> levels(rows);
    for (int row = 0; row < rows; ++row) {
        // Capped at the last point's row, so the search below finds a point. The profile needs at
        // least two points, in ascending order of rows.
        const int from_edge = std::min({row, rows - row, profile.back().row});
        const auto upper = std::ranges::find_if(profile.subspan(1),
                                                [=](fade_point p) { return p.row >= from_edge; });
        // The search starts at the second point, so there is one before it.
        const fade_point lower = upper[-1];
        // Linear between the two points: with {0, 0} and {60, 30}, a row 20 from the edge gets 0 +
        // 30 * 20 / 60 = 10.
        levels[row] = static_cast<uint8_t>(lower.level + (upper->level - lower.level) *
                                                             (from_edge - lower.row) /
                                                             (upper->row - lower.row));
    }
    return levels;
}

OwnedFont load_font(const std::string& name) {
    return gr_load_font(name + (layout_is_hires() ? "h.fnt" : ".fnt"));
}

class Credits {
public:
    Credits(std::string_view text, const gr_bitmap& stars) : text_(text), stars_(stars) {}

    void run() {
        // A key pressed earlier would otherwise end the credits at the first frame.
        key_clear_all();
        bool extra_line = false;
        while (true) {
            read_line();
            if (extra_line)
                read_line();
            for (int scrolled = 0; scrolled < look_.line_height; scrolled += scaled_x(1)) {
                if (!show_frame(offset_ - scrolled))
                    return;
            }
            extra_line = make_up_for_thin_line();
        }
    }

private:
    static bool is_comment(std::string_view line) {
        return CREDITS_HAVE_COMMENTS &&
               (line.starts_with(';') || (line.starts_with('%') && !line.starts_with("%R")));
    }

    // A longer line comes in pieces, each shown as a line of its own.
    std::string_view take_line() {
        const size_t end = text_.find('\n');
        // Without a line feed the rest of the text counts as the line. One of 200 characters comes
        // as 79, 79 and 42.
        if (end == std::string_view::npos ? text_.size() <= MAX_LINE_LENGTH
                                          : end <= MAX_LINE_LENGTH)
            return text_take_line(text_);
        const std::string_view piece = text_.substr(0, MAX_LINE_LENGTH);
        text_.remove_prefix(MAX_LINE_LENGTH);
        return piece;
    }

    void read_line() {
        std::string_view line;
        do {
            // Past the end the lines read are empty. They push the last of the text upwards, and
            // show_frame uses the count to tell when it is gone.
            lines_past_end_ += text_.empty();
            line = take_line();
        } while (is_comment(line));
        if (CREDITS_HAVE_COMMENTS && line.starts_with("%R"))
            line.remove_prefix(2);
        lines_.pop_front();
        lines_.push_back(line);
    }

    // The text scrolls by a whole line each time, even when a thin one leaves. True when that has
    // added up to a line.
    bool make_up_for_thin_line() {
        if (!lines_.front().starts_with(MARK_THIN))
            return false;
        // Dropping a thin line moves the others up by half a height, but the scroll went a whole
        // one; the difference stays in the offset so that the text does not jump. At a height of 9
        // the offset goes to -5, then to -10, which becomes -1 and an extra line to read.
        offset_ -= look_.line_height - look_.line_height / 2;
        if (offset_ > -look_.line_height)
            return false;
        offset_ += look_.line_height;
        return true;
    }

    // Gives the line's height.
    int draw_line(std::string_view line, int y) const {
        const char mark = line.empty() ? ' ' : line.front();
        if (mark == MARK_HEADING || mark == MARK_TITLE || mark == MARK_THIN)
            line.remove_prefix(1);
        // A thin line keeps the font of whatever was drawn before it.
        if (mark != MARK_THIN)
            gr_set_current_font(mark == MARK_HEADING ? heading_font_
                                : mark == MARK_TITLE ? title_font_
                                                     : names_font_);

        const int half = page_.width() / 2;
        const auto draw_centred = [y](std::string_view part, int left, int width) {
            gr_draw_string(left + (width - gr_get_string_size(part).w) / 2, y, part);
        };
        // A tab splits the line into two columns, each centred in its half of the page.
        if (const size_t tab = line.find('\t'); tab != std::string_view::npos) {
            draw_centred(line.substr(0, tab), 0, half);
            draw_centred(line.substr(tab + 1), half, half);
        } else {
            draw_centred(line, 0, page_.width());
        }
        return mark == MARK_THIN ? look_.line_height / 2 : look_.line_height;
    }

    void draw(int y) {
        const CanvasScope scope(page_);
        gr_draw_bitmap(0, 0, stars_);
        // The first line drawn may be a thin one, which sets no font itself.
        if (!page_.font)
            gr_set_current_font(names_font_);
        // Set after the stars are drawn, so that the fade applies to the text alone.
        const ScopedValue fade(gr_row_fade_levels, Credits_fade_table);
        for (const std::string_view line : lines_)
            y += draw_line(line, y);
    }

    // False when the credits are over.
    bool show_frame(int top) {
        const int key = menu_pass_begin();
        draw(top);
        gr_draw_bitmap(0, 0, page_.bitmap);
        // The frame time is a fixed-point number of seconds. The 64-bit product keeps the
        // conversion to microseconds from overflowing.
        const uint64_t waited =
            timer_wait_until(last_frame_us_ + int64_t{CREDITS_FRAME_TIME} * 1'000'000 / F1_0);
        if constexpr (!CREDITS_REST_FOLLOWS_FRAME)
            last_frame_us_ = waited;
        // The key for a screenshot is the one that does not end the credits.
        if (key == KEY_PRINT_SCREEN)
            screenshot_save(false);
        else if (key != KEY_NONE || lines_past_end_ > look_.lines)
            return false;
        menu_pass_end();
        if constexpr (CREDITS_REST_FOLLOWS_FRAME) {
            // Counted from the start of the pass, the rest would already be over by now.
            timer_delay_us(FRAME_PERIOD_70HZ_US);
            last_frame_us_ = timer_now_us();
        }
        return true;
    }

    // Members are initialised in the order they stand in: the fade table needs look_ and page_,
    // and lines_ needs look_.
    const credits_look& look_ = CREDITS_LOOKS[layout_is_hires()];
    const OwnedFont heading_font_ = load_font("font1-1");
    const OwnedFont title_font_ = load_font("font2-3");
    const OwnedFont names_font_ = load_font("font2-2");
    OwnedCanvas page_ = gr_create_canvas(scaled_x(320), scaled_y(200));
    const std::vector<uint8_t> Credits_fade_table = make_fade_table(look_.fade, page_.height());

    std::string_view text_;
    const gr_bitmap& stars_;
    // Starts as that many empty lines, so the text comes in from the bottom.
    std::deque<std::string_view> lines_{static_cast<size_t>(look_.lines)};
    int lines_past_end_ = 0;
    int offset_ = 0;
    uint64_t last_frame_us_ = timer_now_us();
};

void show_credits(std::string_view text, OwnedBitmap& stars, const Palette& stars_palette) {
    songs_play(SONG_CREDITS, CREDITS_SONG_LOOPS);
    // The picture brings its own palette and has to be matched to the current one before it is
    // drawn.
    gr_remap_bitmap(stars, stars_palette);
    gr_draw_bitmap(0, 0, stars);
    gr_palette_fade_in(gr_game_palette, FADE_STEPS);
    Credits(text, stars).run();
    menu_fade_out();
    songs_play(SONG_TITLE, true);
}

}  // namespace

void credits_run(const char* file_name) {
    const auto text =
        file_name ? text_file_read_scrambled(file_name) : text_file_read("credits.tex");
    // The game's own credits must exist. A mission's may be missing, and then nothing on the
    // screen has changed yet.
    if (!text && !file_name)
        fatal_error("Missing CREDITS.TEX and CREDITS.TXB file\n");
    if (!text)
        return;

    screen_mode_select(SCREEN_MENU);
    const ScreenScope screen;
    gr_load_palette_file("credits.256");
    OwnedBitmap stars;
    Palette stars_palette{};
    if (pcx_read_bitmap(CREDITS_LOOKS[layout_is_hires()].picture, stars, &stars_palette) ==
        PCX_ERROR_NONE)
        show_credits(*text, stars, stars_palette);
    // Also reached when the picture could not be read and no credits were shown, since credits.256
    // was loaded by then.
    gr_load_palette_file(PALETTE_AFTER_CREDITS);
}
