/*
 * Lets an object's model grow out of a small box. morph_begin takes a free record, saves the
 * object's control, movement and physics in it and sets the root submodel's points going.
 * morph_frame then moves the points at a constant speed; a submodel whose points have all arrived
 * sets off its children, and when none is left moving the object gets its saved state back.
 * morph_draw shows the model with the record's points in place of its own.
 */
#include "render/morph.h"

#include <algorithm>
#include <array>
#include <optional>

#include "3d/bytecode.h"
#include "3d/instance.h"
#include "3d/view.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "render/lighting.h"
#include "render/model_draw.h"

namespace {

constexpr fix Morph_rate = 3.0_fix;                               // units a second
constexpr vm_vector Morph_spin{0.25_fix, 0.125_fix, 0.0625_fix};  // turns a second

enum submodel_state { SUBMODEL_WAITING, SUBMODEL_MORPHING, SUBMODEL_DONE };

// Point numbers run through the whole model, so all submodels share these arrays, each using its
// own stretch from its start point on.
struct morph_record {
    object* obj;  // null when free
    int signature;

    // By point number.
    std::array<vm_vector, MAX_MORPH_POINTS> morph_vecs;
    // Velocity in units a second, to be multiplied by the frame time.
    std::array<vm_vector, MAX_MORPH_POINTS> morph_deltas;
    std::array<fix, MAX_MORPH_POINTS> morph_times;  // 0 once the point is in its place

    per_submodel<submodel_state> submodel_active;
    per_submodel<int> n_morphing_points;
    per_submodel<int> submodel_startpoints;
    // Counts the submodels in state SUBMODEL_MORPHING; the morph is over when it falls to 0.
    int n_submodels_active;

    // What the object gets back.
    object_control control_type;
    object_movement movement_type;
    phys_info physics;

