// Level changes of netgames that lose datagrams between the reactor's end and the next level's
// first frames. Every machine must fly on the same next level, and none may wait long for it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "multi/net_frames.h"
#include "multi/network.h"
#include "multi/packets.h"
#include "net/netgame_checks.h"
#include "support/clock.h"
#include "support/frames.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

using namespace test;

// After the last player has left the "Level complete" list.
constexpr double LONGEST_WAIT = 60;

struct LossyRun {
    netgame_mode mode;
    int players;
    int percent_lost;
    unsigned seed;
    int level_changes = 3;       // the second game's campaign has four levels
    int slow = -1;               // this machine takes its time over leaving the list
    bool frames_spared = false;  // only the other datagrams are lost
};

std::string PrintToString(const LossyRun& run) {
    static const char* const modes[] = {"anarchy", "team", "robots", "coop"};
    return std::string(modes[run.mode]) + "_" + std::to_string(run.players) + "_players_" +
           std::to_string(run.percent_lost) + "_percent_seed_" + std::to_string(run.seed) +
           (run.slow >= 0 ? "_slow_" + std::to_string(run.slow) : "") +
           (run.frames_spared ? "_frames_spared" : "");
}

// A process is one machine, so these are its own.
struct Loss {
    std::mt19937 chance;
    std::bernoulli_distribution lost{0};
    bool on = false;
} This_loss;

void lose_at_random(const LossyRun& run, int me) {
    This_loss.chance.seed(run.seed * 977 + static_cast<unsigned>(me));
    This_loss.lost = std::bernoulli_distribution(run.percent_lost / 100.0);
    lose_datagrams([spared = run.frames_spared](const Datagram& datagram) {
        if (spared && datagram.bytes[0] == PID_PDATA)
            return false;
        return This_loss.on && This_loss.lost(This_loss.chance);
    });
}

// Once a level change, as it leaves the list: it reads the next level for longer than a datagram
// takes to come.
void read_slowly() {
    if (Network_status == NETSTAT_LEVEL_END && network_level_end_outcome() != 0) {
        on_present({});
        advance_clock(0.5);
    }
}

double seconds_now() {
    return static_cast<double>(clock_us()) / 1e6;
}

// What this machine was doing when a wait ran out, for the test's output.
std::string state_of_machine(int me) {
    std::string text = "machine " + std::to_string(me) + ": level " +
                       std::to_string(Current_level_num) + ", status " +
                       std::to_string(int{Network_status}) + ", reactor " +
                       (Control_center_destroyed ? "destroyed" : "whole") + ", players";
    for (int i = 0; i < N_players; ++i)
        text += " " + std::to_string(int{Players[i].connect_state});
    return text;
}

// Each machine plays its part in one level change: the plan is the same on all of them.
struct LevelChange {
    int destroyer;
    std::vector<bool> escapes;  // the others die with the mine
    std::vector<double> delays;
};

LevelChange plan_level_change(std::mt19937& plan, int players) {
    LevelChange change{static_cast<int>(plan() % players), {}, {}};
    for (int i = 0; i < players; ++i) {
        change.escapes.push_back(plan() % 3 != 0);
        change.delays.push_back(static_cast<double>(plan() % 4000) / 1000);
    }
    return change;
}

std::string hud_lines() {
    std::string lines;
    for (int age = 0; age < Hud_messages.count; ++age)
        lines += std::string(Hud_messages[age].view()) + " | ";
    return lines;
}

struct Times {
    double left_list = 0;
    double flying = 0;
};

// Every machine tells what it waits on when a level change has taken this long, so that the
// output shows all of them and not only the first to give up.
constexpr double REPORT_AFTER = 100;
constexpr double GIVE_UP_AFTER = 160;

class Watch {
public:
    explicit Watch(int me) : me_(me), start_(seconds_now()) {}

    std::function<bool()> until(std::function<bool()> condition) {
        return [this, condition] {
            if (getenv("LOSSY_LOG") && status_ != Network_status) {
                status_ = Network_status;
                std::fprintf(stderr, "%.2f %s\n", seconds_now(), state_of_machine(me_).c_str());
            }
            if (!reported_ && seconds_now() - start_ > REPORT_AFTER) {
                reported_ = true;
                std::fprintf(stderr, "stuck: %s\n", state_of_machine(me_).c_str());
            }
            return condition();
        };
    }

    double patience() const { return start_ + GIVE_UP_AFTER - seconds_now(); }

private:
    int me_;
    double start_;
    int status_ = -1;
    bool reported_ = false;
};

// From the level's last frames to the next one's first.
Times change_level(const LevelChange& change, int me, bool slow) {
    const int next_level = Current_level_num + 1;
    Watch watch(me);
    This_loss.on = true;
    if (me == change.destroyer) {
        reactor_take_damage(*object_first_of_type(OBJ_CNTRLCEN), 10000.0_fix,
                            local_player().objnum);
    }
    wait_until(watch.until([] { return Control_center_destroyed; }), watch.patience());
    if (change.escapes[me]) {
        wait_seconds(change.delays[me]);
        start_in_program([] { endlevel_begin(); });
    }
    if (slow)
        on_present(read_slowly);
    wait_until(watch.until([] { return local_player().connect_state != CONNECT_PLAYING; }),
               watch.patience());

    Times times;
    bool at_list = false;
    const auto on_next_level = watch.until([&] {
        if (Network_status == NETSTAT_LEVEL_END)
            at_list = true;
        else if (at_list && times.left_list == 0)
            times.left_list = seconds_now();
        return Current_level_num == next_level && Network_status == NETSTAT_IN_GAME;
    });
    // A machine can be kept at a screen, or wait for the others, past any one answer's patience.
    while (!on_next_level()) {
        if (watch.patience() < 0)
            wait_until(on_next_level, 0);
        answer_until(KEY_ENTER, [&] { return on_next_level() || watch.patience() < 0; });
    }
    times.flying = seconds_now();
    if (times.left_list == 0)
        times.left_list = times.flying;
    wait_until_flying();
    This_loss.on = false;
    return times;
}

