/*
 * Builds three files of the second game in memory: the tables, the bitmaps, and the extras of the
 * hoard game. Most tables here are a count followed by just the records in use, unlike the padded
 * slots of the first game. Joints, models and object bitmaps are the exception and are written at
 * fixed lengths. The bitmap file gathers its pixels in a second writer while it writes the
 * directory, then puts them behind it. The hoard file has no directory at all, so its order alone
 * tells what each part is.
 */
#include "sample_data/sounds.h"
#include "sample_data/tables/files.h"
#include "sample_data/tables/record_writer.h"
#include "sample_data/tables/sprites.h"
#include "sample_data/tables/walls.h"

namespace sample {
namespace {

// A mission's extra tables go behind exactly these many entries.
constexpr int JOINTS = 1145;
constexpr int MODELS = 166;
constexpr int OBJECT_BITMAPS = 502;

constexpr int BITMAP_SLOTS = 2620;
constexpr int WALL_CLIP_FRAME_SLOTS = 50;

void write_textures(RecordWriter& out, const Tables& tables) {
    out.i32(tables.textures.size());
    for (const TextureRecord& texture : tables.textures)
        out.i16(texture.bitmap);
    // The light is looked up by the texture's number, so this count must keep step with the
    // records.
    int number = 0;
    for (const TextureRecord& texture : tables.textures) {
        out.u8(texture.flags).fill(3).i32(texture_light(number++)).i32(to_fix(texture.damage));
        // The shift drops the lowest eight bits of the fixed-point slide to make it fit two bytes;
        // a slide smaller than that becomes 0.
        out.i16(texture.effect).i16(texture.destroyed).i16(0).i16(to_fix(texture.slide) >> 8);
    }
}

void write_robot(RecordWriter& out, const RobotRecord& robot) {
    constexpr int GLOW = 3;  // sixteenths of full light, to be seen in the dark
    constexpr int PURSUIT = 2;
    constexpr int AIM = 220;
    constexpr int SNIPER_AIM = 255;
    const bool guide = robot.type == BOT_GUIDE;
    out.i32(robot_model(robot.type));
    out.robot_guns(robot);
    out.robot_explosions(robot);
    out.u8(robot.weapon).u8(robot.second_weapon).u8(out.model_of(robot).guns.size());
    out.robot_drop(robot);
    out.u8(robot.kamikaze).i16(robot.score).u8(robot.blast).u8(robot.energy_drain);
    out.robot_body(robot);
    // A fire wait of 2 goes in as 5.
    out.graded(2.5f * robot.fire_wait, FALLING);
    out.graded(robot.turn_time, FALLING);
    out.robot_manoeuvres(robot);
    out.u8(robot.voice.sees).u8(robot.voice.attacks).u8(SFX_CLAW).u8(robot.voice.attacks);
    out.u8(robot.boss).u8(guide).u8(robot.blobs).u8(robot.blobs).u8(robot.type == BOT_THIEF);
    out.u8(PURSUIT).u8(guide || robot.boss).u8(robot.death_roll).fill(4);
    out.u8(robot.boss ? SOUND_BOSS_DYING : SFX_DEATH_ROLL).u8(GLOW).u8(robot.behaviour);
    // Snipers get the highest value that a byte can hold.
    out.u8(robot.behaviour == RobotRecord::SNIPER ? SNIPER_AIM : AIM);
    out.robot_poses(robot);
}

void write_weapon(RecordWriter& out, const Tables& tables, const WeaponRecord& weapon) {
    constexpr int EVEN_SPEED = 128;
    constexpr int MISSILE_TRAIL = 14;  // sixteenths of a unit
    const WeaponDetails details = weapon_details(tables, weapon);
    // A blast alone is not enough: a weapon that has one but does not move, such as a mine lying
    // still, leaves no trail.
    const bool is_missile = weapon.blast_radius > 0 && weapon.speed > 0;
    out.u8(static_cast<int>(weapon.look)).u8(weapon.persistent);
    out.i16(details.model).i16(weapon.inner_model);
    out.u8(details.flash_clip).u8(weapon.impact_clip).i16(weapon.sound).u8(weapon.impact_clip);
    out.u8(1).i16(SOUND_ROBOT_HIT).u8(weapon.ammunition).u8(details.clip).i16(details.hit_sound);
    out.u8(details.destroyable).u8(weapon.matter).u8(weapon.bounce).u8(weapon.homing);
    out.u8(EVEN_SPEED).u8(weapon.type == WEAPON_PLACED_MINE).u8(weapon.flash);
    out.u8(is_missile ? MISSILE_TRAIL : 0).u8(weapon.children);
    out.i32(to_fix(weapon.energy)).i32(to_fix(weapon.fire_wait)).i32(F1_0);
    out.weapon_flight(weapon);
    out.i16(weapon.icons[1]);
}

void write_frames(Writer& out, int count, auto&& paint) {
    out.bytes(palette_components());
    // The phase stops one step short of 1, at 11/12 for twelve frames, so that a loop does not
    // show its first picture twice.
    for (int frame = 0; frame < count; frame++)
        out.bytes(paint(static_cast<float>(frame) / count).indexed().pixels);
}

}  // namespace

Bytes ham_file(const Tables& tables) {
    RecordWriter out(tables);
    const auto counted = [&](const auto& records, auto&& write) {
        out.i32(records.size());
        for (const auto& record : records)
            write(record);
    };
    out.text("HAM!").i32(3);
    write_textures(out, tables);
    const Bytes sounds = sound_map(tables.game);
    // One count serves both maps, so they have to be equally long.
    out.i32(sounds.size()).bytes(sounds).bytes(alternate_sound_map(tables.game));
    counted(tables.clips, [&](auto& clip) { out.clip(clip); });
    counted(tables.effects, [&](auto& effect) { out.effect(effect); });
    counted(tables.wall_clips, [&](auto& clip) { out.wall_clip(clip, WALL_CLIP_FRAME_SLOTS); });
    counted(tables.robots, [&](auto& robot) { write_robot(out, robot); });
    // The fixed number is written in place of the real count, so that entries added behind it get
    // the numbers they expect.
    out.i32(JOINTS);
    out.joints(JOINTS);
    counted(tables.weapons, [&](auto& weapon) { write_weapon(out, tables, weapon); });
    out.powerups(tables.powerups.size());
    out.models(MODELS);
    out.model_successors(MODELS);
    // The count is taken from the first set but holds for all of them, so every set needs the same
    // length.
    out.i32(tables.gauges[0].size());
    for (const std::vector<int>& gauges : tables.gauges)
        out.words(gauges, gauges.size());
    out.i32(OBJECT_BITMAPS);
    out.words(tables.object_bitmaps, OBJECT_BITMAPS);
    out.words(tables.object_bitmap_pointers, OBJECT_BITMAPS);
    out.ship();
    counted(tables.cockpits, [&](int bitmap) { out.i16(bitmap); });
    out.i32(tables.first_team_pointer);
    out.i32(1).i32(MODEL_REACTOR);
    out.reactor_guns(MAX_GUNS);
    out.i32(MODEL_MARKER);
    out.identity_translation(BITMAP_SLOTS);
    return out.data();
}

Bytes bitmap_file(const Tables& tables) {
    RecordWriter out(tables);
    Writer pixels;
    out.text("BPIG").i32(2).i32(tables.bitmaps.size());
    for (const StoredBitmap& bitmap : tables.bitmaps) {
        out.bitmap_name(bitmap, 0);
        // The third byte carries the high bits of the width in its lower half and those of the
        // height in its upper half. A bitmap of 640 by 480 gives 128, 224 and 0x12. The name
        // therefore needs no flag for wide bitmaps.
        out.u8(bitmap.width).u8(bitmap.height).u8(bitmap.width >> 8 | bitmap.height >> 8 << 4);
        out.u8(bitmap.flags).u8(bitmap.average_colour).i32(pixels.size());
        pixels.bytes(bitmap.data);
    }
    return out.bytes(pixels.data()).data();
}

Bytes hoard_file() {
    constexpr int ORB_FRAMES = 12;
    constexpr int ORB_SIZE = 48;
    constexpr int GOAL_FRAMES = 8;
    Writer out;
    out.i16(ORB_FRAMES).i16(ORB_SIZE).i16(ORB_SIZE);
    write_frames(out, ORB_FRAMES, [](float phase) { return orb(GREEN, phase, ORB_SIZE); });
    // Only the number of frames is given for the goal, whereas the orbs also state their size.
    out.i16(GOAL_FRAMES);
    write_frames(out, GOAL_FRAMES, [](float phase) { return goal_wall(GREEN, phase); });
    // These are single still pictures, painted at phase 0, and no frame count goes before them.
    for (const int size : {11, 22}) {
        out.i16(size).i16(size);
        write_frames(out, 1, [&](float phase) { return orb(GREEN, phase, size); });
    }
    for (const int sound :
         {SOUND_YOU_GOT_ORB, SOUND_FRIEND_GOT_ORB, SOUND_OPPONENT_GOT_ORB, SOUND_OPPONENT_SCORED}) {
        // Each sound is stored at both rates, the low one first, with its length in front.
        for (const int rate : {LOW_SAMPLE_RATE, HIGH_SAMPLE_RATE}) {
            const Bytes samples = synthesise_sound(sound, rate);
            out.i32(samples.size()).bytes(samples);
        }
    }
    return out.data();
}

}  // namespace sample
