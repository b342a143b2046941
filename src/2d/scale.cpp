#include "2d/scale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "2d/canvas.h"
#include "2d/rle.h"
#include "2d/variants.h"

namespace {

constexpr int MAX_RLE_WIDTH = 640;

// Along one axis: the pixels that are drawn, and the source positions of the first and the last.
struct Axis {
    int first;
    int last;
    fix source_first;
    fix source_last;

    int steps() const { return last - first; }
    int source_steps() const { return fix_to_int(source_last) - fix_to_int(source_first); }
    fix source_step() const { return (source_last - source_first) / steps(); }
};

// Nothing when fewer than two pixels remain, or when the length is too much for a fix.
std::optional<Axis> clip_axis(fix start, fix end, int source_size, int canvas_size) {
    const fix limit = fix_from_int(canvas_size) - 0.5_fix;
    if (end <= start || end < 0 || start >= limit || source_size <= 0)
        return std::nullopt;
    if (int64_t{end} - start > INT32_MAX)
        return std::nullopt;

    const fix source_extent = fix_from_int(source_size - 1);
    const auto source_at = [&](fix position) {
        return fix_muldiv_guarded(position - start, source_extent, end - start);
    };
    const fix visible_start = std::max(start, 0);
    const fix visible_end = std::min(end, limit);
    const Axis axis = {fix_to_int(visible_start), fix_to_int(visible_end), source_at(visible_start),
                       source_at(visible_end)};
    if (axis.steps() <= 0)
        return std::nullopt;
    return axis;
}

// The source's rows as plain pixels. An RLE row is decoded only when another one is asked for.
class SourceRows {
public:
    explicit SourceRows(const gr_bitmap& bm)
        : bm_(bm), decoded_(bm.is_rle() ? rle_decoded_cached(bm) : nullptr) {}

    const uint8_t* row(int y) {
        if (!bm_.is_rle())
            return bm_.pixel_at(0, y);
        if (decoded_ && y < bm_.bm_h)
            return decoded_ + y * bm_.bm_w;
        if (y != decoded_row_)
            scale_decode_row(y);
        return buffer_.data();
    }

private:
    void scale_decode_row(int y) {
        const std::span<uint8_t> pixels = std::span(buffer_).first(bm_.bm_w);
        const size_t decoded = rle_decode_row(encoded_row(y), pixels);
        std::ranges::fill(pixels.subspan(decoded), TRANSPARENT_COLOR);
        decoded_row_ = y;
    }

    // Rows can only be found from the top down, so the walk goes on from the last one if it can.
    RleRow encoded_row(int y) {
        if (!rows_ || y < decoded_row_) {
            rows_.emplace(bm_, y);
        } else {
            for (int skipped = decoded_row_ + 1; skipped < y; skipped++)
                rows_->next();
        }
        return rows_->next();
    }

    const gr_bitmap& bm_;
    const uint8_t* decoded_;  // the whole bitmap, when it is small enough to be kept
    std::optional<RleRows> rows_;
    int decoded_row_ = -1;
    std::array<uint8_t, MAX_RLE_WIDTH> buffer_;
};

// Enlarging a row: each source pixel becomes one run. The two outer runs are about half as long as
// those between them, and all together cover the destination's steps + 1 pixels.
struct Stretch {
    int first_run;
    int last_run;
    int middle_runs;
    int whole_step;
    int error;
    int error_increment;
    int error_decrement;
};

Stretch scale_setup_stretch(int destination_steps, int source_steps) {
    const int whole = destination_steps / source_steps;
    const int remainder = destination_steps % source_steps;
    Stretch stretch = {.first_run = whole / 2 + 1,
                       .last_run = whole / 2 + 1,
                       .middle_runs = source_steps - 1,
                       .whole_step = whole,
                       .error = remainder - 2 * source_steps,
                       .error_increment = 2 * remainder,
                       .error_decrement = 2 * source_steps};
    if (whole % 2 != 0)
        stretch.error += source_steps;
    else if (remainder == 0)
        stretch.first_run--;
    return stretch;
}

void scale_stretch_row(const Stretch& stretch, const uint8_t* source, int direction, uint8_t* to) {
    int column = 0;
    const auto paint_run = [&](int length) {
        if (source[column] != TRANSPARENT_COLOR)
            std::fill_n(to, length, source[column]);
        to += length;
        column += direction;
    };

    paint_run(stretch.first_run);
    int error = stretch.error;
    for (int i = 0; i < stretch.middle_runs; i++) {
        error += stretch.error_increment;
        const bool longer = error > 0;
        if (longer)
            error -= stretch.error_decrement;
        paint_run(stretch.whole_step + (longer ? 1 : 0));
    }
    paint_run(stretch.last_run);
}

void sample_row(const uint8_t* source, fix u, fix du, bool masked, std::span<uint8_t> to) {
    for (uint8_t& pixel : to) {
        const uint8_t color = source[fix_to_int(u)];
        if (color != TRANSPARENT_COLOR || !masked)
            pixel = color;
        u += du;
    }
}

// Calls `draw_row` with each destination row's source pixels and its pixels on the canvas.
void for_each_row(const gr_bitmap& bm, const Axis& columns, const Axis& rows, bool mirrored,
                  auto draw_row) {
    SourceRows source(bm);
    fix v = mirrored ? rows.source_last - 1 : rows.source_first;
    const fix dv = mirrored ? -rows.source_step() : rows.source_step();
    for (int y = rows.first; y <= rows.last; y++, v += dv) {
        // Walking upward can end just above the top row.
        draw_row(source.row(std::max(fix_to_int(v), 0)),
                 gr_current_canvas->bitmap.row(y).subspan(columns.first, columns.steps() + 1));
    }
}

}  // namespace

void scale_bitmap(const gr_bitmap& bm, const ScaleRect& corners, int flags) {
    const auto columns =
        clip_axis(corners.left, corners.right, bm.bm_w, gr_current_canvas->width());
    const auto rows = clip_axis(corners.top, corners.bottom, bm.bm_h, gr_current_canvas->height());
    if (!columns || !rows || (bm.is_rle() && bm.bm_w > MAX_RLE_WIDTH))
        return;

    const bool mirror_x = SCALER_MIRRORS && (flags & SCALE_MIRROR_X);
    const bool mirror_y = SCALER_MIRRORS && (flags & SCALE_MIRROR_Y);
    const fix u = mirror_x ? columns->source_last : columns->source_first;
    const int direction = mirror_x ? -1 : 1;

    const int source_steps = columns->source_steps();
    if (source_steps > 0 && source_steps < columns->steps()) {
        const Stretch stretch = scale_setup_stretch(columns->steps(), source_steps);
        if (stretch.middle_runs == 0 && !SCALER_STRETCHES_TWO_COLUMNS)
            return;
        for_each_row(bm, *columns, *rows, mirror_y,
                     [&](const uint8_t* from, std::span<uint8_t> to) {
                         scale_stretch_row(stretch, from + fix_to_int(u), direction, to.data());
                     });
    } else {
        const fix du = direction * columns->source_step();
        const bool masked = SCALER_ALWAYS_MASKS || bm.is_rle();
        for_each_row(bm, *columns, *rows, mirror_y,
                     [&](const uint8_t* from, std::span<uint8_t> to) {
                         sample_row(from, u, du, masked, to);
                     });
    }
}
