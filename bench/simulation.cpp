// The world's step in the largest mine, with every robot awake and firing.
#include <algorithm>

#include "flow/clock.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "program.h"
#include "ratio.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "support/platform.h"
#include "weapons/firing.h"
#include "world/geometry.h"

namespace {

constexpr int FRAME_RATE = 30;
constexpr int MIDDLE_OF_HALL = 472;

int count_of(object_type type) {
    return static_cast<int>(std::ranges::count(object_slots(), type, &object::type));
}

// Nobody dies, dozes or runs dry.
void run_frame() {
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT) {
            obj.shields = 1000.0_fix;
            ai_set_awareness(ai_local(obj), AIE_PLAYER_BUMP);
        }
    }
    local_player().shields = local_player().energy = 200.0_fix;
    local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
    local_player().invulnerability_start = Game_clock;
    Primary_fire_count = Frame_counter % 8 == 0;

    test::advance_clock(1.0 / FRAME_RATE);
    Frame_counter++;
    game_frame(false, false);
}

void start_fight() {
    start_level(LARGEST_LEVEL);
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_POWERUP)  // makes room for the shots
            object_delete(object_number(obj));
    }
    ConsoleObject->pos = segment_center(MIDDLE_OF_HALL);
    object_move_to_segment(object_number(*ConsoleObject), MIDDLE_OF_HALL);
    rand_seed(1);
    game_clock_reset();
    for (int frame = 0; frame < 3 * FRAME_RATE; frame++)
        run_frame();
}

void simulate(benchmark::State& state) {
    start_fight();
    for ([[maybe_unused]] const auto iteration : state)
        run_frame();
    state.counters["robots"] = count_of(OBJ_ROBOT);
    state.counters["shots"] = count_of(OBJ_WEAPON);
    Current_level_num = 0;  // no other figure is to be taken in the wreckage
}

const Ratio simulation(GAME_NAME "_simulation", SCREEN_640, simulate);  // at most 5.0

}  // namespace
