/*
 * Types out one section of a briefing text and obeys the commands mixed into it.
 * briefing_run_screens reads the file, finds the section and gives it to a Typist. The Typist's
 * loop takes one step of text, polls the keys, then checks the pen against the text box, until
 * something sets done_. The box table, background name, palette, animation and tab stop are shared
 * by the whole file and carry over between briefings, while the pen, the sounds and the page flags
 * end with the Typist.
 */
#include "menus/briefing.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/text_file.h"
#include "hud/fonts.h"
#include "menus/briefing_parts.h"
#include "menus/layout.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "menus/robot_movie.h"
#include "misc/bytes.h"
#include "misc/error.h"
#include "platform/key.h"
#include "platform/os/files.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/screenshot.h"
#include "sound/channels.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

constexpr int MAX_BRIEFING_SCREENS = 60;
constexpr int MAX_BRIEFING_COLORS = 3;
constexpr fix TYPING_DELAY = 4369;  // a fifteenth of a second
// The wait for a key makes about 100 rounds a second, which also paces the cursor and the
// animation.
constexpr int WAIT_TICK_US = 10'000;
constexpr fix PAN_CENTRE = 0x7FFF;

struct briefing_screen {
    FixedText<13> name;
    int level_num, message_num;
    int text_ulx, text_uly, text_width, text_height;
};

constexpr std::array<briefing_ink, MAX_BRIEFING_COLORS> COLORS{{
    {{0, 40, 0}, {0, 6, 0}},
    {{40, 33, 35}, {5, 5, 5}},
    {{8, 31, 54}, {1, 4, 7}},
}};

// These outlast a briefing.
std::array<briefing_screen, MAX_BRIEFING_SCREENS> Briefing_screens{
    {{"brief03.pcx", 0, 0, 8, 8, 257, 177}}};
FixedText<14> Background_name = "brief03.pcx";
Palette Briefing_palette;
BriefingAnimation Animation;
int Tab_stop;
fix Last_character_time;

int line_step() {
    return scaled_x(8);
}

// Besides loading a new picture, this wipes a page: painting the background again removes the
// typed text. It also overwrites Briefing_palette, so a fade-out of the old colours must come
// first.
void briefing_reload_background() {
    const PcxError error =
        pcx_read_bitmap(Background_name, gr_current_screen.canvas.bitmap, &Briefing_palette);
    if (error == PCX_ERROR_NONE)
        return;
    const char* name = Background_name.c_str();
    briefing_report_missing_picture(name, error);
    fatal_error("Error loading briefing screen <%s>, PCX load error: %s (%i)\n", name,
                pcx_error_text(error), error);
}

// The entry's number, which may lie outside the table.
int briefing_define_screen(std::string_view& text) {
    const int number = briefing_read_number_field(text);
    briefing_screen screen;
    // The name runs up to the next space, and the numbers after it are read in the order in which
    // the text gives them.
    const std::string_view name = text.substr(0, text.find(' '));
    screen.name = name;
    text.remove_prefix(name.size());
    screen.level_num = briefing_read_number_field(text);
    screen.message_num = briefing_read_number_field(text);
    // Positions and sizes are scaled once here, so the typing code can work in screen pixels.
    screen.text_ulx = scaled_x(briefing_read_number_field(text));
    screen.text_uly = scaled_y(briefing_read_number_field(text));
    screen.text_width = scaled_x(briefing_read_number_field(text));
    screen.text_height = scaled_y(briefing_read_number(text));
    // A number past the table is not stored, but its fields have been read, so typing goes on
    // after them. use_box ignores such a number.
    if (number < MAX_BRIEFING_SCREENS)
        Briefing_screens[number] = screen;
    return number;
}

// Owns at most one sound channel, with -1 for none. It cannot be copied, since two owners would
// stop the same channel, and the destructor ends the sound however the typing finishes.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    void start(int sound, fix volume) {
        const int loaded = digi_map_sound(sound);
        // type() calls this for each character, so a sound that is already running is left alone.
        if (channel_ == -1 && loaded != -1)
            channel_ = digi_channel_start({loaded, volume, PAN_CENTRE, true});
    }

    // The channel is forgotten as it is stopped, so start() can begin the sound again on the next
    // page.
    void stop() { digi_channel_stop(std::exchange(channel_, -1)); }

private:
    int channel_ = -1;
};

// Types one section.
class Typist {
public:
    explicit Typist(std::string_view text) : text_(text) {}

    void briefing_type_screen_text() {
        Animation.stop();
        robot_movie_init_screen();
        hum_.start(SOUND_BRIEFING_HUM, 0.5_fix);
        gr_set_current_font(&game_font(GAME_FONT));
        go_to_corner();
        // The pen starts one line above the box, so that a first line feed brings it to the top
        // line.
        pen_.y -= line_step();
        while (!done_) {
            take_character();
            check_keys();
            // This comes after the keys, so an Escape just pressed skips the wait at the end of a
            // page.
            check_box();
        }
        close_movie();
    }

