#include "multi/multi_save.h"

#include <algorithm>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "hud/messages.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "multi/handlers.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/multi_robots.h"
#include "multi/net_state.h"
#include "platform/timer.h"
#include "world/player_death.h"

namespace {

bool may_request(const char* refusal) {
    if (network_level_is_ending())
        return false;
    if (!multi_everyone_alive())
        hud_post_message("%s", refusal);
    return multi_everyone_alive();
}

// Never 0, which stands for no id.
int new_game_id() {
    uint32_t id = timer_fix_seconds() ^ N_players << 4;
    for (const player& p : std::span(Players).first(N_players)) {
        std::array<uint8_t, 4> letters{};
        std::ranges::copy(p.name.view().substr(0, letters.size()), letters.begin());
        id ^= read_le_u32(letters.data());
    }
    return id == 0 ? 1 : static_cast<int>(id);
}

void drop_out_of_restore() {
    {
        const ScopedValue mode(Function_mode, FMODE_MENU);
        newmenu_message_box(nullptr, {game_text(TXT_OK)},
                            "A multi-save game was restored\nthat you are missing or does not\n"
                            "match that of the others.\nYou must rejoin if you wish to\ncontinue.");
    }
    Restore_abort_pending = Menu_leave_pending = true;
    multi_end_death_state();
}

// The word of a save may reach a player whose ship has just been hit, and his file holds it
// tumbling or in pieces, without controls. No death sequence runs after the restore to give them
// back, so he would stay where he is until he left: the death has run its course, and he flies on
// in a new ship, as after any other.
void fly_on_in_a_new_ship() {
    object& ship = *ConsoleObject;
    if (Player_is_dead || (ship.type == OBJ_PLAYER && ship.control_type == CT_FLYING))
        return;
    ship.type = OBJ_PLAYER;
    ship.render_type = RT_POLYOBJ;
    ship.flags = 0;
    player_reset_for_new_ship();
    player_start_in_level(true);
}

}  // namespace

void multi_on_restore_game(int slot, int game_id) {
    if (network_level_is_ending())
        return;
    for (int i = 0; i < N_players; i++)
        multi_robot_drop_all_of_player(i);
    const std::string file_name = multi_save_file_name(slot);
    const bool matches = game_id != 0 && state_read_game_id(file_name) == game_id;
    if (!matches)
        return drop_out_of_restore();
    // A death that the word found running ends in the world that it began in: its camera left in
    // the restored one would keep every later death from beginning.
    player_death_stop();
    if (!state_restore_all_sub(file_name, true, RESTORE_ORDINARY))
        return drop_out_of_restore();
    fly_on_in_a_new_ship();
}

void multi_request_save() {
    if (!may_request("Can't save...all players must be alive!"))
        return;
    const auto choice = state_choose_save_slot(true);
    if (!choice)
        return;
    const int slot = choice->number - 1;
    const int game_id = new_game_id();
    Message(MULTI_SAVE_GAME)
        .byte(slot)
        .i32(game_id)
        .text(choice->description, SAVE_MESSAGE_DESCRIPTION)
        .send();
    multi_frame_tick();  // so that all save the same moment
    multi_on_save_game(slot, game_id, choice->description.view());
}

void multi_request_restore() {
    if (!may_request("Can't restore...all players must be alive!"))
        return;
    const auto choice = state_choose_restore_slot(true);
    const int game_id = choice ? state_read_game_id(choice->file_name) : 0;
    if (game_id == 0)
        return;
    const int slot = choice->number - 1;
    Message(MULTI_RESTORE_GAME).byte(slot).i32(game_id).send();
    multi_frame_tick();
    multi_on_restore_game(slot, game_id);
}
