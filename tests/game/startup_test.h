// For runs of the program that end by themselves.
#pragma once

#include <string>

#include "game/game_test.h"

class Startup : public GameTest {
protected:
    // What the program prints when it ends by itself with status 0.
    std::string output_of_run() {
        test::remove_movies_and_briefings();
        testing::internal::CaptureStdout();
        const std::optional<int> status = run_program([] { test::wait_for_exit(); });
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0);
        return output;
    }

    std::string fatal_error_of_run() {
        test::remove_movies_and_briefings();
        return test::fatal_message([&] { run_program([] { test::wait_for_exit(); }); });
    }
};
