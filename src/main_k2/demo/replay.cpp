/*
 * Reads this game's demo events back and applies them to the live walls, sounds, cockpit and side
 * windows. Fields are read in the order in which record.cpp writes them, and an event is read to
 * its end even when it is then dropped, so that the next one starts at the right byte. Numbers
 * from the file pass through demo_checked before they serve as indices, and several handlers also
 * test file().ok() before they change the game.
 */
#include "demo/replay.h"

#include <algorithm>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo_rules.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "multi/flags_and_orbs.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "sound/digi.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

// This shift and the next must equal those in record.cpp, or charges and lights come back at the
// wrong scale.
constexpr int CHARGE_SHIFT = 9;
constexpr int LIGHT_SHIFT = 8;
constexpr int SIDE_WINDOWS = 2;
constexpr int VIEW_KINDS = 7;
constexpr int CLOAK_LEVELS = 32;

DemoFile& file() {
    return *Playback.file;
}

bool is_secret_exit(demo_side at) {
    // The trigger number is compared with Num_triggers before it is used as an index, so a wall
    // without a valid trigger counts as no secret exit.
    const wall* w = segment_exists(at.segnum) ? wall_of(at.segnum, at.sidenum) : nullptr;
    return w && w->trigger < Num_triggers && Triggers[w->trigger].type == TT_SECRET_EXIT;
}

// A secret exit that was not tried, because it was disabled, has no answer recorded.
bool secret_level_was_destroyed() {
    if (newdemo_get_byte() == ND_EVENT_SECRET_THINGY)
        return newdemo_get_int() != 0;
    // The byte just read was the code of another event, so step back and leave it for the next
    // read.
    file().seek(file().tell() - 1);
    return false;
}

void replay_cloak_wall_step() {
    const int front = demo_checked(newdemo_get_byte(), MAX_WALLS);
    const int back = demo_checked(newdemo_get_byte(), MAX_WALLS);
    const auto type = static_cast<wall_type>(demo_checked(newdemo_get_byte(), WALL_CLOAKED + 1));
    const auto state = static_cast<wall_state>(newdemo_get_byte());
    const int cloak_value = demo_checked(newdemo_get_byte(), CLOAK_LEVELS + 1);
    std::array<fix, CORNERS_PER_SIDE> lights{};
    for (fix& light : lights)
        light = newdemo_get_short() << LIGHT_SHIFT;
    // MAX_WALLS bounds the array, but this level may have fewer walls, hence the second test
    // against Num_walls. It waits until the lights are read, to keep the file position right.
    if (!file().ok() || front >= Num_walls || back >= Num_walls)
        return;

    for (wall* w : {&Walls[front], &Walls[back]}) {
        w->type = type;
        w->state = state;
        // The file may hold 32, one past the last level, which becomes 31 here.
        w->cloak_value = static_cast<uint8_t>(std::min(cloak_value, CLOAK_LEVELS - 1));
        for (int corner = 0; corner < CORNERS_PER_SIDE; ++corner)
            side_of(w->segnum, w->sidenum).uvls[corner].l = lights[corner];
    }
}

void replay_cockpit_mode() {
    const int mode = demo_checked(newdemo_get_int(), CM_LETTERBOX + 1);
    if (file().ok())
        cockpit_set_mode(static_cast<cockpit_mode>(mode));
}

void replay_object_sound_on() {
    // Separate statements fix the order of the reads. As arguments of one call they could be
    // evaluated in any order.
    const int sound = newdemo_get_int();
    const int objnum = newdemo_object_by_signature(newdemo_get_int());
    const fix max_volume = newdemo_get_int();
    const fix max_distance = newdemo_get_int();
    const int loop_start = newdemo_get_int();
    const int loop_end = newdemo_get_int();
    // A signature that matches no object gives -1, and the sound is skipped after its fields are
    // read.
    if (objnum != -1 && file().ok())
        digi_attach_to_object_ex(sound, objnum, true, max_volume, max_distance, loop_start,
                                 loop_end);
}

void replay_object_sound_off() {
    if (const int objnum = newdemo_object_by_signature(newdemo_get_int()); objnum != -1)
        digi_unlink_object_sounds(objnum);
}

}  // namespace

object_movement demo_robot_movement(int robot_type) {
    return robot_type == ROBOT_COUNTDOWN_EXTENDER ? MT_NONE : MT_PHYSICS;
}

