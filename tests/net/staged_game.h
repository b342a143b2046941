// A running game dressed up as a netgame of four, in which the test speaks for the other three.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ids.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "hud/messages.h"
#include "multi/kills.h"
#include "multi/messages.h"
#include "multi/multi.h"
#include "multi/multi_rules.h"
#include "multi/net_frames.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "net/forgery.h"
#include "world/geometry.h"

using test::Bytes;

class StagedGame : public GameTest {
protected:
    static constexpr int PLAYERS = 4;
    static constexpr int BOB = 1, CAROL = 2, BERT = 3;  // Carol and Bert are the red team

    // Player n is in segment n; the local one, "test", is player 0.
    void stage(int mode, const sample::Mine& mine, const Script& script) {
        play(mine, [&] {
            Game_mode = GM_NETWORK | mode;
            Network_status = NETSTAT_IN_GAME;
            choose_options(Netgame);
            Netgame.team_titles = {"Blue", "Red"};
            Netgame.team_membership = 0b1100;
            N_players = Num_player_starts = PLAYERS;
            local_player().connect_state = CONNECT_PLAYING;
            seat(BOB, "bob");
            seat(CAROL, "carol");
            seat(BERT, "bert");
            multi_reset_for_new_game();
            multi_level_setup();
            sent();
            script();
        });
    }

    void stage(int mode, const Script& script) { stage(mode, sample::corridor(6), script); }

    static object& ship(int player_num) { return Objects[Players[player_num].objnum]; }

    static void hear(int sender, const Message& message) {
        multi_split_messages(message.bytes(), sender);
    }

    // For the messages that begin with their sender.
    static Message from(int sender, int type) { return Message(type).byte(sender); }

    static void hear_killed(int victim, int killer_objnum) {
        hear(victim, from(victim, MULTI_PLAYER_KILLED).i16(killer_objnum).byte(-1));
    }

    // The messages queued since the last call or frame packet.
    static std::vector<Bytes> sent() {
        std::vector<Bytes> messages;
        for (std::span<const uint8_t> rest = MySyncPack.messages(); !rest.empty();) {
            const auto message = rest.first(message_length[rest[0]]);
            messages.emplace_back(message.begin(), message.end());
            rest = rest.subspan(message.size());
        }
        MySyncPack.data_size = 0;
        return messages;
    }

    static std::vector<int> sent_types() {
        std::vector<int> types;
        for (const Bytes& message : sent())
            types.push_back(message[0]);
        return types;
    }

    // Without its colour codes. Empties the HUD.
    static std::string last_line() {
        std::string line = Hud_messages.count > 0 ? Hud_messages.newest().c_str() : "";
        for (size_t code; (code = line.find(CC_COLOR)) != std::string::npos;)
            line.erase(code, 2);
        hud_reset_messages();
        return line;
    }

private:
    static constexpr uint32_t ALL_ITEMS = 0x0FCFFFFF;

    // The first game has none.
    static void choose_options(auto& game) {
        if constexpr (requires { game.allowed_objects; }) {
            game.allowed_objects = ALL_ITEMS;
            game.packets_per_second = 10;
        }
    }

    static void seat(int player_num, const char* name) {
        player& p = Players[player_num] = local_player();
        p.name = name;
        p.objnum = object_create(OBJ_PLAYER, player_num, player_num, segment_center(player_num),
                                 nullptr, ConsoleObject->size, CT_REMOTE, MT_PHYSICS, RT_POLYOBJ);
    }
};
