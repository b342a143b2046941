/*
 * Draws the gauges that the cockpit and the status bar are built from, and sounds the homing
 * warning. Values come from the local player, and blinking follows bits of the game clock. The
 * energy bars and the numbers are composed on canvases of their own, which must be allocated
 * first, and the ship in the render buffer, so that no half-drawn state shows. Gauges_shown,
 * Homing_light_on and Cloak_fade carry state between frames; instruments_reset clears them so that
 * the next frame draws afresh.
 */
#include "hud/instruments.h"

#include <algorithm>
#include <optional>

#include "2d/blit.h"
#include "2d/draw.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/hud_rules.h"
#include "hud/player_colors.h"
#include "sound/digi.h"
#include "world/player_death.h"

namespace {

constexpr per_layout<gauge_spot> ENERGY_BAR_SIZE{{64, 8}, {133, 21}};
constexpr per_layout<int> ENERGY_BAR_LENGTH{61, 125};
constexpr per_layout<gauge_spot> ENERGY_LEFT_AT{{70, 131}, {137, 314}};
constexpr per_layout<gauge_spot> ENERGY_RIGHT_AT{{190, 131}, {380, 314}};

constexpr per_layout<gauge_spot> NUMBERS_SIZE{{19, 22}, {38, 55}};
constexpr per_layout<gauge_spot> NUMBERS_AT{{154, 130}, {308, 316}};
constexpr per_layout<gauge_spot> ENERGY_NUMBER_AT{{3, 2}, {7, 4}};  // inside the box
constexpr per_layout<gauge_spot> SHIELD_NUMBER_AT{{3, 15}, {7, 33}};
constexpr per_layout<int> HALF_DIGIT{2, 4};

constexpr per_layout<gauge_spot> COCKPIT_SHIELDS_AT{{146, 155}, {292, 374}};
constexpr per_layout<gauge_spot> STATUS_SHIELDS_AT{{123, 163}, {247, 395}};
constexpr per_layout<gauge_spot> COCKPIT_SHIP_AT{{151, 160}, {303, 384}};
constexpr per_layout<gauge_spot> STATUS_SHIP_AT{{128, 168}, {258, 405}};
constexpr per_layout<gauge_spot> HOMING_LIGHT_AT{{7, 171}, {14, 415}};

// Bits of the game clock.
constexpr fix QUARTER_SECOND_BLINK = 0x4000;
// A second is 0x10000, so this bit is clear for the first half of each second and set for the
// other.
constexpr fix HALF_SECOND_BLINK = 0x8000;

constexpr fix CLOAK_WARNING_TIME = 3.0_fix;
constexpr fix INVULNERABILITY_WARNING_TIME = 4.0_fix;

// Gauges are composed here and reach the screen in one piece.
OwnedCanvas Energy_left_canvas, Energy_right_canvas, Numbers_canvas;

int Invulnerable_frame;
fix Invulnerable_frame_time;

// Empty means that neither picture has been drawn since the last reset.
std::optional<bool> Homing_light_on;
fix Last_homing_warning_time;

// The ship's picture darkens as the ship cloaks, and pulses when the cloak is about to end.
class CloakFade {
public:
    int level() const { return level_; }
    bool running() const { return step_ != STILL; }
    void stop() { step_ = STILL; }

