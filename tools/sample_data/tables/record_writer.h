// The records and fields that both games' table files have in common.
#pragma once

#include "sample_data/tables/records.h"

namespace sample {

constexpr int MAX_GUNS = 8;
constexpr int RECORD_END_MARK = 0xabcd;

// Factors for the five difficulty levels.
using Grades = std::array<float, DIFFICULTY_LEVELS>;
constexpr Grades LEVEL = {1, 1, 1, 1, 1};
constexpr Grades RISING = {0.65f, 0.8f, 1, 1.15f, 1.3f};
constexpr Grades FALLING = {1.7f, 1.3f, 1, 0.8f, 0.6f};

// What follows from a weapon's other figures.
struct WeaponDetails {
    int model;
    int clip;
    int bitmap;
    int flash_clip;
    int hit_sound;
    bool destroyable;
    float length_to_width;
};

WeaponDetails weapon_details(const Tables& tables, const WeaponRecord& weapon);

class RecordWriter : public Writer {
public:
    explicit RecordWriter(const Tables& tables) : tables_(tables) {}

    void number(float value) { i32(to_fix(value)); }
    void vector(Vec v);
    void graded(float value, const Grades& grades);

    // The values, then zeros up to `slots` of them.
    void words(std::span<const int> values, size_t slots);
    void vectors(std::span<const Vec> values, size_t slots);

    // Each of `records`, then zeroed records of `size` bytes up to `slots` of them.
    void table(const auto& records, size_t slots, size_t size, auto&& write) {
        const size_t unused = room(records.size(), slots);
        for (const auto& record : records)
            write(record);
        fill(unused * size);
    }

    void clip(const ClipRecord& clip);
    void effect(const EffectRecord& effect);
    void wall_clip(const WallClipRecord& clip, size_t frame_slots);
    void joints(size_t slots);
    void powerups(size_t slots);
    void models(size_t count);
    void model_successors(size_t slots);
    void ship();
    void reactor_guns(size_t slots);
    void bitmap_name(const StoredBitmap& bitmap, int extra_flags);
    void identity_translation(int count);

    // Runs of fields in a robot's or weapon's record.
    void robot_guns(const RobotRecord& robot);
    void robot_explosions(const RobotRecord& robot);
    void robot_drop(const RobotRecord& robot);
    void robot_body(const RobotRecord& robot);
    void robot_manoeuvres(const RobotRecord& robot);
    void robot_poses(const RobotRecord& robot);
    void weapon_flight(const WeaponRecord& weapon);

    const ModelRecord& model_of(const RobotRecord& robot) const {
        return tables_.models[robot_model(robot.type)];
    }

private:
    // The slots left over. Throws when there are too few.
    static size_t room(size_t used, size_t slots);

    void model_header(const ModelRecord& model);
    void gun_points(const ModelRecord& model, size_t slots);

    const Tables& tables_;
};

}  // namespace sample
