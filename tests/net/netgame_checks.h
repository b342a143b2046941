// What the scripts of netgames ask about the game on their own machine.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "flow/player.h"
#include "hud/messages.h"
#include "multi/kills.h"
#include "multi/network.h"
#include "net/lan_test.h"

namespace test {

// Looked up anew at each call, so a wait that calls it sees the object change between OBJ_PLAYER
// and OBJ_GHOST.
inline object& ship_of(int player_num) {
    return Objects[Players[player_num].objnum];
}

inline void wait_for_hud(std::string_view text, double seconds = DEFAULT_PATIENCE,
                         Place place = Place::current()) {
    wait_until(
        [=] {
            // Any message still on the HUD counts, and part of a line is enough, so a text left
            // from earlier ends the wait at once.
            for (int age = 0; age < Hud_messages.count; ++age) {
                if (Hud_messages[age].view().find(text) != std::string_view::npos)
                    return true;
            }
            return false;
        },
        seconds, place);
}

// The count must match exactly and includes this machine's own player: in a game of three, each
// machine waits for 3.
inline void wait_for_players(int connected, Place place = Place::current()) {
    wait_until([=] { return network_count_connected() == connected; }, DEFAULT_PATIENCE, place);
}

inline void say(std::string_view line) {
    hit_key(KEY_F8);
    type_text(line);
    hit_key(KEY_ENTER);
}

// One row per player: name, net kills, deaths and the player's whole line of the kill matrix. It
// holds nothing local to one machine, so expect_agreed can compare it.
inline auto score_table() {
    std::vector<std::tuple<std::string, int, int, std::vector<int>>> table;
    for (int i = 0; i < N_players; ++i) {
        const auto& row = multi_kill_matrix[i];
        table.emplace_back(Players[i].name.view(), Players[i].net_kills, Players[i].deaths_total,
                           std::vector<int>(row.begin(), row.end()));
    }
    return table;
}

// The kind and the segment of each object of that type.
inline auto objects_of_type(object_type type) {
    std::vector<std::pair<int, int>> found;
    for (const object& obj : object_slots()) {
        if (obj.type == type)
            found.emplace_back(obj.id, obj.segnum);
    }
    // Sorting makes the result independent of the order of the object slots, since expect_agreed
    // compares printed text.
    std::ranges::sort(found);
    return found;
}

}  // namespace test
