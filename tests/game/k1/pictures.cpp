/*
 * Draws one view by handing over to render_viewer_frame.
 */
#include "game/pictures.h"

#include "render/render.h"

void test::draw_view() {
    render_viewer_frame();
}
