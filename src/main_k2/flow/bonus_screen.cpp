/*
 * Computes the bonuses for a finished level from shields, energy and score, has bonuses_award
 * enter them, and shows the page as a menu.
 */
#include "flow/bonus_screen.h"

#include "2d/palette.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "render/game_screen.h"

namespace {

// A secret level counts as much as the ordinary ones around it.
int level_weight(int level) {
    // With 24 levels and 6 secret ones, level -2 weighs 2 * (24 / 6) = 8. The count test also
    // prevents a division by zero.
    return level < 0 && N_secret_levels > 0 ? -level * (Last_level / N_secret_levels) : level;
}

// Integer division drops the remainder: 1234 with step 50 gives 24 * 50 = 1200.
int round_down(int points, int step) {
    return points / step * step;
}

level_bonuses earned_bonuses() {
    const player& me = local_player();
    const int weight = level_weight(me.level);
    const int level_points = me.score - me.score_at_level_start;
    return {
        .shields = round_down(fix_to_int(me.shields) * weight * 5, 50),
        .energy = round_down(fix_to_int(me.energy) * weight * 2, 50),
        .skill = Difficulty_level > 1 ? round_down(Difficulty_level * level_points / 4, 100) : 0};
}

}  // namespace

void level_end_bonus_screen(bool network_poll) {
    screen_mode_select(SCREEN_MENU);
    bonus_page page = bonuses_award(earned_bonuses());
    newmenu_callback poll;
    if (network_poll && game_is(GM_NETWORK))
        poll = bonus_page_network_poll;

    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    newmenu_run_with_background(nullptr, page.heading.c_str(), page.lines, poll, 0,
                                stars_picture());
}
