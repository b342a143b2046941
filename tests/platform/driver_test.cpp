/*
 * Runs a loop that blocks in key_wait() against a script that types, waits and checks, and shows
 * what drive() reports when either of the two ends the run.
 */
#include "support/driver.h"

#include <gmock/gmock.h>

#include <string>

#include "misc/error.h"
#include "platform/key.h"
#include "support/platform.h"

namespace {

class Driver : public testing::Test {
protected:
    void SetUp() override { key_setup(); }

    std::string line;
    const std::function<int()> read_line = [this] {
        for (int code = key_wait(); code != KEY_ENTER; code = key_wait()) {
            if (code == KEY_ESC)
                fatal_error("gave up");
            // A capital arrives with a code for Shift itself, which has no character and must not
            // reach the line.
            if (key_code_to_char(code) != KEY_NO_CHAR)
                line += static_cast<char>(key_code_to_char(code));
        }
        return static_cast<int>(line.size());
    };
};

TEST_F(Driver, ScriptPlaysABlockingProgramToItsEnd) {
    const auto script = [&] {
        test::wait_seconds(100);
        // The key queue holds fifteen codes, so these thirty characters arrive whole only if the
        // program drains it while the script types.
        test::type_text("A line, longer than the queue!");
        EXPECT_EQ(line, "A line, longer than the queue!");
        test::hit_key(KEY_ENTER);
        test::wait_for_exit();
    };
    EXPECT_EQ(test::drive(read_line, script), 30);
}

TEST_F(Driver, EitherSideCanEndTheRun) {
    // A script that returns while the program still waits for a key leaves no result.
    EXPECT_EQ(test::drive(read_line, [] { test::wait_pumps(3); }), std::nullopt);
    EXPECT_THROW(test::drive(read_line, [] { test::wait_for_exit(1); }), std::runtime_error);
    const auto give_up = [] {
        test::tap_key(KEY_ESC);
        test::wait_seconds(1);
    };
    EXPECT_THROW(test::drive(read_line, give_up), test::FatalError);
}

}  // namespace
