// Checks of the HUD that both games make, in the cockpit mode that is in use. For scripts.
#pragma once

#include <functional>
#include <span>

namespace test {

struct HudChange {
    const char* name;
    std::function<void()> make;
};

// Each change must show, and leave what drawing everything afresh would.
void expect_changes_to_show(std::span<const HudChange> changes);

// Each must show, and leave nothing behind once the player's record is put back and `undo` has run.
void expect_effects_to_pass(
    std::span<const HudChange> effects, const std::function<void()>& undo = [] {});

// Through the whole mine with a busy HUD, once everything is paged in.
int allocations_of_a_flight();

}  // namespace test
