/*
 * Breaks a polygon model into its submodels and flings them off as debris objects.
 * object_create_debris switches the object to its dying model if it has one, spawns a piece for
 * each submodel the game lets go, and leaves the object showing its main body alone. Each frame
 * debris_frame checks a piece's lifetime and, once that is below zero, hands the piece to
 * object_explode.
 */
#include "weapons/debris.h"

#include "weapons/explosion.h"
#include "weapons/scatter.h"

namespace {

constexpr int MIN_DEBRIS_SPEED = 10;
constexpr int DEBRIS_SPEED_RANGE = 30;

vm_vector random_burst_velocity() {
    const vm_vector direction =
        vm_vec_copy_normalize_quick(draw_vector([] { return RAND_NEXT_MAX / 2 - rand_next(); }));
    // The speed runs from 10 to 40: a draw at half of the maximum gives about 25.
    const int speed = MIN_DEBRIS_SPEED + rand_next() * DEBRIS_SPEED_RANGE / RAND_NEXT_MAX;
    return vm_vec_copy_scale(direction, fix_from_int(speed));
}

void create_piece(const object& whole, int submodel) {
    const pobj_info& look = whole.rtype.pobj_info;
    const fix radius = Polygon_models[look.model_num].submodel_rads[submodel];
    const int objnum = object_create(OBJ_DEBRIS, 0, whole.segnum, whole.pos, &whole.orient, radius,
                                     CT_DEBRIS, MT_PHYSICS, RT_POLYOBJ);
    if (objnum < 0)
        return;

    object& piece = Objects[objnum];
    piece.rtype.pobj_info.model_num = look.model_num;
    piece.rtype.pobj_info.subobj_flags = 1 << submodel;
    piece.rtype.pobj_info.tmap_override = look.tmap_override;

    phys_info& motion = piece.mtype.phys_info;
    motion.velocity = random_burst_velocity() + whole.mtype.phys_info.velocity;
    motion.rot_thrust = {};
    // Mass is shared out by radius, so a piece with a quarter of the object's radius gets a
    // quarter of its mass.
    motion.mass = fix_muldiv_guarded(whole.mtype.phys_info.mass, radius, whole.size);
    motion.drag = 0;
    debris_set_tumbling(piece);
}

}  // namespace

void object_create_debris(object& obj) {
    constexpr int MAIN_SUBMODEL_ONLY = 1;
    pobj_info& look = obj.rtype.pobj_info;
    // The switch has to come first, because the number of pieces and their radii are read from the
    // model now in place.
    if (Dying_models[look.model_num] >= 0)
        look.model_num = Dying_models[look.model_num];

    for (int submodel = 1; submodel < Polygon_models[look.model_num].n_models; ++submodel) {
        if (submodel_leaves_debris(obj, submodel))
            create_piece(obj, submodel);
    }
    look.subobj_flags = MAIN_SUBMODEL_ONLY;
}

void debris_frame(object& debris) {
    if (debris.lifeleft < 0)
        object_explode(debris, 0);
}
