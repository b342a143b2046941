/*
 * Shows a level's briefing screens one after another: each picture fades in, its section of the
 * text file is typed over it, and the picture fades out. A Typist reads the text step by step;
 * plain characters go to the pen, while $ commands change ink, tab stop, pictures or paging.
 * Briefing_palette and Animation are shared by the screens, so each screen must load its picture,
 * and with it the palette, before typing starts. Esc travels back as false through every layer and
 * ends the whole run.
 */
#include "menus/briefing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/tables.h"
#include "data/text_file.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "hud/fonts.h"
#include "menus/briefing_parts.h"
#include "menus/briefing_screens.h"
#include "menus/modal.h"
#include "menus/titles.h"
#include "misc/bytes.h"
#include "misc/text.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/model_draw.h"
#include "sound/songs.h"

namespace {

constexpr int MAX_BRIEFING_COLORS = 2;
constexpr int LINE_STEP = 8;

// Pictures move once a tick. A character takes two.
constexpr fix TICK = 917;
// The product is taken in 64 bits because a 32-bit one would overflow for a tick of 2148 or more.
constexpr int TICK_US = int64_t{TICK} * 1'000'000 / F1_0;
constexpr int TICKS_PER_CHARACTER = 2;
constexpr fix LONGEST_WAIT = 300.0_fix;

constexpr plat_rect ROBOT_WINDOW = {138, 55, 166, 138};
constexpr int ROBOT_TURN_PER_TICK = 150;

constexpr std::array<briefing_ink, MAX_BRIEFING_COLORS> INKS = {{
    {{0, 54, 0}, {0, 19, 0}},
    {{42, 38, 32}, {14, 14, 14}},
}};

Palette Briefing_palette;
BriefingAnimation Animation;

// An add-on mission may name a briefing that it lacks: the game goes on without it.
std::optional<std::string> briefing_load_text(const char* name) {
    std::optional<std::string> text = text_file_read(name);
    if (!text)
        std::printf("Cannot open file %s or %s\n", name, file_with_extension(name, ".txb").c_str());
    return text;
}

// Reads the picture from its file straight into the current canvas, which wipes the text typed
// over it.
void briefing_redraw_picture(const briefing_screen& screen) {
    const PcxError error =
        pcx_read_bitmap(screen.picture, gr_current_canvas->bitmap, &Briefing_palette);
    if (error != PCX_ERROR_NONE)
        briefing_report_missing_picture(screen.picture, error);
}

void show_frame() {
    plat_show_frame();
    plat_pump_events();
}

// Types one screen's section of the text.
class Typist {
public:
    // Keeps a reference to the screen and a view of the text, so both must outlive the typing.
    Typist(const briefing_screen& screen, std::string_view text)
        : screen_(screen), box_(screen.box), text_(text) {}

    // False when the player left with Esc.
    bool briefing_type_screen_text() {
        gr_set_current_font(&game_font(GAME_FONT));
        Animation.stop();
        pen_.dip(INKS[0]);
        go_to_corner();
        while (!done_) {
            take_character();
            check_keys();
            check_box();
        }
        return !escaped_;
    }

private:
    void take_character() {
        // An empty result types nothing and the loop goes on; it differs from '\0', which ends the
        // screen.
        const std::optional<char> c = briefing_read_step(text_, previous_);
        if (c == '\0')
            done_ = true;
        else if (c == '$')
            run_command(briefing_read_char(text_));
        else if (c == '\t')
            pen_.x = std::max(pen_.x, box_.text_ulx + tab_stop_);
        else if (c == '\n')
            line_feed();
        else if (c)
            type(*c);
    }

