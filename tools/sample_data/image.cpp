/*
 * Paints shapes, gradients, text and effects into a true colour image, then converts it to palette
 * indices and to PCX data. Nearly all painting goes through paint(), which clips to the picture
 * and asks a function for each pixel's new colour. Smooth-edged shapes add cover(), which turns a
 * distance from the edge into an opacity. The marks CLEAR and SEE_THROUGH travel in the red
 * component, so the helpers that mix or scale colours have to leave them intact until indexed()
 * translates them.
 */
#include "sample_data/image.h"

#include <cmath>
#include <cstdlib>

#include "sample_data/media/block_letters.h"

namespace sample {
namespace {

// The pixel area around two points in any order, with room for soft edges. For both at (5.5, 5.5)
// and margin 1 it starts at 4 and is int(6.5) + 2 - 4 = 4 wide, so it covers pixels 4 to 7.
Rect around(Point a, Point b, float margin) {
    const int x = static_cast<int>(std::floor(std::min(a.x, b.x) - margin));
    const int y = static_cast<int>(std::floor(std::min(a.y, b.y) - margin));
    return {x, y, static_cast<int>(std::max(a.x, b.x) + margin) + 2 - x,
            static_cast<int>(std::max(a.y, b.y) + margin) + 2 - y};
}

Point middle_of(int x, int y) {
    return {x + 0.5f, y + 0.5f};
}

float distance(Point a, Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// A mark cannot be mixed with a colour, since the result would be neither. The switch at half
// opacity gives shapes on a clear background a hard edge.
Colour blended(Colour under, Colour over, float opacity) {
    if (is_solid(under) && is_solid(over))
        return mix(under, over, std::clamp(opacity, 0.0f, 1.0f));
    return opacity >= 0.5f ? over : under;
}

// Scaling a mark would change the red value that identifies it. Negative factors count as 0 and
// give black.
Colour scaled(Colour colour, float factor) {
    return is_solid(colour) ? colour * std::max(factor, 0.0f) : colour;
}

// Paints a smooth-edged shape; `depth` says how far inside it a point is.
void cover(Image& image, Rect area, Colour colour, auto&& depth) {
    // Depth 0 is the edge itself and gives half opacity. Half a pixel further in the colour is
    // full, and half a pixel further out nothing of it is left.
    image.paint(area, [&](int x, int y) {
        return blended(image.at(x, y), colour, depth(middle_of(x, y)) + 0.5f);
    });
}

// Counts the edges to the right of the point; an odd number means inside. Needs at least one
// corner, and starting from the last one closes the shape.
bool encloses(std::span<const Point> corners, Point p) {
    bool inside = false;
    Point previous = corners.back();
    for (const Point corner : corners) {
        // Only edges with ends on different sides of the point's height count. Level edges drop
        // out, so the division below never meets a zero, and a corner shared by two edges is not
        // counted twice.
        if ((corner.y > p.y) != (previous.y > p.y)) {
            const float share = (p.y - corner.y) / (previous.y - corner.y);
            inside ^= p.x < corner.x + share * (previous.x - corner.x);
        }
        previous = corner;
    }
    return inside;
}

// Runs from 0 at the first pixel to exactly 1 at the last: for length 5, offset 4 gives 4 / 4. A
// length of 1 gives 0 instead of dividing by zero.
float share_of(int offset, int length) {
    return static_cast<float>(offset) / std::max(length - 1, 1);
}

}  // namespace

float distance_to_segment(Point p, Point from, Point to) {
    const Point d{to.x - from.x, to.y - from.y};
    const float along = (p.x - from.x) * d.x + (p.y - from.y) * d.y;
    // The clamp holds the nearest point between the two ends. When both ends are the same point,
    // the tiny divisor avoids 0 / 0 and t is 0, which disc() relies on.
    const float t = std::clamp(along / std::max(d.x * d.x + d.y * d.y, 1e-9f), 0.0f, 1.0f);
    return distance(p, {from.x + t * d.x, from.y + t * d.y});
}

Image::Image(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void Image::plot(int x, int y, Colour colour, float opacity) {
    if (holds(x, y))
        pixels_[y * width_ + x] = blended(at(x, y), colour, opacity);
}

void Image::fill(Rect area, Colour colour, float opacity) {
    paint(area, [&](int x, int y) { return blended(at(x, y), colour, opacity); });
}

void Image::outline(Rect area, Colour colour) {
    fill({area.x, area.y, area.w, 1}, colour);
    fill({area.x, area.y + area.h - 1, area.w, 1}, colour);
    fill({area.x, area.y, 1, area.h}, colour);
    fill({area.x + area.w - 1, area.y, 1, area.h}, colour);
}

void Image::vertical_gradient(Rect area, Colour top, Colour bottom) {
    // The share is measured from the area's own top, so clipping at the picture's edge does not
    // shift the gradient.
    paint(area, [&](int, int y) { return mix(top, bottom, share_of(y - area.y, area.h)); });
}

void Image::horizontal_gradient(Rect area, Colour left, Colour right) {
    paint(area, [&](int x, int) { return mix(left, right, share_of(x - area.x, area.w)); });
}

void Image::line(Point from, Point to, Colour colour, float thickness) {
    cover(*this, around(from, to, thickness), colour,
          [&](Point p) { return thickness / 2 - distance_to_segment(p, from, to); });
}

void Image::disc(Point centre, float radius, Colour colour) {
    // A line without length is round: the depth becomes the radius minus the distance from the
    // centre.
    line(centre, centre, colour, 2 * radius);
}

void Image::ring(Point centre, float radius, Colour colour, float thickness) {
    // The stroke lies half on each side of the radius: radius 10 and thickness 2 cover distances 9
    // to 11.
    cover(*this, around(centre, centre, radius + thickness), colour,
          [&](Point p) { return thickness / 2 - std::abs(distance(p, centre) - radius); });
}

void Image::polygon(std::span<const Point> corners, Colour colour) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    // A pixel belongs to the shape when its middle does, so the edges are hard, unlike those of
    // lines and rings.
    paint(around({left.x, top.y}, {right.x, bottom.y}, 0),
          [&](int x, int y) { return encloses(corners, middle_of(x, y)) ? colour : at(x, y); });
}

void Image::shade(Rect area, float factor) {
    paint(area, [&](int x, int y) { return scaled(at(x, y), factor); });
}

// Each step shades a frame one pixel wide, further in than the last. With strength 0.4 the top is
// scaled by 1.4, the left by 1.2, the bottom by 0.6 and the right by 0.8. The top right and bottom
// left corners, where light meets dark, are left as they are.
void Image::bevel(Rect area, int depth, float strength) {
    const float light = depth < 0 ? -strength : strength;
    for (int step = 0; step < std::abs(depth); step++) {
        const Rect edge = area.inset(step);
        shade({edge.x, edge.y, edge.w - 1, 1}, 1 + light);
        shade({edge.x, edge.y + 1, 1, edge.h - 2}, 1 + light / 2);
        shade({edge.x + 1, edge.y + edge.h - 1, edge.w - 1, 1}, 1 - light);
        shade({edge.x + edge.w - 1, edge.y + 1, 1, edge.h - 2}, 1 - light / 2);
    }
}

void Image::noise(Rect area, float strength, int cells, int seed, int octaves) {
    // Both directions use the step taken from the width, so features stay square in a picture that
    // is not.
    const float step = static_cast<float>(cells) / width_;
    paint(area, [&](int x, int y) {
        const float value = fractal_noise(x * step, y * step, seed, octaves, cells);
        // A noise value of 0.5 changes nothing. With strength 0.2, a value of 1 scales by 1.2 and
        // a value of 0 by 0.8.
        return scaled(at(x, y), 1 + strength * (2 * value - 1));
    });
}

void Image::glow(Point centre, float radius, Colour colour) {
    paint(around(centre, centre, radius), [&](int x, int y) {
        // Squared below, so halfway to the radius a quarter of the light is left.
        const float nearness = std::max(1 - distance(middle_of(x, y), centre) / radius, 0.0f);
        return is_solid(at(x, y)) ? at(x, y) + colour * (nearness * nearness) : at(x, y);
    });
}

void Image::draw(const Image& source, int x, int y) {
    paint({x, y, source.width(), source.height()}, [&](int i, int j) {
        const Colour colour = source.at(i - x, j - y);
        // Only CLEAR is skipped. SEE_THROUGH is copied like a colour, so a drawn picture can cut
        // see-through parts into this one.
        return colour.r == CLEAR.r ? at(i, j) : colour;
    });
}

void Image::text(int x, int y, std::string_view characters, Colour colour, int scale) {
    for (const char character : characters) {
        const BlockLetter letter = block_letter(character);
        for (int row = 0; row < BlockLetter::HEIGHT; row++) {
            for (int column = 0; column < letter.width(); column++) {
                if (letter.inked(column, row))
                    fill({x + column * scale, y + row * scale, scale, scale}, colour);
            }
        }
        // One blank column, scaled like the letter, separates it from the next.
        x += (letter.width() + 1) * scale;
    }
}

int Image::text_width(std::string_view characters, int scale) {
    int width = 0;
    for (const char character : characters)
        width += block_letter(character).width() + 1;
    // Takes off the gap after the last letter: widths 3 and 5 give 4 + 6 - 1 = 9, or 18 at scale
    // 2. Empty text gives 0 rather than -1.
    return std::max(width - 1, 0) * scale;
}

Bitmap Image::indexed(float dither) const {
    constexpr int THRESHOLDS[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr float RAMP_STEP = 0.07f;
    Bitmap bitmap{width_, height_, {}};
    bitmap.pixels.reserve(pixels_.size());
    for (int y = 0; y < height_; y++) {
        for (int x = 0; x < width_; x++) {
            const Colour colour = at(x, y);
            if (!is_solid(colour)) {
                bitmap.pixels.push_back(colour.r == CLEAR.r ? INDEX_TRANSPARENT
                                                            : INDEX_SEE_THROUGH);
                continue;
            }
            // The nudge is along the colour's own ramp, and leaves black black.
            const float nudge = (THRESHOLDS[y & 3][x & 3] - 7.5f) / 16 * dither * RAMP_STEP;
            // Dividing by the brightest component makes that component move by just the nudge. At
            // peak 0.5, dither 1 and threshold 15 the nudge is about 0.033, and 0.5 becomes 0.533.
            // The lower bound prevents a division by zero and keeps the factor positive for any
            // dither from 0 to 1.
            const float peak = std::max({colour.r, colour.g, colour.b, RAMP_STEP / 2});
            bitmap.pixels.push_back(nearest_index(colour * (1 + nudge / peak)));
        }
    }
    return bitmap;
}

Bytes pcx_file(const Bitmap& picture) {
    constexpr int RUN_MARK = 0xc0;
    constexpr int LONGEST_RUN = 63;
    constexpr int PALETTE_MARK = 12;
    Writer out;
    out.u8(10).u8(5).u8(1).u8(8);  // maker, version, run-length coded, bits a pixel
    out.i16(0).i16(0).i16(picture.width - 1).i16(picture.height - 1);
    // Brings the header to 128 bytes: 12 so far, then 53 + 1 + 2 + 60.
    out.fill(53).u8(1).i16(picture.width).fill(60);
    for (int y = 0; y < picture.height; y++) {
        const uint8_t* row = &picture.pixels[y * picture.width];
        // Runs stop at the end of a row, so each row is coded on its own.
        for (int x = 0, run = 0; x < picture.width; x += run) {
            run = 1;
            while (run < LONGEST_RUN && x + run < picture.width && row[x + run] == row[x])
                run++;
            // Bytes from 0xc0 up are read as counts, so even a single pixel of such a value needs
            // a count before it: 0xc8 becomes 0xc1 0xc8. Three pixels of 5 become 0xc3 0x05, and a
            // lone 5 stays one byte.
            if (run > 1 || row[x] >= RUN_MARK)
                out.u8(RUN_MARK | run);
            out.u8(row[x]);
        }
    }
    out.u8(PALETTE_MARK);
    for (const uint8_t component : palette_components())
        out.u8(component << 2 | component >> 4);
    return out.data();
}

}  // namespace sample
