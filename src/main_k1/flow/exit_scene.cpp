/*
 * Builds the outdoor scene that the flight out of a level ends in. endlevel_load_data reads a text
 * file with one setting a line, loads the pictures it names, and has lay_out turn its angles into
 * places around the level's exit. The result goes into Exit_scene only when all of it is there.
 * Otherwise that stays empty, and endlevel_begin ends the level without a flight.
 */
#include "flow/exit_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "2d/palette.h"
#include "data/text_file.h"
#include "flow/endlevel.h"
#include "flow/mission.h"
#include "iff/iff.h"
#include "misc/error.h"
#include "render/terrain.h"
#include "world/geometry.h"

namespace {

// Indexes into the lines that split_lines leaves, so the order is the file's format. NUM_VARS is
// the number of lines needed; further ones are ignored.
enum scene_line {
    TERRAIN_TEXTURE,
    HEIGHT_MAP,
    EXIT_PLACE,
    EXIT_HEADING,
    SATELLITE_PICTURE,
    SATELLITE_DIRECTION,
    SATELLITE_SIZE,
    STATION_DIRECTION,
    NUM_VARS
};

constexpr fix EXIT_HEIGHT = 20.0_fix;
constexpr fix SKY_DISTANCE = 1024.0_fix;
constexpr int MAX_SATELLITE_SIZE = 4096;
constexpr size_t MAX_LINE_LENGTH = 80;
constexpr size_t MAX_STEM_LENGTH = 8;

std::optional<std::string> read_scene_file(int level) {
    const std::string_view level_file = mission_level_file(level);
    const size_t dot = level_file.find('.');
    // A name without a dot gives npos, which is also above the limit, so it is refused too.
    // "level01.rdl" has its dot at 7 and leads to "level01.END".
    if (dot > MAX_STEM_LENGTH)
        return std::nullopt;
    return text_file_read(std::string(level_file.substr(0, dot)) + ".END");
}

// Without comments and empty lines.
std::vector<std::string> split_lines(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\v\f";
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view line = text_take_line(text).substr(0, MAX_LINE_LENGTH);
        // Without a ';' the search gives npos and substr keeps the whole line. "  30,15 ; sun"
        // ends up as "30,15".
        line = line.substr(0, line.find(';'));
        if (const size_t first = line.find_first_not_of(BLANKS); first != line.npos)
            lines.emplace_back(line.substr(first, line.find_last_not_of(BLANKS) + 1 - first));
    }
    return lines;
}

OwnedBitmap read_picture(const std::string& name, bool remap) {
    OwnedBitmap picture;
    Palette palette;
    // A picture that cannot be read stops the program, whereas a missing scene file merely leaves
    // the level without a flight.
    if (const IffError error = iff_read_bitmap(name, picture, BM_LINEAR, &palette))
        fatal_error("File %s - IFF error: %s", name.c_str(), iff_error_text(error));
    // The height map is read without this: its pixels are heights, and matching them to the game's
    // colours would change them.
    if (remap)
        gr_remap_bitmap(picture, palette);
    return picture;
}

std::pair<int, int> read_pair(const std::string& line, int level) {
    // A number that is not there stays 0 and costs no more than a warning: "12" gives 12 and 0. At
    // most nine digits are read, so the value fits an int.
    int first = 0, second = 0;
    if (std::sscanf(line.c_str(), "%9d,%9d", &first, &second) != 2)
        warning("insufficent arguemnts to line 3 in exit data for level %d\n", level);
    return {first, second};
}

fix_angle from_degrees(int degrees) {
    // The remainder comes first to keep the product small: 450 degrees become 90, and 90 * F1_0 /
    // 360 is a quarter turn. Negative degrees stay negative.
    return static_cast<fix_angle>(degrees % 360 * F1_0 / 360);
}

vm_vector sky_direction(const std::string& line, int level) {
    const auto [heading, pitch] = read_pair(line, level);
    const vm_matrix turned = vm_angles_to_matrix({from_degrees(-pitch), 0, from_degrees(heading)});
    // Directions in the file are relative to the terrain, so Surface_orient must be set for this
    // level before the call.
    return vm_vec_rotate(turned.fvec, vm_matrix_copy_transpose(Surface_orient));
}

bool find_exit(exit_scene& scene) {
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        const auto& children = Segments[segnum].children;
        // The first side that leads outside wins, in the order of the segments; the scene is left
        // as it was when there is none.
        if (const auto side = std::ranges::find(children, CHILD_OUTSIDE); side != children.end()) {
            scene.exit_segnum = segnum;
            scene.exit_side = static_cast<int>(side - children.begin());
            return true;
        }
    }
    return false;
}

void lay_out(exit_scene& scene, const std::vector<std::string>& lines, int level) {
    const vm_vector exit_point = segment_center(scene.exit_segnum);
    const vm_matrix exit_orient = segment_orientation(scene.exit_segnum);
    scene.side_exit_point = side_center(scene.exit_segnum, scene.exit_side);
    scene.ground_exit_point = vm_vec_scale_add(exit_point, exit_orient.uvec, -EXIT_HEIGHT);
    std::tie(scene.exit_point_bmx, scene.exit_point_bmy) = read_pair(lines[EXIT_PLACE], level);

    const vm_angles exit_angles{0, 0, from_degrees(std::atoi(lines[EXIT_HEADING].c_str()))};
    // Has to precede the calls of sky_direction below, which read it.
    Surface_orient =
        vm_matrix_multiply(exit_orient, vm_matrix_copy_transpose(vm_angles_to_matrix(exit_angles)));

    const vm_vector to_satellite = sky_direction(lines[SATELLITE_DIRECTION], level);
    scene.satellite_size =
        fix_from_int(std::clamp(std::atoi(lines[SATELLITE_SIZE].c_str()), 0, MAX_SATELLITE_SIZE));
    scene.satellite_pos = vm_vec_scale_add(exit_point, to_satellite, SKY_DISTANCE);
    // The vector is 9/4 of the size long, and draw_satellite lifts the centre by half of it: a
    // size of 400 gives 900, so the picture sits 450 higher.
    scene.satellite_upvec = vm_vec_copy_scale(
        vm_vector_to_matrix(to_satellite, Surface_orient.uvec).uvec, scene.satellite_size / 4 * 9);
    scene.station_pos =
        vm_vec_scale_add(exit_point, sky_direction(lines[STATION_DIRECTION], level), SKY_DISTANCE);
}

}  // namespace

void endlevel_load_data(int level) {
    // Cleared first, so that none of the early returns leaves the previous level's scene in place.
    Exit_scene.reset();
    std::optional<std::string> text = read_scene_file(level);
    // A level without a file of its own borrows that of level 1. If that is missing too, the empty
    // text has too few lines and the function gives up below.
    if (!text)
        text = read_scene_file(1);
    const std::vector<std::string> lines = split_lines(text.value_or(""));
    exit_scene scene{};
    if (lines.size() < NUM_VARS || !find_exit(scene))
        return;

    Terrain_bitmap = read_picture(lines[TERRAIN_TEXTURE], true);
    const bool is_texture =
        Terrain_bitmap.bm_w == TEXTURE_SIZE && Terrain_bitmap.bm_h == TEXTURE_SIZE;
    if (!terrain_load(read_picture(lines[HEIGHT_MAP], false)) || !is_texture)
        return;
    scene.satellite_bitmap = read_picture(lines[SATELLITE_PICTURE], true);
    lay_out(scene, lines, level);
    // Stored last, so Exit_scene holds either a complete scene or none.
    Exit_scene = std::move(scene);
}