    void briefing_init_colors() { pen_.dip(COLORS[Current_color]); }

private:
    void take_character() {
        // An empty result matches none of the cases below, and the round passes without output.
        const std::optional<char> c = briefing_read_step(text_, previous_);
        if (c == '\0')
            end_screen();
        else if (c == '$')
            run_command(briefing_read_char(text_));
        else if (c == '\t')
            pen_.x = std::max(pen_.x, box_->text_ulx + Tab_stop);
        else if (c == '\n')
            line_feed();
        else if (c)
            type(*c);
    }

    // Cases that break leave a newline as the previous character, as if a line had just ended.
    // Those that return leave previous_ alone, and an unknown letter is passed over.
    void run_command(char letter) {
        switch (letter) {
        case 'D':
            use_box(briefing_define_screen(text_));
            skips_one_line_ = false;
            break;
        case 'U':
            use_box(briefing_read_number(text_));
            break;
        case 'C':
            // The text counts colours from 1, so "$C2" picks entry 1. "$C0" becomes -1, which
            // use_color ignores.
            use_color(briefing_read_number(text_) - 1);
            break;
        case 'F':
            flashing_ = !flashing_;
            text_take_line(text_);
            break;
        case 'T':
            Tab_stop = scaled_x(briefing_read_number(text_));
            break;
        case 'R':
            open_movie(briefing_read_char(text_));
            break;
        case 'N':
        case 'O':
            Animation.start(briefing_read_word(text_),
                            letter == 'N' ? BriefingAnimation::DOOR : BriefingAnimation::LOOP);
            break;
        case 'B':
            briefing_show_still(briefing_read_word(text_));
            break;
        case 'P':
            load_default_background();
            // The wait itself happens in check_box, later in the same round.
            page_asked_ = true;
            text_take_line(text_);
            break;
        case 'A':
            skips_one_line_ = !skips_one_line_;
            return;
        case 'Z':
            return choose_background();
        case 'S':
            return end_screen();
        default:
            return;
        }
        previous_ = '\n';
    }

    void use_box(int number) {
        if (number >= MAX_BRIEFING_SCREENS)
            return;
        // This points into the table, so defining the same number again also changes the box in
        // use.
        box_ = &Briefing_screens[number];
        go_to_corner();
    }

    void use_color(int color) {
        if (!index_in_range(color, MAX_BRIEFING_COLORS))
            return;
        Current_color = color;
        briefing_init_colors();
    }

    void go_to_corner() {
        pen_.x = box_->text_ulx;
        pen_.y = box_->text_uly;
    }

    bool below_box() const { return pen_.y > box_->text_uly + box_->text_height; }

    void briefing_load_background(std::string_view name) {
        // The order matters. The name is set first because the reload reads it, and the old
        // palette fades out before the reload replaces it. The inks are chosen last, from the new
        // colours.
        Background_name = name;
        gr_palette_fade_out(Briefing_palette, FADE_STEPS);
        briefing_reload_background();
        gr_copy_palette(gr_game_palette, Briefing_palette);
        gr_palette_fade_in(Briefing_palette, FADE_STEPS);
        briefing_init_colors();
    }

    void load_default_background() {
        // The default picture is loaded at most once, and not at all if "$Z" has already chosen
        // one.
        if (!std::exchange(has_background_, true))
            briefing_load_background(Screen_hires ? "end01b.pcx" : "end01.pcx");
    }

    void choose_background() {
        const std::string_view name = text_.substr(0, text_.find('\n'));
        text_.remove_prefix(name.size());
        // The name stops before its newline, so the line feed that ends the command is the first
        // one skipped. The count is set before the name is checked, so a refused name skips as
        // many.
        line_feeds_to_skip_ = skips_one_line_ ? 1 : 2;
        if (!os_is_plain_file_name(name))
            return;
        has_background_ = true;
        // High resolution uses a sister picture: "brief03.pcx" becomes "brief03b.pcx".
        if (Screen_hires)
            briefing_load_background(std::string(name.substr(0, name.find('.'))) + "b.pcx");
        else
            briefing_load_background(name);
    }

    void open_movie(char letter) {
        // Only one movie is open at a time. The letter completes the file name, so 'a' opens
        // "rba.mve".
        close_movie();
        movie_plays_ = robot_movie_open(std::string("rb") + letter + ".mve");
        if (movie_plays_)
            briefing_init_colors();
    }

    void close_movie() {
        if (std::exchange(movie_plays_, false))
            robot_movie_close();
    }