void expect_flying_together(const Times& times, int players) {
    const auto left = share(std::to_string(times.left_list));
    double last_left = 0;
    for (const auto& text : left)
        last_left = std::max(last_left, text ? std::stod(*text) : 0);
    const double waited = times.flying - last_left;
    EXPECT_LE(waited, LONGEST_WAIT) << "after the last one left the list";
    std::printf("waited %.1f s\n", std::max(waited, 0.0));

    wait_seconds(1);
    expect_agreed(Current_level_num);
    std::vector<std::pair<int, int>> ships;
    for (int i = 0; i < N_players; ++i)
        ships.emplace_back(int{Players[i].connect_state}, int{ship_of(i).type});
    expect_agreed(ships);
    EXPECT_EQ(network_count_connected(), players);
    EXPECT_EQ(count_objects(OBJ_PLAYER), players)
        << "player " << Player_num << " (object " << Players[Player_num].objnum << ", console "
        << (ConsoleObject - Objects.data()) << ", dead " << Player_is_dead << ") sees "
        << testing::PrintToString(ships) << "; HUD " << hud_lines();
}

class LossyLevelChanges : public LanTest, public testing::WithParamInterface<LossyRun> {
protected:
    LossyLevelChanges() {
        // The reactor lies out of the starts' range, so that none of the ships is shot meanwhile.
        for (int level = 0; level <= GetParam().level_changes; ++level)
            levels.push_back(arena(level % 2 == 0 ? 24 : 26));
    }
};

TEST_P(LossyLevelChanges, EveryMachineFliesOnTheNextLevel) {
    const LossyRun run = GetParam();
    play_together(run.players, {.mode = run.mode}, [run](int me) {
        lose_at_random(run, me);
        std::mt19937 plan(run.seed);
        for (int change = 0; change < run.level_changes; ++change) {
            SCOPED_TRACE("level change " + std::to_string(change + 1));
            meet();
            Times times;
            try {
                times = change_level(plan_level_change(plan, run.players), me, me == run.slow);
            } catch (const std::exception&) {
                std::fprintf(stderr, "%s\n", state_of_machine(me).c_str());
                throw;
            }
            expect_flying_together(times, run.players);
        }
    });
}

class LevelChanges : public LanTest {
protected:
    LevelChanges() { levels = {arena(24), arena(26)}; }
};

// He asks again, and is answered as he would have been at first, without being dropped meanwhile.
TEST_F(LevelChanges, AGuestWhoMissedTheLevelStartIsSentItAgain) {
    constexpr int LATE = 1;
    play_together(3, {}, [](int me) {
        if (me == 0) {
            lose_datagrams([](const Datagram& datagram) {
                return datagram.to == machine_address(LATE) &&
                       datagram.bytes[0] == PID_LEVEL_START && Network_status == NETSTAT_SYNCING;
            });
        }
        start_in_program([] { level_finished(false); });
        answer_until(KEY_ENTER,
                     [] { return Current_level_num == 2 && Network_status == NETSTAT_IN_GAME; });
        const auto flying_since = share(std::to_string(seconds_now()));
        EXPECT_LT(std::stod(*flying_since[LATE]) - std::stod(*flying_since[0]), 3);
        wait_until_flying();
        wait_seconds(1);
        EXPECT_EQ(network_count_connected(), 3);
        EXPECT_EQ(count_objects(OBJ_PLAYER), 3);
    });
}

std::vector<LossyRun> lossy_runs(const std::vector<int>& percents, unsigned first_seed,
                                 unsigned seeds) {
    std::vector<LossyRun> runs;
    for (const int percent : percents) {
        for (unsigned seed = first_seed; seed < first_seed + seeds; ++seed) {
            for (const auto& [mode, players] :
                 {std::pair{NETGAME_ANARCHY, 3}, std::pair{NETGAME_ANARCHY, 8},
                  std::pair{NETGAME_TEAM_ANARCHY, 3}, std::pair{NETGAME_TEAM_ANARCHY, 8},
                  std::pair{NETGAME_COOPERATIVE, 3}, std::pair{NETGAME_COOPERATIVE, 4}})
                runs.push_back({mode, players, percent, seed});
        }
    }
    return runs;
}

const auto run_name = [](const testing::TestParamInfo<LossyRun>& info) {
    return PrintToString(info.param);
};

// A few seconds each.
INSTANTIATE_TEST_SUITE_P(, LossyLevelChanges,
                         testing::Values(LossyRun{NETGAME_ANARCHY, 3, 25, 1, 2},
                                         LossyRun{NETGAME_COOPERATIVE, 4, 10, 2, 2}),
                         run_name);

std::vector<LossyRun> slow_runs(unsigned seeds) {
    std::vector<LossyRun> runs;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        for (const netgame_mode mode : {NETGAME_ANARCHY, NETGAME_COOPERATIVE}) {
            for (int slow = 0; slow < 3; ++slow)
                runs.push_back({mode, 3, 33, seed, 3, slow, true});
        }
    }
    return runs;
}

// A third of all but the frames lost, and one machine slow to read the next level.
INSTANTIATE_TEST_SUITE_P(DISABLED_Slow, LossyLevelChanges, testing::ValuesIn(slow_runs(10)),
                         run_name);

// The whole sweep, by --gtest_also_run_disabled_tests: 108 level changes at each rate.
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, LossyLevelChanges,
                         testing::ValuesIn(lossy_runs({1, 10, 25}, 100, 6)), run_name);

}  // namespace
