/*
 * Fits out a side passage of two segments as one kind of treasure vault. The first segment is the
 * porch and the last the vault, with the gate between them. build_vault names the places it needs,
 * hangs a lamp in the vault, and then puts walls, doors and triggers on those places according to
 * the kind. way_in and way_out are the two faces of the porch's entrance, so one trigger can fire
 * on arrival and another on leaving.
 */
#include "sample_data/mines/vaults.h"

namespace sample {
namespace {

using Action = Mine::Action;
using Place = Mine::Place;
using WallKind = Mine::WallKind;

constexpr double TRAP_DRAIN = 8;

// Reads the wall numbers of both sides, so the doors must exist before they are linked.
void link_doors(Mine& mine, Place a, Place b) {
    mine.walls[mine.side(a).wall].linked_wall = mine.side(b).wall;
    mine.walls[mine.side(b).wall].linked_wall = mine.side(a).wall;
}

}  // namespace

// What shuts a gate fires in front of it, and only once if a switch must undo it: so the ship is
// never locked in.
void build_vault(Mine& mine, const Passage& annex, Vault kind, bool second_game) {
    const Place way_in = annex.mouth;
    const Place way_out{annex.first, Mine::BACK};
    const Place gate{annex.first, Mine::FRONT};
    const Place lever{annex.first, Mine::RIGHT};
    const Place lamp{annex.last, Mine::TOP};
    mine.side(lamp).overlay = TEX_LAMP_WHITE;

    switch (kind) {
    case Vault::secret_door:
        mine.paint(annex.first, TEX_PANEL_STEEL);
        mine.door(gate, {.clip = CLIP_SECRET_PANEL});
        break;
    case Vault::blast_panel:
        mine.blastable_wall(gate, CLIP_BLAST_ROCK);
        break;
    case Vault::false_wall:
        // The illusion wears the texture of the porch's side wall, so it passes for a plain wall
        // until the ship enters.
        mine.wall(gate, WallKind::illusion, mine.side(lever).texture);
        mine.trigger(way_in, Action::illusion_off, {gate});
        mine.trigger(way_out, Action::illusion_on, {gate});
        break;
    case Vault::airlock:
        mine.door(way_in, {.clip = CLIP_DOOR_HATCH});
        mine.door(gate, {.clip = CLIP_DOOR_HATCH});
        link_doors(mine, way_in, gate);
        // Each door has two faces, and the pair seen from inside the porch is not the same as the
        // pair seen from its ends, so both are linked.
        link_doors(mine, way_out, mine.behind(gate));
        break;
    case Vault::automatic_door:
        // Locked and not closing by itself, so the triggers alone work it. In the first game
        // nothing here shuts it again.
        mine.door(gate, {.locked = true, .closes_itself = false, .clip = CLIP_DOOR_SHUTTER});
        mine.trigger(way_in, Action::open_door, {gate});
        if (second_game)
            mine.trigger(way_out, Action::close_door, {gate});
        break;
    case Vault::shield_trap:
    case Vault::energy_trap:
        mine.paint(annex.first, TEX_HAZARD);
        mine.side(lever).overlay = TEX_SIGN_WARNING;
        // The gate is only an illusion, so the ship can pass through it, and passing is what sets
        // off the drain.
        mine.wall(gate, WallKind::illusion, TEX_FORCE_FIELD);
        mine.trigger(gate,
                     kind == Vault::shield_trap ? Action::drain_shields : Action::drain_energy)
            .amount = TRAP_DRAIN;
        break;
    case Vault::locking_door:
        mine.door(gate, {.clip = CLIP_DOOR_IRIS});
        // Entering the porch locks the gate ahead and uses up the trigger. After the switch has
        // unlocked it, leaving and coming back does not lock it again.
        mine.trigger(way_in, Action::lock_door, {gate}).one_shot = true;
        mine.trigger(lever, Action::unlock_door, {gate});
        break;
    case Vault::force_field:
        mine.wall(gate, WallKind::open, TEX_FORCE_FIELD);
        mine.trigger(way_in, Action::close_wall, {gate}).one_shot = true;
        mine.trigger(lever, Action::open_wall, {gate});
        break;
    case Vault::barred:
        mine.wall(gate, WallKind::closed, TEX_BARS);
        mine.trigger(lever, Action::open_wall, {gate});
        break;
    case Vault::cloaked_wall:
        mine.wall(gate, WallKind::cloaked);
        mine.trigger(lever, Action::open_wall, {gate});
        break;
    case Vault::melting_wall:
        mine.wall(gate, WallKind::closed, TEX_GRATE);
        mine.trigger(lever, Action::illusory_wall, {gate});
        break;
    case Vault::blackout:
        // This kind has no wall at its gate; the obstacle is the dark in the vault.
        mine.trigger(way_in, Action::light_off, {lamp});
        mine.trigger(way_out, Action::light_on, {lamp});
        break;
    }
}

}  // namespace sample
