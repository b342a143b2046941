/*
 * Supplies the parts of demo playback that are this game's own. It decides whether a file may
 * play, loads its level, and turns viewer and trigger events into calls on the shared replay code
 * and the world.
 */
#include "demo/replay.h"

#include "data/game_text.h"
#include "data/piggy.h"
#include "demo/demo_rules.h"
#include "flow/levels.h"
#include "world/trigger.h"

object_movement demo_robot_movement(int) {
    return MT_PHYSICS;
}

bool demo_version_is_playable(int version, int game_type, bool quiet) {
    const char* cannot = game_text(TXT_CANNOT_PLAY_DEMO);
    // The version is judged before the game type, so at most one of the two messages appears.
    if (version < DEMO_VERSION) {
        if (!quiet)
            demo_show_lines({text_format("%s %s", cannot, game_text(TXT_DEMO_TOO_OLD))});
        return false;
    }
    if (game_type != DEMO_GAME_TYPE)
        demo_show_lines({text_format("%s %s", cannot, game_text(TXT_DEMO_RECORDED)),
                         game_text(TXT_DEMO_OTHER_GAME_1), game_text(TXT_DEMO_OTHER_GAME_2)});
    return game_type == DEMO_GAME_TYPE;
}

void demo_load_level(int level) {
    level_load(level);
    piggy_level_page_in();
}

void demo_replay_viewer() {
    demo_replay_main_viewer();
}

void demo_replay_trigger() {
    // Both values are read before the side is judged, because the next event starts after them
    // even when the trigger is passed over.
    const demo_side at = demo_get_wide_side();
    const int objnum = demo_checked(newdemo_get_int(), MAX_OBJECTS);
    if (at.applies())
        trigger_side_crossed(at.segnum, at.sidenum, objnum);
}

// This game has no side views, no wall block and no events of its own.
void demo_clear_side_views() {}
void demo_replay_first_level_extras() {}
void demo_replay_own_event(demo_event) {}
