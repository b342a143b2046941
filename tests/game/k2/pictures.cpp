/*
 * Switches screen row and cockpit together, and draws views that each advance Frame_counter.
 */
#include "game/k2/pictures.h"

#include "flow/clock.h"
#include "render/render.h"

namespace test {

void use_screen(int row, cockpit_mode mode) {
    screen_mode_set(row);
    use_cockpit(mode);
}

void draw_view() {
    render_viewer_frame(0);
    Frame_counter++;
}

}  // namespace test