    void run_command(char letter) {
        switch (letter) {
        case 'C':
            // Colours count from 1 in the text: $C1 picks INKS[0], while $C3 gives index 2, out of
            // range, and leaves the ink as it is. The number is read from the text either way.
            if (const int color = briefing_read_number(text_) - 1;
                index_in_range(color, MAX_BRIEFING_COLORS))
                pen_.dip(INKS[color]);
            break;
        case 'T':
            tab_stop_ = briefing_read_number(text_);
            break;
        case 'R':
            show_robot(briefing_read_number(text_));
            break;
        case 'N':
        case 'O':
            robot_.reset();
            Animation.start(briefing_read_word(text_),
                            letter == 'N' ? BriefingAnimation::DOOR : BriefingAnimation::LOOP);
            break;
        case 'B':
            robot_.reset();
            briefing_show_still(briefing_read_word(text_));
            break;
        case 'P':
            // The wait itself happens in check_box, later in the same pass of the loop.
            page_asked_ = true;
            text_take_line(text_);
            break;
        case 'F':
            flashing_ = !flashing_;
            text_take_line(text_);
            return;
        case 'S':
            wait_for_key(flashing_);
            done_ = true;
            return;
        default:
            return;
        }
        // Commands that break out of the switch count as a line end for the next reading step; F,
        // S and unknown letters return early and leave previous_ alone.
        previous_ = '\n';
    }

    void show_robot(int type) {
        // The range test comes first because it guards the index into Robot_info. A type that
        // fails either test also clears the robot shown before.
        const bool has_model = type < N_robot_types && model_exists(Robot_info[type].model_num);
        robot_ = has_model ? std::optional(type) : std::nullopt;
    }

    void briefing_show_robot_frame(int type) {
        robot_angles_.heading = static_cast<fix_angle>(robot_angles_.heading + ROBOT_TURN_PER_TICK);
        const auto [x, y, w, h] = ROBOT_WINDOW;
        gr_canvas window = gr_create_sub_canvas(*gr_current_canvas, x, y, w, h);
        const CanvasScope scope(window);
        draw_model_picture(Robot_info[type].model_num, robot_angles_);
    }

    // One call is one tick. Typing and waiting both call it once per TICK_US, so pictures keep
    // their speed in either state.
    void move_pictures() {
        if (robot_)
            briefing_show_robot_frame(*robot_);
        Animation.briefing_animate_bitmap(Briefing_palette);
    }

    void go_to_corner() {
        pen_.x = box_.text_ulx;
        pen_.y = box_.text_uly;
    }

    void go_to_next_line() {
        pen_.x = box_.text_ulx;
        pen_.y += LINE_STEP;
    }

    // A line that starts exactly on the lower edge still counts as inside. With a top of 10 and a
    // height of 80, y = 90 is typed and y = 98 is below.
    bool below_box() const { return pen_.y > box_.text_uly + box_.text_height; }

    void turn_page() {
        briefing_redraw_picture(screen_);
        go_to_corner();
    }

    // A newline past the bottom turns the page at once, without a key. The pen is back in the
    // corner by the time check_box looks.
    void line_feed() {
        go_to_next_line();
        if (below_box())
            turn_page();
    }

    void type(char c) {
        if (delay_on_)
            pause_before_character();
        pen_.type(c);
    }

    // Shows the frame before its character is drawn, so a character becomes visible with the next
    // frame. With the delay off this is skipped, and the rest of the page appears together at the
    // next wait.
    void pause_before_character() {
        if (flashing_)
            pen_.draw_cursor(true);
        for (int tick = 0; tick < TICKS_PER_CHARACTER; ++tick) {
            timer_set_mark();
            move_pictures();
            timer_wait_from_mark(TICK_US);
        }
        show_frame();
        if (flashing_)
            pen_.draw_cursor(false);
    }

    // Both the typing loop and the waits read keys through here, so Esc works in either. It sets
    // done_ along with escaped_, since the loop tests done_ alone.
    int next_key() {
        const int key = picture_screen_next_key(Briefing_palette);
        if (key == KEY_ESC)
            done_ = escaped_ = true;
        return key;
    }

    void check_keys() {
        const int key = next_key();
        if (key == KEY_SPACE || key == KEY_ENTER)
            delay_on_ = false;
    }