    // was_cloaked is the state last drawn: NOT_SHOWN, 0 or 1. A new cloak starts the fade, a lost
    // one restores full brightness at once, and a ship first drawn while cloaked starts out dark.
    void advance(bool cloaked, int was_cloaked) {
        if (!cloaked) {
            level_ = UNFADED;
            step_ = STILL;
        } else if (was_cloaked == NOT_SHOWN) {
            level_ = 0;
        }
        if (cloaked && was_cloaked == 0)
            step_ = FADING_OUT;
        else if (cloaked == was_cloaked && step_ == STILL)
            step_ = PULSING_UP;

        const bool just_uncloaked = !cloaked && was_cloaked == 1;
        if (!just_uncloaked)
            run_for_a_frame(cloaked);

        // Where the game's rule asks for it, a fade that has come to rest under a lasting cloak is
        // set going again. The flag prevents a restart in two successive calls.
        restarted_ =
            CLOAK_FADE_RESTARTS && !restarted_ && cloaked && was_cloaked == 1 && !running();
        if (restarted_)
            step_ = FADING_OUT;
    }

private:
    // The values are added to the level at each step, so a pulse moves twice as fast as the fade.
    enum step { PULSING_DOWN = -2, FADING_OUT = -1, STILL = 0, PULSING_UP = 2 };

    static constexpr int UNFADED = GR_FADE_LEVELS - 1;
    static constexpr fix STEP_TIME = F1_0 / 64;

    void run_for_a_frame(bool cloaked) {
        // The timer carries the unused part of a step into the next frame. From 0, a frame of 1/16
        // second takes it to -4/64 and gives four steps, which lowers a fading level by 4.
        for (timer_ -= FrameTime; running() && timer_ < 0; timer_ += STEP_TIME) {
            level_ = std::clamp(level_ + step_, 0, UNFADED);
            // Only a pulse turns round at the ends, and at the bright end only while cloaked.
            // Everything else stops there.
            if (level_ == UNFADED)
                step_ = step_ == PULSING_UP && cloaked ? PULSING_DOWN : STILL;
            else if (level_ == 0)
                step_ = step_ == PULSING_DOWN ? PULSING_UP : STILL;
        }
    }

    int level_ = UNFADED;
    step step_ = STILL;
    fix timer_ = 0;
    bool restarted_ = false;
};

CloakFade Cloak_fade;

int whole_units(fix value) {
    return fix_to_int(value + 0.5_fix);
}

fix cloak_time_left() {
    return local_player().cloak_start + CLOAK_DURATION - Game_clock;
}

// Towards the middle of the cockpit the bars end in three steps.
int energy_bar_inset(int row) {
    const int height = ENERGY_BAR_SIZE->y;
    // With a height of 8, rows 0 and 1 give 0, rows 2 to 5 give 1, and rows 6 and 7 give 2.
    return (row >= height / 4) + (row >= 3 * height / 4);
}

// Both columns are inclusive; a span whose end does not lie beyond its start draws nothing.
void blank_energy_row(int from, int to, int row) {
    if (from < to)
        hud_blank(from, row, to, row);
}

void print_in_numbers_box(gauge_spot at, int value, hud_color color) {
    hud_pen(color);
    // Half a digit's width for each missing place centres the number: in the low layout, 7 moves
    // right by 4 pixels.
    gr_draw_string(at.x + missing_digits(value) * *HALF_DIGIT, at.y, hud_format("%d", value));
}

gauge_spot shields_spot() {
    return Cockpit_mode == CM_FULL_COCKPIT ? *COCKPIT_SHIELDS_AT : *STATUS_SHIELDS_AT;
}

}  // namespace

void gauge_draw_picture(gauge_spot at, int number) {
    gr_draw_bitmap_masked(at.x, at.y, gauge_picture(number));
}

int rounded_energy() {
    return whole_units(local_player().energy);
}

// Shields below zero read as 0.
int rounded_shields() {
    return std::max(whole_units(local_player().shields), 0);
}

bool cloak_sign_is_lit() {
    return cloak_time_left() > CLOAK_WARNING_TIME || (Game_clock & HALF_SECOND_BLINK);
}

bool invulnerability_sign_is_lit() {
    const fix left = local_player().invulnerability_start + INVULNERABILITY_DURATION - Game_clock;
    return left > INVULNERABILITY_WARNING_TIME || (Game_clock & HALF_SECOND_BLINK);
}

