// A machine that lost the word of the reactor's end learns it from what the others say later.
#include "multi/reactor_news.h"

#include <gmock/gmock.h>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "game/menu_script.h"
#include "multi/network_rules.h"
#include "multi/packets.h"
#include "net/netgame_checks.h"
#include "net/staged_game.h"
#include "platform/timer.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

using namespace test;

// What alone reaches the player who missed the reactor's end.
enum class Sign { STATUS, ESCAPE, LEVEL_START, LATER_STATUS };

struct Late {
    Sign sign;
    int late;       // the player who misses it
    int destroyer;  // whose datagrams to him are lost while the reactor blows up
};

void PrintTo(const Late& game, std::ostream* out) {
    *out << "sign " << int(game.sign) << ", player " << game.late << " late";
}

// The reactor's end opens the way to the exit.
sample::Mine arena_with_exit() {
    sample::Mine mine = arena();
    mine.exit_tunnel({0, sample::Mine::BACK});
    return mine;
}

class ReactorNews : public LanTest, public testing::WithParamInterface<Late> {
protected:
    ReactorNews() { levels = {arena_with_exit(), arena(12)}; }
};

INSTANTIATE_TEST_SUITE_P(, ReactorNews,
                         testing::Values(Late{Sign::STATUS, 2, 0}, Late{Sign::STATUS, 0, 1},
                                         Late{Sign::ESCAPE, 2, 0}, Late{Sign::LEVEL_START, 2, 0},
                                         Late{Sign::LATER_STATUS, 2, 0},
                                         Late{Sign::LATER_STATUS, 0, 1}));

bool is_level_end_status(const Datagram& datagram) {
    return std::ranges::count(LEVEL_END_STATUS_TYPES, datagram.bytes[0]) > 0;
}

// Datagrams to the late player from this machine, while it plays the first level. The destroyer
// loses all of his for a while as the reactor blows up. The master's start of the next level goes
// to the late player too, though the others think him gone by then.
void lose_news(const Late& game, int me) {
    const fix cut_off_until = timer_fix_seconds() + 1.5_fix;
    const ip_address late = machine_address(game.late);
    lose_datagrams([=](const Datagram& datagram) {
        if (datagram.to != late) {
            if (game.sign == Sign::LEVEL_START && datagram.bytes[0] == PID_LEVEL_START)
                ipx_send_to(datagram.bytes, late);
            return false;
        }
        if (me == game.destroyer && timer_fix_seconds() < cut_off_until)
            return true;
        const bool in_first_mine = Network_status == NETSTAT_IN_GAME && Current_level_num == 1;
        switch (game.sign) {
        case Sign::STATUS:
            return false;
        case Sign::ESCAPE:
            return in_first_mine && is_level_end_status(datagram);
        case Sign::LEVEL_START:
            return in_first_mine;
        case Sign::LATER_STATUS:  // only what the others say once they have left the mine
            return in_first_mine && (Control_center_destroyed || Endlevel_sequence);
        }
        return false;
    });
}

TEST_P(ReactorNews, APlayerWhoMissedTheReactorsEndFollowsTheOthers) {
    const Late game = GetParam();
    play_together(3, {}, [game](int me) {
        const bool late = me == game.late;
        if (!late)
            lose_news(game, me);
        if (me == game.destroyer)
            reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                                local_player().objnum);
        // The others escape first where only their escape or what follows it tells him.
        if (!late && game.sign != Sign::STATUS) {
            wait_seconds(2);
            start_in_program(endlevel_begin);
        }
        wait_until([] { return Control_center_destroyed; }, 40);
        if (late) {
            EXPECT_NE(Dead_reactor_objnum, -1);
            wait_for_hud(game_text(TXT_REACTOR_DESTROYED));
        }
        if (game.sign == Sign::STATUS) {
            meet();
            const auto seconds = share(std::to_string(Reactor_seconds_left));
            const int teller = 3 - game.late - game.destroyer;
            if (late) {
                EXPECT_LE(std::stoi(*seconds[me]), std::stoi(*seconds[teller]) + 1);
            }
            wait_seconds(2);
        }
        if (late || game.sign == Sign::STATUS)
            start_in_program(endlevel_begin);
        answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
        wait_until_flying();
        // By the next level's start the others have let him go, for he had long been silent.
        if (game.sign == Sign::LEVEL_START)
            return;
        lose_datagrams({});
        wait_seconds(2);
        EXPECT_EQ(count_objects(OBJ_PLAYER), 3);
        expect_agreed(Current_level_num);
    });
}

