// A new player's first game: the released program in a real window, by keys alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "window/virtual_display.h"

namespace {

using namespace std::chrono_literals;
using std::filesystem::exists;

constexpr auto PATIENCE = 30s;

// Tries the condition until it holds, and gives up with false after the limit. The time is checked
// only after a failed try, so the condition is tested at least once.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = PATIENCE) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The share of pixels that differ, from 0 to 1. On the display of 800 by 600, 4800 changed pixels
// give 0.01. Both pictures must have the same size and not be empty.
double share_changed(const test::Screenshot& before, const test::Screenshot& after) {
    size_t changed = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i)
        changed += before.pixels[i] != after.pixels[i];
    return static_cast<double>(changed) / static_cast<double>(before.pixels.size());
}

enum class Machine { FULL, LEAN };

// Runs the real program as a child process in a temporary folder and steers it by keys and
// screenshots. A test calls start() first, then enter_campaign(), then the flying methods. Those
// with ASSERTs only leave themselves when one fails, so tests wrap them in ASSERT_NO_FATAL_FAILURE
// to stop too.
class NewPlayer : public test::InTempDir {
protected:
    ~NewPlayer() override {
        // A program that has already been waited for must not be killed, as its id may belong to
        // another process by now. This runs before display_ is destroyed, so the program never
        // outlives its display.
        if (pid_ != 0 && !exit_status()) {
            kill(-pid_, SIGKILL);  // an error box is a process of its own
            waitpid(pid_, nullptr, 0);
        }
    }

    // A lean machine draws without OpenGL and has no SoundFont.
    void start(int game, Machine machine = Machine::FULL) {
        const std::string number = std::to_string(game);
        ASSERT_EQ(std::system((PROGRAM_FOLDER "/sample_data " + number + " .").c_str()), 0);
        if (machine == Machine::FULL)
            std::filesystem::create_symlink("/usr/share/sounds/sf2/TimGM6mb.sf2",
                                            "TestSoundfont.sf2");
        else
            test::write_file("quilltermvorlune.cfg", "NoOpenGL=1\n");
        // OpenAL Soft writes its sound to a file here, which lets something_was_heard() check it
        // without a sound device.
        test::write_file("alsoft.conf", "drivers = wave\n[wave]\nfile = heard.wav\n");
        // Must come before the spawn, which hands the child a copy of the environment.
        setenv("ALSOFT_CONF", (directory.path() + "/alsoft.conf").c_str(), 1);

        // The argument list needs writable characters, so both strings are variables that live
        // until the spawn.
        std::string program = PROGRAM_FOLDER "/vorlune" + number;
        std::string option = "-nonetwork";
        char* argv[] = {program.data(), option.data(), nullptr};
        // Taken before the program starts, as the picture to compare its window with.
        const test::Screenshot empty = display_.screenshot();
        posix_spawnattr_t own_group;
        posix_spawnattr_init(&own_group);
        // With a group id of 0, the default, the child leads a new group named after its own id.
        // That is what lets the destructor kill -pid_ and all that the child started.
        posix_spawnattr_setflags(&own_group, POSIX_SPAWN_SETPGROUP);
        ASSERT_EQ(posix_spawn(&pid_, argv[0], nullptr, &own_group, argv, environ), 0);
        // The window counts as open once more than a fifth of the display, 96000 pixels, has
        // changed.
        ASSERT_TRUE(eventually([&] { return share_changed(empty, display_.screenshot()) > 0.2; }));
        display_.xdotool("mousemove 400 300");
    }

    // A screen drops the keys that were typed before it showed.
    void wait_for_still_picture() {
        // Still means that two shots 700 ms apart differ by less than 1%. More than a tenth must
        // also not be black, or the dark moment between two screens would pass. The result is not
        // checked: after 30 s the keys are sent anyway, and a later check tells if they were lost.
        eventually([&] {
            const test::Screenshot before = display_.screenshot();
            std::this_thread::sleep_for(700ms);
            const test::Screenshot after = display_.screenshot();
            const test::Screenshot black{after.w, after.h,
                                         std::vector<uint32_t>(after.pixels.size())};
            return share_changed(before, after) < 0.01 && share_changed(black, after) > 0.1;
        });
    }

    // Sends the keys one after another, 80 ms apart, without waiting for a screen.
    void press(const std::string& keys) { display_.xdotool("key --delay 80 " + keys); }

    void answer(const std::string& keys) {
        wait_for_still_picture();
        press(keys);
    }

    // The ship bobs, so that the view is never still.
    void wait_for_flight() {
        std::this_thread::sleep_for(1s);
        // The reverse of a still picture: more than 1% must change within 300 ms, which a waiting
        // menu does not do.
        ASSERT_TRUE(eventually([&] {
            const test::Screenshot before = display_.screenshot();
            std::this_thread::sleep_for(300ms);
            return share_changed(before, display_.screenshot()) > 0.01;
        }));
        std::this_thread::sleep_for(2s);
    }

    // The name typed for the new pilot, and so the start of the names of the pilot and save files.
    static std::string pilot_of(int game) { return game == 1 ? "ace" : "test"; }

    // From the first picture to the first level, with a new pilot.
    void enter_campaign(int game) {
        if (game == 1)
            std::this_thread::sleep_for(10s);  // the logos stand as still as the question after
        else
            press("Escape");  // the intro
        std::string name_keys;
        // xdotool takes key names separated by spaces, so "ace" becomes "a c e Return".
        for (const char letter : pilot_of(game))
            name_keys += std::string(1, letter) + " ";
        answer(name_keys + "Return");
        answer("Return");  // the keyboard
        // The pilot's file proves that the name and the keyboard answer arrived. Without it the
        // answers below would go to the wrong screens.
        ASSERT_TRUE(eventually([&] { return exists(pilot_of(game) + ".plr"); }));
        answer("Return");  // a new game
        answer("Return");  // the campaign
        answer("Return");  // the difficulty
        answer("Escape");  // the briefing
    }

