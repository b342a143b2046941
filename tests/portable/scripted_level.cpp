// Plays the first level of the data in the working directory by seeded keys, and prints the state
// of the world as it goes. Every system must print the same.
#include <cstdio>
#include <exception>

#include "flow/clock.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "flow/startup.h"
#include "misc/bytes.h"
#include "support/driver.h"
#include "support/frames.h"
#include "support/input.h"
#include "support/random_pilot.h"
#include "world/object_record.h"
#include "world/wall.h"

namespace {

constexpr int REPORTS = 12;
constexpr int MOVES_PER_REPORT = 10;

void answer(int key) {
    test::wait_seconds(1.5);
    test::hit_key(key);
}

void start_first_level() {
    // The list of missions is filled only once the game has started up; until then Escape gets
    // past whatever is on the screen.
    while (Mission_list.empty())
        answer(KEY_ESC);
    test::wait_seconds(10);
    answer(KEY_A);
    while (Function_mode != FMODE_GAME)
        answer(KEY_ENTER);
    // The game mode is set before the first frame has been played, so Enter is pressed until a
    // frame is counted.
    while (Frame_counter == 0)
        answer(KEY_ENTER);
}

uint32_t world_hash() {
    ByteWriter out;
    for (const object& obj : object_slots())
        object_write_saved(obj, out);
    // Only the first Num_walls entries of the table belong to the level.
    for (const wall& w : std::span(Walls).first(Num_walls))
        wall_write_saved(w, out);
    // Written out by hand because std::hash may differ between systems. Unsigned numbers wrap the
    // same way everywhere; the bytes 1 and 2 give 1 * 31 + 2 = 33.
    uint32_t hash = 0;
    for (const uint8_t byte : out.written())
        hash = hash * 31 + byte;
    return hash;
}

void play() {
    start_first_level();
    test::RandomPilot pilot(1);
    for (int report = 0; report < REPORTS; ++report) {
        for (int move = 0; move < MOVES_PER_REPORT; ++move)
            pilot.fly();
        std::printf("state: frame %d, clock %d, segment %d, score %d, world %08x, picture %08x\n",
                    Frame_counter, Game_clock, ConsoleObject->segnum, local_player().score,
                    world_hash(), static_cast<uint32_t>(test::last_frame().hash()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        // play() is the script that works the keys while game_main() runs. A run that ends without
        // an exit code counts as a success.
        return test::drive([&] { return game_main(argc, argv); }, play).value_or(0);
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
        return 1;
    }
}
