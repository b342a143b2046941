// An hour of random keys: flying, menus, the automap, saved games and demos.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/game_test.h"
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

    int demos_played = 0;
    int levels_left = 0;

private:
    void take_turn() {
        const int frames_before = Frame_counter;
        test::wait_seconds(0.3);
        if (Function_mode != FMODE_GAME)
            use_main_menu();
        else if (Frame_counter == frames_before)
            use_menu_in_game();
        else if (demo_is_playing())
            test::hit_key(
                pilot_.one_of({KEY_UP, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT,
                               KEY_SHIFTED | KEY_LEFT, KEY_SHIFTED | KEY_RIGHT,
                               KEY_CTRLED | KEY_LEFT, KEY_CTRLED | KEY_RIGHT, KEY_F3, KEY_ESC}));
        else
            use_ship();
    }

    // Left alone, the main menu plays a demo. Moving in it could end on "Quit".
    void use_main_menu() {
        if (pilot_.below(8) == 0) {
            const uint64_t start = test::clock_us();
            test::wait_until([&] { return demo_is_playing() || test::clock_us() - start > 50e6; });
            demos_played += demo_is_playing();
        } else {
            test::hit_key(pilot_.one_of({KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_SPACE}));
        }
    }

    void use_menu_in_game() {
        test::tap_key(pilot_.one_of({KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_DOWN, KEY_DOWN, KEY_RIGHT,
                                     KEY_SPACE, KEY_X, KEY_ESC, KEY_ESC}));
    }

    void use_ship() {
        const int roll = pilot_.below(400);
        if (roll < 320)
            pilot_.fly();
        else if (roll < 360)
            test::tap_key(KEY_1 + pilot_.below(10));
        else if (roll < 390)
            test::tap_key(pilot_.one_of(
                {KEY_TAB, KEY_R, KEY_F1, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F5, KEY_MINUS,
                 KEY_EQUAL, KEY_PAUSE, KEY_H, KEY_ALTED | KEY_F2, KEY_ALTED | KEY_F3,
                 KEY_SHIFTED | KEY_F1, KEY_SHIFTED | KEY_F2, KEY_SHIFTED | KEY_F5}));
        else if (roll < 398)
            test::place_ship(pilot_.below(Highest_segment_index + 1));  // random keys never get far
        else if (roll == 398)
            test::tap_key(KEY_ESC);
        else if (!Control_center_destroyed)
            end_level();
    }

    void end_level() {
        reactor_destroyed(object_first_of_type(OBJ_CNTRLCEN));
        ++levels_left;
    }

    test::RandomPilot pilot_{2026};
};

TEST_F(Soak, AnHourOfRandomKeys) {
    play([&] {
        std::vector<size_t> heap;
        for (int period = 1; period <= PERIODS; ++period) {
            heap.push_back(play_period());
            std::printf("%d minutes: level %d, %d reactors, %d demos played, heap %zu KB\n",
                        period * 10, Current_level_num, levels_left, demos_played,
                        heap.back() / 1024);
        }
        EXPECT_GT(demos_played, 0);
        EXPECT_LT(heap.back(),
                  *std::max_element(heap.begin(), heap.begin() + PERIODS / 2) + ALLOWED_GROWTH);
    });
}

}  // namespace
