// Side rooms for treasure: a porch, a gate, and the vault behind it.
#pragma once

#include "sample_data/mines/excavation.h"

namespace sample {

enum class Vault {
    // In both games.
    secret_door,
    blast_panel,
    false_wall,      // an illusion that lifts while the ship is in
    airlock,         // two linked doors
    automatic_door,  // opens at the ship's approach

    // The first game's.
    shield_trap,
    energy_trap,

    // The second game's. All but the last open by a switch in the porch.
    locking_door,
    force_field,
    barred,
    cloaked_wall,
    melting_wall,
    blackout,
};

// `annex` is two segments long.
void build_vault(Mine& mine, const Passage& annex, Vault kind, bool second_game);

}  // namespace sample
