// The save and restore commands, their slot menus, and the backup slot.
#include "flow/saved_game.h"

#include <array>
#include <vector>

#include "2d/blit.h"
#include "2d/scale.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "menus/layout.h"
#include "menus/message_box.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/multi_save.h"
#include "platform/os/files.h"
#include "render/game_screen.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

// Slots count from 1. The last is not offered for saving: it gets whatever was overwritten last.
constexpr int BACKUP_SLOT = NUM_SAVE_SLOTS;
constexpr char BACKUP_DESCRIPTION[] = "[autosave backup]";
// Byte position in a save file where its description text begins. keep_as_backup writes over the
// text in place there, so this must match the layout that the save itself uses.
constexpr size_t DESCRIPTION_OFFSET = 8;

constexpr int THUMBNAIL_RAISE = 5;
// Index of the 640x400 entry in Screen_mode_table, so it has to follow any change in that table's
// order.
constexpr int SCREEN_ROW_640x400 = 3;

// Handed to the slot menus at each opening and updated from the answer. Both last only as long as
// the program runs.
int Last_slot_saved = 1;
int Last_slot_restored = 1;

// Each slot keeps the secret level that belongs to its game.
std::string slot_secret_file(int slot) {
    // Slot 3 gives "3secret.sgc" and the backup slot "asecret.sgc". The number is a single
    // character, so it stays a digit only up to slot 9.
    return text_format("%csecret.sgc", slot == BACKUP_SLOT ? 'a' : '0' + slot);
}

// Without a source there is no destination afterwards either.
void file_copy(std::string_view source, std::string_view destination) {
    // A missing source has to clear the destination, or a secret level from some other game would
    // stay there and be taken for this one's.
    const auto contents = os_read_file(source);
    if (!contents)
        os_remove_file(destination);
    else if (!os_write_file(destination, *contents))
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "Cannot write to file <%s>",
                            std::string(destination).c_str());
}

// Changes the description inside the bytes already read, then writes them to the backup slot, so
// the caller's buffer no longer matches the file it came from. The secret level follows only when
// that write succeeded, which keeps a backup and its secret level from the same game.
void keep_as_backup(int slot, std::vector<uint8_t>& older_save) {
    if (older_save.size() < DESCRIPTION_OFFSET)
        return;
    save_description description = BACKUP_DESCRIPTION;
    ByteWriter(std::span(older_save).subspan(DESCRIPTION_OFFSET)).text(description);
    if (os_write_file(save_slot_file(BACKUP_SLOT, false), older_save))
        file_copy(slot_secret_file(slot), slot_secret_file(BACKUP_SLOT));
}

bool save_to_chosen_slot(bool between_levels) {
    const std::optional<save_slot> slot = state_choose_save_slot(false);
    if (!slot)
        return false;
    // The older save goes to the backup slot first, so that it outlives a write that breaks off.
    if (auto older_save = os_read_file(slot->file_name))
        keep_as_backup(slot->number, *older_save);
    // The slot's secret level is replaced only once the new save is written. After a failure the
    // slot still has the secret level of its older game.
    if (!state_save_to_file(slot->file_name, slot->description, between_levels))
        return false;
    file_copy(SECRET_LEVEL_FILE, slot_secret_file(slot->number));
    return true;
}

// Passing a file name skips the slot menu but keeps the checks in state_save_game. When those
// refuse, the earlier backup and its secret level both stay.
void back_up_running_game() {
    if (state_save_game(false, SAVE_ORDINARY, save_slot_file(BACKUP_SLOT, false).c_str()))
        file_copy(SECRET_LEVEL_FILE, slot_secret_file(BACKUP_SLOT));
}

// Nothing when the player thinks better of it or the file is refused. Until the file has passed its
// check, the recording and the backup slot stay as they are.
std::optional<save_slot> prepare_restore(bool in_game, restore_kind kind, const char* file_name) {
    // Game time stands still through the menu, the question and the check. back_up_running_game
    // pauses again inside this one, so pauses must nest.
    const ClockPause pause;
    // A file given by name counts as the backup slot. That spares it a backup below, and makes
    // state_restore_game take the backup slot's secret level with it.
    auto slot =
        file_name ? save_slot{BACKUP_SLOT, file_name, {}} : state_choose_restore_slot(false);
    if (!slot)
        return slot;
    const bool ordinary_in_game = in_game && kind == RESTORE_ORDINARY;
    // The answer is the index of the button, so 0 is "Yes" and anything else cancels.
    if (ordinary_in_game && newmenu_message_box(nullptr, {"Yes", "No"}, "Restore Game?") != 0)
        return std::nullopt;
    if (!state_restore_is_sound(slot->file_name))
        return std::nullopt;
    if (demo_is_recording())
        newdemo_finish_recording();
    // Restoring the backup slot must not save the running game first, as that would overwrite the
    // very file about to be read.
    if (ordinary_in_game && slot->number != BACKUP_SLOT)
        back_up_running_game();
    return slot;
}

}  // namespace

