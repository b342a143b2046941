/*
 * Feeds keys to the automap's marker input and checks the text, the slot tables and the marker
 * objects that result. A marker comes from automap_begin_marker, then the typed keys, then Enter;
 * Escape gives it up. The slots hold object numbers, with -1 for a free one, so tests look at both
 * the tables and the mine to see that they agree.
 */
#include "world/markers.h"

#include <string>

#include "game/game_frames.h"
#include "game/world_test.h"
#include "hud/automap.h"
#include "hud/messages.h"
#include "misc/scoped_value.h"
#include "platform/key_codes.h"

namespace {

// A multiplayer game that sends nothing anywhere.
constexpr int OFFLINE_MULTI = GM_MULTI & ~GM_NETWORK;

class Markers : public WorldTest {
protected:
    Markers() {
        enter(sample::corridor(3));
        automap_reset_visited();
    }

    // Named by the one letter typed.
    static void drop(int key = KEY_A) {
        automap_begin_marker();
        automap_marker_key(key);
        automap_marker_key(KEY_ENTER);
    }

    // Counts objects rather than slots, so a marker left behind when its slot is reused would
    // show.
    static int markers_in_mine() {
        int count = 0;
        for (int objnum = 0; objnum <= Highest_object_index; ++objnum)
            count += Objects[objnum].type == OBJ_MARKER;
        return count;
    }
};

TEST_F(Markers, ASinglePlayerHasNineAndIsToldWhenNoneIsLeft) {
    for (int i = 0; i < 9; ++i)
        drop();
    EXPECT_EQ(markers_in_mine(), 9);
    EXPECT_EQ(Marker_object[9], -1);

    // Emptied first, so that the message found below can only come from the refused attempt.
    Hud_messages.count = 0;
    automap_begin_marker();
    EXPECT_FALSE(Marker_input_active);
    EXPECT_TRUE(test::hud_says("No free marker slots"));
}

TEST_F(Markers, InANetgameEachNewMarkerReplacesTheOlderOfTwo) {
    Players[1] = Players[0];
    Players[1].name = "bob";
    const ScopedValue multi(Game_mode, OFFLINE_MULTI);
    const ScopedValue second(Player_num, 1);
    const ScopedValue players(N_players, 2);

    // Player 1 has slots 2 and 3. The letters c and d end up there in place of a and b, and the
    // replaced objects leave the mine.
    for (const int key : {KEY_A, KEY_B, KEY_C, KEY_D})
        drop(key);
    EXPECT_EQ(Marker_message[2], "c");
    EXPECT_EQ(Marker_message[3], "d");
    EXPECT_EQ(Marker_owner[3], "bob");
    EXPECT_EQ(markers_in_mine(), 2);
    EXPECT_EQ(Objects[Marker_object[2]].id, 2);
}

TEST_F(Markers, TheTextTakesThirtyEightCharactersThatHaveAKey) {
    automap_begin_marker();
    // Backspace on an empty text and a key without a character must both leave the text empty.
    automap_marker_key(KEY_BACKSPACE);
    automap_marker_key(KEY_F1);
    // 39 presses, one more than fits; the last is ignored.
    for (int i = 0; i < 39; ++i)
        automap_marker_key(KEY_B);
    EXPECT_EQ(Marker_input_text, std::string(38, 'b'));
    // Left rubs out the last letter, which makes room for the capital: 37 times b, then C.
    automap_marker_key(KEY_LEFT);
    automap_marker_key(KEY_SHIFTED | KEY_C);
    automap_marker_key(KEY_ENTER);
    EXPECT_EQ(Marker_message[0], std::string(37, 'b') + "C");

    automap_begin_marker();
    automap_marker_key(KEY_D);
    automap_marker_key(KEY_ESC);
    EXPECT_FALSE(Marker_input_active);
    EXPECT_EQ(Marker_object[1], -1);
    EXPECT_EQ(Marker_message[1], "");
}

TEST_F(Markers, TheGuideLeavesOneMarkerHoweverOftenItDies) {
    // Both deaths use the one fixed slot, so the second marker has to remove the first.
    for (int death = 0; death < 2; ++death)
        automap_drop_guidebot_marker(*ConsoleObject);
    EXPECT_EQ(markers_in_mine(), 1);
    EXPECT_EQ(Objects[Marker_object[GUIDEBOT_MARKER_SLOT]].id, GUIDEBOT_MARKER_SLOT);
    EXPECT_TRUE(Marker_message[GUIDEBOT_MARKER_SLOT].view().starts_with("RIP: "));
}

}  // namespace
