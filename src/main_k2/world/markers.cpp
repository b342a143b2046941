/*
 * Lets the player name and drop markers from the automap, and keeps the table of marker slots.
 * automap_begin_marker picks a number and opens the text input, automap_marker_key edits the text,
 * and Enter places the marker at the ship. The number chosen at the start is held in
 * Marker_input_slot until then. Escape or F8 leaves the table as it was.
 */
#include "world/markers.h"

#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "multi/senders.h"
#include "platform/key.h"
#include "robots/guide.h"

namespace {

constexpr int MARKERS_ALONE = 9;
constexpr int MARKERS_IN_NETGAME = 2;
constexpr size_t MAX_TYPED_LENGTH = 38;

int Marker_input_slot;  // the number of the marker being named
int Last_marker_placed;

void end_input() {
    Marker_input_active = false;
    game_flush_inputs();
}

void drop_named_marker() {
    const object& ship = Objects[local_player().objnum];
    const int slot = local_marker_slot(Marker_input_slot);
    Marker_message[slot] = Marker_input_text;
    marker_place(slot, ship.pos, ship.segnum, ship.orient);
    if (game_is(GM_MULTI)) {
        Marker_owner[slot] = local_player().name;
        multi_send_drop_marker(Player_num, Marker_input_slot, ship.pos, Marker_input_text);
    }
    // Set only once a marker is really dropped, so an abandoned input does not upset which one
    // counts as older.
    Last_marker_placed = Marker_input_slot;
}

}  // namespace

int local_marker_count() {
    return game_is(GM_MULTI) ? MARKERS_IN_NETGAME : MARKERS_ALONE;
}

int local_marker_slot(int number) {
    // In a netgame, player 3's marker 1 has slot 7.
    return Player_num * MARKERS_IN_NETGAME + number;
}

void marker_remove(int slot) {
    const int objnum = Marker_object[slot];
    // The object number may be out of date and its place taken by something else, so the type is
    // checked before deleting.
    if (objnum > 0 && Objects[objnum].type == OBJ_MARKER)
        object_delete(objnum);
    Marker_object[slot] = -1;
}

void marker_place(int slot, const vm_vector& pos, int segnum, const vm_matrix& orient) {
    marker_remove(slot);
    Marker_object[slot] = marker_object_create(pos, segnum, orient, slot);
    Marker_position[slot] = pos;
}

// In a netgame a third marker replaces the older of the two.
void automap_begin_marker() {
    int number = 0;
    while (number < local_marker_count() && Marker_object[local_marker_slot(number)] != -1)
        ++number;
    // Only a single player can count this far; a netgame stops at 2 and goes on to replace a
    // marker.
    if (number == MARKERS_ALONE) {
        hud_post_message("No free marker slots");
        return;
    }
    if (number == local_marker_count())
        number = Last_marker_placed == 0 ? 1 : 0;
    Marker_input_slot = number;
    Marker_input_text.clear();
    Marker_input_active = true;
}

void automap_marker_key(int key) {
    const std::string_view text = Marker_input_text;
    switch (key) {
    case KEY_ENTER:
        drop_named_marker();
        return end_input();
    case KEY_ESC:
    case KEY_F8:
        return end_input();
    case KEY_BACKSPACE:
    case KEY_PAD_4:
    case KEY_LEFT:
        // On an empty text the length wraps round to the largest size_t, which substr cuts to what
        // is there, so the text stays empty.
        Marker_input_text = text.substr(0, text.size() - 1);
        return;
    default:
        if (const int c = key_code_to_char(key); c != KEY_NO_CHAR && text.size() < MAX_TYPED_LENGTH)
            Marker_input_text.append(static_cast<char>(c));
    }
}

void automap_drop_guidebot_marker(const object& guide) {
    // Slot 10 lies beyond the single player's 0..8, so this takes none of his nine.
    Marker_message[GUIDEBOT_MARKER_SLOT].format("RIP: %s", Buddy_name.c_str());
    marker_place(GUIDEBOT_MARKER_SLOT, guide.pos, guide.segnum, guide.orient);
}
