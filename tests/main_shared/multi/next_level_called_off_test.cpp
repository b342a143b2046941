// A host who cannot read the next level calls its start off and leaves. However his datagrams
// fall, each guest is told that the game is off, or plays on without him as when a host leaves.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "data/game_text.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "multi/net_frames.h"
#include "multi/network_rules.h"
#include "multi/packets.h"
#include "net/netgame_checks.h"

namespace {

using namespace test;

// WAITING makes the host the slow reader, READING makes every guest slow instead, and
// AT_THE_SCORES slows neither but holds the guests back from pressing Enter.
enum class Guests { WAITING, READING, AT_THE_SCORES };  // when the call-off comes
// The first one of these that the host sends, or every farewell.
enum class Lost { NOTHING, CALL_OFF, FAREWELL, EVERY_FAREWELL };
enum class Outcome { TOLD, PLAYS_ON, EITHER };  // EITHER where the games' timings differ

struct CallOffCase {
    Guests guests;
    Lost lost;
    std::vector<Outcome> outcomes;  // of players 1, 2, ...
};

void PrintTo(const CallOffCase& game, std::ostream* out) {
    constexpr std::array GUESTS = {"waiting", "reading", "at the scores"};
    *out << GUESTS[static_cast<int>(game.guests)] << ", lost " << static_cast<int>(game.lost)
         << ", " << game.outcomes.size() << " guests";
}

class NextLevelCalledOff : public LanTest, public testing::WithParamInterface<CallOffCase> {
protected:
    NextLevelCalledOff() { levels = {arena(), arena(12)}; }
};

// The first half of a good level file: it begins as a level should and then ends too early, so the
// host's reading of it is refused.
std::vector<uint8_t> cut_level() {
    std::vector<uint8_t> file = level_file(arena());
    file.resize(file.size() / 2);
    return file;
}

// Byte 0 must be one of the level end status types, byte 1 the host's player number 0, and byte 2
// the state of one who has left. A guest's farewell does not match.
bool is_farewell_of_the_host(const Datagram& datagram) {
    return std::ranges::count(LEVEL_END_STATUS_TYPES, datagram.bytes[0]) > 0 &&
           datagram.bytes[1] == 0 && datagram.bytes[2] == CONNECT_ABSENT;
}

// The flag lives in the filter itself and is set only by a datagram that matches, since && stops
// at the first false. The first match finds it false and is lost; the second finds it true and
// passes.
void lose_first(bool (*is_it)(const Datagram&)) {
    lose_datagrams([is_it, lost = false](const Datagram& datagram) mutable {
        return is_it(datagram) && !std::exchange(lost, true);
    });
}

// Once, as the next level is read: this machine takes longer over it than a datagram takes to come.
void read_slowly() {
    on_present([] {
        if (local_player().connect_state == CONNECT_FINISHED &&
            Network_status == NETSTAT_LEVEL_END && network_level_end_outcome() != 0) {
            // Clearing the hook is what limits the delay to one: left in place, it would add 0.1
            // seconds at every frame shown while the condition still holds.
            on_present({});
            advance_clock(0.1);
        }
    });
}

// The number of outcomes sets the number of machines. In {WAITING, CALL_OFF, {PLAYS_ON, TOLD}}
// three play and only the first refusal is lost, so player 1 goes on to level 2 while player 2
// sees the box.
INSTANTIATE_TEST_SUITE_P(
    , NextLevelCalledOff,
    testing::Values(
        CallOffCase{Guests::WAITING, Lost::NOTHING, {Outcome::TOLD}},
        CallOffCase{Guests::WAITING, Lost::NOTHING, {Outcome::TOLD, Outcome::TOLD}},
        CallOffCase{Guests::WAITING, Lost::CALL_OFF, {Outcome::PLAYS_ON}},
        CallOffCase{Guests::WAITING, Lost::CALL_OFF, {Outcome::PLAYS_ON, Outcome::TOLD}},
        CallOffCase{Guests::WAITING, Lost::FAREWELL, {Outcome::TOLD, Outcome::TOLD}},
        CallOffCase{Guests::READING, Lost::NOTHING, {Outcome::PLAYS_ON}},
        CallOffCase{Guests::READING, Lost::CALL_OFF, {Outcome::PLAYS_ON, Outcome::PLAYS_ON}},
        CallOffCase{Guests::READING, Lost::FAREWELL, {Outcome::PLAYS_ON}},
        CallOffCase{Guests::READING, Lost::FAREWELL, {Outcome::PLAYS_ON, Outcome::PLAYS_ON}},
        CallOffCase{Guests::READING, Lost::EVERY_FAREWELL, {Outcome::TOLD}},
        CallOffCase{Guests::READING, Lost::EVERY_FAREWELL, {Outcome::TOLD, Outcome::TOLD}},
        // The later one lingers longest.
        CallOffCase{Guests::AT_THE_SCORES, Lost::NOTHING, {Outcome::EITHER}},
        CallOffCase{Guests::AT_THE_SCORES, Lost::NOTHING, {Outcome::EITHER, Outcome::EITHER}}));

TEST_P(NextLevelCalledOff, EachGuestIsToldOrPlaysOn) {
    const CallOffCase game = GetParam();
    const int players = static_cast<int>(game.outcomes.size()) + 1;
    play_together(players, {}, [&game](int me) {
        if (me == 0) {
            // Only the host's copy is cut, and before he finishes the level, so the guests can
            // still read level 2 and play it without him.
            replace_file(Level_names[1].c_str(), cut_level());
            if (game.lost == Lost::CALL_OFF)
                lose_first(
                    [](const Datagram& datagram) { return datagram.bytes[0] == PID_REFUSE; });
            else if (game.lost == Lost::FAREWELL)
                lose_first(is_farewell_of_the_host);
            else if (game.lost == Lost::EVERY_FAREWELL)
                lose_datagrams(is_farewell_of_the_host);
        }
        const bool slow = me == 0 ? game.guests == Guests::WAITING : game.guests == Guests::READING;
        start_in_program([=] {
            if (slow)
                read_slowly();
            level_finished(false);
        });
        // The host shares a word too, so that a place in the shared list is a player's number; the
        // search for the first one playing on relies on this.
        if (me == 0) {
            answer_until_level_refused(KEY_ENTER);
            share("host");
            return;
        }

        // Player 1 presses nothing for 3 seconds and player 2 for 6, so they leave the scores at
        // different times.
        if (game.guests == Guests::AT_THE_SCORES)
            wait_seconds(3 * me);
        const char* called_off = game_text(TXT_REFUSALS + REFUSED_CANCELLED);
        // Both endings stop the wait, the box or level 2 in play; which one it was is read from
        // the menu just after.
        answer_until(KEY_ENTER, [=] {
            return menu_shows(called_off) ||
                   (Function_mode == FMODE_GAME && Current_level_num == 2);
        });
        const bool told = menu_shows(called_off);
        if (told) {
            dismiss_box(called_off);
            // Being told is not enough: within a second of closing the box the guest must also be
            // out of the multiplayer game.
            wait_until([] { return !game_is(GM_MULTI); }, 1);
        } else {
            wait_until_flying();
        }
        const auto outcomes = share(told ? "told" : "plays on");
        const Outcome expected = game.outcomes[me - 1];
        // Where either outcome may come, only the choice goes unchecked; the state that follows
        // from it is still tested.
        if (expected != Outcome::EITHER) {
            EXPECT_EQ(told, expected == Outcome::TOLD);
        }
        if (told)
            return;
        // Neither "host" nor "told" counts here. With host, plays on, told, the count is 1 and the
        // first place is 1, so player 1 must see one player connected and be the master himself.
        const auto playing_on = std::ranges::count(outcomes, "plays on");
        EXPECT_EQ(network_count_connected(), playing_on);
        const auto first = std::ranges::find(outcomes, "plays on") - outcomes.begin();
        EXPECT_EQ(network_local_is_master(), me == first);
    });
}

}  // namespace