// The destroyer's first status after the reactor's end goes out in the next frame's packets; a
// player who lost the frame that told of the end takes his countdown from it.
TEST_F(LanTest, ACountdownToldAtOnceAfterTheReactorsEndIsItsWholeLength) {
    levels = {arena_with_exit(), arena(12)};
    play_together(3, {}, [](int me) {
        if (me == 0) {
            const fix cut_off_until = timer_fix_seconds() + 1.5_fix;
            lose_datagrams([=](const Datagram& datagram) {
                return datagram.to == machine_address(2) && datagram.bytes[0] == PID_PDATA &&
                       timer_fix_seconds() < cut_off_until;
            });
            reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                                local_player().objnum);
        }
        wait_until([] { return Control_center_destroyed; }, 40);
        meet();
        const auto seconds = share(std::to_string(Reactor_seconds_left));
        if (me == 2) {
            EXPECT_GE(std::stoi(*seconds[2]), std::stoi(*seconds[0]) - 2);
            EXPECT_LE(std::stoi(*seconds[2]), std::stoi(*seconds[0]) + 1);
        }
        lose_datagrams({});
    });
}

// What one machine is told, in a game staged on it, while its reactor stands.
struct Word {
    const char* what;
    void (*tell)();
    bool ends_reactor;
    int seconds_left = -1;  // when it ends it, if they were sent
};

void PrintTo(const Word& word, std::ostream* out) {
    *out << word.what;
}

constexpr int BOB = 1, CAROL = 2;

void hear_packet(const Bytes& bytes, int sender) {
    network_process_packet({bytes, machine_address(sender)});
}

level_end_status status_of_bob(int connected, int seconds_left) {
    return {.player_num = BOB,
            .connected = static_cast<connection_state>(connected),
            .seconds_left = static_cast<uint8_t>(seconds_left)};
}

void hear_status(const level_end_status& status, int sender) {
    hear_packet(packed(level_end_status_fields, status), sender);
}

void hear_level_start(int level) {
    netgame_info game = Netgame;
    game.packet_type = PID_LEVEL_START;
    game.level_number = level;
    game.numplayers = game.player_limit = MAX_PLAYERS;
    hear_packet(packed(netgame_info_fields, game), BOB);
}

// Bob's exit message, as any machine sends it.
void hear_escape(bool secret) {
    multi_split_messages(Message(MULTI_PLAYER_EXIT).byte(BOB).byte(secret).bytes(), BOB);
}

// One at the scores has left the mine since the reactor ended, unless the secret exit, open while
// it stands, may have led him there. One who takes that exit tells first that he left through the
// exit, as one leaving through the other does.
constexpr bool SCORES_TELL = !SECRET_EXIT_IN_NETGAMES;
constexpr bool EXIT_TELLS = !SECRET_EXIT_IN_NETGAMES;

class ReactorWord : public StagedGame, public testing::WithParamInterface<Word> {};

INSTANTIATE_TEST_SUITE_P(
    , ReactorWord,
    testing::Values(
        Word{"a countdown of one still in the mine",
             [] { hear_status(status_of_bob(CONNECT_PLAYING, 7), BOB); }, true, 7},
        Word{"a countdown longer than the level's own",
             [] { hear_status(status_of_bob(CONNECT_PLAYING, 250), BOB); }, true},
        Word{"his escape", [] { hear_escape(false); }, true},
        Word{"his escape through the secret exit", [] { hear_escape(true); }, false},
        Word{"his escape from a level whose reactor opens nothing",
             [] {
                 Reactor_triggers.num_links = 0;
                 hear_escape(false);
             },
             false},
        Word{"the master's start of the next level", [] { hear_level_start(2); }, true},
        Word{"a start of this level, as a joiner gets it", [] { hear_level_start(1); }, false},
        Word{"a start of a level long past",
             [] {
                 Current_level_num = 3;
                 hear_level_start(2);
             },
             false},
        Word{"the countdown of one whose last frame was of another level",
             [] {
                 network_note_frame_level(BOB, 0);
                 hear_status(status_of_bob(CONNECT_PLAYING, 7), BOB);
             },
             false},
        Word{"the countdown of one not heard on this level",
             [] {
                 network_forget_frame_levels();
                 hear_status(status_of_bob(CONNECT_PLAYING, 7), BOB);
             },
             false},
        Word{"his countdown from another's address",
             [] { hear_status(status_of_bob(CONNECT_PLAYING, 7), CAROL); }, false},
        Word{"his countdown from a stranger",
             [] {
                 network_process_packet(
                     {packed(level_end_status_fields, status_of_bob(CONNECT_PLAYING, 7)),
                      STRANGER});
             },
             false},
        Word{"that he looks at the scores",
             [] { hear_status(status_of_bob(CONNECT_VIEWING_SCORES, 7), BOB); }, SCORES_TELL}));

