/*
 * Builds the first game's single data file in memory. A leading offset is followed by the tables,
 * then by one directory of bitmaps and sounds, and last by their joined data. The tables go out in
 * a fixed order, and many are padded to a set number of slots, so a field of the wrong width or a
 * table out of turn shifts all that follows. A RecordWriter holds the tables and writes the parts
 * of records that both games share, while the functions here write the rest.
 */
#include "sample_data/sounds.h"
#include "sample_data/tables/files.h"
#include "sample_data/tables/record_writer.h"

namespace sample {
namespace {

// Every table is stored at its full size, whatever its count.
constexpr int TEXTURE_SLOTS = 800;
constexpr int CLIP_SLOTS = 70;
constexpr int EFFECT_SLOTS = 60;
constexpr int WALL_CLIP_SLOTS = 30;
constexpr int WALL_CLIP_FRAME_SLOTS = 20;
constexpr int ROBOT_SLOTS = 30;
constexpr int JOINT_SLOTS = 600;
constexpr int WEAPON_SLOTS = 30;
constexpr int POWERUP_SLOTS = 29;
constexpr int MODEL_SLOTS = 85;
constexpr int GAUGE_SLOTS = 80;
constexpr int OBJECT_BITMAP_SLOTS = 210;
constexpr int COCKPIT_SLOTS = 4;
constexpr int OBJECT_TYPE_SLOTS = 100;
constexpr int REACTOR_GUN_SLOTS = 4;
constexpr int BITMAP_SLOTS = 1800;

void write_textures(RecordWriter& out, const Tables& tables) {
    out.i32(tables.textures.size());
    out.table(tables.textures, TEXTURE_SLOTS, 2, [&](auto& texture) { out.i16(texture.bitmap); });
    int number = 0;
    out.table(tables.textures, TEXTURE_SLOTS, 26, [&](const TextureRecord& texture) {
        // Bitmap numbers in textures count from 1, hence the step down; a texture without a bitmap
        // must not get here. The fields add up to the 26 bytes given for a slot: 13 + 1 + 4 + 4 +
        // 4.
        out.padded(tables.bitmaps[texture.bitmap - 1].name, 13);
        out.u8(texture.flags & TextureRecord::LAVA).i32(texture_light(number++));
        out.i32(to_fix(texture.damage)).i32(texture.effect);
    });
}

void write_sound_maps(Writer& out) {
    out.bytes(sound_map(Game::FIRST)).bytes(alternate_sound_map(Game::FIRST));
}

// The score takes four bytes and the weapon two here, against two and one in the second game, so
// the writers cannot stand in for each other.
void write_robot(RecordWriter& out, const RobotRecord& robot) {
    out.i32(robot_model(robot.type)).i32(out.model_of(robot).guns.size());
    out.robot_guns(robot);
    out.robot_explosions(robot);
    out.i16(robot.weapon);
    out.robot_drop(robot);
    out.i32(robot.score);
    out.robot_body(robot);
    out.graded(robot.turn_time, FALLING);
    out.graded(1, LEVEL);  // fire power
    out.graded(1, LEVEL);  // shield
    out.robot_manoeuvres(robot);
    out.u8(robot.boss).u8(robot.voice.sees).u8(robot.voice.attacks).u8(SFX_CLAW);
    out.robot_poses(robot);
}

void write_weapon(RecordWriter& out, const Tables& tables, const WeaponRecord& weapon) {
    const WeaponDetails details = weapon_details(tables, weapon);
    out.u8(static_cast<int>(weapon.look)).u8(details.model).u8(weapon.inner_model);
    out.u8(weapon.persistent).u8(details.flash_clip).i16(weapon.sound);
    // Both kinds of hit show the same clip, but each has its own sound.
    out.u8(weapon.impact_clip).i16(SOUND_ROBOT_HIT).u8(weapon.impact_clip).i16(details.hit_sound);
    out.u8(1).u8(weapon.ammunition).u8(details.clip).u8(details.destroyable).u8(weapon.matter);
    out.u8(weapon.bounce).u8(weapon.homing).fill(3);
    out.i32(to_fix(weapon.energy)).i32(to_fix(weapon.fire_wait));
    out.weapon_flight(weapon);
}

// The game looks only for the reactor in this list.
void write_object_types(Writer& out) {
    constexpr int KIND_REACTOR = 4;
    constexpr int REST = OBJECT_TYPE_SLOTS - 1;
    // One entry is filled and the other 99 slots are padded, in three separate arrays: 100 bytes
    // of kinds, 100 of models and 400 of strengths.
    out.i32(1).u8(KIND_REACTOR).fill(REST).u8(MODEL_REACTOR).fill(REST);
    out.i32(REACTOR_STRENGTH).fill(4 * REST);
}

void write_tables(RecordWriter& out, const Tables& tables) {
    // The size is that of one slot in bytes and has to agree with what the writer puts out. A
    // change to WALL_CLIP_FRAME_SLOTS, for one, changes the 66 below.
    const auto counted = [&](const auto& records, int slots, int size, auto&& write) {
        out.i32(records.size());
        out.table(records, slots, size, write);
    };
    write_textures(out, tables);
    write_sound_maps(out);
    counted(tables.clips, CLIP_SLOTS, 82, [&](auto& clip) { out.clip(clip); });
    counted(tables.effects, EFFECT_SLOTS, 130, [&](auto& effect) { out.effect(effect); });
    counted(tables.wall_clips, WALL_CLIP_SLOTS, 66,
            [&](auto& clip) { out.wall_clip(clip, WALL_CLIP_FRAME_SLOTS); });
    counted(tables.robots, ROBOT_SLOTS, 486, [&](auto& robot) { write_robot(out, robot); });
    out.i32(tables.joints.size());
    out.joints(JOINT_SLOTS);
    counted(tables.weapons, WEAPON_SLOTS, 115,
            [&](auto& weapon) { write_weapon(out, tables, weapon); });
    out.powerups(POWERUP_SLOTS);
    out.models(tables.models.size());
    // Only the first set of gauges goes into this file.
    out.words(tables.gauges[0], GAUGE_SLOTS);
    out.model_successors(MODEL_SLOTS);
    out.words(tables.object_bitmaps, OBJECT_BITMAP_SLOTS);
    out.words(tables.object_bitmap_pointers, OBJECT_BITMAP_SLOTS);
    out.ship();
    counted(tables.cockpits, COCKPIT_SLOTS, 2, [&](int bitmap) { out.i16(bitmap); });
    // The layout holds the sound maps a second time here.
    write_sound_maps(out);
    write_object_types(out);
    out.i32(tables.first_team_pointer);
    out.reactor_guns(REACTOR_GUN_SLOTS);
    out.i32(MODEL_EXIT).i32(MODEL_EXIT_WRECK);
    out.identity_translation(BITMAP_SLOTS);
}

void write_bitmaps_and_sounds(RecordWriter& out, const Tables& tables) {
    constexpr int WIDE = 0x80;  // adds 256 to the width
    const std::vector<File> sounds = sound_samples(LOW_SAMPLE_RATE);
    Writer data;
    out.i32(tables.bitmaps.size()).i32(sounds.size());
    for (const StoredBitmap& bitmap : tables.bitmaps) {
        // A byte holds only the low part of the width, so a width of 320 is stored as 64 with the
        // WIDE flag beside the name.
        out.bitmap_name(bitmap, bitmap.width > 255 ? WIDE : 0);
        out.u8(bitmap.width).u8(bitmap.height).u8(bitmap.flags).u8(bitmap.average_colour);
        // Offsets count from the start of the joined data, not of the file. After a first bitmap
        // of 100 bytes the second is at 100, and the sounds carry on from the last bitmap.
        out.i32(data.size());
        data.bytes(bitmap.data);
    }
    for (const File& sound : sounds) {
        out.padded(sound.name, 8).i32(sound.data.size()).i32(sound.data.size()).i32(data.size());
        data.bytes(sound.data);
    }
    out.bytes(data.data());
}

}  // namespace

Bytes first_game_file(const Tables& tables) {
    RecordWriter out(tables);
    out.i32(0);
    write_tables(out, tables);
    // The size at this point is where the bitmap directory starts. It is known only once the
    // tables are written, so the zero put first is replaced now.
    out.patch_i32(0, out.size());
    write_bitmaps_and_sounds(out, tables);
    return out.data();
}

}  // namespace sample