    // The signature tells a new object in the same slot from the one that began the morph. A
    // record whose object has vanished thus becomes free without being told.
    bool is_free() const { return !obj || obj->type == OBJ_NONE || obj->signature != signature; }
};

std::array<morph_record, 5> Morph_records;

polymodel& model_of(const object& obj) {
    return Polygon_models[obj.rtype.pobj_info.model_num];
}

PointsOp points_of(const polymodel& model, int submodel) {
    // Reads the start of the submodel's code as a list of points, which holds for models that
    // can_morph has accepted.
    return {{model.model_data.data() + model.submodel_ptrs[submodel]}};
}

// The root is nobody's child, whatever the model says.
bool is_child_of(const polymodel& model, int submodel, int parent) {
    return submodel != 0 && model.submodel_parents[submodel] == parent;
}

bool can_morph(const object& obj) {
    if (!model_exists(obj.rtype.pobj_info.model_num))
        return false;
    const polymodel& model = model_of(obj);
    for (int s = 0; s < model.n_models; s++) {
        const PointsOp points = points_of(model, s);
        if (points.opcode() != MODEL_OP_POINTS && points.opcode() != MODEL_OP_POINTS_AT)
            return false;
        // The record's arrays are indexed by point number without further checks, so this keeps
        // the morph within them.
        if (points.first() + points.count() > MAX_MORPH_POINTS)
            return false;
    }
    return model.n_models > 0;
}

// Half sizes of the box, half as large as the body, from which it grows.
vm_vector starting_box(const polymodel& model) {
    const PointsOp points = points_of(model, 0);
    vm_vector reach{};
    for (int i = 0; i < points.count(); i++) {
        const vm_vector p = points.point(i);
        // Takes the largest distance from the origin on each axis: x values from -3 to 5 give a
        // reach of 5 and a half size of 2.5. Only the root submodel is measured.
        reach = {std::max({reach.x, p.x, -p.x}), std::max({reach.y, p.y, -p.y}),
                 std::max({reach.z, p.z, -p.z})};
    }
    return {reach.x / 2, reach.y / 2, reach.z / 2};
}

// The factor that brings a point onto the box's surface.
fix scale_onto_box(const vm_vector& point, const vm_vector& box) {
    fix scale = FIX_MAX;
    for (const auto axis : {&vm_vector::x, &vm_vector::y, &vm_vector::z}) {
        const fix distance = std::max(point.*axis, -(point.*axis));
        // Compares without dividing, so that neither a zero distance nor a quotient too large for
        // a fix reaches fix_div. An axis that fails is left out.
        const bool quotient_fits = fix_to_int(box.*axis) < distance / 2;
        // The smallest quotient belongs to the face that is met first. For the point (4, 4, 0) and
        // the box (2, 1, 2) the quotients are 0.5 and 0.25, so the point starts at (1, 1, 0). If
        // no axis counts, the result is 0 and the point starts at the origin.
        if (quotient_fits)
            scale = std::min(scale, fix_div(box.*axis, distance));
    }
    return scale == FIX_MAX ? 0 : scale;
}

// Without a box the points start at the submodel's origin.
void morph_submodel_init(const polymodel& model, std::optional<vm_vector> box, int submodel,
                         morph_record& record) {
    const PointsOp points = points_of(model, submodel);
    record.submodel_active[submodel] = SUBMODEL_MORPHING;
    record.n_submodels_active++;
    record.submodel_startpoints[submodel] = points.first();
    record.n_morphing_points[submodel] = 0;

    for (int i = 0; i < points.count(); i++) {
        const int n = points.first() + i;
        const vm_vector goal = points.point(i);
        record.morph_vecs[n] = vm_vec_copy_scale(goal, box ? scale_onto_box(goal, *box) : 0);
        const Direction way = vm_vec_direction(goal, record.morph_vecs[n]);
        record.morph_deltas[n] = vm_vec_copy_scale(way.unit, Morph_rate);
        // Each point travels in a straight line for as long as its distance needs: 6 units take 2
        // seconds. A point that is already in place gets time 0 and isn't counted, so a submodel
        // may begin with nothing to move; the check in morph_frame then finishes it.
        record.morph_times[n] = fix_div(way.distance, Morph_rate);
        if (record.morph_times[n] != 0)
            record.n_morphing_points[submodel]++;
    }
}

void move_points(const polymodel& model, int submodel, morph_record& record) {
    const PointsOp points = points_of(model, submodel);
    for (int i = 0; i < points.count(); i++) {
        const int n = points.first() + i;
        if (record.morph_times[n] == 0)
            continue;
        record.morph_times[n] -= FrameTime;
        if (record.morph_times[n] > 0) {
            vm_vec_scale_add_to(record.morph_vecs[n], record.morph_deltas[n], FrameTime);
        } else {
            // Putting the point exactly on its goal removes rounding errors and the overshoot of
            // the last frame. Time 0 keeps it from being counted down twice.
            record.morph_vecs[n] = points.point(i);
            record.morph_times[n] = 0;
            record.n_morphing_points[submodel]--;
        }
    }
}

void finish_submodel(const polymodel& model, int submodel, morph_record& record) {
    record.submodel_active[submodel] = SUBMODEL_DONE;
    record.n_submodels_active--;
    for (int child = 0; child < model.n_models; child++) {
        // Children have waited until now, so the model grows outward from its root one generation
        // at a time.
        if (is_child_of(model, child, submodel))
            morph_submodel_init(model, std::nullopt, child, record);
    }
}

void finish_morph(object& obj, morph_record& record) {
    obj.control_type = record.control_type;
    obj.movement_type = record.movement_type;
    // Restores the whole of the physics, which also ends the spin that morph_begin gave the
    // object.
    obj.mtype.phys_info = record.physics;
    obj.render_type = RT_POLYOBJ;
    record.obj = nullptr;
}

morph_record* morph_find_record(object& obj) {
    if (demo_is_playing()) {
        // During playback the first record serves whichever object asks, without a search, so in
        // that case the result is not null.
        Morph_records[0].obj = &obj;
        return &Morph_records[0];
    }
    const auto record = std::ranges::find(Morph_records, &obj, &morph_record::obj);
    return record == Morph_records.end() ? nullptr : &*record;
}

void morph_submodel_draw(polymodel& model, int submodel, std::span<const vm_angles> angles,
                         fix light, const morph_record& record) {
    const auto draw_child = [&](int child, bool facing) {
        if (!is_child_of(model, child, submodel) ||
            record.submodel_active[child] == SUBMODEL_WAITING ||
            r3d_normal_faces_viewer(model.submodel_pnts[child], model.submodel_norms[child]) !=
                facing)
            return;
        r3d_begin_instance(model.submodel_offsets[child], vm_angles_to_matrix(angles[child]));
        morph_submodel_draw(model, child, angles, light, record);
        r3d_end_instance();
    };

    for (int child = model.n_models - 1; child > 0; child--)
        draw_child(child, true);
    r3d_draw_morphing_model(
        submodel_code(model, submodel), model_prepare_drawing(model), angles, light,
        std::span(record.morph_vecs).subspan(record.submodel_startpoints[submodel]));
    for (int child = 1; child < model.n_models; child++)
        draw_child(child, false);
}

}  // namespace

