/*
 * Draws the scores on a page off screen, over the background it is given, and then copies the
 * finished page to the screen. The players are sorted first, and that one ranking orders both rows
 * and columns, so a player has the same place in each. A cooperative game lists scores and deaths;
 * any other shows who killed whom, with a total and an efficiency. The same footer ends both.
 * Apart from draw_title nothing here selects a font, so the title comes before the rows, and a pen
 * is set before the text that it colours.
 */
#include "multi/kill_matrix_draw.h"

#include "2d/blit.h"
#include "data/game_text.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/pen.h"
#include "hud/player_colors.h"
#include "menus/layout.h"
#include "misc/bytes.h"
#include "multi/flags_and_orbs.h"
#include "multi/kill_table.h"
#include "multi/kills.h"
#include "world/reactor.h"

namespace {

using namespace kill_table;

constexpr hud_color ABSENT_GREY{31, 31, 31};
constexpr hud_color WHITE{63, 63, 63};
constexpr hud_color NOTICE_RED{126, 0, 0};
constexpr hud_color LEGEND_ORANGE{63, 20, 0};
constexpr hud_color STATUS_BLUE{0, 32, 63};
constexpr hud_color COOP_HEADING_PINK{126, 62, 62};
constexpr hud_color COOP_FIGURE_AMBER{120, 80, 20};

// In 320 x 200.
constexpr int CENTRE_X = 160;
constexpr int TITLE_Y = 10;
constexpr int NOTICE_X = 120, NOTICE_Y = 20;
constexpr int RECORD_Y = 130;
constexpr int LEGEND_Y = 162;
// Scaled with the screen, unlike LEGEND_GAP, and counted from the second line of the legend.
constexpr int PROMPT_DROP = 20;
// Negative, so the state letter stands left of the name.
constexpr int LETTER_OFFSET = -15;
// Both totals offsets count from the column after the last player's.
constexpr int TOTALS_OFFSET = -10;
constexpr int TOTALS_HEADING_OFFSET = 2;
constexpr int COOP_SCORE_X = 160, COOP_DEATHS_X = 210;

constexpr int LEGEND_GAP = 5;  // pixels, in either layout

// The height is in screen pixels, so callers scale it first; the centre is scaled here.
void print_centred(int screen_y, std::string_view text) {
    gr_draw_string(scaled_x(CENTRE_X) - hud_text_width(text) / 2, screen_y, text);
}

// Grey replaces a player's own colour once he is absent, in his row and in the heading of his
// column alike.
void use_player_pen(int player_num) {
    if (Players[player_num].connect_state == CONNECT_ABSENT)
        hud_pen(ABSENT_GREY);
    else
        hud_pen(player_palette_color(player_num));
}

void draw_title(const char* title) {
    gr_set_current_font(&game_font(SUBTITLE_FONT));
    gr_set_font_colors(WHITE.index(), TRANSPARENT_BACKGROUND);
    gr_draw_string(GR_CENTERED, scaled_y(TITLE_Y), title);
    if (Movie_not_played) {
        hud_pen(NOTICE_RED);
        print(NOTICE_X, NOTICE_Y, "(Movie not played)");
    }
}

void draw_name(int row, int player_num) {
    use_player_pen(player_num);
    print(name_x(), row_y(row), Players[player_num].name);
    print(name_x() + LETTER_OFFSET, row_y(row),
          hud_format("%c", connect_state_letter(Players[player_num].connect_state)));
}

// The share of kills in kills plus deaths, cut to a whole number: 15 kills and 5 deaths give 75%,
// 1 kill and 2 deaths give 33%. A sum of zero gives NA, which also avoids dividing by zero.
hud_text efficiency_text(const player& p) {
    const int fights = p.net_kills + p.deaths_total;
    if (fights == 0)
        return "NA";
    return hud_format("%d%%", static_cast<int>(static_cast<float>(p.net_kills) /
                                               static_cast<float>(fights) * 100.0F));
}

void kill_matrix_draw_header(const ranking& sorted) {
    for (int column = 0; column < N_players; column++) {
        use_player_pen(sorted[column]);
        // The columns have room for a first letter. An empty name gives empty text here, not an
        // error.
        print(column_x(column), HEADING_Y, Players[sorted[column]].name.view().substr(0, 1));
    }
    hud_pen(HEADING_GREY);
    // Column N_players is one past the last player, which leaves it free for the totals.
    print(column_x(N_players) + TOTALS_HEADING_OFFSET, HEADING_Y, "K/E");
}

void kill_matrix_draw_row(int row, const ranking& sorted) {
    const int killer = sorted[row];
    draw_name(row, killer);
    draw_kills_of_row(row, sorted);
    hud_pen(BRIGHT_GREY);
    // With 15 kills and 5 deaths this reads "  15/75%"; the padding keeps the slashes in line up
    // to four digits.
    print(
        column_x(N_players) + TOTALS_OFFSET, row_y(row),
        hud_format("%4d/%s", Players[killer].net_kills, efficiency_text(Players[killer]).c_str()));
}

void kill_matrix_draw_coop(const ranking& sorted) {
    draw_title("COOPERATIVE SUMMARY");
    hud_pen(COOP_HEADING_PINK);
    print(COOP_SCORE_X, HEADING_Y, "SCORE");
    print(COOP_DEATHS_X, HEADING_Y, "DEATHS");
    for (int row = 0; row < N_players; row++) {
        draw_name(row, sorted[row]);
        hud_pen(COOP_FIGURE_AMBER);
        print(COOP_SCORE_X, row_y(row), hud_format("%d", Players[sorted[row]].score));
        print(COOP_DEATHS_X, row_y(row), hud_format("%d", Players[sorted[row]].deaths_total));
    }
}

void kill_matrix_draw_status(std::string_view text) {
    hud_pen(STATUS_BLUE);
    print_centred(scaled_y(STATUS_Y), text);
}

// Player -1 stands for no record, as multi_level_setup leaves it, and must be tested before it is
// used as an index.
void draw_orb_record() {
    hud_pen(WHITE);
    if (Orb_record_player == -1)
        print_centred(scaled_y(RECORD_Y), "There was no record set for this level.");
    else
        print_centred(scaled_y(RECORD_Y),
                      hud_format("%s had the best record at %d points.",
                                 Players[Orb_record_player].name.c_str(), Orb_record_points));
}

void kill_matrix_draw_footer() {
    // Adds the font's height in pixels to a scaled position, so the second line clears the first
    // at any screen size.
    const int second_line = scaled_y(LEGEND_Y) + hud_font_height() + LEGEND_GAP;
    hud_pen(LEGEND_ORANGE);
    print_centred(scaled_y(LEGEND_Y), "P-Playing E-Escaped D-Died");
    print_centred(second_line, "V-Viewing scores W-Waiting");

    const bool waiting = local_player().connect_state == CONNECT_WAITING;
    hud_pen(WHITE);
    print_centred(second_line + scaled_y(PROMPT_DROP),
                  waiting ? "Waiting for other players..." : game_text(TXT_PRESS_KEY_TO_CONTINUE));

    // Zero counts as exploded, and so does the -1 that the waiting loop sets when nobody is
    // playing any more.
    if (Reactor_seconds_left < 1)
        kill_matrix_draw_status(game_text(TXT_REACTOR_EXPLODED));
    else
        kill_matrix_draw_status(hud_format("%s: %d %s  ", game_text(TXT_TIME_REMAINING),
                                           Reactor_seconds_left, game_text(TXT_SECONDS)));
    if (game_is(GM_HOARD))
        draw_orb_record();
}

}  // namespace

// The state is the index into the letters: 1 gives P and 7 gives W. A state outside the table
// gives a space instead of a read past its end.
char connect_state_letter(int state) {
    return index_in_range(state, Connect_state_letters.size()) ? Connect_state_letters[state] : ' ';
}

void kill_matrix_draw(const gr_bitmap& background) {
    // Sort before copying, or the page would show the ranking of an earlier moment.
    multi_sort_players();
    const ranking sorted = multi_copy_sorted_players();
    OwnedCanvas page = gr_create_canvas(background.bm_w, background.bm_h);
    gr_set_current_canvas(page);
    gr_draw_bitmap(0, 0, background);

    if (game_is(GM_MULTI_COOP)) {
        kill_matrix_draw_coop(sorted);
    } else {
        draw_title(game_text(TXT_KILL_MATRIX_TITLE));
        kill_matrix_draw_header(sorted);
        for (int row = 0; row < N_players; row++)
            kill_matrix_draw_row(row, sorted);
    }
    kill_matrix_draw_footer();

    // From here on drawing goes to the screen and no longer to the page.
    gr_set_current_canvas(nullptr);
    gr_draw_bitmap(0, 0, page.bitmap);
    gr_palette_load(gr_game_palette);
}
