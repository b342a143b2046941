// Datagrams and messages that are random, garbled, or meant for the other game.
#include <random>

#include "data/game_text.h"
#include "flow/clock.h"
#include "flow/levels.h"
#include "net/furnished_mine.h"
#include "net/netgame_checks.h"
#include "net/staged_game.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using namespace test;

class Noise : public LanTest {
protected:
    // The same mine serves as both levels, so the level that follows the first has the same door,
    // wall, robot and powerup for messages to act on.
    Noise() {
        sample::Mine mine = arena(14);
        mine.door({9, sample::Mine::FRONT});
        mine.blastable_wall({10, sample::Mine::FRONT});
        mine.robot(sample::BOT_DRONE, 11);
        mine.powerup(POW_ENERGY, 10);
        if (GAME_NUMBER == 2)
            mine.placed_mine(12);
        levels = {mine, mine};
    }
};

// Every type of the other game at every length that it uses, and its ids on this game's records.
std::vector<Bytes> packets_of_the_other_game() {
    std::vector<Bytes> packets;
    // Each type gives 16 packets: 14 bare ones, a join request and a full game record, each with
    // the type in byte 0. The 22 types from 43 to 64 make 352 packets, the 13 from 25 to 37 make
    // 208.
    for (int type = by_game(43, 25); type <= by_game(64, 37); ++type) {
        for (const size_t length : {1, 2, 4, 21, 38, 40, 76, 87, 90, 136, 364, 392, 488, 815})
            packets.push_back(changed(Bytes(length), 0, type));
        packets.push_back(request(type, "new", 1));
        packets.push_back(changed(packed(netgame_info_fields, Netgame), 0, type));
    }
    return packets;
}

TEST_F(Noise, TheOtherGamesPacketsChangeNothingAndGetNoAnswer) {
    on_machines(3, [](int me) {
        start_netgame(2);
        // Two machines play while the third only watches the list of games, so the packets are
        // tried in both situations. It waits for the game to be listed, or a late announcement
        // could change the count after the state is noted.
        if (me == 2) {
            open_game_list();
            wait_until([] { return Num_active_games > 0; });
        }
        const auto state = [] {
            return std::tuple(score_table(), network_count_connected(), Network_status,
                              Num_active_games, Bad_packet_count, menu_text());
        };
        const auto before = state();
        int answers = 0;
        // The count is above 0 after each increment, so every datagram this machine sends is both
        // counted and lost. No frame is run while the packets are processed, so whatever is
        // counted was sent in answer to them.
        lose_datagrams([&](const Datagram&) { return ++answers > 0; });
        // The packets seem to come from another machine of the test, not from a stranger: from
        // machine 1 on the host, and from the host on the others.
        for (const Bytes& packet : packets_of_the_other_game())
            network_process_packet({packet, machine_address(me == 0 ? 1 : 0)});
        // The filter refers to a local variable, so it must be gone before this function ends.
        lose_datagrams({});
        EXPECT_EQ(state(), before);
        EXPECT_EQ(answers, 0);
    });
}

TEST_F(Noise, FramesOfAnUnknownPlayerEndTheGameAtTheLimit) {
    play_together(2, {}, [](int me) {
        if (me == 1)
            return;
        Bytes frame;
        // This filter loses nothing; it keeps a copy of the latest datagram sent, until that is a
        // frame of the game.
        lose_datagrams([&](const Datagram& datagram) {
            frame = datagram.bytes;
            return false;
        });
        wait_until([&] { return !frame.empty() && frame[0] == PID_PDATA; });
        // With the filter still in place, the next datagram sent would overwrite the frame that is
        // altered below.
        lose_datagrams({});

        constexpr size_t PLAYER_BYTE = 84;
        // The box is looked for before each frame, so it may not come early: with a limit of 10,
        // nine frames must leave the game running and the tenth must bring the error.
        for (int i = 0; i < by_game(11, 10); ++i) {
            EXPECT_EQ(menu_text(), "");
            inject_datagram(machine_address(1), changed(frame, PLAYER_BYTE, 5));
            wait_seconds(0.2);
        }
        dismiss_box(game_text(TXT_CONSISTENCY_ERROR));
        wait_for_menu(game_text(TXT_NEW_GAME));
    });
}

// Even seconds hold the left Ctrl key and odd ones A. Enter answers boxes and the scores only
// while in a multiplayer game, so a machine that has dropped out chooses nothing from the menus.
void play_regardless(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        hold_key(second % 2 ? KEY_A : KEY_LCTRL, 1);
        if (game_is(GM_MULTI) && (!menu_text().empty() || Network_status == NETSTAT_LEVEL_END))
            hit_key(KEY_ENTER);
    }
}

