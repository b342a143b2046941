// Several machines on one network, each a process that runs the real program under the same script:
//
//     TEST_F(LanTest, AShipIsSeenToMove) {
//         play_together(2, {}, [](int me) {
//             if (me == 0)
//                 test::hold_key(KEY_A, 1);
//             test::meet();
//             test::wait_seconds(3);
//             test::expect_agreed(Objects[Players[0].objnum].segnum);
//         });
//     }
//
// Their virtual clocks keep in step and a datagram takes 20 ms, so a run does not depend on the
// load of the computer. A failure on any machine fails the test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/game_test.h"
#include "game/menu_script.h"
#include "multi/netgame.h"

namespace test {

enum class Access { OPEN, CLOSED, RESTRICTED };

struct GameSetup {
    netgame_mode mode = NETGAME_ANARCHY;
    Access access = Access::OPEN;  // the menu keeps team games from being open
    int level = 1;

    // Runs on the host once the game is forming and before anybody can join: it may change Netgame.
    std::function<void()> adjust;
};

}  // namespace test

class LanTest : public GameTest {
protected:
    using MachineScript = std::function<void(int machine)>;

    // Machines count from 0. Each has a copy of the working directory and a new pilot, and its
    // script starts in the multiplayer menu. It stays on the network until every script has ended.
    void on_machines(int count, const MachineScript& script);

    // The same, in the first frames of a game hosted by machine 0. Machine n is player n.
    void play_together(int count, const test::GameSetup& setup, const MachineScript& script);

    // They take the place of the campaign's first levels. See test::arena.
    std::vector<sample::Mine> levels;

    // Real sockets in place of shared memory, each on a host of its own; see with_lan.
    bool over_udp = false;
};

// For scripts.
namespace test {

ip_address machine_address(int machine);
std::string machine_callsign(int machine);

// A corridor with a reactor in its last segment. Player starts lie in segments 0 to 7, cooperative
// ones in 0 to 3.
sample::Mine arena(int length = 10);

// Every machine must make the same calls of these three in the same order. They return once all
// have made theirs; the games go on meanwhile.
void meet(Place place = Place::current());

// Gives each machine's text; nothing for one that is dead.
std::vector<std::optional<std::string>> share(const std::string& text,
                                              Place place = Place::current());

void expect_agreed_text(const std::string& text, Place place);

// A long container would be printed, and so compared, only in part.
void expect_agreed(const auto& value, Place place = Place::current()) {
    std::string text;
    if constexpr (requires { std::begin(value); } &&
                  !std::is_convertible_v<decltype(value), std::string_view>) {
        for (const auto& element : value)
            text += testing::PrintToString(element) + ' ';
    } else {
        text = testing::PrintToString(value);
    }
    expect_agreed_text(text, place);
}

// The process ends on the spot, without a word. The others go on without it.
[[noreturn]] void pull_the_plug();

// Sees every datagram that this machine sends, and loses those for which it answers true.
void lose_datagrams(std::function<bool(const Datagram&)> filter);

// Each game's own. From the multiplayer menu to the set-up menu, or on to the list of players.
void open_setup_menu();
void host_game(const GameSetup& setup);

// From there to the first frames, once so many players are listed.
void start_hosted_game(int players);

// From the multiplayer menu, for as far as the request to join. The list's first game is taken.
void open_game_list();
void join_listed_game();
void join_by_address(int host);

void wait_until_flying(Place place = Place::current());

// Machines 0 to `players` - 1 form a game and fly. Every machine must call it.
void start_netgame(int players, const GameSetup& setup = {});

// By Esc and the question.
void leave_netgame();

}  // namespace test
