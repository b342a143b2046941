/*
 * Writes this machine's copy of a shared saved game and decodes the messages that ask for a save
 * or a restore. The file name joins the local player's name and the slot, so slot 3 ends in
 * ".mg3", and the game id comes from the message.
 */
#include "multi/multi_save.h"

#include "flow/saved_game.h"
#include "hud/messages.h"
#include "misc/text.h"
#include "multi/handlers.h"
#include "multi/net_state.h"

namespace {

constexpr int NUM_SLOTS = 10;

}  // namespace

std::string multi_save_file_name(int slot) {
    return text_format("%s.mg%d", local_player().name.c_str(), slot);
}

void multi_on_save_game(int slot, int game_id,
                        const FixedText<SAVE_MESSAGE_DESCRIPTION>& description) {
    if (network_level_is_ending())
        return;
    hud_post_message("Saving game #%d, '%s'", slot, description.c_str());
    State_game_id = game_id;
    state_save_to_file(multi_save_file_name(slot), description.view(), false);
}

void multi_on_save_message(ReceivedMessage& msg) {
    const int slot = msg.byte();
    const int game_id = msg.i32();
    // Slots 0 to 9 are taken; a higher one is ignored.
    if (slot < NUM_SLOTS)
        multi_on_save_game(slot, game_id, msg.text(SAVE_MESSAGE_DESCRIPTION));
}

void multi_on_restore_message(ReceivedMessage& msg) {
    const int slot = msg.byte();
    const int game_id = msg.i32();
    if (slot < NUM_SLOTS)
        multi_on_restore_game(slot, game_id);
}
