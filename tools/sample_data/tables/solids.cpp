/*
 * Builds convex solids as lists of points and of faces that refer to the points by number. loft
 * does the building: each cross section becomes a ring of points, neighbouring rings are joined by
 * a band of faces, and the first and last ring are closed by end faces; box, ball and beam are
 * lofts with chosen sections. Because faces hold only numbers, moving, scaling and turning change
 * the points alone. The order of a face's corners decides which way it looks, so each step here
 * has to keep it.
 */
#include "sample_data/tables/solids.h"

#include <algorithm>

#include "sample_data/tables/shading.h"

namespace sample {
namespace {

// Texture coordinates stay a little inside the picture, so that its far edge does not wrap round.
constexpr float NEAR_EDGE = 0.02f;
constexpr float FAR_EDGE = 0.98f;

// Turns the a axis towards the b axis. The old a is kept because the second line still needs it
// after a has changed.
void rotate(float& a, float& b, float degrees) {
    const float sine = wave(degrees / 360);
    const float cosine = wave(degrees / 360 + 0.25f);
    const float old_a = a;
    a = old_a * cosine - b * sine;
    b = old_a * sine + b * cosine;
}

// On the unit circle, with a flat side on top.
Point rim(int corner, int sides) {
    // The half step puts the first and last corner level on both sides of the top. For 4 sides,
    // corner 0 is at 45 degrees, or (0.707, 0.707).
    const float turns = (corner + 0.5f) / sides;
    return {wave(turns), wave(turns + 0.25f)};
}

// The numbers of a section's points, one for each side. A tip repeats its one point.
std::vector<int> add_section(Solid& solid, CrossSection section, int sides) {
    // Widths are measured to the flat sides, while rim gives corners, so this stretches one to the
    // other. For 4 sides it is 1.414, and 0.707 * 1.414 puts the corner exactly at half_width and
    // half_height.
    const float to_corner = 1 / wave(0.25f + 0.5f / sides);
    std::vector<int> ring;
    for (int i = 0; i < sides; i++) {
        if (i == 0 || section.half_width > 0) {
            const Point p = rim(i, sides);
            solid.points.push_back({section.x + p.x * to_corner * section.half_width,
                                    section.y + p.y * to_corner * section.half_height, section.z});
        }
        ring.push_back(static_cast<int>(solid.points.size()) - 1);
    }
    return ring;
}

void add_band(Solid& solid, const std::vector<int>& rear, const std::vector<int>& fore, Skin skin,
              int band) {
    for (size_t i = 0; i < rear.size(); i++) {
        const size_t next = (i + 1) % rear.size();
        std::vector<Corner> corners{{rear[i], NEAR_EDGE, FAR_EDGE},
                                    {fore[i], NEAR_EDGE, NEAR_EDGE},
                                    {fore[next], FAR_EDGE, NEAR_EDGE},
                                    {rear[next], FAR_EDGE, FAR_EDGE}};
        // At a tip two corners are the same point, so the face becomes a triangle: one of the two
        // is dropped and the other moves to the middle of the picture's edge. For a tip in front
        // corner 1 stays and 2 goes; for one at the back 0 stays and 3 goes.
        if (fore[i] == fore[next] || rear[i] == rear[next]) {
            const int tip = fore[i] == fore[next] ? 1 : 0;
            corners[tip].u = 0.5f;
            corners.erase(corners.begin() + 3 - tip);
        }
        solid.faces.push_back({corners, skin, band});
    }
}

void add_end(Solid& solid, const std::vector<int>& ring, Skin skin, int end) {
    // The ring of a tip repeats one number, and there is nothing to close.
    if (ring.front() == ring.back())
        return;
    const int sides = static_cast<int>(ring.size());
    // Corners of a square lie at 0.707, so the root of 2 brings them to 0.5 + 0.48 = 0.98 and the
    // picture fills the face. Other shapes get the circle inside the picture.
    const float reach = (FAR_EDGE - 0.5f) * (sides == 4 ? std::numbers::sqrt2_v<float> : 1);
    Face face{{}, skin, end};
    for (int i = 0; i < sides; i++) {
        const Point p = rim(i, sides);
        face.corners.push_back({ring[i], 0.5f + reach * p.x, 0.5f - reach * p.y});
    }
    // The ring's own order faces backwards, which suits the back end; the front needs the reverse
    // to look outwards.
    if (end == Face::FRONT)
        std::ranges::reverse(face.corners);
    solid.faces.push_back(face);
}

Solid with_points(Solid solid, auto&& change) {
    for (Vec& point : solid.points)
        point = change(point);
    return solid;
}

}  // namespace

Vec turned(Vec v, Angles angles) {
    rotate(v.x, v.y, angles.bank);
    rotate(v.y, v.z, angles.pitch);
    rotate(v.z, v.x, angles.heading);
    return v;
}

// Sums the cross products around the closed loop, starting from the last corner. This works for
// any number of corners, and a face without area gives a zero vector.
Vec Solid::normal(const Face& face) const {
    Vec sum;
    Vec previous = points[face.corners.back().point];
    for (const Corner& corner : face.corners) {
        sum = sum + cross(previous, points[corner.point]);
        previous = points[corner.point];
    }
    return unit(sum);
}

Solid Solid::at(Vec offset) const {
    return with_points(*this, [&](Vec point) { return point + offset; });
}

Solid Solid::scaled(float factor) const {
    return with_points(*this, [&](Vec point) { return point * factor; });
}

Solid Solid::turned(Angles angles) const {
    return with_points(*this, [&](Vec point) { return sample::turned(point, angles); });
}

Solid Solid::mirrored() const {
    Solid copy = with_points(*this, sample::mirrored);
    // Mirroring turns each face inside out; reversing its corners makes it look outwards again.
    for (Face& face : copy.faces)
        std::ranges::reverse(face.corners);
    return copy;
}

Solid Solid::band(int number, Skin skin) const {
    Solid copy = *this;
    for (Face& face : copy.faces) {
        if (face.band == number)
            face.skin = skin;
    }
    return copy;
}

// Sections must come in order of rising z, or the bands face inwards, and there must be at least
// one. Four sections give bands 0, 1 and 2 besides the two ends, which are the numbers that
// Solid::band takes.
Solid loft(int sides, Skin skin, std::initializer_list<CrossSection> sections) {
    Solid solid;
    std::vector<int> rear;
    int band = 0;
    for (const CrossSection& section : sections) {
        const std::vector<int> fore = add_section(solid, section, sides);
        if (rear.empty())
            add_end(solid, fore, skin, Face::BACK);
        else
            add_band(solid, rear, fore, skin, band++);
        rear = fore;
    }
    add_end(solid, rear, skin, Face::FRONT);
    return solid;
}

Solid box(Skin skin, Vec half_size) {
    const auto [x, y, z] = half_size;
    return loft(4, skin, {{-z, x, y}, {z, x, y}});
}

Solid ball(Skin skin, float radius, int sides) {
    return loft(sides, skin, {{-0.92f, 0.4f}, {-0.38f, 0.88f}, {0.38f, 0.88f}, {0.92f, 0.4f}})
        .scaled(radius);
}

Solid beam(Skin skin, Vec from, Vec to, float start_radius, float end_radius, int sides) {
    const Vec along = unit(to - from);
    // A positive pitch lowers the nose, hence the minus: a beam straight up gets a pitch of -90.
    // The beam is lofted from the origin along z, so it has to be turned before it is moved to
    // `from`.
    const Angles aim{-std::asin(along.y) * 360 / TURN, std::atan2(along.x, along.z) * 360 / TURN};
    return loft(sides, skin, {{0, start_radius}, {length(to - from), end_radius}})
        .turned(aim)
        .at(from);
}

Solids scaled(Solids solids, float factor) {
    for (Solid& solid : solids)
        solid = solid.scaled(factor);
    return solids;
}

// Turns every solid about the common origin, not its own middle, so the parts keep their places
// relative to each other.
Solids turned(Solids solids, Angles angles) {
    for (Solid& solid : solids)
        solid = solid.turned(angles);
    return solids;
}

Solids moved(Solids solids, Vec offset) {
    for (Solid& solid : solids)
        solid = solid.at(offset);
    return solids;
}

}  // namespace sample
