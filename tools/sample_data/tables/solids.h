// Convex solids, which all models are put together from. X is right, y is up and z is ahead.
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

#include "sample_data/tables/skins.h"

namespace sample {

struct Vec {
    float x = 0;
    float y = 0;
    float z = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vec operator*(Vec v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec mirrored(Vec v) {
    return {-v.x, v.y, v.z};
}

inline float length(Vec v) {
    return std::sqrt(dot(v, v));
}

inline Vec unit(Vec v) {
    return length(v) > 0 ? v * (1 / length(v)) : v;
}

// In degrees: the nose goes down, the nose goes right, the right side goes up.
struct Angles {
    float pitch = 0;
    float heading = 0;
    float bank = 0;
};

// By the bank first, then the pitch, then the heading.
Vec turned(Vec v, Angles angles);

struct Corner {
    int point = 0;
    float u = 0;
    float v = 0;
};

// The corners run so that the cross product of two successive edges points outwards.
struct Face {
    static constexpr int BACK = -1;
    static constexpr int FRONT = -2;

    std::vector<Corner> corners;
    Skin skin;
    int band = 0;  // counted from the back, or one of the two ends
};

struct Solid {
    std::vector<Vec> points;
    std::vector<Face> faces;

    Vec normal(const Face& face) const;

    // Each of these gives a changed copy.
    Solid at(Vec offset) const;
    Solid scaled(float factor) const;
    Solid turned(Angles angles) const;
    Solid upright() const { return turned({-90}); }
    Solid mirrored() const;
    Solid band(int number, Skin skin) const;
    Solid front(Skin skin) const { return band(Face::FRONT, skin); }
    Solid back(Skin skin) const { return band(Face::BACK, skin); }
};

using Solids = std::vector<Solid>;

// A cut across the z axis. One without a width is a tip.
struct CrossSection {
    float z = 0;
    float half_width = 0;
    float half_height = half_width;
    float y = 0;
    float x = 0;
};

// A skin stretched over regular polygons, given from back to front. Four sides make rectangles.
Solid loft(int sides, Skin skin, std::initializer_list<CrossSection> sections);

Solid box(Skin skin, Vec half_size);
Solid ball(Skin skin, float radius, int sides = 6);
Solid beam(Skin skin, Vec from, Vec to, float start_radius, float end_radius, int sides = 4);

Solids scaled(Solids solids, float factor);
Solids turned(Solids solids, Angles angles);
Solids moved(Solids solids, Vec offset);

// A lit picture of the solids as seen along z, reaching `reach` from the origin across and up.
Image portrait(const Solids& solids, int width, int height, Point reach);

}  // namespace sample
