// A polygon model as it is designed, and its translation into the games' bytecode.
//
// The games have no depth buffer. They draw the limbs, and the solids within a limb, in the order
// of planes that part them, so a design lets solids touch but not run deep into each other.
#pragma once

#include <optional>

#include "sample_data/tables/records.h"

namespace sample {

// All places are measured from the middle of the model.
struct Limb {
    Vec pivot;
    Angles swing;  // from its fighting pose to its resting pose
    Solids solids;
    std::optional<Vec> muzzle;
};

struct Design {
    Design(Solids body = {}) : limbs{{.solids = std::move(body)}} {}

    // Adds to the body a solid and its mirror image.
    Design& both(const Solid& right);
    Design& gun(Vec muzzle);
    Design& limb(Limb added);
    Design& limbs_both(Limb right);

    Solids solids() const;

    std::vector<Limb> limbs;  // the first is the body
    std::vector<Gun> guns;
    std::vector<Skin> skin_order;  // where the game relies on one
};

// The number of the object bitmap that shows the skin, which is added if it is new.
int object_bitmap(Tables& tables, Skin skin);

// Scales the design to the radius and stores it as that model.
void set_model(Tables& tables, int number, const Design& design, float radius);

}  // namespace sample
