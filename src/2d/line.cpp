// Lines: clipping in fixed point, then Wu and Rokne's symmetric double step.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "2d/draw.h"

namespace {

// How far each of the next two pixels lies off the major axis, counted from the pixel before them.
struct Pattern {
    int first;
    int second;
};

constexpr Pattern FLAT = {0, 0};
constexpr Pattern STEP_LATE = {0, 1};
constexpr Pattern STEP_EARLY = {1, 1};
constexpr Pattern DIAGONAL = {1, 2};

// Yields a line's patterns in order. Below a slope of one half there is no DIAGONAL, from there on
// no FLAT.
class PatternChooser {
public:
    PatternChooser(int major, int minor)
        : single_step_increment_(4 * minor - 2 * major),
          shallow_(single_step_increment_ < 0),
          threshold_(shallow_ ? 2 * minor : 2 * (minor - major)),
          decision_(2 * threshold_ + (shallow_ ? -major : major)) {}

    Pattern next() {
        if (shallow_ ? decision_ < 0 : decision_ > 0) {
            decision_ += 2 * threshold_;
            return shallow_ ? FLAT : DIAGONAL;
        }
        const Pattern pattern = decision_ < threshold_ ? STEP_LATE : STEP_EARLY;
        decision_ += single_step_increment_;
        return pattern;
    }

private:
    int single_step_increment_;
    bool shallow_;
    int threshold_;
    int decision_;
};

// One end of a line, moving toward the other.
struct Pen {
    int major;
    int minor;
    int major_step;
    int minor_step;
    bool y_is_major;

    void plot(int along, int off) const {
        const int m = major + along * major_step;
        const int n = minor + off * minor_step;
        gr_set_pixel_unclipped(y_is_major ? n : m, y_is_major ? m : n);
    }

    void place(Pattern pattern) {
        plot(1, pattern.first);
        plot(2, pattern.second);
        major += 2 * major_step;
        minor += pattern.second * minor_step;
    }
};

void draw_from_both_ends(Pen start, Pen end) {
    const int length = end.major - start.major;
    PatternChooser patterns(length, std::abs(end.minor - start.minor));
    start.plot(0, 0);
    end.plot(0, 0);
    for (int i = 0; i < (length - 1) / 4; i++) {
        const Pattern pattern = patterns.next();
        start.place(pattern);
        end.place(pattern);
    }

    const int left_over = (length - 1) % 4;
    const Pattern last = patterns.next();
    if (left_over >= 1)
        start.plot(1, last.first);
    if (left_over >= 2)
        start.plot(2, last.second);
    if (left_over >= 3)
        end.plot(1, last.first);
}

// Fixed point, but wide: the difference of two ends need not fit a fix.
struct Point {
    int64_t x;
    int64_t y;
};

// How far one coordinate changes while the other covers `distance` of its `span`.
int64_t change_over(int64_t distance, int64_t change, int64_t span) {
    return span == 0 ? 1 : distance * change / span;
}

// Cuts the line to 0..limit.x and 0..limit.y. `top` is not below `bottom`.
LineResult clip_line(Point& top, Point& bottom, Point limit) {
    if (bottom.y < 0 || top.y > limit.y)
        return LINE_INVISIBLE;
    if (std::max(top.x, bottom.x) < 0 || std::min(top.x, bottom.x) > limit.x)
        return LINE_INVISIBLE;

    LineResult result = LINE_WHOLE;
    const auto cut_at_side = [&](Point& end) {
        const int64_t edge = std::clamp<int64_t>(end.x, 0, limit.x);
        if (edge == end.x)
            return;
        end = {edge, end.y + change_over(edge - end.x, bottom.y - top.y, bottom.x - top.x)};
        result = LINE_CLIPPED;
    };
    const auto cut_at_row = [&](Point& end, int64_t edge) {
        end = {end.x + change_over(edge - end.y, bottom.x - top.x, bottom.y - top.y), edge};
        result = LINE_CLIPPED;
    };

    cut_at_side(top);
    if (top.y > limit.y)
        return LINE_INVISIBLE;
    cut_at_side(bottom);
    if (bottom.y < 0)
        return LINE_INVISIBLE;
    if (top.y < 0)
        cut_at_row(top, 0);
    if (bottom.y > limit.y)
        cut_at_row(bottom, limit.y);
    return result;
}

}  // namespace

void gr_draw_line_int(int x0, int y0, int x1, int y1) {
    const bool y_is_major = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (y_is_major) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int minor_step = y1 >= y0 ? 1 : -1;
    draw_from_both_ends({x0, y0, 1, minor_step, y_is_major}, {x1, y1, -1, -minor_step, y_is_major});
}

LineResult gr_draw_line_unclipped(fix x0, fix y0, fix x1, fix y1) {
    gr_draw_line_int(fix_to_int(x0), fix_to_int(y0), fix_to_int(x1), fix_to_int(y1));
    return LINE_WHOLE;
}

LineResult gr_draw_line(fix x0, fix y0, fix x1, fix y1) {
    const Point limit = {fix_from_int(gr_current_canvas->width() - 1),
                         fix_from_int(gr_current_canvas->height() - 1)};
    if (limit.x < 0 || limit.y < 0)
        return LINE_INVISIBLE;

    Point top = {x0, y0};
    Point bottom = {x1, y1};
    if (top.y > bottom.y)
        std::swap(top, bottom);
    const LineResult result = clip_line(top, bottom, limit);
    if (result != LINE_INVISIBLE)
        gr_draw_line_unclipped(static_cast<fix>(top.x), static_cast<fix>(top.y),
                               static_cast<fix>(bottom.x), static_cast<fix>(bottom.y));
    return result;
}
