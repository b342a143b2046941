/*
 * Checks the HUD by comparing whole frames pixel by pixel, and counts the allocations of a flight
 * through the mine. Both checks take their pictures with draw_still_frame, in which no time
 * passes, and let the HUD run in between with draw_for.
 */
#include "game/hud_checks.h"

#include "flow/clock.h"
#include "flow/player.h"
#include "game/allocations.h"
#include "game/pictures.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "render/game_view.h"
#include "weapons/selection.h"
#include "world/segment.h"

namespace test {

void expect_changes_to_show(std::span<const HudChange> changes) {
    hud_reset_messages();
    Pixels before = draw_still_frame();
    for (const HudChange& change : changes) {
        SCOPED_TRACE(testing::Message() << change.name << ", mode " << Cockpit_mode);
        change.make();
        draw_for(1.125_fix);
        const Pixels updated = draw_still_frame();
        EXPECT_GT(count_differences(updated, before), 0);
        // With no last drawn mode, the next frame starts from nothing, and the picture that was
        // updated in place has to match it.
        Cockpit_last_drawn_mode = CM_NONE;
        before = draw_still_frame();
        EXPECT_EQ(count_differences(updated, before), 0);
    }
}

void expect_effects_to_pass(std::span<const HudChange> effects, const std::function<void()>& undo) {
    player& pilot = local_player();
    hud_reset_messages();
    // The clock and both start times are set before the record is copied, so that putting `plain`
    // back also puts the start times back.
    Game_clock = pilot.cloak_start = pilot.invulnerability_start = 0.25_fix;
    const player plain = pilot;
    const Pixels quiet = draw_still_frame();
    for (const HudChange& effect : effects) {
        SCOPED_TRACE(testing::Message() << effect.name << ", mode " << Cockpit_mode);
        effect.make();
        draw_for(0.75_fix);
        EXPECT_GT(count_differences(draw_still_frame(), quiet), 0);
        pilot = plain;
        undo();
        draw_for(1.5_fix);
        EXPECT_EQ(count_differences(draw_still_frame(), quiet), 0);
    }
}

int allocations_of_a_flight() {
    const auto fly = [] {
        for (int segnum = 0; segnum < Num_segments; segnum += 5) {
            place_ship(segnum);
            hud_post_message("A message too long for a string to hold in place: %d", segnum);
            add_score_points(10);
            local_player().energy = fix_from_int(segnum % 100);
            // A weapon stays for ten stops: segments 0 to 45 give 0, and 50 to 95 give 1.
            Secondary_weapon = segnum / 50 % MAX_SECONDARY_WEAPONS;
            draw_game_frame();
        }
    };
    // The first flight is not counted, so what is allocated only on first use stays out of the
    // result.
    fly();
    return allocations_during(fly);
}

}  // namespace test
