// From the end of one level of a netgame to the start of the next, when datagrams are lost.
#include <algorithm>
#include <string>

#include "flow/game.h"
#include "flow/levels.h"
#include "multi/net_frames.h"
#include "multi/netgame.h"
#include "net/netgame_checks.h"
#include "net/staged_game.h"
#include "support/clock.h"
#include "support/input.h"
#include "support/network.h"

namespace {

using namespace test;

constexpr double SECONDS_BEFORE_GIVING_UP = 150;
constexpr double ANSWER_PERIOD = 3;
constexpr double LONGEST_WAIT = 60;
constexpr double NEVER = 1e9;

double seconds_now() {
    return static_cast<double>(clock_us()) / 1e6;
}

bool flies_in_level_two() {
    return Current_level_num == 2 && Network_status == NETSTAT_IN_GAME &&
           Function_mode == FMODE_GAME;
}

// Enter, every few seconds, as a player does who wants to play on.
void answer_until_in_level_two(double since) {
    while (!flies_in_level_two() && seconds_now() - since < SECONDS_BEFORE_GIVING_UP) {
        tap_key(KEY_ENTER);
        const double asked = seconds_now();
        wait_until([=] { return flies_in_level_two() || seconds_now() - asked > ANSWER_PERIOD; });
    }
}

bool is_status(const Datagram& datagram) {
    return datagram.bytes.size() > 2 &&
           std::ranges::count(LEVEL_END_STATUS_TYPES, datagram.bytes[0]) > 0;
}

// What this machine says of itself to that one at the level's end, but for the word that it looks
// at the scores.
bool is_word_that_it_has_seen_the_scores(const Datagram& datagram, int behind) {
    return datagram.to == machine_address(behind) && Network_status == NETSTAT_LEVEL_END &&
           is_status(datagram) && datagram.bytes[1] == Player_num &&
           datagram.bytes[2] != CONNECT_VIEWING_SCORES;
}

struct LeftBehindCase {
    netgame_mode mode;
    int behind;  // the machine that hears nothing of the others once they have seen the scores
};

class LevelChange : public LanTest, public testing::WithParamInterface<LeftBehindCase> {
protected:
    LevelChange() { levels = {arena(), arena(12)}; }
};

INSTANTIATE_TEST_SUITE_P(, LevelChange,
                         testing::Values(LeftBehindCase{NETGAME_ANARCHY, 0},
                                         LeftBehindCase{NETGAME_ANARCHY, 1},
                                         LeftBehindCase{NETGAME_COOPERATIVE, 0},
                                         LeftBehindCase{NETGAME_COOPERATIVE, 1}));

// The others have gone on to the next level's start; the one left behind still counts them as
// looking at the scores. He must learn that they are done, and they must not start without him.
TEST_P(LevelChange, OneWhoMissedTheOthersLeavingTheScoresFollowsThem) {
    const LeftBehindCase game = GetParam();
    play_together(3, {.mode = game.mode}, [game](int me) {
        // He is at the scores first, so that he hears the others come to them.
        if (me != game.behind)
            wait_seconds(1);
        double left_scores_at = NEVER;
        int statuses_while_waiting = 0;
        const double ended_at = seconds_now();
        start_in_program([&left_scores_at, &statuses_while_waiting, me, game] {
            on_present([&left_scores_at] {
                if (left_scores_at == NEVER && Network_status == NETSTAT_SYNCING)
                    left_scores_at = seconds_now();
            });
            lose_datagrams([&statuses_while_waiting, behind = game.behind,
                            me](const Datagram& datagram) {
                statuses_while_waiting += Network_status == NETSTAT_SYNCING && is_status(datagram);
                return me != behind && is_word_that_it_has_seen_the_scores(datagram, behind);
            });
            level_finished(false);
        });
        answer_until_in_level_two(ended_at);
        const double flying_at = flies_in_level_two() ? seconds_now() : NEVER;
        on_present({});
        lose_datagrams({});
        EXPECT_TRUE(flies_in_level_two());
        // No more than an answer a second to each of the others.
        EXPECT_LE(statuses_while_waiting, 2 * (2 + (flying_at - left_scores_at)));
        wait_seconds(1);
        EXPECT_EQ(network_count_connected(), 3);
        expect_agreed(score_table());

        double first_left = NEVER;
        double last_left = 0;
        double last_flying = 0;
        for (const auto& text :
             share(std::to_string(left_scores_at) + " " + std::to_string(flying_at))) {
            ASSERT_TRUE(text);
            const size_t gap = text->find(' ');
            first_left = std::min(first_left, std::stod(text->substr(0, gap)));
            last_left = std::max(last_left, std::stod(text->substr(0, gap)));
            last_flying = std::max(last_flying, std::stod(text->substr(gap)));
        }
        EXPECT_LE(last_left - first_left, LONGEST_WAIT) << "the one left behind waited";
        EXPECT_LE(last_flying - last_left, LONGEST_WAIT) << "the others waited for him";
    });
}

class GoneOn : public StagedGame {
protected:
    // The datagrams that this machine sends in answer.
    static std::vector<Datagram> answers_to(const ip_address& from, int about,
                                            connection_state state) {
        level_end_status status = network_level_end_status_of(about);
        status.connected = state;
        take_sent_datagrams();
        network_process_packet({packed(level_end_status_fields, status), from});
        return take_sent_datagrams();
    }
};

// Only a player's own word that he still looks at the last level's scores gets an answer: at most
// one a second, and only until the next level starts.
TEST_F(GoneOn, AnswersOnlyThoseStillAtTheScores) {
    stage(0, [] {
        for (int i = BOB; i < PLAYERS; ++i)
            Players[i].address = machine_address(i);
        local_player().connect_state = CONNECT_FINISHED;
        network_keep_level_end_farewell();
        local_player().connect_state = CONNECT_PLAYING;  // as the master's while he waits

        struct Case {
            const char* what;
            network_status status;
            ip_address from;
            int about;
            connection_state state;
            bool answered;
        };
        const Case cases[] = {
            {"at the scores", NETSTAT_SYNCING, machine_address(BOB), BOB, CONNECT_VIEWING_SCORES,
             true},
            {"again at once", NETSTAT_SYNCING, machine_address(BOB), BOB, CONNECT_VIEWING_SCORES,
             false},
            {"done with them", NETSTAT_SYNCING, machine_address(CAROL), CAROL, CONNECT_FINISHED,
             true},
            {"still flying", NETSTAT_SYNCING, machine_address(BERT), BERT, CONNECT_PLAYING, false},
            {"gone", NETSTAT_SYNCING, machine_address(BERT), BERT, CONNECT_ABSENT, false},
            {"word of another", NETSTAT_SYNCING, machine_address(CAROL), BERT, CONNECT_FINISHED,
             false},
            {"a stranger's", NETSTAT_SYNCING, STRANGER, BERT, CONNECT_FINISHED, false},
            {"in the next level", NETSTAT_IN_GAME, machine_address(BERT), BERT, CONNECT_FINISHED,
             false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Network_status = c.status;
            const std::vector<Datagram> sent = answers_to(c.from, c.about, c.state);
            ASSERT_EQ(sent.size(), c.answered ? 1u : 0u);
            if (c.answered) {
                EXPECT_EQ(sent[0].to, machine_address(c.about));
                EXPECT_EQ(sent[0].bytes[1], 0);
                EXPECT_EQ(sent[0].bytes[2], CONNECT_FINISHED);
            }
        }

        Network_status = NETSTAT_SYNCING;
        advance_clock_us(1'100'000);
        EXPECT_EQ(answers_to(machine_address(BOB), BOB, CONNECT_VIEWING_SCORES).size(), 1u);
        advance_clock_us(1'100'000);
        network_forget_level_end_farewell();
        EXPECT_TRUE(answers_to(machine_address(BOB), BOB, CONNECT_VIEWING_SCORES).empty());
    });
}

}  // namespace
