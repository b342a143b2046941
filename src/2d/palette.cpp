/*
 * Holds the game palette's working state, sends colours to the screen, and finds the palette entry
 * closest to a wanted colour. Faded_out steers the display: fading out needs a lit screen, fading
 * in a dark one, and flashes are ignored in the dark. Gamma is added on the way to the screen and
 * leaves the game palette alone. Color_cache answers for gr_game_palette only, so code that
 * changes that palette must also drop the cached answers.
 */
#include "2d/palette.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "2d/screen.h"
#include "2d/variants.h"
#include "cfile/cfile.h"
#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/rand.h"
#include "platform/platform.h"
#include "platform/video.h"

namespace {

using Rgb = std::array<int, 3>;

// Compares squared distances, so no root is needed: (10, 0, 0) against (8, 1, 0) gives 5. On a tie
// the lowest index wins, and an exact match ends the search. Indices from SUPER_TRANSPARENT_COLOR
// up are never returned.
uint8_t search_closest_color(const Palette& palette, const Rgb& wanted) {
    int best = 0;
    int best_distance = INT_MAX;
    for (int color = 0; color < SUPER_TRANSPARENT_COLOR && best_distance > 0; color++) {
        int distance = 0;
        for (int i = 0; i < 3; i++) {
            const int difference = wanted[i] - palette[3 * color + i];
            distance += difference * difference;
        }
        if (distance < best_distance) {
            best = color;
            best_distance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}

// The latest answers of gr_closest_color. Those asked for often drift to the front.
class ColorCache {
public:
    uint8_t closest(const Rgb& wanted) {
        for (int i = 0; i < count_; i++) {
            // A copy, because the swap below puts another entry in this place before the colour is
            // returned.
            const Entry entry = entries_[i];
            if (!entry.valid || entry.wanted != wanted)
                continue;
            // A hit moves forward one place, from 7 to 6 for example. Among the first
            // FRONT_ENTRIES it stays put.
            if (i >= FRONT_ENTRIES)
                std::swap(entries_[i], entries_[i - 1]);
            return entry.color;
        }
        const uint8_t color = search_closest_color(gr_game_palette, wanted);
        // Fills free slots in order, then overwrites a random one. Dividing by RAND_NEXT_MAX + 1
        // keeps the slot below CAPACITY.
        const int slot =
            count_ < CAPACITY ? count_++ : rand_next() * CAPACITY / (RAND_NEXT_MAX + 1);
        entries_[slot] = {wanted, color, true};
        return color;
    }

    // Entries past count_ are not looked at, so they need no clearing. Later misses fill the slots
    // from 0 again.
    void empty() { count_ = 0; }

    // The entries keep their places, so a full cache goes on replacing at random.
    void invalidate() {
        for (Entry& entry : entries_)
            entry.valid = false;
    }

private:
    static constexpr int CAPACITY = 32;
    static constexpr int FRONT_ENTRIES = 5;

    struct Entry {
        Rgb wanted;
        uint8_t color;
        bool valid;
    };

    std::array<Entry, CAPACITY> entries_{};
    int count_ = 0;
};

ColorCache Color_cache;
Palette Loaded_palette;  // colour flashes do not change it
int Gamma = 0;
// True from the start, so that the first gr_palette_fade_in is not turned away.
bool Faded_out = true;
Rgb Last_step;

uint8_t clamp_component(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, MAX_COLOR_COMPONENT));
}

// Components run red, green, blue, hence i % 3. The sum is clamped only at the end, so a negative
// offset can use up the gamma: 20 with Gamma 4 and offset -30 gives 0.
Palette brightened(const Palette& palette, const Rgb& offsets = {}) {
    Palette result;
    for (size_t i = 0; i < result.size(); i++)
        result[i] = clamp_component(palette[i] + Gamma + offsets[i % 3]);
    return result;
}

void upload(const Palette& palette) {
    plat_upload_palette(0, PALETTE_COLORS - 1, palette);
}

enum class Fade { IN, OUT };

// The rate is rounded down, so a fade in can end one short of its target.
Palette fade_step(const Palette& palette, Fade direction, int step, int steps) {
    Palette result;
    for (size_t i = 0; i < result.size(); i++) {
        const fix full = fix_from_int(palette[i] + Gamma);
        // With Gamma 0, a component of 40 at step 8 of 16 gives 20 in either direction. Dividing
        // first keeps the product from exceeding `full`.
        const fix covered = full / steps * step;
        result[i] = clamp_component(fix_to_int(direction == Fade::IN ? covered : full - covered));
    }
    return result;
}

void present_with(const Palette& palette) {
    upload(palette);
    // Where the screen shows a canvas rather than following the palette by itself, it has to be
    // drawn again for each step.
    if (FADES_SHOW_CURRENT_CANVAS)
        gr_show_canvas(*gr_current_canvas);
    plat_show_frame();
}

}  // namespace