    void line_feed() {
        if (line_feeds_to_skip_ > 0)
            --line_feeds_to_skip_;
        else
            pen_.y += line_step();
        // A skipped line feed still takes the pen back to the left edge.
        pen_.x = box_->text_ulx;
        if (below_box()) {
            briefing_reload_background();
            go_to_corner();
        }
    }

    void type(char c) {
        // The background is loaded before the first character, because loading it later would
        // paint over the text.
        load_default_background();
        typing_.start(SOUND_BRIEFING_TYPING, F1_0);
        if (delay_on_)
            pause_before_character();
        Last_character_time = timer_fix_seconds();
        pen_.type(c);
    }

    void pause_before_character() {
        if (flashing_)
            pen_.draw_cursor(true);
        Animation.briefing_animate_bitmap(Briefing_palette);
        if (movie_plays_)
            robot_movie_step();
        // The time spent drawing counts towards the delay, as it runs from the previous character.
        // A negative difference is out of range and ends the wait too.
        while (index_in_range(timer_fix_seconds() - Last_character_time, TYPING_DELAY)) {
            if (movie_plays_) {
                robot_movie_step();
                show_frame();
            }
            timer_delay_ms(1);
        }
        show_frame();
        // The cursor is wiped once its frame has been shown, so the character lands on a clear
        // spot.
        if (flashing_)
            pen_.draw_cursor(false);
    }

    static void show_frame() {
        plat_pump_events();
        plat_show_frame();
    }

    // A button counts as Space.
    static int next_key() {
        const int key = key_next();
        // The screenshot key is used up here, so it neither ends a wait nor turns a page.
        if (key == KEY_PRINT_SCREEN) {
            screenshot_save(false);
            return KEY_NONE;
        }
        return newmenu_button_pressed() ? KEY_SPACE : key;
    }

    void check_keys() {
        const int key = next_key();
        if (key == KEY_SPACE || key == KEY_ENTER)
            delay_on_ = false;
        else if (key == KEY_ESC)
            done_ = true;
    }

    void check_box() {
        if (pen_.x > box_->text_ulx + box_->text_width) {
            pen_.x = box_->text_ulx;
            pen_.y += line_step();
        }
        // The page request is cleared first, so a request and a full box in the same round cause
        // one stop, not two.
        if (!done_ && (std::exchange(page_asked_, false) || below_box()))
            end_page();
    }

    int wait_for_key() {
        // The typing sound is silent during the wait, and the next character starts it again.
        typing_.stop();
        while (true) {
            timer_set_mark();
            if (const int key = next_key(); key != KEY_NONE)
                return key;
            show_frame();
            timer_wait_from_mark(WAIT_TICK_US);
            briefing_draw_cursor(pen_, flashing_);
            if (movie_plays_)
                robot_movie_step();
            Animation.briefing_animate_bitmap(Briefing_palette);
        }
    }

    void end_page() {
        // Escape ends the briefing, and any other key goes on to a new page. The delay comes back
        // on, so Space or Enter hurries only the current page.
        done_ = wait_for_key() == KEY_ESC;
        close_movie();
        briefing_reload_background();
        delay_on_ = true;
        go_to_corner();
    }

    void end_screen() {
        wait_for_key();
        done_ = true;
    }

    std::string_view text_;
    char previous_ = '\0';
    const briefing_screen* box_ = &Briefing_screens[0];
    briefing_pen pen_;
    int Current_color = 0;
    LoopingSound hum_, typing_;
    int line_feeds_to_skip_ = 0;
    bool skips_one_line_ = false;  // after the next "$Z", not two
    bool has_background_ = false;
    bool movie_plays_ = false;
    bool flashing_ = false;
    bool delay_on_ = true;
    bool page_asked_ = false;
    bool done_ = false;
};

}  // namespace

void briefing_run_screens(std::string_view file_name, int screen_number) {
    robot_movie_forget_palettes();
    const std::optional<std::string> text = text_file_read(file_name);
    // Without the file, the music, the screen mode and the palette stay as they were.
    if (!text)
        return;
    songs_stop_all();
    screen_mode_select(SCREEN_MENU);
    gr_set_current_canvas(nullptr);
    key_clear_all();
    Animation.forget_palette();

    // The copy in game_palette is put back at the end, since backgrounds replace gr_game_palette.
    // The text must outlive the Typist, which only holds a view of it.
    const Palette game_palette = Briefing_palette = gr_game_palette;
    if (const auto section = briefing_find_section(*text, screen_number)) {
        Typist typist(*section);
        typist.briefing_init_colors();
        typist.briefing_type_screen_text();
    }
    gr_palette_fade_out(Briefing_palette, FADE_STEPS);
    gr_copy_palette(gr_game_palette, game_palette);
    // Keys pressed during the fade must not act on the next screen.
    key_clear_all();
}