// A negative distance means that no missile is homing in.
bool homing_sign_is_lit() {
    return local_player().homing_distance >= 0 && (Game_clock & QUARTER_SECOND_BLINK);
}

void gauges_record_lock_warning() {
    if (local_player().homing_distance >= 0)
        newdemo_write_lock_warning(local_player().homing_distance);
}

void instruments_alloc_canvases() {
    Energy_left_canvas = gr_create_canvas(ENERGY_BAR_SIZE->x, ENERGY_BAR_SIZE->y);
    Energy_right_canvas = gr_create_canvas(ENERGY_BAR_SIZE->x, ENERGY_BAR_SIZE->y);
    Numbers_canvas = gr_create_canvas(NUMBERS_SIZE->x, NUMBERS_SIZE->y);
}

void instruments_free_canvases() {
    gr_free_canvas(Energy_left_canvas);
    gr_free_canvas(Energy_right_canvas);
    gr_free_canvas(Numbers_canvas);
}

void instruments_reset() {
    // NOT_SHOWN equals neither cloak state, so the ship is drawn next time and advance() sets its
    // level anew.
    Gauges_shown = {};
    Cloak_fade.stop();
    Homing_light_on.reset();
    Last_homing_warning_time = 0;
}

// The bars empty from their outer ends, along slanted edges.
void gauges_draw_energy_bars(int energy) {
    const int width = ENERGY_BAR_SIZE->x;
    const int height = ENERGY_BAR_SIZE->y;
    // In the low layout an energy of 50 leaves 61 - 30 = 31 columns empty. Above 100 this turns
    // negative, and blank_energy_row then draws nothing.
    const int empty = *ENERGY_BAR_LENGTH - energy * *ENERGY_BAR_LENGTH / 100;

    gauge_compose(Energy_left_canvas, GAUGE_ENERGY_LEFT, *ENERGY_LEFT_AT, [&] {
        for (int row = 0; row < height; row++) {
            // The slant: in the low layout the top row starts at column 7 and the bottom row at 0.
            const int from = height - row - 1;
            blank_energy_row(from, std::min(from + empty, width - 1 - energy_bar_inset(row)), row);
        }
    });
    gauge_compose(Energy_right_canvas, GAUGE_ENERGY_RIGHT, *ENERGY_RIGHT_AT, [&] {
        for (int row = 0; row < height; row++) {
            // The mirror image, in which the last column runs from 56 in the top row to 63 in the
            // bottom row.
            const int to = width - height + row;
            blank_energy_row(std::max(to - empty, energy_bar_inset(row)), to, row);
        }
    });
}

void gauges_draw_numbers_box(int shields, int energy) {
    gauge_compose(Numbers_canvas, GAUGE_NUMBERS, *NUMBERS_AT, [&] {
        if constexpr (NUMBERS_AND_SHIP_ARE_OPAQUE)
            gr_draw_bitmap(0, 0, gauge_picture(GAUGE_NUMBERS));
        print_in_numbers_box(*SHIELD_NUMBER_AT, shields, SHIELD_BLUE);
        print_in_numbers_box(*ENERGY_NUMBER_AT, energy, ENERGY_AMBER);
    });
}

void gauges_draw_shields(int shields) {
    constexpr int EMPTIEST = 9;
    // Shields of 100 are capped at step 9 and give the first picture, 55 gives the fifth, and
    // anything below 10 the last.
    gauge_draw_picture(shields_spot(), GAUGE_SHIELDS + EMPTIEST - std::min(shields / 10, EMPTIEST));
}

