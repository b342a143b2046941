/*
 * Loads timed texts and draws those that are due over a movie. A cursor moves forward through the
 * loaded list and copies due entries to the active ones, so the file must be sorted by first
 * frame. Frame 0 resets the cursor, the active texts and the font, so a movie has to begin with
 * it.
 */
#include "menus/subtitles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "2d/draw.h"
#include "data/text_file.h"
#include "hud/fonts.h"
#include "misc/args.h"
#include "misc/error.h"
#include "misc/text.h"

namespace {

constexpr size_t MAX_SUBTITLES = 500;
constexpr size_t MAX_ACTIVE_SUBTITLES = 3;
constexpr int TEXT_COLOR = 255;
constexpr int BOTTOM_MARGIN = 5;

struct subtitle {
    int first_frame, last_frame;
    std::string text;
};

std::vector<subtitle> Subtitles;
std::vector<subtitle> Active;
size_t Next_subtitle;

// Empty when the line has no further token.
std::string_view from_next_token(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t", line.find_first_of(" \t"));
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

}  // namespace

bool subtitles_load(std::string_view file_name) {
    subtitles_free();
    if (!args_find("-subtitles"))
        return false;
    const std::optional<std::string> file = text_file_read(file_name);
    if (!file)
        return false;

    std::string_view rest = *file;
    while (!rest.empty() && Subtitles.size() < MAX_SUBTITLES) {
        const std::string_view line = text_take_line(rest);
        if (line.starts_with(';'))
            continue;
        const std::string_view last_frame = from_next_token(line);
        const std::string_view text = from_next_token(last_frame);
        // A line without a text, even a blank one, ends the list; the entries before it stay.
        if (text.empty())
            break;
        Subtitles.push_back({text_to_int(line), text_to_int(last_frame), std::string(text)});
    }
    return true;
}

void subtitles_free() {
    Subtitles.clear();
    Active.clear();
}

void subtitles_draw(int frame) {
    const gr_font& font = game_font(GAME_FONT);
    if (frame == 0) {
        Active.clear();
        Next_subtitle = 0;
        gr_set_current_font(&font);
        gr_set_font_colors(TEXT_COLOR, TRANSPARENT_BACKGROUND);
    }
    // The last frame is still shown: a text that ends at 45 goes at 46.
    const bool dropped =
        std::erase_if(Active, [frame](const subtitle& s) { return s.last_frame < frame; }) > 0;
    while (Next_subtitle < Subtitles.size() && Subtitles[Next_subtitle].first_frame <= frame) {
        if (Active.size() == MAX_ACTIVE_SUBTITLES)
            fatal_error("Too many active subtitles!");
        Active.push_back(Subtitles[Next_subtitle++]);
    }

    const int line_height = font.ft_h + font.ft_h / 4;
    const gr_canvas& screen = *gr_current_canvas;
    // Room for three lines. With a font 8 high on a screen 200 high, this is 200 - 30 - 5 = 165.
    int y = screen.height() - static_cast<int>(MAX_ACTIVE_SUBTITLES) * line_height - BOTTOM_MARGIN;
    // The remaining texts move up when one goes, so the whole strip is cleared first.
    if (dropped) {
        gr_set_color(0);
        gr_fill_rect(0, y, screen.width() - 1, screen.height() - 1);
    }
    for (const subtitle& s : Active) {
        gr_draw_string(GR_CENTERED, y, s.text);
        y += line_height + 1;
    }
}
