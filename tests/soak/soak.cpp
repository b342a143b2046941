// An hour of random keys: flying, menus, the automap, saved games and demos.
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "game/menu_script.h"
#include "support/audio.h"
#include "support/music.h"
#include "support/random_pilot.h"
#include "world/reactor.h"

extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int PERIODS = 6;
constexpr double PERIOD_SECONDS = 600;
constexpr double LONGEST_WITHOUT_A_FRAME = 600;
constexpr size_t ALLOWED_GROWTH = 1 << 20;

size_t heap_in_use() {
    test::forget_sounds();
    test::forget_songs();
    test::take_sent_datagrams();
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                   : mallinfo2().uordblks;
}

class Soak : public GameTest {
protected:
    // The least heap in use during that much game time.
    size_t play_period() {
        size_t least = std::numeric_limits<size_t>::max();
        uint64_t last_frame_us = test::clock_us();
        for (double played = 0; played < PERIOD_SECONDS;) {
            const int frames_before = Frame_counter;
            take_turn();
            played += static_cast<double>(Frame_counter - frames_before) / Frame_rate_limit;
            if (Frame_counter != frames_before)
                last_frame_us = test::clock_us();
            else if (test::clock_us() - last_frame_us > LONGEST_WITHOUT_A_FRAME * 1e6)
                throw std::runtime_error("the game does not go on");
            least = std::min(least, heap_in_use());
        }
        return least;
    }

    // What the keys reached, counted between turns.
    struct Visits {
        int main_menu = 0, menus_in_game = 0, levels_left = 0;
        int saves = 0, restores = 0, recordings = 0, playbacks = 0;
    } visits;

    int demo_files() const {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
            count += entry.path().extension() == ".dem";
        return count;
    }

private:
    // A menu can open after the frame that took its key, and a screen of its own draws no frames.
    void take_turn() {
        const int frames_before = Frame_counter;
        test::wait_seconds(0.3);
        count_visits();
        // A demo left with Esc plays on until its frame ends, and a pause opened in that frame
        // waits for the keys of play, not those of the main menu.
        if (Function_mode != FMODE_GAME && !demo_is_playing()) {
            ++visits.main_menu;
            use_main_menu();
        } else if (!test::menu_text().empty() || Frame_counter == frames_before) {
            ++visits.menus_in_game;
            use_menu_in_game();
        } else if (demo_is_playing())
            test::hit_key(
                pilot_.one_of({KEY_UP, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT,
                               KEY_SHIFTED | KEY_LEFT, KEY_SHIFTED | KEY_RIGHT,
                               KEY_CTRLED | KEY_LEFT, KEY_CTRLED | KEY_RIGHT, KEY_F3, KEY_ESC}));
        else
            use_ship();
    }

    void count_visits() {
        const bool recording = demo_is_recording();
        const bool playing = demo_is_playing();
        visits.recordings += recording && !was_recording_;
        visits.playbacks += playing && !was_playing_;
        was_recording_ = recording;
        was_playing_ = playing;
        count_saves();
        if (Function_mode == FMODE_GAME && !playing && !game_is(GM_MULTI))
            count_restores();
    }

    // A saved game is a file of its own; saving into a slot again changes its time.
    void count_saves() {
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            const std::string extension = entry.path().extension().string();
            if (extension.size() != 4 || !extension.starts_with(".sg") ||
                !std::isdigit(static_cast<unsigned char>(extension[3])))
                continue;
            auto& known = save_times_[entry.path().string()];
            const auto time = entry.last_write_time();
            visits.saves += known != time;
            known = time;
        }
    }

    // Out of a netgame nothing uses the local player's kill count, and a saved game keeps it: the
    // stamp put there each turn comes back older after a restore.
    void count_restores() {
        const int16_t found = local_player().net_kills;
        visits.restores += found != 0 && found != stamp_;
        stamp_ = static_cast<int16_t>(stamp_ % 30000 + 1);
        local_player().net_kills = stamp_;
    }

    bool was_recording_ = false;
    bool was_playing_ = false;
    std::map<std::string, std::filesystem::file_time_type> save_times_;
    int16_t stamp_ = 0;

    // Left alone, the main menu plays a demo. Moving in it could end on "Quit". Its keys lead
    // through further screens outside play (missions, levels, messages), so the menu itself is
    // left alone more often than they are, or its waits would seldom fall there.
    void use_main_menu() {
        const bool in_the_main_menu = test::menu_shows(game_text(TXT_VIEW_DEMO));
        if (pilot_.below(in_the_main_menu ? 2 : 8) == 0) {
            const uint64_t start = test::clock_us();
            test::wait_until([&] { return demo_is_playing() || test::clock_us() - start > 50e6; });
        } else {
            test::hit_key(pilot_.one_of({KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_SPACE}));
        }
    }

    // While the ship is dead only Pause ends the pause screen.
    void use_menu_in_game() {
        test::tap_key(pilot_.one_of({KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_DOWN, KEY_DOWN, KEY_RIGHT,
                                     KEY_SPACE, KEY_X, KEY_ESC, KEY_ESC, KEY_PAUSE}));
    }

    void use_ship() {
        const int roll = pilot_.below(400);
        if (roll < 320)
            pilot_.fly();
        else if (roll < 360)
            test::tap_key(KEY_1 + pilot_.below(10));
        else if (roll < 385)
            test::tap_key(pilot_.one_of({KEY_TAB, KEY_R, KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_MINUS,
                                         KEY_EQUAL, KEY_PAUSE, KEY_H, KEY_SHIFTED | KEY_F1,
                                         KEY_SHIFTED | KEY_F2, KEY_SHIFTED | KEY_F5}));
        else if (roll < 390)  // saved games and demos, often enough to be reached every hour
            test::tap_key(pilot_.one_of({KEY_F5, KEY_ALTED | KEY_F2, KEY_ALTED | KEY_F3}));
        else if (roll < 398)
            test::place_ship(pilot_.below(Highest_segment_index + 1));  // random keys never get far
        else if (roll == 398)
            test::tap_key(KEY_ESC);
        else if (!Control_center_destroyed)
            end_level();
    }

    void end_level() {
        reactor_destroyed(object_first_of_type(OBJ_CNTRLCEN));
        ++visits.levels_left;
    }

    test::RandomPilot pilot_{2026};
};

TEST_F(Soak, AnHourOfRandomKeys) {
    play([&] {
        std::vector<size_t> heap;
        for (int period = 1; period <= PERIODS; ++period) {
            heap.push_back(play_period());
            std::printf(
                "Game %d, %d minutes: level %d, %d reactors; %d turns in the main menu, "
                "%d in menus during play; %d saves, %d restores; %d demos recorded (%d "
                "files), %d played; heap %zu KB\n",
                GAME_NUMBER, period * 10, Current_level_num, visits.levels_left, visits.main_menu,
                visits.menus_in_game, visits.saves, visits.restores, visits.recordings,
                demo_files(), visits.playbacks, heap.back() / 1024);
            std::fflush(stdout);
        }
        const std::pair<const char*, int> reached[] = {
            {"the main menu", visits.main_menu},   {"a menu during play", visits.menus_in_game},
            {"a level's end", visits.levels_left}, {"a save", visits.saves},
            {"a restore", visits.restores},        {"a recording", visits.recordings},
            {"a playback", visits.playbacks}};
        for (const auto& [what, count] : reached)
            EXPECT_GT(count, 0) << "the keys never reached " << what;
        EXPECT_LT(heap.back(),
                  *std::max_element(heap.begin(), heap.begin() + PERIODS / 2) + ALLOWED_GROWTH);
    });
}

}  // namespace
