// The second game's high scores are drawn in shades of grey.
#include "menus/high_scores.h"

#include "2d/palette.h"

namespace {

int grey(int level) {
    return gr_closest_color(level, level, level);
}

}  // namespace

int high_scores_line_color(int line) {
    return grey(56 - 4 * line);
}

int high_scores_pulse_color(int pulse_level) {
    return grey(2 * pulse_level + 14);
}