// True only when a file was written by this call. A multiplayer game hands the request on and gets
// false, and so does a player who leaves the menu without choosing.
bool state_save_game(bool between_levels, save_kind kind, const char* file_name) {
    if (game_is(GM_MULTI)) {
        multi_request_save();
        return false;
    }
    if (kind == SAVE_ORDINARY && Current_level_num < 0) {
        hud_post_message("Can't save in secret level!");
        return false;
    }
    if (Final_boss_dead)
        return false;
    // Once the reactor is destroyed there is no level to come back to. Removing the base level's
    // file is what tells secret_level_exit and secret_level_leave_dead to go on to the next level.
    if (kind != SAVE_ORDINARY && Control_center_destroyed) {
        os_remove_file(BASE_LEVEL_FILE);
        return false;
    }

    const ClockPause pause;
    if (kind != SAVE_ORDINARY)
        return state_save_to_file(kind == SAVE_BASE_LEVEL ? BASE_LEVEL_FILE : SECRET_LEVEL_FILE, {},
                                  between_levels);
    if (file_name)
        return state_save_to_file(file_name, BACKUP_DESCRIPTION, between_levels);
    return save_to_chosen_slot(between_levels);
}

// Runs its refusals first, then prepare_restore, and touches the game only in
// state_restore_all_sub. False means that this call restored nothing for the caller to build on,
// and the secret level file is unchanged.
bool state_restore_game(bool in_game, restore_kind kind, const char* file_name) {
    if (game_is(GM_MULTI)) {
        multi_request_restore();
        return false;
    }
    if (in_game && kind == RESTORE_ORDINARY && Current_level_num < 0) {
        hud_post_message("Can't restore in secret level!");
        return false;
    }
    if (demo_is_playing())
        return false;

    const std::optional<save_slot> slot = prepare_restore(in_game, kind, file_name);
    if (!slot || !state_restore_all_sub(slot->file_name, false, kind))
        return false;
    // Done last, so a failed restore leaves the current secret level alone. A slot without a
    // secret level removes SECRET_LEVEL_FILE, and secret_level_stands then finds none.
    if (kind == RESTORE_ORDINARY)
        file_copy(slot_secret_file(slot->number), SECRET_LEVEL_FILE);
    return true;
}

std::optional<save_slot> state_choose_save_slot(bool multiplayer) {
    auto slot = save_menu_run(BACKUP_SLOT - 1, Last_slot_saved, multiplayer);
    // A cancelled menu leaves the remembered slot as it was.
    if (slot)
        Last_slot_saved = slot->number;
    return slot;
}

std::optional<save_slot> state_choose_restore_slot(bool multiplayer) {
    const ScopedValue flush_left(Newmenu_flush_left, true);
    // In 640x400 the flag is off while the menu runs, so the menu does not use the game's screen.
    // Both scoped values go back to what they were on return.
    const ScopedValue screen_flags(Game_screen_flags, Screen_mode_row == SCREEN_ROW_640x400
                                                          ? Game_screen_flags & ~SCREEN_HOLDS_MENUS
                                                          : Game_screen_flags);
    auto slot = restore_menu_run(Last_slot_restored, multiplayer);
    // The backup slot is not remembered, so the next menu starts from the last slot of the
    // player's own.
    if (slot && slot->number != BACKUP_SLOT)
        Last_slot_restored = slot->number;
    return slot;
}

void saved_thumbnail_draw(saved_preview preview, int y) {
    // The bitmap lies over the pixels in preview, which is this function's own copy. Remapping
    // therefore leaves the caller's thumbnail alone, and the bitmap must not outlive the call.
    gr_bitmap thumbnail =
        gr_create_bitmap_over(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, preview.thumbnail.data());
    gr_remap_bitmap(thumbnail, preview.palette);
    const int width = scaled_x(THUMBNAIL_WIDTH);
    // Centred by the scaled width: on a canvas 640 wide, a width of 200 gives x = 220.
    const int x = (gr_current_canvas->width() - width) / 2;
    y -= scaled_x(THUMBNAIL_RAISE);
    if (Screen_hires)
        scale_bitmap(thumbnail, {fix_from_int(x), fix_from_int(y), fix_from_int(x + width),
                                 fix_from_int(y + scaled_y(THUMBNAIL_HEIGHT))});
    else
        gr_draw_bitmap(x, y, thumbnail);
}
