/*
 * Builds every table of one game in a single Tables object and adds the finished files to a data
 * set. The builders run one after another in a fixed order, and pictures they pass to add_bitmap
 * become palette bitmaps with their flags, average colour and, if asked for, run-length coding.
 */
#include <algorithm>

#include "sample_data/tables/files.h"
#include "sample_data/tables/records.h"

namespace sample {
namespace {

constexpr int FLAG_TRANSPARENT = 1;
constexpr int FLAG_SUPER_TRANSPARENT = 2;

// A run is RUN plus its length, then the colour; a lone colour below RUN stands for itself. So 5 5
// 5 9 becomes e3 05 09 e0, and a lone e5 needs e1 e5 so as not to read as a count. A run of length
// zero ends the row.
Bytes run_length_row(std::span<const uint8_t> row) {
    constexpr uint8_t RUN = 0xe0;
    constexpr size_t LONGEST_RUN = 31;
    Writer out;
    for (size_t x = 0, run = 0; x < row.size(); x += run) {
        run = 1;
        while (run < LONGEST_RUN && x + run < row.size() && row[x + run] == row[x])
            run++;
        if (run > 1 || row[x] >= RUN)
            out.u8(RUN | run);
        out.u8(row[x]);
    }
    return out.u8(RUN).data();
}

// For bitmaps under 128 pixels wide, whose row sizes always fit a byte.
Bytes run_length_coded(const Bitmap& bitmap) {
    Writer sizes;
    Writer rows;
    for (int y = 0; y < bitmap.height; y++) {
        const Bytes row =
            run_length_row(std::span(bitmap.pixels).subspan(y * bitmap.width, bitmap.width));
        // The worst row, 127 lone high colours, takes 2 * 127 + 1 = 255 bytes.
        sizes.u8(row.size());
        rows.bytes(row);
    }
    // The leading total counts its own four bytes too.
    return Writer()
        .i32(4 + sizes.size() + rows.size())
        .bytes(sizes.data())
        .bytes(rows.data())
        .data();
}

uint8_t average_colour(const Bitmap& bitmap) {
    Colour sum;
    int count = 0;
    for (const uint8_t index : bitmap.pixels) {
        if (index < INDEX_SEE_THROUGH) {
            sum = sum + palette_colour(index);
            count++;
        }
    }
    // A picture with no counted pixels divides by 1, not by zero.
    return nearest_index(sum * (1.0f / std::max(count, 1)));
}

int transparency_flags(const Bitmap& bitmap) {
    const auto holds = [&](uint8_t index) { return std::ranges::count(bitmap.pixels, index) > 0; };
    return (holds(INDEX_TRANSPARENT) ? FLAG_TRANSPARENT : 0) |
           (holds(INDEX_SEE_THROUGH) ? FLAG_SUPER_TRANSPARENT : 0);
}

}  // namespace

int Tables::add_bitmap(std::string name, const Image& image, int storage, int frame) {
    // These pictures are magnified, and a dither pattern would be too.
    const Bitmap bitmap = image.indexed(0.25f);
    bitmaps.push_back({std::move(name), frame, bitmap.width, bitmap.height,
                       storage | transparency_flags(bitmap), average_colour(bitmap),
                       storage & RUN_LENGTH ? run_length_coded(bitmap) : bitmap.pixels});
    // Taken after the push, so the number is one more than the bitmap's index.
    return static_cast<int>(bitmaps.size());
}

int Tables::add_effect(EffectRecord effect) {
    effects[next_effect_] = std::move(effect);
    return next_effect_++;
}

Tables make_tables(Game game) {
    Tables tables(game);
    for (const auto add : {add_walls, add_fittings, add_doors, add_sprites, add_powerups,
                           add_hardware, add_weapons, add_robots, add_cockpits, add_gauges})
        add(tables);
    return tables;
}

void add_tables(DataSet& set) {
    const Tables tables = make_tables(set.game);
    if (tables.second_game()) {
        set.add("vorlune2.ham", ham_file(tables));
        set.add("groupa.pig", bitmap_file(tables));
        set.add("hoard.ham", hoard_file());
    } else {
        set.add("VORLUNE.PIG", first_game_file(tables));
    }
}

}  // namespace sample