// What else a player's own status says of where he is.
INSTANTIATE_TEST_SUITE_P(
    State, ReactorWord,
    testing::Values(Word{"that he died in the mine",
                         [] { hear_status(status_of_bob(CONNECT_DIED_IN_MINE, 0), BOB); }, true},
                    Word{"that he finished the level",
                         [] { hear_status(status_of_bob(CONNECT_FINISHED, 0), BOB); }, true},
                    Word{"that he left through an exit, as he says of either",
                         [] { hear_status(status_of_bob(CONNECT_EXIT, 0), BOB); }, EXIT_TELLS},
                    Word{"that he left through the secret exit",
                         [] { hear_status(status_of_bob(CONNECT_SECRET_EXIT, 0), BOB); }, false},
                    Word{"that he looks at the scores of a level whose reactor opens nothing",
                         [] {
                             Reactor_triggers.num_links = 0;
                             hear_status(status_of_bob(CONNECT_VIEWING_SCORES, 0), BOB);
                         },
                         false},
                    Word{"that he has left the game",
                         [] { hear_status(status_of_bob(CONNECT_ABSENT, 0), BOB); }, false},
                    Word{"his death in the mine, told before his first frame of this level",
                         [] {
                             network_note_frame_level(BOB,
                                                      static_cast<int8_t>(Current_level_num - 1));
                             hear_status(status_of_bob(CONNECT_DIED_IN_MINE, 0), BOB);
                         },
                         false}));

// Its own message is not sent again: the others have it.
TEST_P(ReactorWord, EndsTheReactorOnlyWhenItCanComeAfterTheEnd) {
    const Word& word = GetParam();
    stage(0, arena_with_exit(), [&] {
        for (int i = 1; i < PLAYERS; ++i)
            Players[i].address = machine_address(i);
        network_note_frame_level(BOB, static_cast<int8_t>(Current_level_num));
        word.tell();
        EXPECT_EQ(Control_center_destroyed, word.ends_reactor);
        if (!word.ends_reactor)
            return;
        EXPECT_EQ(last_line(), game_text(TXT_REACTOR_DESTROYED));
        if (word.seconds_left != -1) {
            EXPECT_EQ(Reactor_seconds_left, word.seconds_left);
        }
        wait_game_frames(2);
        EXPECT_GT(Reactor_seconds_left, word.seconds_left == -1 ? 7 : 0);
        EXPECT_NE(Dead_reactor_objnum, -1);
        EXPECT_TRUE(is_wrecked(Objects[Dead_reactor_objnum]));
        EXPECT_THAT(sent_types(), testing::Not(testing::Contains(MULTI_CNTRLCEN_DESTROYED)));
    });
}

class ReactorWordRecorded : public StagedGame {};

// The countdown plays back as it was told.
TEST_F(ReactorWordRecorded, ADemoShowsTheCountdownThatWasTold) {
    stage(0, arena(), [] {
        for (int i = 1; i < PLAYERS; ++i)
            Players[i].address = machine_address(i);
        network_note_frame_level(BOB, static_cast<int8_t>(Current_level_num));
        hit_key(KEY_F5);
        wait_seconds(0.5);
        hear_status(status_of_bob(CONNECT_PLAYING, 20), BOB);
        wait_seconds(1);
        hit_key(KEY_F5);
        wait_for_menu(game_text(TXT_SAVE_DEMO_AS));
        type_text("run");
        hit_key(KEY_ENTER);
        wait_game_frames(3);
        start_in_program([] { game_leave(); });
        wait_for_menu(game_text(TXT_VIEW_DEMO));
        wait_seconds(2);  // the menu fades in
        menu_choose(game_text(TXT_VIEW_DEMO));
        wait_seconds(0.5);
        hit_key(KEY_ENTER);
        wait_until(demo_is_playing);
        wait_until([] { return Control_center_destroyed; }, 2);
        EXPECT_LE(Reactor_seconds_left, 20);
        EXPECT_GE(Reactor_seconds_left, 18);
        wait_for_hud(game_text(TXT_REACTOR_DESTROYED), 1);
    });
}

}  // namespace
