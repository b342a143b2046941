// Choosing what the two cockpit windows show.

#include "flow/game.h"
#include "flow/keys.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "render/game_view.h"
#include "robots/guide.h"

namespace {

// Without teams, as in a cooperative game, the whole crew but the local player counts.
bool is_ally(int other) {
    return other != Player_num &&
           (!game_is(GM_TEAM) || multi_player_team(other) == multi_player_team(Player_num));
}

// Searches upward from the player after shown, so -1 starts at player 0. When no ally is left,
// shown keeps its value and next_view goes on to the markers.
bool step_to_next_ally(int& shown) {
    if (!game_is(GM_MULTI_COOP | GM_TEAM))
        return false;
    for (int other = shown + 1; other < N_players; other++) {
        if (is_ally(other)) {
            shown = other;
            return true;
        }
    }
    return false;
}

bool step_to_next_marker(int& shown) {
    if (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP) || !Netgame.allows(ALLOW_MARKER_VIEWS))
        return false;
    // A player owns two marker numbers: for player 3, shown goes from -1 to 6, then to 7, and from
    // 7 the step is refused.
    const int first = Player_num * 2;
    if (shown != -1 && shown != first)
        return false;
    shown = shown == -1 ? first : first + 1;
    return true;
}

// A view that is not to be had hands on to the next.
cockpit_view next_view(int window) {
    switch (Cockpit_window_view[window]) {
    case CV_NONE:
        return CV_REAR;
    case CV_REAR:
        if (find_guide_bot_object())
            return CV_GUIDE;
        [[fallthrough]];
    case CV_GUIDE:
        // Coming from the rear or guide view starts the search at player 0. Coming from CV_PLAYER
        // skips this line and goes on after the ally now shown.
        Cockpit_window_player[window] = -1;
        [[fallthrough]];
    case CV_PLAYER:
        Cockpit_window_marker[window] = -1;
        if (step_to_next_ally(Cockpit_window_player[window]))
            return CV_PLAYER;
        [[fallthrough]];
    case CV_MARKER:
        if (step_to_next_marker(Cockpit_window_marker[window]))
            return CV_MARKER;
    }
    return CV_NONE;
}

}  // namespace

void cockpit_window_cycle(int window) {
    Cockpit_window_view[window] = next_view(window);
    player_file_write();
}
