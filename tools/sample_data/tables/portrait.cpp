// Renders solids into pictures, for sprites and icons.
#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <utility>

#include "sample_data/tables/shading.h"
#include "sample_data/tables/solids.h"

namespace sample {
namespace {

// Samples along each side of a pixel, so 2 means four samples for each pixel.
constexpr int OVERSAMPLING = 2;

struct Vertex {
    Point place;
    float depth;
    float u;
    float v;
};

// Each skin is painted once per thread and then found by comparison. The container must be a
// deque: adding at its end leaves references to older entries valid, and callers hold such
// references. In a vector they could dangle.
const Image& cached_skin(Skin skin) {
    thread_local std::deque<std::pair<Skin, Image>> known;
    for (const auto& [other, image] : known) {
        if (other == skin)
            return image;
    }
    return known.emplace_back(skin, skin_image(skin)).second;
}

// A lamp above the viewer's left shoulder.
float brightness(Vec normal) {
    // Surfaces turned away from the lamp count as 0 and keep the base of 0.45. One that faces it
    // squarely gets 1.15.
    const float facing = std::max(dot(normal, unit({-0.45f, 0.6f, -0.65f})), 0.0f);
    return 0.45f + 0.7f * facing;
}

// The sign tells which way round the corners go. The shares below divide one such area by another,
// so the sign cancels and triangles of either winding work.
float twice_area(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

class Easel {
public:
    Easel(int width, int height)
        : image_(width, height), depths_(width * height, std::numeric_limits<float>::max()) {}

    void triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image& skin, float lit) {
        const float area = twice_area(a.place, b.place, c.place);
        // Seen edge-on, a triangle covers nothing, and its area would be a zero divisor below.
        if (area == 0)
            return;
        const auto [left, right] = std::minmax({a.place.x, b.place.x, c.place.x});
        const auto [top, bottom] = std::minmax({a.place.y, b.place.y, c.place.y});
        // The 2 makes up for rounding down at both ends. From 3.7 to 5.2 the box starts at 3 and
        // is 3 wide, which covers columns 3, 4 and 5.
        const Rect around{static_cast<int>(left), static_cast<int>(top),
                          static_cast<int>(right - left) + 2, static_cast<int>(bottom - top) + 2};
        image_.paint(around, [&](int x, int y) {
            const Point p{x + 0.5f, y + 0.5f};
            const float share_a = twice_area(p, b.place, c.place) / area;
            const float share_b = twice_area(a.place, p, c.place) / area;
            const float share_c = 1 - share_a - share_b;
            const auto blend = [&](float Vertex::*field) {
                return a.*field * share_a + b.*field * share_b + c.*field * share_c;
            };
            float& nearest = depths_[y * image_.width() + x];
            // The small tolerance keeps rounding from opening cracks between neighbouring
            // triangles. A sample that is outside or hidden keeps its colour and depth. At equal
            // depth the earlier face wins.
            if (std::min({share_a, share_b, share_c}) < -1e-4f || blend(&Vertex::depth) >= nearest)
                return image_.at(x, y);
            nearest = blend(&Vertex::depth);
            return skin.at(static_cast<int>(blend(&Vertex::u) * TEXTURE_SIZE),
                           static_cast<int>(blend(&Vertex::v) * TEXTURE_SIZE)) *
                   lit;
        });
    }

    // A pixel is solid when half of its samples are.
    Colour reduced(int x, int y) const {
        Colour sum;
        int count = 0;
        for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; i++) {
            const Colour colour =
                image_.at(x * OVERSAMPLING + i % OVERSAMPLING, y * OVERSAMPLING + i / OVERSAMPLING);
            if (is_solid(colour)) {
                sum = sum + colour;
                count++;
            }
        }
        // Clear samples are left out of the average, so edges are not tinted by the background.
        // Two solid samples of four make a solid pixel and one does not. A count of zero fails the
        // test before it could divide.
        return 2 * count >= OVERSAMPLING * OVERSAMPLING ? sum * (1.0f / count) : CLEAR;
    }

private:
    Image image_;
    std::vector<float> depths_;
};

}  // namespace

Image portrait(const Solids& solids, int width, int height, Point reach) {
    const Point middle{width * OVERSAMPLING / 2.0f, height * OVERSAMPLING / 2.0f};
    Easel easel(width * OVERSAMPLING, height * OVERSAMPLING);
    for (const Solid& solid : solids) {
        const auto vertex = [&](Corner corner) {
            const Vec p = solid.points[corner.point];
            const Point place{middle.x * (1 + p.x / reach.x), middle.y * (1 - p.y / reach.y)};
            return Vertex{place, p.z, corner.u, corner.v};
        };
        for (const Face& face : solid.faces) {
            const Vec normal = solid.normal(face);
            // The viewer looks along positive z, so these faces point away or are edge-on.
            if (normal.z >= 0)
                continue;
            const float lit = face.skin.shines() ? 1 : brightness(normal);
            // The face is split into a fan from its first corner: 0 1 2, then 0 2 3. This needs
            // convex faces.
            for (size_t i = 2; i < face.corners.size(); i++) {
                easel.triangle(vertex(face.corners[0]), vertex(face.corners[i - 1]),
                               vertex(face.corners[i]), cached_skin(face.skin), lit);
            }
        }
    }
    Image image(width, height);
    image.paint(image.bounds(), [&](int x, int y) { return easel.reduced(x, y); });
    return image;
}

}  // namespace sample