void morph_records_reset() {
    for (morph_record& record : Morph_records)
        record.obj = nullptr;
}

void morph_begin(object& obj) {
    const auto free = std::ranges::find_if(Morph_records, &morph_record::is_free);
    // Without a free record or a suitable model the object stays as it is and appears at once in
    // its full shape.
    if (free == Morph_records.end() || !can_morph(obj))
        return;

    morph_record& record = *free;
    record.obj = &obj;
    record.signature = obj.signature;
    record.control_type = obj.control_type;
    record.movement_type = obj.movement_type;
    record.physics = obj.mtype.phys_info;

    // These changes must follow the saving above, or finish_morph would give back the morph's own
    // values.
    obj.control_type = CT_MORPH;
    obj.movement_type = MT_PHYSICS;
    obj.render_type = RT_MORPH;
    obj.mtype.phys_info.rot_velocity = Morph_spin;

    record.morph_times.fill(0);
    record.submodel_active.fill(SUBMODEL_WAITING);
    record.n_submodels_active = 0;
    // The root alone starts from the box; its children will start from their origins.
    morph_submodel_init(model_of(obj), starting_box(model_of(obj)), 0, record);
}

void morph_frame(object& obj) {
    morph_record* record = morph_find_record(obj);
    if (!record) {
        // Without a record the object's former control and movement are unknown, so it cannot be
        // brought back to normal and is removed.
        obj.flags |= OF_DEAD;
        return;
    }
    const polymodel& model = model_of(obj);
    for (int s = 0; s < model.n_models; s++) {
        if (record->submodel_active[s] != SUBMODEL_MORPHING)
            continue;
        // A child set off by finish_submodel is moved in this same pass if its number is higher
        // than its parent's, otherwise from the next frame on.
        move_points(model, s, *record);
        if (record->n_morphing_points[s] == 0)
            finish_submodel(model, s, *record);
    }
    // Checked after the loop, since a finished submodel lowers the count before its children raise
    // it again.
    if (record->n_submodels_active == 0)
        finish_morph(obj, *record);
}

void morph_draw(object& obj) {
    const morph_record* record = morph_find_record(obj);
    if (!record || !model_exists(obj.rtype.pobj_info.model_num))
        return;
    // Worked out once and used for all submodels, so the body is lit evenly.
    const fix light = object_light_value(obj);
    r3d_begin_instance(obj.pos, obj.orient);
    morph_submodel_draw(model_of(obj), 0, obj.rtype.pobj_info.anim_angles, light, *record);
    r3d_end_instance();
    newdemo_write_morph_step(obj);
}

void morph_finish_all() {
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_NONE || obj.render_type != RT_MORPH)
            continue;
        if (morph_record* record = morph_find_record(obj)) {
            // The object jumps to its final state wherever its points are, as the normal drawing
            // uses the model's own points.
            finish_morph(obj, *record);
        } else {
            // With no saved state to return to, the object is left without control or movement
            // until it is removed.
            obj.control_type = CT_NONE;
            obj.movement_type = MT_NONE;
            obj.render_type = RT_POLYOBJ;
            obj.flags |= OF_DEAD;
        }
    }
}
