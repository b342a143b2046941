// fuzz_kN                                     lists the targets
// fuzz_kN TARGET CORPUS [libFuzzer options]   seeds the folder CORPUS, and fuzzes
// fuzz_kN TARGET FILE                         runs one input
#include "fuzz/fuzz.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data/ids.h"
#include "flow/game.h"
#include "game/game_test.h"
#include "misc/rand.h"
#include "misc/scoped_value.h"
#include "support/audio.h"
#include "support/music.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const uint8_t*, size_t));
extern "C" [[noreturn]] void __real_exit(int status);

namespace {

// A screen that waits for keys this long is not hanging, just long.
constexpr int MOST_PUMPS = 400;
constexpr int PUMPS_PER_ANSWER = 8;

struct InputEnded {};

fuzz::Target Chosen;
std::vector<char*> Arguments;
bool Inside_input;
int Pumps;

void answer_menus() {
    if (++Pumps > MOST_PUMPS && std::uncaught_exceptions() == 0)
        throw InputEnded();
    if (Pumps % PUMPS_PER_ANSWER == 0)
        test::tap_key(KEY_ENTER);
}

int run_input(const uint8_t* data, size_t size) {
    const ScopedValue inside(Inside_input, true);
    Pumps = 0;
    rand_seed(1);
    try {
        Game_exit_jmp_buf.landed_from([&] { Chosen.run({data, size}); });
    } catch (const test::FatalError&) {
    } catch (const InputEnded&) {
    }
    test::forget_sounds();
    test::forget_songs();
    test::take_sent_datagrams();
    return 0;
}

void fuzz_chosen_target() {
    test::on_pump(answer_menus);
    const std::vector<fuzz::Bytes> seeds = Chosen.seeds();
    test::on_pump(answer_menus);  // the seeds may have had other answers
    if (const std::string corpus = Arguments[1]; std::filesystem::is_directory(corpus)) {
        for (size_t i = 0; i < seeds.size(); ++i)
            test::write_file(corpus + "/seed" + std::to_string(i), seeds[i]);
    }
    int argc = static_cast<int>(Arguments.size());
    char** argv = Arguments.data();
    __real_exit(LLVMFuzzerRunDriver(&argc, &argv, run_input));
}

// A little of everything, so that a level, a save or a demo of it is short.
sample::Mine small_mine() {
    using sample::Mine;
    Mine mine = sample::corridor(6);
    mine.player(1);
    mine.door({1, Mine::FRONT});
    mine.blastable_wall({3, Mine::FRONT});
    mine.station(1, Mine::Station::energy);
    mine.robot_maker(3, {sample::BOT_DRONE});
    mine.trigger({0, Mine::FRONT}, Mine::Action::robot_maker, {{3, Mine::FRONT}});
    mine.robot(sample::BOT_DRONE, 1).shift({5, 0, 5});
    mine.robot(sample::BOT_CLAW, 2, Mine::FLEE);
    mine.powerup(POW_VULCAN, 0).shift({0, 0, 6});
    mine.hostage(2);
    mine.reactor(4);
    mine.exit_tunnel({5, Mine::FRONT}, 2);
    return mine;
}

TEST_F(GameTest, Fuzz) {
    options = {"-nofade", "-subtitles"};
    play(small_mine(), [] { test::start_in_program(fuzz_chosen_target); });
}

}  // namespace

// An archive with too many members ends the program after its message.
extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (Inside_input)
        throw InputEnded();
    __real_exit(status);
}

int main(int argc, char* argv[]) {
    std::vector<fuzz::Target> targets = fuzz::common_targets();
    std::ranges::move(fuzz::own_targets(), std::back_inserter(targets));
    const auto chosen =
        argc < 3 ? targets.end() : std::ranges::find(targets, argv[1], &fuzz::Target::name);
    if (chosen == targets.end()) {
        for (const fuzz::Target& target : targets)
            std::puts(target.name.c_str());
        return argc == 1 ? 0 : 1;
    }
    Chosen = *chosen;
    Arguments.assign(argv + 1, argv + argc);
    Arguments[0] = argv[0];
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