class Garbled : public Noise, public testing::WithParamInterface<int> {};

// Seeds 1 to 9. The remainder by 5 picks who garbles: the guest for 1 and 6, the joiner for 3 and
// 8, the host for the rest. Even seeds also use short packets.
INSTANTIATE_TEST_SUITE_P(, Garbled, testing::Range(1, 10));

// The host, a guest or a joiner garbles, through a join, a level's end and the next one's start.
// Whatever becomes of the game, every machine must live to the end of its script.
TEST_P(Garbled, PacketsOfAPlayerHarmNobody) {
    const int seed = GetParam();
    if (seed % 2 == 0)
        options = {"-shortpackets"};
    on_machines(3, [=](int me) {
        start_netgame(2, {.mode = NETGAME_ROBOT_ANARCHY});
        if (me == 2) {
            open_game_list();
            wait_for_menu(by_game("1. ada", "ROBO"));
        }
        // The garbling begins after the meeting and before the joiner presses Enter, so his list
        // shows a real game while the join itself goes through the noise.
        meet();
        if (me == std::array{0, 1, 0, 2, 0}[seed % 5])
            garble_everything(seed);
        if (me == 2)
            hit_key(KEY_ENTER);
        play_regardless(10);
        // The noise may already have ended the game, opened a box or killed the player; only a
        // machine still in play finishes the level.
        if (Network_status == NETSTAT_IN_GAME && menu_text().empty() && !Player_is_dead)
            start_in_program([] { level_finished(false); });
        play_regardless(10);
    });
}

// Mostly small numbers, so that many messages get past the checks.
Message random_message(std::mt19937& dice, int sender) {
    const int type = static_cast<int>(dice() % message_length.size());
    Message message(type);
    // Drawn once for a message: at 0 no byte is wild, at 3 about three in four are. The type is
    // already byte 0, so the filling starts at 1.
    const unsigned wildness = dice() % 4;
    for (int i = 1; i < message_length[type]; i++) {
        const int tame[] = {
            0, 0, 0, 255, 1, sender, static_cast<int>(dice() % 16), static_cast<int>(dice() % 50)};
        if (i == 1 && dice() % 2 == 0)
            message.byte(sender);
        else
            message.byte(dice() % 4 < wildness ? static_cast<int>(dice())
                                               : tame[dice() % std::size(tame)]);
    }
    return message;
}

class RandomMessages : public StagedGame, public testing::WithParamInterface<int> {};

TEST_P(RandomMessages, LeaveASoundGameThatPlaysOn) {
    stage(GetParam(), furnished_mine(GetParam() & GM_MULTI_COOP), [] {
        // The mode is also the seed, so a mode gets the same messages at each run: 100 before each
        // of 400 frames, 40,000 drawn in all.
        std::mt19937 dice(GetParam());
        for (int frame = 0; frame < 400; frame++) {
            for (int i = 0; i < 100; i++) {
                const int sender = BOB + static_cast<int>(dice() % 2);
                const Message message = random_message(dice, sender);
                // The one opens a box, the other only wears the disk.
                if (const int type = message.bytes()[0];
                    type != MULTI_RESTORE_GAME && type != MULTI_SAVE_GAME)
                    hear(sender, message);
            }
            // Messages may have dropped players, hurt this one or blown up the reactor. Undoing
            // that before each frame keeps the game in play for the next hundred; otherwise most
            // would meet a game already over.
            for (player& p : std::span(Players).first(PLAYERS))
                p.connect_state = CONNECT_PLAYING;
            Last_heard = {};
            local_player().shields = 100.0_fix;
            local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
            local_player().invulnerability_start = Game_clock;
            Control_center_destroyed = false;
            test::wait_game_frames(1);
            if (frame % 20 == 0)
                object_clear_transients(true);
        }
        // Whatever the messages created or moved, each used slot must still lie in a segment that
        // exists.
        for (const object& obj : object_slots())
            EXPECT_TRUE(obj.type == OBJ_NONE || segment_exists(obj.segnum));
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomMessages,
                         testing::Values(GM_MULTI_ROBOTS, GM_MULTI_ROBOTS | GM_MULTI_COOP,
                                         by_game(0, GM_TEAM | GM_CAPTURE),
                                         GM_TEAM | by_game(0, GM_HOARD)));

}  // namespace
