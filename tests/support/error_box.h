// In a test the error box throws, so a fatal error does not end the process.
#pragma once

#include <stdexcept>
#include <string>

namespace test {

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message of the fatal error that `action` ends in; empty when there is none.
std::string fatal_message(auto action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return {};
}

}  // namespace test
