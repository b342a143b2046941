// The messages that the first game lays out or treats in its own way.
#include "multi/handlers.h"

#include "data/game_text.h"
#include "data/ids.h"
#include "data/sound_numbers.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/saved_game.h"
#include "hud/messages.h"
#include "menus/message_box.h"
#include "multi/chat.h"
#include "multi/multi_save.h"
#include "multi/net_state.h"
#include "sound/digi.h"
#include "weapons/selection.h"

namespace {

// A saved game knows nothing of the present connection.
void keep_connection(player& restored, const player& before) {
    restored.name = before.name;
    restored.address = before.address;
    restored.net_extra = before.net_extra;
    restored.connect_state = before.connect_state;
    restored.packets_in = before.packets_in;
    restored.packets_out = before.packets_out;
}

}  // namespace

void multi_on_chat(ReceivedMessage& msg) {
    // Must come first, as the sender is used below as an index into Players.
    if (!msg.names_sender())
        return;
    const addressed_line line = chat_line_split(msg.text(CHAT_LINE_LENGTH));
    if (!chat_is_for_local_player(line))
        return;
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s %s '%s'", Players[msg.sender].name.c_str(),
                     game_text(line.addressee.empty() ? TXT_SAYS : TXT_TELLS_YOU),
                     chat_text(line.text).c_str());
}

void multi_on_restore_game(int slot, int game_id) {
    if (network_level_is_ending())
        return;
    // A copy, not a reference, because the restore overwrites the local player.
    const player before = local_player();
    // Cleared so that a load which fails before setting it cannot match through the id of an
    // earlier game.
    State_game_id = 0;
    state_restore_all_sub(multi_save_file_name(slot), true);
    if (State_game_id == game_id)
        return keep_connection(local_player(), before);

    newmenu_message_box("Error", {"Ok"}, "Cannot restore saved game");
    // By now the present game may already be overwritten, so there is no going back to it. Both
    // modes are set before the jump, because nothing after it in this function runs.
    Game_mode |= GM_GAME_OVER;
    Function_mode = FMODE_MENU;
    Game_exit_jmp_buf.jump();
}

// The order and widths of these calls are the message layout, so every machine in a game must
// agree on them: 3 bytes, 5 for the missiles and bombs, 2 and 4, which makes 14.
void player_cargo_fields(ByteStream& io, player& p) {
    io.u8(p.primaries_owned);
    io.u8(p.secondaries_owned);
    io.u8(p.laser_level);
    for (const int index :
         {HOMING_INDEX, CONCUSSION_INDEX, SMART_INDEX, MEGA_INDEX, PROXIMITY_INDEX})
        io.u8(p.secondary_ammo[index]);
    io.u16(p.primary_ammo[VULCAN_INDEX]);
    io.i32(p.flags);
}

// The head must come before the counts, for the same reason.
void player_info_fields(ByteStream& io, player& p) {
    player_info_head_fields(io, p);
    player_info_count_fields(io, p);
}
