// The first game's high scores are one grey, darkened through the fade table.
#include "menus/high_scores.h"

#include "2d/palette.h"
#include "menus/modal.h"

namespace {

int faded_grey(int level) {
    return gr_faded_color(level, static_cast<uint8_t>(MENU_GREY.nearest()));
}

}  // namespace

int high_scores_line_color(int line) {
    return line == 0 ? MENU_GREY.nearest() : faded_grey(28 - 2 * line);
}

int high_scores_pulse_color(int pulse_level) {
    return faded_grey(pulse_level);
}
