#include "multi/reactor_news.h"

#include <array>
#include <optional>

#include "flow/game.h"
#include "flow/levels.h"
#include "multi/handlers.h"
#include "multi/net_state.h"
#include "multi/network_rules.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

constexpr int UNHEARD = -1000;  // no level byte is this

std::array<int, MAX_PLAYERS> Frame_level = [] {
    std::array<int, MAX_PLAYERS> levels{};
    levels.fill(UNHEARD);
    return levels;
}();

bool reactor_stands_here() {
    return Network_status == NETSTAT_IN_GAME && !Endlevel_sequence && !Control_center_destroyed;
}

// As its message would, but without a name: nobody says who destroyed it.
void reactor_ended_elsewhere(std::optional<int> seconds_left) {
    multi_announce_reactor_destroyed(-1);
    reactor_destroyed_remote(object_first_of_type(OBJ_CNTRLCEN));
    if (seconds_left)
        reactor_countdown_at_most(*seconds_left);
}

// From a campaign level the game goes on to the next one or to a secret level, and from a secret
// level back to the campaign. Any other level is one that was started earlier.
bool follows_this_level(int level_number) {
    if (Current_level_num > 0)
        return level_number == Current_level_num + 1 || level_number < 0;
    return level_number > 0;
}

// A state that a player reaches only once the reactor has ended: still in the mine with its
// countdown, dead in it, or gone through its exit and on to the scores. As with an escape, the exit
// may have been open all along where the reactor's end opens nothing. Where the secret exit is open
// in a netgame, the scores may follow it, and one who takes it says first that he left through the
// exit, as one leaving through the other one does.
bool state_follows_reactors_end(connection_state state) {
    switch (state) {
    case CONNECT_PLAYING:
    case CONNECT_DIED_IN_MINE:
        return true;
    case CONNECT_FINISHED:
        return Reactor_triggers.num_links > 0;
    case CONNECT_EXIT:
    case CONNECT_VIEWING_SCORES:
    case CONNECT_WAITING:
        return Reactor_triggers.num_links > 0 && !SECRET_EXIT_IN_NETGAMES;
    default:
        return false;
    }
}

}  // namespace

void network_note_frame_level(int player_num, int8_t level_num) {
    Frame_level[player_num] = level_num;
}

void network_forget_frame_levels() {
    Frame_level.fill(UNHEARD);
}

// A status carries no level. One that comes late from the last level's end must not end this
// level's reactor, so it counts only from a player whose latest frame was of this level. Only one
// still in the mine sends the seconds left; to one who missed them all the reactor gives its own.
void multi_reactor_news_in_status(const level_end_status& status, const net_packet& packet) {
    const int player_num = status.player_num;
    if (!reactor_stands_here() || !state_follows_reactors_end(status.connected) ||
        !packet_is_from_player(packet, player_num) ||
        Frame_level[player_num] != static_cast<int8_t>(Current_level_num))
        return;
    if (status.connected == CONNECT_PLAYING)
        reactor_ended_elsewhere(status.seconds_left);
    else
        reactor_ended_elsewhere(std::nullopt);
}

// An escape can come while the reactor stands: where the reactor's end opens nothing the exit was
// never shut by it, and the first game's secret exit may be open in a netgame. It would then start
// here a countdown that nobody started, and kill those who stay.
void multi_reactor_news_in_escape(bool secret) {
    if (reactor_stands_here() && !secret && Reactor_triggers.num_links > 0)
        reactor_ended_elsewhere(std::nullopt);
}

void multi_reactor_news_in_level_start(int level_number, const net_packet& packet) {
    if (reactor_stands_here() && packet_is_from_a_player(packet) &&
        follows_this_level(level_number))
        reactor_ended_elsewhere(std::nullopt);
}
