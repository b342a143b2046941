/*
 * Turns detail levels into limits for drawing and sound. A preset is the custom array filled with
 * one level, so both ways end in detail_level_apply_custom, where the entries serve as table
 * indices and must be 0 to 4.
 */
#include "flow/detail.h"

#include "menus/menus_rules.h"
#include "render/render.h"
#include "sound/digi.h"
#include "texmap/texmap.h"
#include "world/object.h"

namespace {

// The order is that of the six numbers saved with DetailLevel; changing it would give saved
// figures another meaning.
enum detail_aspect {
    OBJECT_COMPLEXITY,
    OBJECT_DETAIL,
    WALL_DETAIL,
    VIEW_DEPTH,
    DEBRIS,
    SOUND_CHANNELS,
};

constexpr std::array PERSPECTIVE_DEPTHS = {1, 2, 3, 5, 8};
constexpr std::array DEBRIS_LIMITS = {2, 4, 7, 10, 15};
constexpr std::array SIMPLIFY_SCALES = {2, 4, 8, 16, 50};
constexpr std::array CHANNEL_LIMITS = {2, 4, 8, 12, 16};

}  // namespace

void detail_level_set(int level) {
    // Custom has no level of its own to fill in.
    if (level == DETAIL_CUSTOM)
        return;
    Custom_detail_levels.fill(level);
    detail_level_apply_custom();
}

void detail_level_apply_custom() {
    const auto& levels = Custom_detail_levels;
    Segment_view_depth = SEGMENT_VIEW_DEPTHS[levels[VIEW_DEPTH]];
    Perspective_tmap_depth = PERSPECTIVE_DEPTHS[levels[WALL_DETAIL]];
    Textured_face_depth = TEXTURED_FACE_DEPTHS[levels[WALL_DETAIL]];
    Textured_object_depth = TEXTURED_OBJECT_DEPTHS[levels[OBJECT_DETAIL]];
    Max_debris_objects = DEBRIS_LIMITS[levels[DEBRIS]];
    Model_simplify_scale = SIMPLIFY_SCALES[levels[OBJECT_COMPLEXITY]];
    digi_channel_limit_set(CHANNEL_LIMITS[levels[SOUND_CHANNELS]]);
}