void gauges_draw_invulnerable() {
    constexpr int FRAMES = 10;
    constexpr fix FRAME_TIME = 0.1_fix;
    // Anything but the true value, so that the shields come back when this ends.
    Gauges_shown.shields = rounded_shields() ^ 1;
    // In the dark half of the blink the plain shields show through.
    if (!invulnerability_sign_is_lit()) {
        gauges_draw_shields(rounded_shields());
        return;
    }
    gauge_draw_picture(shields_spot(), GAUGE_INVULNERABLE + Invulnerable_frame);
    // Time left over is kept: a frame of 0.25 seconds, starting from 0, moves on two pictures and
    // leaves about 0.05.
    for (Invulnerable_frame_time += FrameTime; Invulnerable_frame_time > FRAME_TIME;
         Invulnerable_frame_time -= FRAME_TIME)
        Invulnerable_frame = (Invulnerable_frame + 1) % FRAMES;
}

void gauges_draw_keys(const std::array<gauge_spot, 3>& spots, int first_picture) {
    for (int i = 0; i < std::ssize(KEYS_IN_GAUGE_ORDER); i++) {
        const bool owned = local_player().has(KEYS_IN_GAUGE_ORDER[i]);
        // The pictures of the missing keys follow three places after those of the owned ones.
        gauge_draw_picture(spots[i], first_picture + i + (owned ? 0 : 3));
    }
}

void gauges_draw_homing_light() {
    // During the end sequence the only thing left to do is to put out a light that is on.
    if (Endlevel_sequence && Homing_light_on != true)
        return;
    const bool on = !Endlevel_sequence && homing_sign_is_lit();
    // An empty optional differs from both values, so the first call after a reset draws, unless
    // the end sequence is running.
    if (std::exchange(Homing_light_on, on) != on)
        gauge_draw_picture(*HOMING_LIGHT_AT, on ? GAUGE_HOMING_ON : GAUGE_HOMING_OFF);
}

void gauges_draw_player_ship() {
    const bool cloaked = local_player().has(PLAYER_FLAGS_CLOAKED);
    const bool running_out = cloaked && cloak_time_left() < CLOAK_WARNING_TIME;
    // A steady cloak needs no redraw until its last seconds, when the pulse must run.
    if (cloaked == Gauges_shown.cloaked && !Cloak_fade.running() && !running_out)
        return;
    Cloak_fade.advance(cloaked, std::exchange(Gauges_shown.cloaked, cloaked));

    const gr_bitmap& ship = gauge_picture(GAUGE_SHIPS + player_color_number(Player_num));
    const auto [x, y] = Cockpit_mode == CM_FULL_COCKPIT ? *COCKPIT_SHIP_AT : *STATUS_SHIP_AT;
    const CanvasScope off_screen(Game_render_buffer);
    if constexpr (NUMBERS_AND_SHIP_ARE_OPAQUE)
        gr_draw_bitmap(x, y, ship);
    else
        gr_draw_bitmap_masked(x, y, ship);
    // The ship has just been drawn afresh, so darkening does not build up on it from frame to
    // frame.
    hud_darken(x, y, x + ship.bm_w - 1, y + ship.bm_h - 1, Cloak_fade.level());
    gr_blit(ship.bm_w, ship.bm_h, x, y, x, y, Game_render_buffer.bitmap, Game_screen_canvas.bitmap);
}

// The nearer the missile, the faster the beeps.
void gauges_homing_warning() {
    const fix distance = local_player().homing_distance;
    const bool too_late = HOMING_WARNS_UNTIL_EXPLOSION ? Player_exploded : Player_is_dead;
    if (Endlevel_sequence || too_late || distance < 0)
        return;
    // The sound comes every half period: at a distance of 64 the period is 0.5 and the beeps are
    // about 0.25 seconds apart. The clamp keeps the gap between 1/16 and 1/2 second.
    const fix period = std::clamp(distance / 128, 0.125_fix, 1.0_fix);
    // If the clock has gone back, the old time would keep the warning silent until the clock
    // caught up.
    if (Game_clock < Last_homing_warning_time)
        Last_homing_warning_time = 0;
    if (Game_clock - Last_homing_warning_time > period / 2) {
        digi_play_sound_2d(SOUND_HOMING_WARNING, F1_0);
        Last_homing_warning_time = Game_clock;
    }
}
