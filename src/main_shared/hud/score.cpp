/*
 * Adds points to the local player's score, grants extra lives outside multiplayer, and keeps the
 * running total that the HUD shows for a short time. Both ways of adding points go through
 * credit_points, which also records them in a demo, but only add_score_points feeds the display
 * and the network. Each call of score_added_tick takes a frame off the display's time, so it must
 * run at most once a frame.
 */
#include "hud/score.h"

#include <algorithm>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/powerup.h"

namespace {

constexpr int POINTS_PER_EXTRA_LIFE = 50000;
constexpr fix DISPLAY_TIME_PER_AWARD = 2.0_fix;
constexpr fix LONGEST_DISPLAY_TIME = 4.0_fix;
constexpr int EXTRA_LIFE_FLASH = 20;

// True when the points changed the number of lives.
bool credit_points(int points) {
    player& pilot = local_player();
    const int lives_earned_before = pilot.score / POINTS_PER_EXTRA_LIFE;
    pilot.score += points;
    newdemo_write_score(points);

    // Counts the multiples of 50000 that were crossed: going from 49900 to 50100 gives 1 - 0 = 1
    // life.
    const int new_lives = pilot.score / POINTS_PER_EXTRA_LIFE - lives_earned_before;
    if (game_is(GM_MULTI) || new_lives == 0)
        return false;
    pilot.lives = static_cast<uint8_t>(pilot.lives + new_lives);
    return true;
}

void play_extra_life_sound() {
    if (const int sound = Powerup_info[POW_EXTRA_LIFE].hit_sound; sound >= 0)
        digi_play_sound_2d(sound, F1_0);
}

}  // namespace

bool game_keeps_score() {
    return !game_is(GM_MULTI) || game_is(GM_MULTI_COOP);
}

void add_score_points(int points) {
    // Comes before the cheat check, so that a cheater's award still brings up the text shown in
    // its place. Three quick awards give 2, 4 and then still 4 seconds.
    Score_added_time = std::min(Score_added_time + DISPLAY_TIME_PER_AWARD, LONGEST_DISPLAY_TIME);
    Score_added += points;
    if (points == 0 || Cheats_used || !game_keeps_score())
        return;

    if (credit_points(points)) {
        powerup_announce(EXTRA_LIFE_FLASH, EXTRA_LIFE_FLASH, EXTRA_LIFE_FLASH, 0, "%s",
                         game_text(TXT_EXTRA_LIFE));
        play_extra_life_sound();
    }
    if (game_is(GM_MULTI_COOP))
        multi_send_score_update();
}

void add_bonus_score(int points) {
    if (points != 0 && !Cheats_used && credit_points(points))
        play_extra_life_sound();
}

bool score_added_tick() {
    Score_added_time -= FrameTime;
    if (Score_added_time > 0)
        return true;
    Score_added = Score_added_time = 0;
    return false;
}

bool score_added_shows() {
    // The tick stands last because it changes the time; the tests before it keep it from running
    // when there is nothing to show.
    return game_keeps_score() && Score_added != 0 && Score_added_time != 0 && score_added_tick();
}

hud_text score_added_text() {
    return Cheats_used ? game_text(TXT_CHEATER) : hud_format("%5d", Score_added);
}
