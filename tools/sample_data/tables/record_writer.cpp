/*
 * Writes the filled tables as the fixed binary records that the game reads. Every method appends
 * fields one after another, so the order and width of the calls are the format itself: a call that
 * is moved, added or widened shifts everything after it. Lists go into a fixed number of slots,
 * and the unused ones are padded according to the entry size that the caller gives. Larger records
 * are put together from small helpers for vectors, clips and values that vary with difficulty.
 * weapon_details stands apart and derives the fields of a weapon that its table entry does not
 * hold.
 */
#include "sample_data/tables/record_writer.h"

#include <stdexcept>

#include "sample_data/sounds.h"

namespace sample {
namespace {

constexpr size_t CLIP_FRAME_SLOTS = 30;
constexpr size_t SUBMODEL_SLOTS = 10;
constexpr float WRECK_BLAST_SIZE = 9;

// About 58 units and 140 degrees a second at full thrust.
constexpr float SHIP_THRUST = 8;
constexpr float SHIP_TURNING_THRUST = 0.14f;
constexpr float SHIP_WIGGLE = 0.3f;

// The cosine of the angle up to which a robot notices things.
constexpr Grades FIELD_OF_VIEW = {0.6f, 0.45f, 0.3f, 0.15f, 0};

// A full circle is 0x10000, so 90 degrees become 16384 and -90 become -16384.
int to_angle(float degrees) {
    return static_cast<int>(std::lround(degrees * 0x10000 / 360));
}

}  // namespace

// A weapon has one picture number, and its look decides which field receives it. The model and
// clip fields say NONE when unused, but the bitmap field says 0. A speed of zero marks a mine,
// which has no muzzle flash and can be destroyed. A blast decides the hit sound before the choice
// between matter and energy is considered.
WeaponDetails weapon_details(const Tables& tables, const WeaponRecord& weapon) {
    const auto picture_if = [&](ShotLook look, int otherwise) {
        return weapon.look == look ? weapon.picture : otherwise;
    };
    const bool is_mine = weapon.speed == 0;
    const bool is_model = weapon.look == ShotLook::MODEL;
    const int impact_sound = weapon.matter ? SFX_RICOCHET : SFX_WALL_HIT;
    return {
        .model = picture_if(ShotLook::MODEL, NONE),
        .clip = picture_if(ShotLook::CLIP, NONE),
        .bitmap = picture_if(ShotLook::BLOB, 0),
        .flash_clip = is_mine ? NONE : VCLIP_MUZZLE_FLASH,
        .hit_sound = weapon.blast_radius > 0 ? SFX_SMALL_EXPLOSION : impact_sound,
        .destroyable = is_mine,
        .length_to_width = is_model ? tables.models[weapon.picture].bounds.radius / weapon.size : 1,
    };
}

// Returns the number of free slots. The sizes are unsigned, so without the check an overfull table
// would wrap round to an enormous padding.
size_t RecordWriter::room(size_t used, size_t slots) {
    if (used > slots)
        throw std::length_error("a table of " + std::to_string(slots) + " entries is overfull");
    return slots - used;
}

void RecordWriter::vector(Vec v) {
    i32(to_fix(v.x)).i32(to_fix(v.y)).i32(to_fix(v.z));
}

// Writes one number for each difficulty level, so a single call takes up as many fields as there
// are grades.
void RecordWriter::graded(float value, const Grades& grades) {
    for (const float grade : grades)
        number(value * grade);
}

// The 2 is the size in bytes of what the function writes for one entry. The two must agree, or the
// padding of the empty slots has the wrong length. The same holds for the other calls of table.
void RecordWriter::words(std::span<const int> values, size_t slots) {
    table(values, slots, 2, [&](int value) { i16(value); });
}

void RecordWriter::vectors(std::span<const Vec> values, size_t slots) {
    table(values, slots, 12, [&](Vec v) { vector(v); });
}

void RecordWriter::clip(const ClipRecord& clip) {
    constexpr int ROD = 1;
    // The frame time is converted before it is multiplied, so the total play time is an exact
    // multiple of the stored frame time.
    const fix frame_time = to_fix(clip.frame_time);
    i32(frame_time * clip.frames.size()).i32(clip.frames.size()).i32(frame_time);
    i32(clip.rod ? ROD : 0).i16(clip.sound);
    words(clip.frames, CLIP_FRAME_SLOTS);
    number(clip.light);
}

void RecordWriter::effect(const EffectRecord& effect) {
    // The wreck texture alone decides whether the effect can be broken. Without one, the clip for
    // breaking is NONE and the blast has no size.
    const bool breakable = effect.wreck_texture != NONE;
    clip(effect.clip);
    number(effect.clip.frame_time);
    i32(0).i16(effect.wall_texture).i16(effect.object_texture).i32(effect.critical);
    i32(effect.critical_effect).i32(effect.wreck_texture);
    i32(breakable ? VCLIP_LIGHT_BREAKS : NONE).i32(effect.wreck_effect);
    number(breakable ? WRECK_BLAST_SIZE : 0);
    i32(effect.sound).i32(NONE).i32(NONE);  // not running on any side
}

void RecordWriter::wall_clip(const WallClipRecord& clip, size_t frame_slots) {
    number(clip.play_time);
    i16(WALL_CLIP_FRAMES);
    // The frames must be consecutive textures, since just the first is kept in the record.
    for (int frame = 0; frame < WALL_CLIP_FRAMES; frame++)
        i16(clip.first_texture + frame);
    // Each unused frame slot is a 16-bit number, hence the factor of 2.
    fill(2 * room(WALL_CLIP_FRAMES, frame_slots));
    i16(clip.open_sound).i16(clip.close_sound).i16(clip.flags).padded(clip.name, 14);
}

void RecordWriter::joints(size_t slots) {
    table(tables_.joints, slots, 8, [&](const JointRecord& joint) {
        const auto [pitch, heading, bank] = joint.angles;
        // The record wants bank before heading, the reverse of the order in which the angles are
        // unpacked.
        i16(joint.submodel).i16(to_angle(pitch)).i16(to_angle(bank)).i16(to_angle(heading));
    });
}

void RecordWriter::powerups(size_t slots) {
    // The counter relies on the entries being written in order, so that each record names the clip
    // of its own type.
    int type = 0;
    i32(tables_.powerups.size());
    table(tables_.powerups, slots, 16, [&](const PowerupRecord& powerup) {
        i32(powerup_vclip(type++)).i32(powerup.sound).i32(POWERUP_SIZE);
        number(powerup.light);
    });
}

void RecordWriter::model_header(const ModelRecord& model) {
    constexpr int NO_PARENT = 255;
    // The header holds one array per field and not one record per part. Each call goes through all
    // the parts and pads its array to the full ten slots.
    const auto each = [&](size_t size, auto&& write) {
        table(model.submodels, SUBMODEL_SLOTS, size, write);
    };
    i32(model.submodels.size()).i32(model.code.size()).i32(0);
    each(4, [&](auto& part) { i32(part.code_offset); });
    each(12, [&](auto& part) { vector(part.pivot); });
    // A limb is parted from the body by the plane through its pivot.
    each(12, [&](auto& part) { vector(unit(part.pivot)); });
    each(12, [&](auto& part) { vector(part.pivot); });
    each(4, [&](auto& part) { number(part.bounds.radius); });
    // The body has no parent. The nine zeros after it make part 0, the body, the parent of each
    // limb.
    u8(NO_PARENT).fill(SUBMODEL_SLOTS - 1);
    each(12, [&](auto& part) { vector(part.bounds.low); });
    each(12, [&](auto& part) { vector(part.bounds.high); });
    vector(model.bounds.low);
    vector(model.bounds.high);
    number(model.bounds.radius);
    u8(model.texture_count).i16(model.first_texture).u8(0);
}

// The numbers that nothing uses hold a laser bolt.
void RecordWriter::models(size_t count) {
    std::vector<const ModelRecord*> all(count, &tables_.models[MODEL_FIRST_SHOT]);
    for (size_t i = 0; i < tables_.models.size(); i++) {
        // Entries without code keep the filler. If there are more models than `count`, at() throws
        // instead of writing beyond the list.
        if (!tables_.models[i].code.empty())
            all.at(i) = &tables_.models[i];
    }
    i32(count);
    for (const ModelRecord* model : all)
        model_header(*model);
    // The code follows in a second pass, after all the headers and in the same order. The filler's
    // code is repeated for each unused number, as its header was.
    for (const ModelRecord* model : all)
        bytes(model->code);
}

void RecordWriter::model_successors(size_t slots) {
    for (size_t i = 0; i < slots; i++)
        i32(NONE);  // a dying model keeps its looks
    // Slots beyond the table get NONE, like models without a wreck.
    for (size_t i = 0; i < slots; i++)
        i32(i < tables_.models.size() ? tables_.models[i].dead_model : NONE);
}

void RecordWriter::gun_points(const ModelRecord& model, size_t slots) {
    table(model.guns, slots, 12, [&](const Gun& gun) { vector(gun.point); });
}

void RecordWriter::ship() {
    const ModelRecord& model = tables_.models[MODEL_SHIP];
    i32(MODEL_SHIP).i32(VCLIP_BIG_EXPLOSION).i32(SHIP_MASS).i32(SHIP_DRAG);
    for (const float value : {SHIP_THRUST, SHIP_THRUST, 0.0f, SHIP_WIGGLE, SHIP_TURNING_THRUST})
        number(value);
    // The game measures a ship's guns from its centre, also those on the wings.
    table(model.guns, MAX_GUNS, 12,
          [&](const Gun& gun) { vector(gun.point + model.submodels[gun.submodel].pivot); });
}

void RecordWriter::reactor_guns(size_t slots) {
    const ModelRecord& model = tables_.models[MODEL_REACTOR];
    i32(model.guns.size());
    gun_points(model, slots);
    // The direction of fire is that from the centre to the muzzle. This holds because
    // reactor_design sets its cannons radially.
    table(model.guns, slots, 12, [&](const Gun& gun) { vector(unit(gun.point)); });
}

void RecordWriter::bitmap_name(const StoredBitmap& bitmap, int extra_flags) {
    constexpr int ANIMATION_FRAME = 0x40;
    padded(bitmap.name, 8);
    // The frame number shares a byte with the flag and has to stay below 0x40. Frame 5 is stored
    // as 0x45.
    u8(extra_flags | (bitmap.frame == NONE ? 0 : ANIMATION_FRAME | bitmap.frame));
}

void RecordWriter::identity_translation(int count) {
    for (int bitmap = 0; bitmap < count; bitmap++)
        i16(bitmap);
}

void RecordWriter::robot_guns(const RobotRecord& robot) {
    gun_points(model_of(robot), MAX_GUNS);
    // The points and the parts that carry them are separate arrays, so entry n of one belongs to
    // entry n of the other.
    table(model_of(robot).guns, MAX_GUNS, 1, [&](const Gun& gun) { u8(gun.submodel); });
}

void RecordWriter::robot_explosions(const RobotRecord& robot) {
    i16(VCLIP_SMALL_EXPLOSION).i16(SOUND_ROBOT_HIT);
    i16(robot.boss || robot.blast ? VCLIP_BIG_EXPLOSION : VCLIP_ROBOT_EXPLOSION);
    i16(SFX_ROBOT_EXPLOSION);
}

void RecordWriter::robot_drop(const RobotRecord& robot) {
    u8(robot.drop.id).u8(robot.drop.count).u8(robot.drop.sixteenths).u8(robot.drop.kind);
}

void RecordWriter::robot_body(const RobotRecord& robot) {
    i32(0).i32(robot_kind(robot.type).strength).i32(robot_mass(robot.type)).i32(ROBOT_DRAG);
    graded(1, FIELD_OF_VIEW);
    graded(robot.fire_wait, FALLING);
}

void RecordWriter::robot_manoeuvres(const RobotRecord& robot) {
    const bool melee = robot_kind(robot.type).role == Role::melee;
    // The guide has to keep up with the ship at every level.
    graded(robot.speed, robot.type == BOT_GUIDE ? LEVEL : RISING);
    graded(robot.circle_distance, LEVEL);
    // Levels 0 to 2 use the plain burst, and from level 3 on there is one shot more.
    for (int level = 0; level < DIFFICULTY_LEVELS; level++)
        u8(robot.burst + level / 3);
    for (int level = 0; level < DIFFICULTY_LEVELS; level++)
        u8(robot.boss ? 0 : level);  // how fast it dodges
    u8(robot.cloaked).u8(melee);
}

// All limbs are in the body's lists, so those of the guns are empty.
void RecordWriter::robot_poses(const RobotRecord& robot) {
    // The body is part 0 and has no joint, so it is not counted.
    const size_t limbs = model_of(robot).submodels.size() - 1;
    // The joints must be stored pose by pose, with one for each limb. With 3 limbs and a first
    // joint of 10, the poses start at 10, 13 and 16.
    for (int pose = 0; pose < POSES; pose++)
        i16(limbs).i16(robot.first_joint + pose * limbs);
    // An empty list is two 16-bit zeros, 4 bytes for each gun in each pose.
    fill(MAX_GUNS * POSES * 4).i32(RECORD_END_MARK);
}

void RecordWriter::weapon_flight(const WeaponRecord& weapon) {
    constexpr float MINE_DRAG = 0.03f;
    constexpr float FLASH_SIZE = 1.5f;
    const WeaponDetails details = weapon_details(tables_, weapon);
    i16(details.bitmap);
    for (const float size : {weapon.size, FLASH_SIZE, weapon.impact_size})
        number(size);
    // Damage and speed grow with the difficulty for hostile weapons, while the player's own stay
    // the same.
    graded(weapon.damage, weapon.hostile ? RISING : LEVEL);
    graded(weapon.speed, weapon.hostile ? RISING : LEVEL);
    number(weapon.mass);
    // Drag is given just to weapons with no speed of their own. Shots fly on without slowing down.
    number(weapon.speed == 0 ? MINE_DRAG : 0);
    number(0);  // no thrust
    number(details.length_to_width);
    number(weapon.look == ShotLook::INVISIBLE ? 0 : 0.8f);  // light
    number(weapon.lifetime);
    number(weapon.blast_radius);
    i16(weapon.icons[0]);
}

}  // namespace sample