    // Flies, saves, restores and takes a screenshot, going by the files that appear and by the
    // view moving again. Call it with a level running or about to start.
    void fly_save_and_restore(const std::string& pilot) {
        wait_for_flight();
        const test::Screenshot at_start = display_.screenshot();
        // Holding the key for a second must move the ship far enough to change 30% of the view.
        display_.xdotool("keydown a sleep 1 keyup a");
        EXPECT_GT(share_changed(at_start, display_.screenshot()), 0.3);

        press("alt+F2");
        answer("Return a Return");
        // Restoring needs this file, so nothing goes on before it is there.
        ASSERT_TRUE(eventually([&] { return exists(pilot + ".sg0"); }));
        wait_for_flight();
        press("alt+F3");
        answer("Return");
        answer("Return");
        wait_for_flight();
        press("Print");
        ASSERT_TRUE(eventually([] { return exists("screen00.pcx"); }));
        // The view must still be moving after the screenshot, so the program did not stop there.
        wait_for_flight();
    }

    // Thrusts, turns and fires through the level for a while.
    void fly_around() {
        wait_for_flight();
        // Each turn lasts 3 s, 12 s in all. The keys are released within the same command, so none
        // stays down for the next turn.
        for (const char* turn : {"Left", "Up", "Right", "Down"})
            display_.xdotool(std::string("keydown a keydown Control_L keydown ") + turn +
                             " sleep 3 keyup " + turn + " keyup Control_L keyup a");
    }

    // The most of the program's memory that was ever in RAM, in KB.
    int peak_resident_kb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                return std::stoi(line.substr(line.find_first_not_of(" \t", 6)));
        return -1;
    }

    // Only sends the keys. The caller waits for exit_status() to see the program end.
    void quit() {
        press("Escape");
        answer("Return");
        answer("Up Return");
    }

    // Each opening of the sound device starts the file anew.
    static bool something_was_heard() {
        const std::vector<uint8_t> wave = test::read_file("heard.wav");
        // The file's header alone has some bytes that are not 0, so the bar lies far above its
        // size.
        return std::ranges::count_if(wave, [](uint8_t byte) { return byte != 0; }) > 100'000;
    }

    // Asks without blocking and returns nothing while the program runs. A child can be waited for
    // only once, so the answer is kept for later calls, the destructor's among them. This is the
    // raw status: 0 means a normal exit with code 0, while code 1 reads as 256 and a signal also
    // differs from 0.
    std::optional<int> exit_status() {
        if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        return status_;
    }

private:
    test::VirtualDisplay display_{800, 600};
    pid_t pid_ = 0;
    std::optional<int> status_;
};

TEST_F(NewPlayer, PlaysTheFirstGame) {
    // Stops the test if the start fails, instead of typing keys at a program that is not there.
    ASSERT_NO_FATAL_FAILURE(start(1));
    ASSERT_NO_FATAL_FAILURE(enter_campaign(1));
    ASSERT_NO_FATAL_FAILURE(fly_save_and_restore("ace"));
    EXPECT_TRUE(something_was_heard());
    quit();
    answer("space");  // the parting picture
    // Waits until the program has ended by itself, so the status below is there to compare.
    ASSERT_TRUE(eventually([&] { return exit_status().has_value(); }));
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(NewPlayer, PlaysTheSecondGame) {
    ASSERT_NO_FATAL_FAILURE(start(2));
    ASSERT_NO_FATAL_FAILURE(enter_campaign(2));
    ASSERT_NO_FATAL_FAILURE(fly_save_and_restore("test"));
    // The keys saved only to .sg0, so this second save was made by the game itself.
    EXPECT_TRUE(exists("test.sg9"));
    EXPECT_TRUE(something_was_heard());
    quit();
    ASSERT_TRUE(eventually([&] { return exit_status().has_value(); }));
    EXPECT_EQ(exit_status(), 0);
}

// Without OpenGL or a SoundFont, a program flying a level stays small.
class LeanMachine : public NewPlayer, public testing::WithParamInterface<int> {};

// The peak covers the program's whole life up to the reading, with its start and menus as well as
// the flight. The program is left running, and the destructor ends it.
TEST_P(LeanMachine, KeepsLessThan64MBInRAM) {
    constexpr int LIMIT_KB = 64 * 1024;
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), Machine::LEAN));
    ASSERT_NO_FATAL_FAILURE(enter_campaign(GetParam()));
    ASSERT_NO_FATAL_FAILURE(fly_around());
    const int peak_kb = peak_resident_kb();
    // Puts the figure into the test report, so it can be followed even while the test passes.
    RecordProperty("peak_resident_kb", peak_kb);
    std::printf("vorlune%d: at most %d KB in RAM\n", GetParam(), peak_kb);
    // Catches the -1 of a program that has ended, which would pass as being below the limit.
    EXPECT_GT(peak_kb, 0);
    EXPECT_LT(peak_kb, LIMIT_KB);
}

// Names the cases Game1 and Game2, after the number passed to start().
INSTANTIATE_TEST_SUITE_P(EachGame, LeanMachine, testing::Values(1, 2),
                         [](const auto& game) { return "Game" + std::to_string(game.param); });

}  // namespace