    // Wraps after the character that crossed the right edge, then waits if a page was asked for or
    // the wrap left the box. The exchange clears the request, so one $P causes one wait. Typing
    // speed returns to normal on the new page.
    void check_box() {
        if (pen_.x > box_.text_ulx + box_.text_width)
            go_to_next_line();
        if (done_ || !(std::exchange(page_asked_, false) || below_box()))
            return;
        wait_for_key(true);
        robot_.reset();
        turn_page();
        delay_on_ = true;
    }

    // Looks for a key before the first frame, so one already queued ends the wait at once. Saving,
    // a screenshot or Alt alone come back as KEY_NONE and do not end it; after 300 seconds it ends
    // by itself.
    void wait_for_key(bool with_cursor) {
        const fix began = timer_fix_seconds();
        while (next_key() == KEY_NONE && timer_fix_seconds() - began < LONGEST_WAIT) {
            timer_set_mark();
            show_frame();
            briefing_draw_cursor(pen_, with_cursor);
            move_pictures();
            timer_wait_from_mark(TICK_US);
        }
    }

    const briefing_screen& screen_;
    const text_box& box_;
    // What is still unread: commands take their letters, numbers and words off the front.
    std::string_view text_;
    char previous_ = '\n';
    briefing_pen pen_;
    int tab_stop_ = 0;
    std::optional<int> robot_;
    vm_angles robot_angles_{};
    bool flashing_ = false;
    bool delay_on_ = true;
    bool page_asked_ = false;
    bool done_ = false;
    bool escaped_ = false;
};

// False when the player left with Esc.
bool briefing_show_screen(const briefing_screen& screen, std::string_view text) {
    Animation.forget_palette();
    OwnedBitmap picture;
    if (const PcxError error = pcx_read_bitmap(screen.picture, picture, &Briefing_palette);
        error != PCX_ERROR_NONE) {
        std::printf("PCX load error: %s.  File '%s'\n\n", pcx_error_text(error), screen.picture);
        // Counts as going on, so an unreadable picture skips its own screen and not those after
        // it.
        return true;
    }
    picture_screen_fade_in(picture, Briefing_palette);
    const std::string_view section = briefing_find_section(text, screen.message).value_or("");
    const bool go_on = Typist(screen, section).briefing_type_screen_text();
    gr_palette_fade_out(Briefing_palette, FADE_STEPS);
    return go_on;
}

void show_screens_of(int level, const FixedText<12>& file_name) {
    screen_mode_select(SCREEN_MENU);
    gr_set_current_canvas(nullptr);
    // Drops keys pressed earlier, which could otherwise skip the first screen; the second call
    // does the same for what follows the briefing.
    key_clear_all();
    if (file_name.empty())
        return;
    // The string stays here for the whole loop because the screens type from views into it.
    const std::optional<std::string> text = briefing_load_text(file_name.c_str());
    if (!text)
        return;
    for (const briefing_screen& screen : Briefing_screens) {
        const bool due = screen.level == BRIEFING_INTRODUCTION ? level == 1 : screen.level == level;
        if (due && !briefing_show_screen(screen, *text))
            break;
    }
    key_clear_all();
}

}  // namespace

void briefing_run_screens(int level) {
    if (Briefing_file_name.empty())
        return;
    songs_play(SONG_BRIEFING, true);
    show_screens_of(level, Briefing_file_name);
}

void briefing_run_ending() {
    // Returns early without a name or a text, and the modes below are set all the same.
    show_screens_of(BRIEFING_ENDING, Ending_file_name);
    Function_mode = FMODE_MENU;
    Game_mode = GM_GAME_OVER;
}

// Gives the last picture of the level's run of rows. If the rows' levels go 1, 1, 2, level 1 has
// its run end at index 2 and returns the picture at index 1. This relies on a level's rows
// standing together with a row of another level after them; a run that reaches the table's end
// gives null.
const char* briefing_level_picture(int level) {
    const auto of_level = [level](const briefing_screen& screen) { return screen.level == level; };
    const auto end = Briefing_screens.end();
    const auto after_run =
        std::find_if_not(std::ranges::find_if(Briefing_screens, of_level), end, of_level);
    return after_run != end ? after_run[-1].picture : nullptr;
}
