/*
 * Draws a polygon model at a position in the current 3D frame, either whole or as chosen
 * submodels. For each draw it picks the model's level of detail, gathers the textures, and then
 * runs the model's code inside an instance. The point buffer and texture list are shared by all
 * models, so one model must be drawn before the next is prepared.
 */
#include "render/model_draw.h"

#include <array>

#include "3d/instance.h"
#include "3d/view.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "render/render.h"

namespace {

std::array<render_point, MAX_MODEL_POINTS> Model_point_buffer;
std::array<const gr_bitmap*, MAX_MODEL_TEXTURES> Model_texture_list;

// Each further simplification needs a greater multiple of the model's radius.
int model_for_distance(int model_num, const vm_vector& pos) {
    const fix depth = r3d_point_depth(pos);
    // Depth is compared with one radius times the scale, then two, and so on, using the radius of
    // the model reached so far. simpler_model holds a model number plus one. The bound on steps
    // ends the loop even if the models refer to each other in a circle.
    for (int64_t step = 1; step <= N_polygon_models; step++) {
        const polymodel& model = Polygon_models[model_num];
        if (!model_exists(model.simpler_model - 1) ||
            depth <= step * model.rad * Model_simplify_scale)
            break;
        model_num = model.simpler_model - 1;
    }
    return model_num;
}

void page_in_textures(const polymodel& model, std::span<const uint16_t> alt_textures) {
    for (size_t i = 0; i < model.n_textures; i++) {
        // A short list replaces the first textures and leaves the model's own for the rest.
        const int index = i < alt_textures.size()
                              ? alt_textures[i]
                              : Obj_bitmaps[Obj_bitmap_ptrs[model.first_texture + i]];
        Model_texture_list[i] = &resident_bitmap(index);
    }
}

}  // namespace

ModelBitmaps model_prepare_drawing(const polymodel& model, std::span<const uint16_t> alt_textures) {
    // A flush half way takes the textures that were paged in before it.
    const int flushes = piggy_page_flushed;
    page_in_textures(model, alt_textures);
    if (piggy_page_flushed != flushes)
        page_in_textures(model, alt_textures);

    r3d_set_model_points(Model_point_buffer);
    return std::span(Model_texture_list).first(model.n_textures);
}

void draw_polymodel(const vm_vector& pos, const vm_matrix& orient,
                    std::span<const vm_angles> anim_angles, int model_num, int submodel_mask,
                    const model_look& look) {
    if (!model_exists(model_num))
        return;
    // A mask numbers the submodels of this very model, so no simpler one may stand in for it. The
    // depth is measured before the instance begins, while the position is still in the outer
    // frame.
    polymodel& model =
        Polygon_models[submodel_mask == 0 ? model_for_distance(model_num, pos) : model_num];
    const ModelBitmaps textures = model_prepare_drawing(model, look.alt_textures);
    const auto draw = [&](std::span<uint8_t> code) {
        r3d_draw_polygon_model(code, textures, anim_angles, look.light, look.glow_values);
    };

    r3d_begin_instance(pos, orient);
    if (submodel_mask == 0)
        draw(model.model_data);
    for (int i = 0; i < model.n_models; i++) {
        if (!(submodel_mask >> i & 1))
            continue;
        // Moves the middle of the submodel's box to the origin: a box from -2 to 6 along an axis
        // is shifted by -2. Each instance begun here must be ended before the next submodel.
        r3d_begin_instance(-vm_vec_avg(model.submodel_mins[i], model.submodel_maxs[i]));
        draw(submodel_code(model, i));
        r3d_end_instance();
    }
    r3d_end_instance();
}
