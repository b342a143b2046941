// Drives code that blocks (a menu, the game loop, all of main) from a script that reads top down:
//
//     test::drive([] { return run_some_menu(); }, [] {
//         test::wait_seconds(1);
//         test::hit_key(KEY_ENTER);
//         test::wait_for_exit();
//     });
//
// The two take turns, changing over at the start of an event pump, so a run is deterministic and
// the script may read and change the game's state. It must not pump events itself.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string_view>

namespace test {

// Answers the program's result. When the script ends first, the program is unwound from its event
// pump and there is no result. An exception on either side ends both and is thrown on from here.
// The script gets its first turn at the first pump; it owns the on_pump hook meanwhile.
std::optional<int> drive(const std::function<int()>& program, const std::function<void()>& script);

// For scripts. Times are on the virtual clock. A wait throws when its time is up, or when the
// program ends before it is satisfied.
using Place = std::source_location;
constexpr double DEFAULT_PATIENCE = 60;

void wait_until(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE,
                Place place = Place::current());
void wait_pumps(int count, Place place = Place::current());
void wait_frames(int count, Place place = Place::current());
void wait_seconds(double seconds, Place place = Place::current());
void wait_for_exit(double seconds = DEFAULT_PATIENCE, Place place = Place::current());

// Taps a key and gives the program a few pumps to act on it, unless that ends it.
void hit_key(int code, Place place = Place::current());
void type_text(std::string_view text, Place place = Place::current());
void hold_key(int code, double seconds, Place place = Place::current());

}  // namespace test
