/*
 * Animates textures by replacing entries of Textures and Obj_bitmaps, so whatever uses such an
 * entry changes with it. effects_update moves each running clip on by the frame's time and then
 * shows its current frame, or that of its critical clip once the reactor is destroyed. Timers,
 * frame counts and flags live in Effects itself, so stopping, restarting and resetting only change
 * those entries and the bitmaps shown.
 */
#include "world/effects.h"

#include <span>

#include "data/tables.h"
#include "flow/clock.h"
#include "misc/bytes.h"
#include "world/reactor.h"
#include "world/segment.h"

namespace {

std::span<effect_clip> all_effects() {
    return std::span(Effects).first(Num_effects);
}

// Data files hold unused entries too.
bool is_playable(const effect_clip& effect) {
    // A positive frame time lets the loop in advance come to an end, and the frame limits keep the
    // index into vc.frames in range.
    return effect.vc.frame_time > 0 && index_in_range(effect.frame_count, effect.vc.num_frames) &&
           effect.vc.num_frames <= MAX_VCLIP_FRAMES;
}

// Puts a frame of `source` on the textures that `effect` changes.
void show_frame(const effect_clip& effect, const effect_clip& source, int frame) {
    // A critical clip that cannot be played leaves the textures as they are.
    if (!is_playable(source))
        return;
    const uint16_t bitmap = source.vc.frames[frame];
    if (index_in_range(effect.changing_wall_texture, MAX_TEXTURES))
        Textures[effect.changing_wall_texture] = bitmap;
    if (index_in_range(effect.changing_object_texture, MAX_OBJ_BITMAPS))
        Obj_bitmaps[effect.changing_object_texture] = bitmap;
}

void finish_one_shot(effect_clip& effect) {
    if (side_exists(effect.segnum, effect.sidenum) &&
        index_in_range(effect.dest_bm_num, MAX_TEXTURES)) {
        uint16_t& overlay = side_of(effect.segnum, effect.sidenum).tmap_num2;
        // Only the texture number changes; the overlay keeps its rotation.
        overlay = static_cast<uint16_t>((overlay & OVERLAY_ROTATION_MASK) | effect.dest_bm_num);
    }
    effect.flags &= ~EFFECT_ONE_SHOT;
    effect.segnum = -1;
}

void advance(effect_clip& effect) {
    effect.time_left -= FrameTime;
    // A long frame can pass several pictures: with 0.25 each and 0.125 left, a FrameTime of 0.5
    // moves on by two and leaves 0.125.
    while (effect.time_left < 0) {
        effect.time_left += effect.vc.frame_time;
        if (++effect.frame_count < effect.vc.num_frames)
            continue;
        // Runs when the last frame is over. The clip then wraps to frame 0 and, no longer a
        // one-shot, goes on as an ordinary loop.
        if (effect.flags & EFFECT_ONE_SHOT)
            finish_one_shot(effect);
        effect.frame_count = 0;
    }
}

const effect_clip& form_to_show(const effect_clip& effect) {
    const bool critical = Control_center_destroyed && index_in_range(effect.crit_clip, MAX_EFFECTS);
    return critical ? Effects[effect.crit_clip] : effect;
}

}  // namespace

void effects_init_timers() {
    for (effect_clip& effect : all_effects())
        effect.time_left = effect.vc.frame_time;
}

void effects_reset() {
    for (effect_clip& effect : all_effects()) {
        effect.flags &= ~(EFFECT_ONE_SHOT | EFFECT_STOPPED);
        effect.segnum = -1;
        show_frame(effect, effect, effect.frame_count);
    }
}

void effects_update() {
    for (effect_clip& effect : all_effects()) {
        if (effect.changing_wall_texture == -1 && effect.changing_object_texture == -1)
            continue;
        if ((effect.flags & EFFECT_STOPPED) || !is_playable(effect))
            continue;
        advance(effect);
        // A critical clip keeps time but shows nothing by itself. It appears through the clips
        // that name it, at its own frame count.
        if (!(effect.flags & EFFECT_CRITICAL)) {
            const effect_clip& shown = form_to_show(effect);
            show_frame(effect, shown, shown.frame_count);
        }
    }
}

// Puts the first frames back without touching any timer or frame count.
void effects_restore_textures() {
    for (const effect_clip& effect : all_effects()) {
        if (!(effect.flags & EFFECT_CRITICAL))
            show_frame(effect, effect, 0);
    }
}

void effects_stop(int effect_num) {
    effect_clip& effect = Effects[effect_num];
    effect.flags |= EFFECT_STOPPED;
    effect.frame_count = 0;
    show_frame(effect, effect, 0);
}

// Goes on from frame 0, with whatever time was left when it stopped.
void effects_restart(int effect_num) {
    Effects[effect_num].flags &= ~EFFECT_STOPPED;
}
