/*
 * Walks a ByteStream through the table records field by field, in the order the files store them,
 * so a moved or resized field shifts everything after it. The field functions only transfer values
 * and check no ranges. Reading models and the bitmap translation goes further: those two functions
 * take a DataFile, fill global tables and check what they read. Models are the intricate case,
 * since their headers and bytecode lie apart and a bad submodel tree or texture range must be
 * caught before anything draws them.
 */
#include "data/table_records.h"

#include <algorithm>
#include <cstdlib>

#include "3d/model_check.h"
#include "data/piggy_store.h"

namespace {

constexpr int NONE_AS_BYTE = 255;
constexpr size_t POINTER_SLOT_SIZE = 4;

// Assigning a new vector gives the memory back, which clear() need not do. The slots themselves
// stay usable.
void free_polymodels() {
    for (polymodel& model : Polygon_models)
        model.model_data = std::vector<uint8_t>();
}

// The size of the bytecode goes to the caller because polymodel has no field for it and the
// bytecode itself comes only after the last header.
void polymodel_fields(ByteStream& io, polymodel& model, int& model_data_size) {
    io.i32(model.n_models);
    io.i32(model_data_size);
    io.pad(POINTER_SLOT_SIZE);
    int_list_fields(io, model.submodel_ptrs);
    vector_list_fields(io, model.submodel_offsets);
    vector_list_fields(io, model.submodel_norms);
    vector_list_fields(io, model.submodel_pnts);
    int_list_fields(io, model.submodel_rads);
    io.bytes(model.submodel_parents);
    vector_list_fields(io, model.submodel_mins);
    vector_list_fields(io, model.submodel_maxs);
    io.vector(model.mins);
    io.vector(model.maxs);
    io.i32(model.rad);
    io.u8(model.n_textures);
    io.u16(model.first_texture);
    io.u8(model.simpler_model);
}

// Follows the parents upwards until submodel 0. The step limit ends a loop: with three models
// where 1 and 2 are each other's parent, the walk goes 1, 2, 1 and gives up. Three steps still
// suffice for the longest honest chain, 2, 1, 0. A parent at or past n_models ends the walk before
// it is used as an index.
bool hangs_from_root(const polymodel& model, int submodel) {
    for (int steps = 0; steps < model.n_models && submodel < model.n_models; ++steps) {
        if (submodel == 0)
            return true;
        submodel = model.submodel_parents[submodel];
    }
    return false;
}

bool is_one_tree(const polymodel& model) {
    // The count is checked first, as the walks below index submodel_parents by anything less than
    // n_models.
    if (model.n_models < 1 || model.n_models > MAX_SUBMODELS ||
        model.submodel_parents[0] != NO_PARENT_SUBMODEL)
        return false;
    for (int submodel = 1; submodel < model.n_models; ++submodel) {
        if (!hangs_from_root(model, submodel))
            return false;
    }
    return true;
}

bool can_be_drawn(const polymodel& model) {
    const ModelLimits limits{MAX_MODEL_POINTS, model.n_textures, MAX_SUBMODELS,
                             MAX_MODEL_GLOW_VALUES};
    // The order matters: is_one_tree bounds n_models, and first() may not be asked for more
    // elements than submodel_ptrs has. The texture sum may equal MAX_OBJ_BITMAPS, since the last
    // texture used is one below it.
    return is_one_tree(model) && model.first_texture + model.n_textures <= MAX_OBJ_BITMAPS &&
           r3d_model_is_valid(model.model_data, limits,
                              std::span(model.submodel_ptrs).first(model.n_models));
}

}  // namespace

// Only the count is reset; bytecode already loaded stays in its slots. Each call registers the
// exit handler again, and a repeated run just replaces empty vectors.
void reset_polymodels() {
    N_polygon_models = 0;
    std::atexit(free_polymodels);
}

// The result is wider than a byte so that 0 to 254 and -1 all fit: 254 stays 254, 255 becomes -1.
int16_t read_optional_byte(ByteReader& in) {
    const int16_t value = stream_read_u8(in);
    return value == NONE_AS_BYTE ? -1 : value;
}

// The length comes from the span and not from the stream, so a list always takes the same room in
// a record.
void word_list_fields(ByteStream& io, std::span<uint16_t> list) {
    for (uint16_t& word : list)
        io.u16(word);
}

void int_list_fields(ByteStream& io, std::span<int> list) {
    for (int& number : list)
        io.i32(number);
}

void vector_list_fields(ByteStream& io, std::span<vm_vector> list) {
    for (vm_vector& v : list)
        io.vector(v);
}

// All MAX_VCLIP_FRAMES frame slots are stored, whatever num_frames says, which keeps the record's
// size constant.
void vclip_fields(ByteStream& io, vclip& clip) {
    io.i32(clip.play_time);
    io.i32(clip.num_frames);
    io.i32(clip.frame_time);
    io.i32(clip.flags);
    io.i16(clip.sound_num);
    word_list_fields(io, clip.frames);
    io.i32(clip.light_value);
}

