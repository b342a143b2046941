// Between two levels the players look at the scores, and wait for each other.
#include "multi/kill_matrix.h"

#include <utility>

#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "multi/kill_matrix_draw.h"
#include "multi/multi.h"
#include "multi/net_frames.h"
#include "multi/network.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/screenshot.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "world/reactor.h"

namespace {

// After this long the local player is set to waiting without a key, so an unattended machine does
// not hold up the others.
constexpr fix LONGEST_LOOK = 15.0_fix;
constexpr fix LONGEST_SILENCE = 10.0_fix;

// The state is stored before the status goes out, so the message can carry the new value.
void enter_state(connection_state state) {
    local_player().connect_state = state;
    if (game_is(GM_NETWORK))
        network_send_level_end_status();
}

// Painted once before the loop and used again for each redraw, which then needs no new picture of
// the stars.
OwnedCanvas make_background() {
    OwnedCanvas background = gr_create_canvas(gr_current_screen.w, gr_current_screen.h);
    const CanvasScope scope(background);
    newmenu_show_background_picture(stars_picture());
    return background;
}

// In a network game the level-end exchange goes on while the box is open: the callback polls, and
// a nonzero result replaces the key the box is handling. Otherwise the callback stays empty.
bool player_wants_to_quit() {
    newmenu_callback keep_listening;
    if (game_is(GM_NETWORK)) {
        keep_listening = [opened_at = timer_fix_seconds()](std::span<newmenu_item>, int& key, int) {
            if (const int closing_key = network_level_end_wait_poll(opened_at))
                key = closing_key;
        };
    }
    // Choice 0 is the first item, Yes. Anything else means staying.
    return newmenu_message_box_cb(nullptr, keep_listening, {game_text(TXT_YES), game_text(TXT_NO)},
                                  "%s", game_text(TXT_ABORT_GAME)) == 0;
}

// The jump never returns to kill_matrix_screen, so the steps at its end do not run. That is why
// the absent state goes out and Movie_not_played is cleared here first.
[[noreturn]] void quit() {
    enter_state(CONNECT_ABSENT);
    multi_quit_game();
    Movie_not_played = false;
    Game_exit_jmp_buf.jump();
}

void read_inputs() {
    if (menu_joystick_clicked())
        enter_state(CONNECT_WAITING);
    if (menu_mouse_clicked())
        enter_state(CONNECT_WAITING);
    songs_check_redbook();
    switch (key_next()) {
    case KEY_ESC:
        if (player_wants_to_quit())
            quit();
        // The box was drawn over the scores.
        Kill_matrix_redraw = true;
        break;
    case KEY_ENTER:
    case KEY_SPACE:
        return enter_state(CONNECT_WAITING);
    case KEY_PRINT_SCREEN:
        return screenshot_save(false);
    }
}

// Exactly ten seconds of silence is still accepted. The local player is skipped, and one already
// absent is not reported twice.
void drop_if_silent(int player_num) {
    connection_state& state = Players[player_num].connect_state;
    if (state == CONNECT_ABSENT || player_num == Player_num ||
        timer_fix_seconds() - Last_heard[player_num] <= LONGEST_SILENCE)
        return;
    state = CONNECT_ABSENT;
    network_send_level_end_status_for(player_num);
}

// Follows the players' states, and asks for a new picture when what it shows has changed.
class WaitingRoom {
public:
    // Starts from the present states, so that the first exchange reports what changed since then
    // and not every player.
    WaitingRoom() {
        for (int i = 0; i < N_players; i++)
            known_states_[i] = Players[i].connect_state;
    }

    // True when everybody is ready or gone.
    bool exchange_states() {
        // Poll before the loop, so that states that have just come in count in this pass.
        network_level_end_poll();
        bool all_finished = true;
        bool mine_is_empty = true;
        for (int i = 0; i < N_players; i++) {
            drop_if_silent(i);
            const connection_state state = Players[i].connect_state;
            note_state(i, state);
            all_finished &= state == CONNECT_ABSENT || state == CONNECT_WAITING;
            // Once nobody is playing, the countdown is set to -1, and the footer shows any value
            // below 1 as an exploded reactor.
            mine_is_empty &= state != CONNECT_PLAYING;
        }
        if (mine_is_empty)
            Reactor_seconds_left = -1;
        // std::exchange stores the new countdown and gives back the old one. The |= keeps a redraw
        // that note_state or read_inputs has already asked for.
        Kill_matrix_redraw |=
            std::exchange(shown_countdown_, Reactor_seconds_left) != Reactor_seconds_left;
        return all_finished;
    }

private:
    // Handles a change once, because the new state is stored as the old one is read. The local
    // player passes through here too, which is how the prompt changes after a key press.
    void note_state(int player_num, connection_state state) {
        const connection_state before = std::exchange(known_states_[player_num], state);
        if (state == before)
            return;
        // Several states share a letter: going from state 2 to state 4 shows E both times, so the
        // status is sent but nothing is redrawn.
        Kill_matrix_redraw |= connect_state_letter(state) != connect_state_letter(before);
        network_send_level_end_status();
    }

    std::array<connection_state, MAX_PLAYERS> known_states_{};
    int shown_countdown_ = -1;
};

}  // namespace

// Shows the scores until the local player is ready or, in a network game, until each player is
// waiting or absent.
void kill_matrix_screen() {
    const fix opened_at = timer_fix_seconds();
    for (const player& p : Players)
        digi_unlink_object_sounds(p.objnum);
    screen_mode_select(SCREEN_MENU);
    const OwnedCanvas Kill_matrix_background = make_background();
    kill_matrix_draw(Kill_matrix_background.bitmap);
    game_flush_inputs();
    WaitingRoom room;
    if (game_is(GM_NETWORK))
        network_level_end_begin();

    for (bool done = false; !done;) {
        timer_set_mark();
        plat_show_frame();
        plat_pump_events();
        // Cleared before the inputs and the exchange, since both may set it. Clearing it after
        // them would lose their requests.
        Kill_matrix_redraw = false;
        read_inputs();
        if (timer_fix_seconds() - opened_at >= LONGEST_LOOK &&
            local_player().connect_state != CONNECT_WAITING)
            enter_state(CONNECT_WAITING);

        done = game_is(GM_NETWORK) ? room.exchange_states()
                                   : local_player().connect_state == CONNECT_WAITING;
        if (Kill_matrix_redraw)
            kill_matrix_draw(Kill_matrix_background.bitmap);
        timer_wait_from_mark(FRAME_PERIOD_70HZ_US);
    }

    enter_state(CONNECT_WAITING);
    if (game_is(GM_NETWORK))
        network_keep_level_end_farewell();
    menu_fade_out();
    game_flush_inputs();
    Movie_not_played = false;
}