bool demo_version_is_playable(int version, int game_type, bool quiet) {
    const char* cannot = game_text(TXT_CANNOT_PLAY_DEMO);
    // The game type is tested first, and its message appears even when quiet is set. Quiet
    // silences just the complaint about an old version; the result stays false.
    if (game_type != DEMO_GAME_TYPE) {
        demo_show_lines({text_format("%s %s", cannot, game_text(TXT_DEMO_RECORDED)),
                         game_type < DEMO_GAME_TYPE ? "    In Vorlune: Taskerin"
                                                    : "   In Unknown Vorlune version"});
        return false;
    }
    if (version < DEMO_VERSION && !quiet)
        demo_show_lines({text_format("%s %s", cannot, game_text(TXT_DEMO_TOO_OLD))});
    return version >= DEMO_VERSION;
}

void demo_clear_side_views() {
    Cockpit_window_view.fill(CV_NONE);
    Demo_extra_view_kind = {};
    Demo_simple_cross = false;
}

void demo_load_level(int level) {
    level_load(level, true);
    // The stored viewers hold segment numbers of the former level, so their windows are marked
    // empty.
    Demo_extra_view_kind = {};
}

void demo_replay_first_level_extras() {
    // The limit is Num_walls + 1 because a count equal to Num_walls is the normal case. More would
    // run past the span.
    const int count = demo_checked(newdemo_get_int(), Num_walls + 1);
    for (wall& w : std::span(Walls).first(count)) {
        side& face = side_of(w.segnum, w.sidenum);
        w.type = static_cast<wall_type>(demo_checked(newdemo_get_byte(), WALL_CLOAKED + 1));
        file().u8(w.flags);
        file().u8(w.state);
        face.tmap_num = static_cast<int16_t>(demo_checked(newdemo_get_short(), NumTextures));
        const int overlay = newdemo_get_short();
        // The rotation bits share the number with the texture, so they are split off before the
        // texture is checked and then joined again.
        face.tmap_num2 =
            static_cast<uint16_t>((overlay & OVERLAY_ROTATION_MASK) |
                                  demo_checked(overlay & OVERLAY_TEXTURE_MASK, NumTextures));
    }
    if (Demo_game_mode & GM_CAPTURE)
        multi_setup_goal_segments();
}

void demo_replay_viewer() {
    const int code = newdemo_get_byte();
    // The low four bits are the kind and the rest the window: 0x13 is kind 3 in window 1.
    const int kind = demo_checked(code & 0xF, VIEW_KINDS);
    const int window = demo_checked(code >> 4, SIDE_WINDOWS);
    if (kind == 0)
        return demo_replay_main_viewer();

    object viewer;
    demo_object_fields(file(), viewer);
    // The object has been read by now, so a paused demo or a bad segment leaves the old view
    // without losing the place in the file.
    if (!file().ok() || demo_is_paused() || !segment_exists(viewer.segnum))
        return;
    Demo_extra_viewer[window] = viewer;
    Demo_extra_view_kind[window] = static_cast<uint8_t>(kind);
}

void demo_replay_trigger() {
    const demo_side at = demo_get_wide_side();
    const int objnum = demo_checked(newdemo_get_int(), MAX_OBJECTS);
    const bool shot = newdemo_get_int() != 0;
    // Worked out before at.applies() is tested, because the recorded answer has to be consumed
    // even if the trigger is not fired.
    const bool refused = is_secret_exit(at) && secret_level_was_destroyed();
    if (at.applies() && !refused)
        trigger_side_crossed(at.segnum, at.sidenum, objnum, shot);
}

void demo_replay_own_event(demo_event code) {
    switch (code) {
    case ND_EVENT_AFTERBURNER_CHARGE:
        demo_replay_gauge(Afterburner_fuel, CHARGE_SHIFT);
        // The gauge value is capped at 1.0, the full charge.
        Afterburner_fuel = std::min(Afterburner_fuel, F1_0);
        break;
    case ND_EVENT_CLOAK_WALL_STEP:
        return replay_cloak_wall_step();
    case ND_EVENT_COCKPIT_MODE:
        return replay_cockpit_mode();
    case ND_EVENT_GUIDED_START:
    case ND_EVENT_GUIDED_END:
        // Running backwards swaps the meaning: passing a start event leads to the time before the
        // missile, so the cross goes off, and passing an end event turns it on.
        if (!demo_is_paused())
            Demo_simple_cross = (code == ND_EVENT_GUIDED_START) == demo_runs_forward();
        break;
    case ND_EVENT_OBJECT_SOUND_ON:
        return replay_object_sound_on();
    case ND_EVENT_OBJECT_SOUND_OFF:
        return replay_object_sound_off();
    default:
        break;  // an unknown code is one byte long
    }
}
