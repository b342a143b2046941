/*
 * Follows the flight out of the mine from the exit wall until it ends, and checks when it must not
 * take place. The full flights run in a real game: the ship is flown through the exit and
 * Endlevel_sequence is watched as it moves from phase to phase. The others call the loaders, the
 * start of the sequence or the tunnel search directly, with a broken scene, a dead pilot or a mine
 * without a way out.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/text_file.h"
#include "demo/demo.h"
#include "flow/endlevel.h"
#include "flow/exit_scene.h"
#include "flow/flythrough.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "game/world_test.h"
#include "misc/scoped_value.h"
#include "render/render.h"
#include "render/terrain.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/trigger.h"

namespace {

using ExitFlight = GameTest;
using Tunnel = WorldTest;

TEST_F(ExitFlight, GoesThroughItsPhasesAndEndsThreeSecondsOutside) {
    play([] {
        const auto walls = std::span(Walls).first(Num_walls);
        // Only the first Num_walls entries are in use, and a wall without a trigger has to be
        // ruled out before its number can index Triggers.
        const wall& exit = *std::ranges::find_if(walls, [](const wall& w) {
            return w.trigger != NO_TRIGGER && (Triggers[w.trigger].flags & TRIGGER_ACT_EXIT);
        });
        test::fly_through(exit.segnum, exit.sidenum, [] { return Endlevel_sequence != 0; });
        test::wait_until([] { return Endlevel_sequence == ENDLEVEL_LOOKING_BACK; });
        test::wait_until([] { return Endlevel_sequence == ENDLEVEL_OUTSIDE; });
        // By this phase the ship must be listed in the scene's exit segment.
        EXPECT_EQ(ConsoleObject->segnum, Exit_scene->exit_segnum);
        // At 2.8 seconds the phase must still be running, which leaves little room before the
        // expected end at three.
        test::wait_seconds(2.8);
        EXPECT_EQ(Endlevel_sequence, ENDLEVEL_OUTSIDE);
        EXPECT_GT(vm_vec_dist(ConsoleObject->pos, Exit_scene->side_exit_point), 130.0_fix);
        test::wait_until([] { return Endlevel_sequence == ENDLEVEL_OFF; });
    });
}

// The pulse stands still while the ship flies out, so the flight must not keep a dim moment of it.
TEST_F(ExitFlight, BeginsWithTheWallsAtFullLight) {
    play([] {
        reactor_destroyed(object_first_of_type(OBJ_CNTRLCEN));
        // Waiting for less than half light makes sure that full light afterwards was really
        // restored and not just met by chance.
        test::wait_until([] { return Light_flash_scale < F1_0 / 2; });
        const auto walls = std::span(Walls).first(Num_walls);
        const wall& exit = *std::ranges::find_if(walls, [](const wall& w) {
            return w.trigger != NO_TRIGGER && (Triggers[w.trigger].flags & TRIGGER_ACT_EXIT);
        });
        test::fly_through(exit.segnum, exit.sidenum, [] { return Endlevel_sequence != 0; });
        EXPECT_EQ(Light_flash_scale, F1_0);
        test::wait_until([] { return Endlevel_sequence == ENDLEVEL_LOOKING_BACK; });
        EXPECT_EQ(Light_flash_scale, F1_0);
    });
}

TEST_F(ExitFlight, AShortSceneFileOrAnUnsoundMapMeansNoFlight) {
    play([] {
        const std::string scene = text_file_read("LEVEL01.END").value();
        // Replaces the scene file, loads level 1's scene again and tells whether there is one.
        const auto loads = [](const std::string& text) {
            test::replace_file("LEVEL01.END",
                               {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
            endlevel_load_data(1);
            return Exit_scene.has_value();
        };
        EXPECT_TRUE(loads("; a remark\n\n  \n" + scene));
        // The search starts one short of the final line feed and so finds the one before it;
        // cutting there removes exactly the last line.
        EXPECT_FALSE(loads(scene.substr(0, scene.rfind('\n', scene.size() - 2))));
        // A map has to be square, which 8 by 9 is not, and no larger than GRID_MAX_SIZE.
        EXPECT_FALSE(terrain_load(OwnedBitmap(8, 9)));
        EXPECT_FALSE(terrain_load(OwnedBitmap(GRID_MAX_SIZE + 1, GRID_MAX_SIZE + 1)));
    });
}

TEST_F(ExitFlight, ADeadPilotStaysInTheMineAndOnTheRecord) {
    play(sample::corridor(3), [] {
        // Recording is switched on as a bare state, so that the test can see whether
        // endlevel_begin would stop it.
        const ScopedValue recording(Demo_state, DEMO_STATE_RECORDING);
        const ScopedValue dead(Player_is_dead, true);
        endlevel_begin();
        EXPECT_EQ(Endlevel_sequence, ENDLEVEL_OFF);
        EXPECT_TRUE(demo_is_recording());
    });
}

TEST_F(Tunnel, MustLeadOutside) {
    enter(sample::corridor(4));
    // The tunnel is looked for in the direction of flight, so the ship must seem to have come from
    // behind.
    ConsoleObject->last_pos = ConsoleObject->pos - test::AHEAD;
    EXPECT_TRUE(endlevel_tunnel_ahead(*ConsoleObject).empty());

    // Opening the last segment to the outside turns the same corridor into a tunnel of all four
    // segments.
    Segments[3].children[Mine::FRONT] = CHILD_OUTSIDE;
    EXPECT_EQ(endlevel_tunnel_ahead(*ConsoleObject), (std::vector{0, 1, 2, 3}));

    // Segment 3 now leads back to 0. The search has to notice this and give up instead of going
    // round forever.
    Segments[3].children[Mine::FRONT] = 0;  // a ring
    Segments[0].children[Mine::BACK] = 3;
    EXPECT_TRUE(endlevel_tunnel_ahead(*ConsoleObject).empty());
}

}  // namespace
