/*
 * Fills the two small cockpit windows with extra views: a missile, the guide, the way behind, an
 * ally or a marker. During demo playback draw_extra_views repeats the views that were recorded.
 * Otherwise a missile gets first claim on the right window, and then each window shows what the
 * player chose for it. The show_ functions that return bool tell whether they drew something; if
 * not, the choice is dropped and the window is released to the weapon display.
 */
#include <array>

#include "demo/demo.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/cockpit_windows.h"
#include "hud/pen.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "robots/guide.h"
#include "weapons/laser.h"
#include "world/markers.h"

namespace {

struct view_style {
    const char* label;
    weapon_box_user user;
};

// By view_kind.
constexpr auto REPLAYED_VIEWS = std::to_array<view_style>({
    {"PLAYER", WBU_WEAPON},
    {"GUIDED", WBU_MISSILE},
    {"MISSILE", WBU_MISSILE},
    {"REAR", WBU_REAR},
    {"DARUV-ADE", WBU_GUIDE},
    {"MARKER", WBU_MARKER},
    {"SHIP", WBU_MISSILE},
});

void replay_window(int window) {
    const size_t kind = Demo_extra_view_kind[window];
    // A kind past the end of the table counts as no view, so a number from a recording cannot
    // index outside it.
    if (kind == VIEW_KIND_NONE || kind >= REPLAYED_VIEWS.size()) {
        gauges_release_window(window, WBU_WEAPON);
        return;
    }
    const bool rear = kind == VIEW_KIND_REAR;
    // A rear view is drawn from the player's own ship, so the recorded viewer is not used for it.
    gauges_draw_window_view(window, rear ? *ConsoleObject : Demo_extra_viewer[window], rear,
                            REPLAYED_VIEWS[kind].user, REPLAYED_VIEWS[kind].label);
}

// A view of no kind stays out of the demo.
void show_view(int window, view_kind kind, object& viewer, view_style style, bool rear = false) {
    // Window and kind share one number while the view is drawn: window 1 and kind 3 give 19. This
    // works only while kinds stay below 16.
    const ScopedValue code(Demo_view_window,
                           kind == VIEW_KIND_NONE ? DEMO_VIEW_UNRECORDED : 16 * window + kind);
    gauges_draw_window_view(window, viewer, rear, style.user, style.label);
}

// Each of the following answers whether it had something to show.

bool show_guided_missile() {
    object* missile = local_guided_missile();
    if (!missile) {
        // With the missile in the main view, this window was showing the ship, so there is no lost
        // picture to turn to static.
        if (!Guided_in_main_view)
            gauges_release_window(RIGHT_WINDOW, WBU_STATIC);
        Guided_missile_objects[Player_num] = nullptr;
        return false;
    }
    // The two views trade places: while the missile fills the main view, the small window shows
    // what the ship sees.
    if (Guided_in_main_view)
        show_view(RIGHT_WINDOW, VIEW_KIND_SHIP, *Viewer_object, {"SHIP", WBU_MISSILE});
    else
        show_view(RIGHT_WINDOW, VIEW_KIND_GUIDED, *missile, {"GUIDED", WBU_GUIDED});
    return true;
}

// Needs a non-null Missile_view_object, which show_missile checks. An object slot can be reused
// after the missile is gone, so its signature is noted at first sight and compared from then on; a
// different one ends the view.
bool show_followed_missile() {
    object& missile = *Missile_view_object;
    if (Missile_view_signature == -1)
        Missile_view_signature = missile.signature;
    if (!Missile_view_on || missile.type == OBJ_NONE ||
        missile.signature != Missile_view_signature) {
        missile_view_follow(nullptr);
        gauges_release_window(RIGHT_WINDOW, WBU_STATIC);
        return false;
    }
    show_view(RIGHT_WINDOW, VIEW_KIND_MISSILE, missile, {"MISSILE", WBU_MISSILE});
    return true;
}

bool show_missile() {
    // A guided missile comes before a followed one. When it turns out to be gone its slot is
    // cleared, so the followed missile gets its turn on the next frame.
    if (Guided_missile_objects[Player_num])
        return show_guided_missile();
    return Missile_view_object && show_followed_missile();
}

bool show_guide(int window) {
    object* guide = find_guide_bot_object();
    if (guide)
        show_view(window, VIEW_KIND_GUIDE, *guide, {"DARUV-ADE", WBU_GUIDE});
    return guide != nullptr;
}

// Offers the direction the main view is not facing, so the label and the rear flag both flip with
// Rear_view.
bool show_other_way(int window) {
    show_view(window, VIEW_KIND_REAR, *ConsoleObject, {Rear_view ? "FRONT" : "REAR", WBU_REAR},
              !Rear_view);
    return true;
}

bool is_ally(int player_num) {
    // The range is tested first because the number is used as an index right after.
    if (player_num < 0 || player_num >= MAX_PLAYERS ||
        Players[player_num].connect_state == CONNECT_ABSENT)
        return false;
    return game_is(GM_MULTI_COOP) ||
           (game_is(GM_TEAM) && multi_player_team(player_num) == multi_player_team(Player_num));
}

bool show_ally(int window) {
    if (!is_ally(Cockpit_window_player[window]))
        return false;
    const player& ally = Players[Cockpit_window_player[window]];
    show_view(window, VIEW_KIND_NONE, Objects[ally.objnum], {ally.name.c_str(), WBU_PLAYER});
    return true;
}

bool show_marker(int window) {
    const int marker = Cockpit_window_marker[window];
    if (marker < 0 || marker >= MAX_MARKER_SLOTS || !object_exists(Marker_object[marker]))
        return false;
    // Slots count from 0 but are shown from 1, so slot 0 reads "Marker 1". The formatted text
    // lasts at least until show_view returns.
    show_view(window, VIEW_KIND_MARKER, Objects[Marker_object[marker]],
              {hud_format("Marker %d", marker + 1).c_str(), WBU_MARKER});
    return true;
}

bool show_chosen_view(int window) {
    switch (Cockpit_window_view[window]) {
    case CV_GUIDE:
        return show_guide(window);
    case CV_REAR:
        return show_other_way(window);
    case CV_PLAYER:
        return show_ally(window);
    case CV_MARKER:
        return show_marker(window);
    default:
        return false;
    }
}

}  // namespace

void draw_extra_views() {
    if (demo_is_playing()) {
        replay_window(LEFT_WINDOW);
        replay_window(RIGHT_WINDOW);
        // Reset only after both windows are drawn, since replay_window reads the kinds.
        Demo_extra_view_kind = {};
        return;
    }
    const bool right_window_taken = show_missile();
    for (const int window : {LEFT_WINDOW, RIGHT_WINDOW}) {
        // While a missile holds the right window, the player's choice for it is left alone and
        // returns once the missile is gone.
        if ((window == RIGHT_WINDOW && right_window_taken) || show_chosen_view(window))
            continue;
        // A choice that cannot be shown is forgotten. If the guide disappears, its window does not
        // go back to it by itself when it is found again.
        Cockpit_window_view[window] = CV_NONE;
        gauges_release_window(window, WBU_WEAPON);
    }
}
