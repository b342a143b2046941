/*
 * Draws the pictures for the flight out of a mine and writes the text that ties them to each
 * level. add_exit_scenes makes three pictures for each landscape, all from seeded noise, and
 * iff_file wraps them as IFF pictures with the game's palette. It then deals the landscapes out to
 * the levels in turn. exit_scene refers to the pictures by file name, so its suffixes must match
 * those used when they are added.
 */
#include "sample_data/mines/terrain.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "sample_data/image.h"

namespace sample {
namespace {

constexpr int TEXTURE_SIZE = 64;

// The height map. Its rows run the way the ship flies, and the exit lies at the head of a valley.
constexpr int MAP_SIZE = 32;
constexpr int EXIT_ROW = MAP_SIZE / 2;
constexpr int EXIT_COLUMN = 11;
constexpr float HIGHEST_PEAK = 230;

// `name` is also the stem of the picture files: "ash" gives ash.bbm, ashmap.bbm and ashsky.bbm.
struct Landscape {
    const char* name;
    Colour low_ground, high_ground;
    Colour planet_dark, planet_light;
};

constexpr Landscape LANDSCAPES[] = {
    {"moon", STONE * 0.35f, STONE, BLUE * 0.8f, mix(CYAN, WHITE, 0.5f)},
    {"ash", RUST * 0.25f, RUST, ORANGE * 0.7f, SAND},
    {"frost", STEEL * 0.5f, mix(STEEL, WHITE, 0.6f), VIOLET * 0.6f, mix(VIOLET, WHITE, 0.5f)},
};

// IFF numbers are big-endian.
Writer& big_endian(Writer& out, size_t value, int width) {
    // Goes from the highest byte down: 4096 at width 4 comes out as 0, 0, 16, 0.
    for (int byte = width - 1; byte >= 0; --byte)
        out.u8(value >> 8 * byte);
    return out;
}

// Every body here has an even length, so none needs padding.
void add_chunk(Writer& out, std::string_view name, const Bytes& body) {
    big_endian(out.text(name), body.size(), 4).bytes(body);
}

// A byte to a pixel, uncompressed. The width must be even.
Bytes iff_file(const Bitmap& picture) {
    constexpr int PLANES = 8;
    constexpr int HAS_TRANSPARENT_COLOUR = 2;
    Writer header;
    big_endian(header, picture.width, 2);
    big_endian(header, picture.height, 2);
    header.fill(4).u8(PLANES).u8(HAS_TRANSPARENT_COLOUR).fill(2);
    big_endian(header, INDEX_TRANSPARENT, 2).u8(1).u8(1);
    big_endian(header, picture.width, 2);
    big_endian(header, picture.height, 2);

    Bytes colours;
    // Palette components have six bits and a colour map holds bytes, so the top value 63 becomes
    // 252.
    for (const uint8_t component : palette_components())
        colours.push_back(component * 4);

    // The length of FORM covers its type name and the chunks inside it, so these are gathered in a
    // writer of their own before the outer chunk is written.
    Writer form;
    form.text("PBM ");
    add_chunk(form, "BMHD", header.data());
    add_chunk(form, "CMAP", colours);
    add_chunk(form, "BODY", picture.pixels);
    Writer file;
    add_chunk(file, "FORM", form.data());
    return file.data();
}

Bitmap ground_texture(const Landscape& land, int seed) {
    constexpr int CELLS = 4;
    // Sixteen pixels to a noise cell. The picture spans exactly CELLS cells, which is also the
    // noise period, so its opposite edges join without a seam.
    constexpr float SCALE = static_cast<float>(CELLS) / TEXTURE_SIZE;
    Image image(TEXTURE_SIZE, TEXTURE_SIZE);
    image.paint(image.bounds(), [&](int x, int y) {
        return mix(land.low_ground, land.high_ground,
                   fractal_noise(x * SCALE, y * SCALE, seed, 5, CELLS));
    });
    return image.indexed();
}

// A banded ball, lit from the left.
Bitmap planet_picture(const Landscape& land, int seed) {
    constexpr float RADIUS = TEXTURE_SIZE / 2.0f;
    Image image(TEXTURE_SIZE, TEXTURE_SIZE);
    image.paint(image.bounds(), [&](int column, int row) {
        // Pixel centres, scaled so that the ball's edge lies one pixel inside the picture: column
        // 0 gives -31.5 / 31, already outside.
        const float x = (column + 0.5f - RADIUS) / (RADIUS - 1);
        const float y = (row + 0.5f - RADIUS) / (RADIUS - 1);
        if (x * x + y * y >= 1)
            return CLEAR;
        const float z = std::sqrt(1 - x * x - y * y);
        // y is stretched five times against x, which draws the noise out into level bands, and z
        // bends them.
        const float band = fractal_noise(1 + x, 8 + 5 * y + z, seed, 3);
        // At y = 0, x = -0.6 has z = 0.8 and reaches 1.15, cut to 1, while x = 0.6 gets 0.43. The
        // lower bound keeps the far edge from going black.
        const float light = std::clamp(0.15f + 0.8f * z - 0.6f * x, 0.05f, 1.0f);
        return mix(land.planet_dark, land.planet_light, band) * light;
    });
    return image.indexed();
}

Bitmap height_map(int seed) {
    Bitmap map{MAP_SIZE, MAP_SIZE};
    for (int row = 0; row < MAP_SIZE; ++row) {
        for (int column = 0; column < MAP_SIZE; ++column) {
            const int aside = std::abs(row - EXIT_ROW);
            const int behind = std::max(EXIT_COLUMN - column, 0);
            // Cells up to one step from the exit, or from its row ahead of it, come out at 0, a
            // flat valley floor. Five steps away the slope is 3.5 / 8, or about 0.44, and from ten
            // steps on it is 1.
            const float slope = std::clamp((std::max(aside, behind) - 1.5f) / 8, 0.0f, 1.0f);
            const float hills = fractal_noise(column * 0.3f, row * 0.3f, seed, 3);
            map.pixels.push_back(static_cast<uint8_t>(HIGHEST_PEAK * slope * hills));
        }
    }
    return map;
}

Bytes exit_scene(const std::string& land, int level) {
    const int planet_heading = 150 + 20 * (level % 4);
    std::string text;
    text += land + ".bbm ; ground\n";
    text += land + "map.bbm ; heights\n";
    text += std::to_string(EXIT_COLUMN) + "," + std::to_string(EXIT_ROW) + " ; exit on the map\n";
    text += "0 ; exit heading\n";
    text += land + "sky.bbm ; planet\n";
    text += std::to_string(planet_heading) + ",16 ; planet heading and pitch\n";
    text += "160 ; planet size\n";
    text += "15,20 ; station heading and pitch\n";
    return to_bytes(text);
}

}  // namespace

void add_exit_scenes(DataSet& set, std::span<const std::string> level_file_names) {
    for (int seed = 0; const Landscape& land : LANDSCAPES) {
        const std::string name = land.name;
        set.add(name + ".bbm", iff_file(ground_texture(land, ++seed)));
        set.add(name + "map.bbm", iff_file(height_map(++seed)));
        set.add(name + "sky.bbm", iff_file(planet_picture(land, ++seed)));
    }
    for (int n = 0; const std::string& file_name : level_file_names) {
        // The landscape is chosen before n++ below, so both use the same number. Levels 0, 3 and 6
        // get the moon.
        const Landscape& land = LANDSCAPES[n % std::size(LANDSCAPES)];
        set.add(file_name.substr(0, file_name.find('.')) + ".end", exit_scene(land.name, n++));
    }
}

}  // namespace sample