void gr_load_palette_file(std::string_view name) {
    const CFileHandle file = cfile_open(name);
    if (!file)
        fatal_error("Can't open palette file <%s>", std::string(name).c_str());

    // Half a palette would leave the screen black with no word of why. The length is checked
    // first, so that nothing changes before the error.
    constexpr auto FILE_SIZE =
        static_cast<int32_t>(sizeof(gr_game_palette) + sizeof(gr_fade_table));
    if (cfile_length(*file) < FILE_SIZE || !cfile_read(gr_game_palette, *file) ||
        !cfile_read(gr_fade_table, *file))
        fatal_file_damaged(name, "it ends too early");
    // The table has one row of PALETTE_COLORS entries for each level. Fading must leave
    // see-through pixels see-through, whatever the file holds in this column.
    for (int level = 0; level < GR_FADE_LEVELS; level++)
        gr_fade_table[level * PALETTE_COLORS + TRANSPARENT_COLOR] = TRANSPARENT_COLOR;
    Color_cache.empty();
}

void gr_copy_palette(Palette& dst, const Palette& src) {
    dst = src;
    // `dst` may be gr_game_palette, and the cached answers would then belong to the old colours.
    Color_cache.empty();
}

void gr_palette_load(const Palette& palette) {
    // Kept with the gamma included, so gr_closest_color_current searches the colours that were
    // uploaded.
    Loaded_palette = brightened(palette);
    upload(Loaded_palette);
    Faded_out = false;
    Color_cache.invalidate();
}

void gr_palette_clear() {
    plat_upload_black_palette();
    Faded_out = true;
}

Palette gr_palette_read() {
    return plat_get_palette();
}

bool gr_palette_is_faded_out() {
    return Faded_out;
}

int gr_palette_get_gamma() {
    return Gamma;
}

void gr_palette_set_gamma(int level) {
    level = std::clamp(level, 0, MAX_GAMMA);
    // exchange() stores the new level and returns the old one, so only a real change uploads. In
    // the dark the level is just kept, and the next fade in adds it.
    if (std::exchange(Gamma, level) != level && !Faded_out)
        gr_palette_load(gr_game_palette);
}

void gr_palette_step(int r, int g, int b) {
    const Rgb offsets = {r, g, b};
    // Repeating the same flash every frame uploads nothing.
    if (Faded_out || offsets == Last_step)
        return;
    Last_step = offsets;
    // Starts from the game palette each time, so flashes don't add up, and offsets of 0 take the
    // last one away.
    upload(brightened(gr_game_palette, offsets));
}

void gr_palette_fade_out(const Palette& palette, int steps) {
    if (Faded_out)
        return;
    // With fades skipped, only the last step runs: the screen goes dark at once, but one frame is
    // still shown.
    for (int step = gr_fades_skipped ? steps : 1; step <= steps; step++) {
        gr_wait_frame();
        plat_pump_events();
        present_with(fade_step(palette, Fade::OUT, step, steps));
    }
    Faded_out = true;
}

void gr_palette_fade_in(const Palette& palette, int steps) {
    if (!Faded_out)
        return;
    Loaded_palette = palette;
    // Skipping works as in the fade out: a single frame, at the final step.
    for (int step = gr_fades_skipped ? steps : 1; step <= steps; step++) {
        gr_wait_frame();
        present_with(fade_step(palette, Fade::IN, step, steps));
        plat_pump_events();
    }
    Faded_out = false;
}

uint8_t gr_closest_color(int r, int g, int b) {
    return Color_cache.closest({r, g, b});
}

uint8_t gr_closest_color_15bit(int rgb) {
    // Five bits for each component, red highest, doubled to 0..62. So 0x7C00 asks for (62, 0, 0).
    const auto component = [rgb](int shift) { return (rgb >> shift & 31) * 2; };
    return gr_closest_color(component(10), component(5), component(0));
}

uint8_t gr_closest_color_current(int r, int g, int b) {
    // Goes round the cache, whose answers are for gr_game_palette.
    return search_closest_color(Loaded_palette, {r, g, b});
}

RemapTable gr_build_remap_table(const Palette& palette) {
    RemapTable table;
    for (int i = 0; i < PALETTE_COLORS; i++)
        table[i] = gr_closest_color(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    return table;
}

void gr_remap_pixels(std::span<uint8_t> pixels, const RemapTable& table, ColorCounts& counts) {
    for (uint8_t& pixel : pixels) {
        // Counts the old index, so this must come before the pixel is overwritten. Counts add up
        // over calls, which lets gr_remap_bitmap go row by row.
        counts[pixel]++;
        pixel = table[pixel];
    }
}

void gr_remap_bitmap(gr_bitmap& bm, const Palette& palette, int transparent,
                     int super_transparent) {
    // An index outside the palette, such as -1, means that the bitmap has no such colour.
    const bool has_transparent = index_in_range(transparent, PALETTE_COLORS);
    const bool has_super_transparent = index_in_range(super_transparent, PALETTE_COLORS);
    RemapTable table = gr_build_remap_table(palette);
    if (has_super_transparent)
        table[super_transparent] = SUPER_TRANSPARENT_COLOR;
    // Written last, so TRANSPARENT_COLOR wins if both arguments name the same index.
    if (has_transparent)
        table[transparent] = TRANSPARENT_COLOR;

    ColorCounts counts{};
    for (int y = 0; y < bm.bm_h; y++)
        gr_remap_pixels(bm.row(y), table, counts);

    // Judged by the old indices: the flag is set only if such a pixel really occurs. Flags already
    // set are never cleared here.
    if (has_transparent && counts[transparent] > 0)
        bm.bm_flags |= BM_FLAG_TRANSPARENT;
    if (has_super_transparent && counts[super_transparent] > 0)
        bm.bm_flags |= BM_FLAG_SUPER_TRANSPARENT;
}
