/*
 * Keeps the table of best games in memory and in a file, ranks a finished game in it, and draws it
 * over the whole canvas. Both adding a player and showing the table begin by reading the file into
 * High_scores. A new result is announced, inserted and written back before the table is drawn; one
 * too low for the table is kept apart and drawn under it. One list of fields serves for reading
 * and for writing, so the two cannot differ in order or size. Positions are in 320 x 200 units and
 * are scaled just before drawing.
 */
#include "menus/high_scores.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/layout.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "misc/bytes.h"
#include "platform/key_codes.h"
#include "platform/os/files.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/screenshot.h"

namespace {

constexpr const char* SCORES_FILE = "VORLUNE.HI";
constexpr std::array<uint8_t, 4> SIGNATURE_AND_VERSION = {'K', 'H', 'S', 1};

constexpr int BEST_DEFAULT_SCORE = 10000;
constexpr int DEFAULT_SCORE_STEP = 1000;
constexpr int SAYING_INPUT_LIMIT = 45;
constexpr int UNPLACED = NUM_HIGH_SCORES;  // the line under the table

constexpr menu_color HEADING_COLOR = {62, 52, 10};
constexpr char GLYPH_WIDE_ONE = '\x84';
constexpr int PULSE_WAIT_US = 1'000'000 / 128;

// Filled when a game misses the table, and drawn on the UNPLACED line. It is not written to the
// file.
high_score_entry High_scores_last_game;

// Runs in both directions: a reader fills the entry, a writer stores it. The order of the calls is
// therefore the file format, and changing it makes existing files unreadable.
void entry_fields(ByteStream& io, high_score_entry& entry) {
    io.text(entry.name);
    io.bytes(entry.padding);
    io.i32(entry.score);
    io.i8(entry.start_level);
    io.i8(entry.end_level);
    io.u8(entry.difficulty);
    // Score, two levels and difficulty take 7 bytes; this one brings the ratios to an even offset
    // of 8 from the score.
    io.pad(1);
    io.i16(entry.kill_ratio);
    io.i16(entry.hostage_ratio);
    io.i32(entry.seconds);
    // The difficulty is later added to a text number, so a value out of range would pick an
    // unrelated text. The entry itself is kept.
    if (entry.difficulty >= NUM_DIFFICULTY_LEVELS)
        entry.difficulty = 0;
}

void table_fields(ByteStream& io, high_score_table& table) {
    // A copy, because a reader overwrites it with what the file holds. A writer leaves it as it
    // is, so the comparison below can fail only when reading.
    auto start = SIGNATURE_AND_VERSION;
    io.bytes(start);
    if (start != SIGNATURE_AND_VERSION)
        io.fail();
    io.text(table.saying);
    io.pad(2);
    for (high_score_entry& entry : table.entries)
        entry_fields(io, entry);
}

// Level 0 passes too: the default entries have it, and drawing leaves their level column blank.
bool level_is_real(int level) {
    return level >= -MAX_SECRET_LEVELS_PER_MISSION && level <= MAX_LEVELS_PER_MISSION;
}

// Such a line would be drawn over its neighbours' columns.
bool entry_is_real(const high_score_entry& entry) {
    return entry.score >= 0 && entry.seconds >= 0 && level_is_real(entry.start_level) &&
           level_is_real(entry.end_level);
}

void set_default_table() {
    High_scores.saying = game_text(TXT_DEFAULT_SAYING);
    for (int line = 0; line < NUM_HIGH_SCORES; ++line) {
        High_scores.entries[line].name = DEFAULT_HIGH_SCORE_NAMES[line];
        High_scores.entries[line].score = BEST_DEFAULT_SCORE - DEFAULT_SCORE_STEP * line;
    }
}

void write_table() {
    ByteWriter out;
    table_fields(out, High_scores);
    // After a failure the new table is still in memory, and the caller goes on to show it.
    if (!os_write_file(SCORES_FILE, out.written())) {
        newmenu_message_box(game_text(TXT_WARNING), {game_text(TXT_OK)}, "%s\n'%s'",
                            game_text(TXT_UNABLE_TO_OPEN), SCORES_FILE);
    }
}

// Rounds down: 7 of 9 gives 77. A whole of zero gives 0 instead of a division by zero.
int16_t percentage(int part, int whole) {
    return static_cast<int16_t>(whole > 0 ? part * 100 / whole : 0);
}

void high_scores_fill_entry(high_score_entry& entry) {
    const player& pilot = local_player();
    entry.name = pilot.name;
    entry.score = pilot.score;
    entry.start_level = pilot.start_level;
    entry.end_level = pilot.level;
    entry.difficulty = static_cast<uint8_t>(Difficulty_level);
    entry.kill_ratio = percentage(pilot.kills_total, pilot.robots_total);
    entry.hostage_ratio = percentage(pilot.hostages_rescued, pilot.hostages_total);
    // total_time is 16.16 fixed point, so the shift leaves whole seconds. One hour and 125 seconds
    // gives 3725.
    entry.seconds = pilot.total_hours * 3600 + (pilot.total_time >> 16);
}

// Place 0 is the best line, whose pilot is asked for a new saying. The other places get a plain
// message, their ordinals being consecutive texts from TXT_PLACES.
void announce_place(int place) {
    if (place > 0) {
        newmenu_message_box(game_text(TXT_HIGH_SCORE), {game_text(TXT_OK)}, "%s %s!",
                            game_text(TXT_YOU_PLACED), game_text(TXT_PLACES + place));
        return;
    }
    std::array items = {menu_label(game_text(TXT_SAYING_LABEL)),
                        menu_input("", SAYING_INPUT_LIMIT)};
    // The result is not looked at: however the box is closed, the text left in the input is used.
    newmenu_run(game_text(TXT_HIGH_SCORE), game_text(TXT_YOU_PLACED_FIRST), items);
    High_scores.saying = items[1].text.empty() ? "No Comment" : items[1].text;
}

// GR_CENTERED is a marker and not a position, so it must reach the drawing call unscaled.
void print_at(int x, int y, std::string_view text) {
    gr_draw_string(x == GR_CENTERED ? x : scaled_x(x), scaled_y(y), text);
}

// With a '1' as wide as the other digits, so that the columns line up.
void high_scores_print_right(int x, int y, std::string text) {
    // Replaced before the text is measured, since the wider glyph changes where the text has to
    // start.
    std::ranges::replace(text, '1', GLYPH_WIDE_ONE);
    gr_draw_string(scaled_x(x) - gr_get_string_size(text).w, scaled_y(y), text);
}

std::string with_commas(int number) {
    std::string text = std::to_string(number);
    const int first_digit = number < 0 ? 1 : 0;
    // Works from the right so that earlier insertions do not shift later places. 1234567 gets
    // commas at 4 and then 1, giving 1,234,567; -123 stops at 1 and gets none.
    for (int place = static_cast<int>(text.size()) - 3; place > first_digit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

// Level 7 gives "7", and secret level -2 gives "S2".
std::string level_text(int level) {
    return text_format(level < 0 ? "S%d" : "%d", std::abs(level));
}

void high_scores_draw_entry(int line, const high_score_entry& entry, int color) {
    constexpr int GAP = 8;  // below the best line, and above the one that is not in the table
    const int y = 66 + 9 * line + (line > 0 ? GAP : 0) + (line == UNPLACED ? GAP : 0);
    gr_set_current_font(&game_font(GAME_FONT));
    gr_set_font_colors(color, TRANSPARENT_BACKGROUND);

    if (line != UNPLACED)
        high_scores_print_right(57, y, text_format("%d.", line + 1));
    print_at(66, y, entry.name.empty() ? game_text(TXT_EMPTY_SLOT) : entry.name.view());
    if (entry.name.empty())
        return;
    high_scores_print_right(149, y, with_commas(entry.score));
    print_at(165, y, game_text(TXT_DIFFICULTY_NAMES + entry.difficulty));
    if (entry.start_level != 0 && entry.end_level != 0)
        high_scores_print_right(232, y,
                                level_text(entry.start_level) + "-" + level_text(entry.end_level));
    // 3725 seconds is shown as 1:02:05.
    high_scores_print_right(276, y,
                            text_format("%d:%02d:%02d", entry.seconds / 3600,
                                        entry.seconds / 60 % 60, entry.seconds % 60));
}

void draw_table(int highlight) {
    screen_mode_select(SCREEN_MENU);
    gr_set_current_canvas(nullptr);
    newmenu_draw_box_background(0, 0, gr_current_canvas->width(), gr_current_canvas->height());
    menu_set_pen(SUBTITLE_FONT, MENU_GREY);
    print_at(GR_CENTERED, 15, game_text(TXT_HIGH_SCORES_TITLE));

    menu_set_pen(GAME_FONT, HEADING_COLOR);
    // The five headings are consecutive texts, taken in order from TXT_NAME.
    int heading = TXT_NAME;
    for (const int x : {71, 122, 167, 210, 253})
        print_at(x, 50, game_text(heading++));
    // The hint goes with the key: show_table accepts the reset under the same condition. It would
    // also run into the unplaced line at 172.
    if (highlight == NO_HIGHLIGHT)
        print_at(GR_CENTERED, 175, game_text(TXT_RESET_SCORES_HINT));

    menu_set_pen(GAME_FONT, MENU_GREY);
    print_at(GR_CENTERED, 31,
             text_format("%c%s%c  - %s", '"', High_scores.saying.c_str(), '"',
                         High_scores.entries[0].name.c_str()));
    for (int line = 0; line < NUM_HIGH_SCORES; ++line)
        high_scores_draw_entry(line, High_scores.entries[line], high_scores_line_color(line));
    menu_fade_in();
    game_flush_inputs();
}

// The answer is the index of the button, so No and any other result leave the table alone.
void offer_to_clear_table() {
    constexpr int YES = 1;
    if (newmenu_message_box(nullptr, {game_text(TXT_NO), game_text(TXT_YES)}, "%s",
                            game_text(TXT_RESET_SCORES)) != YES)
        return;
    // With the file gone, the read below falls back on the default table.
    os_remove_file(SCORES_FILE);
    menu_fade_out();
    high_scores_read();
    draw_table(NO_HIGHLIGHT);
}

// Without a value in NEW_SCORE_SHOWN_FOR the table stays until the player closes it.
bool new_score_has_had_its_time(fix shown_at) {
    return NEW_SCORE_SHOWN_FOR && timer_fix_seconds() - shown_at > *NEW_SCORE_SHOWN_FOR;
}

// Shows the table as it is in memory.
void show_table(int highlight) {
    draw_table(highlight);
    const fix shown_at = timer_fix_seconds();
    Pulse pulse;
    // menu_pass_end stands in the loop header so that it also closes the last pass.
    for (bool done = false; !done; menu_pass_end()) {
        const int key = menu_pass_begin();
        if (highlight != NO_HIGHLIGHT) {
            // Sets the pace of the pulse, which moves on one step in each pass.
            timer_delay_us(PULSE_WAIT_US);
            high_scores_draw_entry(
                highlight,
                highlight == UNPLACED ? High_scores_last_game : High_scores.entries[highlight],
                high_scores_pulse_color(pulse.next()));
        }
        done = menu_joystick_clicked() || menu_mouse_clicked() || key == KEY_ESC ||
               key == KEY_ENTER || key == KEY_SPACE ||
               (highlight != NO_HIGHLIGHT && new_score_has_had_its_time(shown_at));
        if (key == KEY_PRINT_SCREEN)
            screenshot_save(false);
        else if (key == (KEY_CTRLED | KEY_R) && highlight == NO_HIGHLIGHT)
            offer_to_clear_table();
    }
    menu_fade_out();
    gr_set_current_canvas(nullptr);
    game_flush_inputs();
}

}  // namespace

void high_scores_read() {
    // Clears what an earlier read left, since the default table does not set every field.
    High_scores = {};
    const auto bytes = os_read_file(SCORES_FILE);
    if (!bytes) {
        set_default_table();
        return;
    }
    ByteReader in(*bytes);
    table_fields(in, High_scores);
    // Bytes left over count as damage, just as a short file does. Entries read before the fault
    // was found are thrown away as well.
    if (!in.ok() || in.remaining() > 0)
        High_scores = {};
    // The lines below a dropped one move up: a gap left in the middle would take a new score of
    // any size, out of order.
    std::ranges::fill(std::ranges::stable_partition(High_scores.entries, entry_is_real),
                      high_score_entry{});
}

void high_scores_add_player(bool hide_unplaced) {
    // A competitive multiplayer game counts only where the game's rules say so; a cooperative one
    // is let through.
    if (!CONTESTS_MAKE_HIGH_SCORES && game_is(GM_MULTI) && !game_is(GM_MULTI_COOP))
        return;
    high_scores_read();
    auto& entries = High_scores.entries;
    // Finds the first strictly lower score, so a tie goes below the older entry. In the default
    // table 9000 takes place 2, under the existing 9000. With nothing lower the place equals
    // UNPLACED.
    const auto beaten = std::ranges::find_if(
        entries, [](const high_score_entry& entry) { return entry.score < local_player().score; });
    const int place = static_cast<int>(beaten - entries.begin());

    if (place == UNPLACED) {
        if (hide_unplaced)
            return;
        high_scores_fill_entry(High_scores_last_game);
    } else {
        // Comes before the write because first place may change the saying, which is stored in the
        // same file.
        announce_place(place);
        // Moves the lower lines down by one, dropping the last, and leaves the beaten line free to
        // be overwritten. The ranges overlap, so the copy has to run from the end.
        std::copy_backward(beaten, entries.end() - 1, entries.end());
        high_scores_fill_entry(*beaten);
        write_table();
    }
    show_table(place);
}

void high_scores_show(int highlight) {
    high_scores_read();
    // Anything below NO_HIGHLIGHT is treated as NO_HIGHLIGHT and cannot become an index into the
    // entries.
    show_table(std::max(highlight, NO_HIGHLIGHT));
}
