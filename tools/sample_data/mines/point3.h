// Points and directions of a mine under construction, in world units.
#pragma once

#include <cmath>
#include <stdexcept>

namespace sample {

struct Point3 {
    double x = 0, y = 0, z = 0;

    Point3& operator+=(Point3 p) { return *this = *this + p; }
    friend Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Point3 operator-(Point3 p) { return {-p.x, -p.y, -p.z}; }
    friend Point3 operator*(Point3 p, double k) { return {p.x * k, p.y * k, p.z * k}; }

    friend double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend Point3 cross(Point3 a, Point3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    friend double length(Point3 p) { return std::sqrt(dot(p, p)); }
    friend Point3 unit(Point3 p) { return p * (1 / length(p)); }
};

// An orientation. By default it looks along +z with +y above.
struct Axes {
    Point3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

    Point3 to_world(Point3 p) const { return right * p.x + up * p.y + forward * p.z; }

    // `above` only picks the bank, and must not be parallel to `direction`. Axes that face no way
    // would be written as zeros, and a ship that has them cannot turn.
    static Axes facing(Point3 direction, Point3 above = {0, 1, 0}) {
        const Point3 ahead = unit(direction);
        const Point3 across = cross(above, ahead);
        if (!(length(across) > 1e-9))  // also false for a zero direction, whose unit is NaN
            throw std::invalid_argument("an orientation must face some way other than above");
        const Point3 sideways = unit(across);
        return {sideways, cross(ahead, sideways), ahead};
    }
};

}  // namespace sample