void effect_clip_fields(ByteStream& io, effect_clip& effect) {
    vclip_fields(io, effect.vc);
    io.i32(effect.time_left);
    io.i32(effect.frame_count);
    io.i16(effect.changing_wall_texture);
    io.i16(effect.changing_object_texture);
    io.i32(effect.flags);
    io.i32(effect.crit_clip);
    io.i32(effect.dest_bm_num);
    io.i32(effect.dest_vclip);
    io.i32(effect.dest_eclip);
    io.i32(effect.dest_size);
    io.i32(effect.sound_num);
    io.i32(effect.segnum);
    io.i32(effect.sidenum);
}

void wall_clip_fields(ByteStream& io, wall_clip& clip) {
    io.i32(clip.play_time);
    io.i16(clip.num_frames);
    for (int16_t& frame : clip.frames)
        io.i16(frame);
    io.i16(clip.open_sound);
    io.i16(clip.close_sound);
    io.i16(clip.flags);
    io.text(clip.filename);
    // One more byte follows the name in the record. Without this, each later record would start a
    // byte too early.
    io.pad(1);
}

void robot_joint_fields(ByteStream& io, robot_joint& joint) {
    io.i16(joint.jointnum);
    io.angles(joint.angles);
}

// The states of one gun lie together, and the body's come last.
void robot_animations_fields(ByteStream& io, robot_animations& animations) {
    for (auto& states : animations) {
        for (joint_list& list : states) {
            io.i16(list.n_joints);
            io.i16(list.offset);
        }
    }
}

void robot_contents_fields(ByteStream& io, robot_info& robot) {
    io.u8(robot.contains_id);
    io.u8(robot.contains_count);
    io.u8(robot.contains_prob);
    io.u8(robot.contains_type);
}

void weapon_shot_fields(ByteStream& io, weapon_info& weapon) {
    io.u16(weapon.bitmap);
    io.i32(weapon.blob_size);
    io.i32(weapon.flash_size);
    io.i32(weapon.impact_size);
    int_list_fields(io, weapon.strength);
    int_list_fields(io, weapon.speed);
    io.i32(weapon.mass);
    io.i32(weapon.drag);
    io.i32(weapon.thrust);
    io.i32(weapon.po_len_to_width_ratio);
    io.i32(weapon.light);
    io.i32(weapon.lifetime);
    io.i32(weapon.damage_radius);
    io.u16(weapon.picture);
}

void powerup_type_fields(ByteStream& io, powerup_type_info& powerup) {
    io.i32(powerup.vclip_num);
    io.i32(powerup.hit_sound);
    io.i32(powerup.size);
    io.i32(powerup.light);
}

void player_ship_fields(ByteStream& io, player_ship& ship) {
    io.i32(ship.model_num);
    io.i32(ship.expl_vclip_num);
    io.i32(ship.mass);
    io.i32(ship.drag);
    io.i32(ship.max_thrust);
    io.pad(2 * sizeof(fix));  // reverse thrust and brakes, which no ship has
    io.i32(ship.wiggle);
    io.i32(ship.max_rotthrust);
    vector_list_fields(io, ship.gun_points);
}

// Fills slots first to first + count - 1, which must lie below MAX_POLYGON_MODELS, and leaves
// N_polygon_models to the caller. With first 10 and count 3, the headers of 10, 11 and 12 are
// read, then their bytecode in the same order, so the sizes have to be kept between the two loops.
void polymodel_read(DataFile& file, int count, int first) {
    std::array<int, MAX_POLYGON_MODELS> model_data_size{};
    for (int n = first; n < first + count; ++n)
        polymodel_fields(file.in, Polygon_models[n], model_data_size[n]);

    for (int n = first; n < first + count; ++n) {
        polymodel& model = Polygon_models[n];
        const auto code = file.in.take(static_cast<uint32_t>(model_data_size[n]));
        file.require_complete();
        model.model_data.assign(code.begin(), code.end());
        // The fill below depends on this check too: subspan() needs n_models to be within the
        // array.
        file.require(can_be_drawn(model), "polygon model", n);

        // A robot's gun may name a submodel that a replaced model no longer has.
        std::ranges::fill(std::span(model.submodel_parents).subspan(model.n_models), 0);
    }
}

void bitmap_translation_read(DataFile& file) {
    for (int16_t& stand_in : Bitmap_xlat)
        file.in.i16(stand_in);
    file.require_complete();
    // The whole table counts as used, so each slot must hold a valid bitmap index.
    file.require_all(
        Bitmap_xlat, MAX_BITMAP_FILES,
        [](int stand_in) { return index_in_range(stand_in, MAX_BITMAP_FILES); },
        "bitmap translation");
}
