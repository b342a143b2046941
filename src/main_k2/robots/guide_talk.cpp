// What the guide robot says, and the orders that the player gives it.

#include <algorithm>
#include <array>
#include <cstdarg>
#include <string>
#include <utility>

#include "2d/font.h"
#include "2d/palette.h"
#include "2d/screen.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/pilot.h"
#include "hud/fonts.h"
#include "hud/messages.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "platform/key.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "robots/guide.h"
#include "robots/robot_speech.h"
#include "sound/digi.h"
#include "world/wall.h"

namespace {

constexpr fix MESSAGE_GAP = F1_0;

// For the keys 1 to 9 and 0.
constexpr std::array Goal_of_key{GOAL_ENERGY, GOAL_ENERGY_CENTRE, GOAL_SHIELD, GOAL_POWERUP,
                                 GOAL_ROBOT,  GOAL_HOSTAGE,       GOAL_SCRAM,  GOAL_PLAYER_DROPS,
                                 GOAL_EXIT,   GOAL_NONE};

// Set only by the T command; cleared at a level start and by a goal key.
bool Buddy_messages_suppressed;
// Game_clock when the guide last spoke, or an earlier time put there by buddy_open_message_gap.
fix Buddy_last_message_time;
// The goal key last pressed, or -1 so that the next press counts as a first one.
int Buddy_last_key = -1;

// Negative numbers are accepted and give false, because is_caged passes in the entries of children
// as they are.
bool has_intact_blastable_wall(int segnum) {
    return segnum >= 0 && std::ranges::any_of(Segments[segnum].sides, [](const side& s) {
               return s.wall_num >= 0 && Walls[s.wall_num].type == WALL_BLASTABLE &&
                      !(Walls[s.wall_num].flags & WALL_BLASTED);
           });
}

// Looks at the guide's own segment and those next to it. A blastable wall further off does not
// count as its cage.
bool is_caged(const object& guide) {
    return has_intact_blastable_wall(guide.segnum) ||
           std::ranges::any_of(Segments[guide.segnum].children, has_intact_blastable_wall);
}

// Works because the key codes run from 1 to 9 and then 0, the same order as Goal_of_key.
bool is_goal_key(int key) {
    return key >= KEY_1 && key <= KEY_0;
}

// A second press of a key asks for the marker of its number. Gives the marker, or -1.
int marker_asked_for(int key) {
    // The key is remembered on every call, whatever is returned. Pressing 3 first gives the shield
    // goal; pressing it again gives marker index 2, if that marker is placed; a third press keeps
    // it.
    const bool second_press = std::exchange(Buddy_last_key, key) == key;
    // Pressed once more, the key keeps the marker it chose rather than going back to its goal.
    if (second_press && Buddy_marker_goal != -1)
        return Buddy_marker_goal;
    // There is no marker for 0, so repeating it always means the guide's own choice.
    if (!second_press || key == KEY_0)
        return -1;
    const int marker = key - KEY_1;
    if (std::ranges::any_of(object_slots(), [marker](const object& obj) {
            return obj.type == OBJ_MARKER && obj.id == marker;
        }))
        return marker;
    buddy_open_message_gap();
    buddy_message("Marker %i not placed.", marker + 1);
    return -1;
}

std::string next_goal_name() {
    // buddy_next_goal gives GOAL_NONE under any order, so the order to stay away is set aside
    // while it is asked, and put back on leaving the function. Other orders stay, and the name is
    // then empty.
    const ScopedValue scram_aside(
        Buddy_special_goal, Buddy_special_goal == GOAL_SCRAM ? GOAL_NONE : Buddy_special_goal);
    const buddy_goal kind = buddy_next_goal();
    switch (kind) {
    case GOAL_BLUE_KEY:
        return "blue key";
    case GOAL_GOLD_KEY:
        return "yellow key";
    case GOAL_RED_KEY:
        return "red key";
    case GOAL_REACTOR:
        return "reactor";
    case GOAL_EXIT:
        return "exit";
    case GOAL_BOSS:
        return "boss";
    default:
        return kind >= GOAL_FIRST_MARKER ? text_format("marker %i", kind - GOAL_FIRST_MARKER + 1)
                                         : "";
    }
}

// \204 is a digit 1 as wide as the others; \002 and the digit after it space the lines. The
// first command is spaced like the others, or a font without leading runs it into the next.
std::string command_list() {
    return text_format(
        "Select Daruv-Ade Command:\n\n"
        "0.  Next Goal: %s\0023\n"
        "\204.  Find Energy Powerup\0023\n"
        "2.  Find Energy Center\0023\n"
        "3.  Find Shield Powerup\0023\n"
        "4.  Find Any Powerup\0023\n"
        "5.  Find a Robot\0023\n"
        "6.  Find a Hostage\0023\n"
        "7.  Stay Away From Me\0023\n"
        "8.  Find My Powerups\0023\n"
        "9.  Find the exit\n\n"
        "T.  %s Messages",
        next_goal_name().c_str(), Buddy_messages_suppressed ? "Enable" : "Suppress");
}

void show_command_list() {
    const CanvasScope on_screen(gr_current_screen.canvas);
    const std::string text = command_list();
    gr_set_current_font(&game_font(GAME_FONT));
    // The font must be set before the text is measured, or the box and the centring would not fit
    // it. In high resolution, text 300 wide on a 640 screen starts at 170, and the box spans 140
    // to 499.
    const StringSize size = gr_get_string_size(text);
    const int x = (gr_current_screen.w - size.w) / 2;
    const int y = (gr_current_screen.h - size.h) / 2;
    const int margin = Screen_hires ? 30 : 15;

    newmenu_draw_box_background(x - margin, y - margin, x + size.w + margin - 1,
                                y + size.h + margin - 1);
    gr_set_font_colors(gr_closest_color(0, 56, 0), TRANSPARENT_BACKGROUND);
    gr_draw_string(x, y, text);
    plat_show_frame();
}

// Ignores other keys. Escape and Enter end the wait too, and take_command then changes nothing.
int wait_for_command() {
    for (;;) {
        const int key = key_wait();
        if (is_goal_key(key) || key == KEY_T || key == KEY_ESC || key == KEY_ENTER)
            return key;
    }
}

void toggle_messages() {
    // Suppression is lifted while the guide announces the change and set only afterwards, or the
    // message that it is going quiet would itself be dropped.
    const bool suppress = !std::exchange(Buddy_messages_suppressed, false);
    buddy_open_message_gap();
    buddy_message("Messages %s.", suppress ? "suppressed" : "enabled");
    Buddy_messages_suppressed = suppress;
}

// The clock and the palette flashes stay paused until the function returns, since their guards
// live that long. Sound has no guard here and must be resumed by hand at the end.
void take_command() {
    digi_pause_everything();
    const ClockPause clock_stands;
    const PaletteFlashPause plain_colors;
    game_flush_inputs();
    show_command_list();

    const int key = wait_for_command();
    if (key == KEY_T) {
        toggle_messages();
    } else if (is_goal_key(key)) {
        // Makes a choice from the list count as a first press, so choosing 3 twice here asks for a
        // shield both times and not for marker 3.
        Buddy_marker_goal = Buddy_last_key = -1;
        buddy_set_goal_by_key(key);
    }

    // Clears input gathered while the list was up, so that it does not act on the game.
    game_flush_inputs();
    cockpit_request_reinit();
    digi_resume_everything();
}

}  // namespace

void buddy_reset_talk() {
    Buddy_messages_suppressed = false;
    Buddy_last_message_time = 0;
    Buddy_last_key = -1;
}

void buddy_open_message_gap() {
    // Two gaps back gives a silence of twice MESSAGE_GAP, so the test in buddy_message passes. The
    // next line spoken closes the gap again, so this is called just before each message that must
    // be heard.
    Buddy_last_message_time = Game_clock - 2 * MESSAGE_GAP;
}

// More than a query: it finds the guide again if Buddy_object is out of date, and it is here that
// the guide becomes released. Once set, Buddy_released holds without further looks at the walls
// until the slot stops holding a robot or the level is set up again.
bool buddy_may_talk() {
    if (Buddy_object != -1 && Objects[Buddy_object].type != OBJ_ROBOT) {
        Buddy_released = false;
        return false;
    }
    if (Buddy_released && Buddy_object != -1)
        return true;
    if (Buddy_object == -1 || !is_guide_bot(Objects[Buddy_object])) {
        const object* guide = find_guide_bot_object();
        if (!guide)
            return false;
        Buddy_object = object_number(*guide);
    }
    Buddy_released = !is_caged(Objects[Buddy_object]);
    return Buddy_released;
}

void buddy_message(const char* format, ...) {
    const fix silence = Game_clock - Buddy_last_message_time;
    // A negative silence means that the clock has gone back since the last message, and does not
    // block speech.
    const bool too_soon = silence >= 0 && silence < MESSAGE_GAP;
    // A message that is turned down is lost, not queued, and leaves the time of the last one as it
    // was.
    if (game_is(GM_MULTI) || Buddy_messages_suppressed || too_soon || !buddy_may_talk())
        return;
    va_list arguments;
    va_start(arguments, format);
    robot_speak(Buddy_name.c_str(), format, arguments);
    va_end(arguments);
    Buddy_last_message_time = Game_clock;
}

void buddy_rename() {
    constexpr int NAME_LENGTH = 9;
    std::array items{menu_input(Buddy_name, NAME_LENGTH)};
    // A negative result leaves both names and the pilot file untouched.
    if (newmenu_run(nullptr, "Enter Daruv-ade name:", items) < 0)
        return;
    // Both copies are set before the pilot file is written.
    Pilot_buddy_name = Buddy_name = std::string_view(items[0].text);
    player_file_write();
}

void buddy_command_menu() {
    if (game_is(GM_MULTI))
        hud_post_message("No Daruv-Ade in Multiplayer!");
    else if (!find_guide_bot_object())
        hud_post_message("No Daruv-Ade present in mine!");
    else if (!buddy_may_talk())
        hud_post_message("%s has not been released", Buddy_name.c_str());
    else
        take_command();
}

void buddy_set_goal_by_key(int key) {
    // Any call ends suppression, even one that gives no order, so that the guide can answer.
    Buddy_messages_suppressed = false;
    if (!buddy_may_talk()) {
        if (find_guide_bot_object())
            hud_post_message("%s has not been released.", Buddy_name.c_str());
        else
            hud_post_message("No Daruv-Ade in mine.");
        return;
    }
    // Shift is removed before the range test, so a shifted digit works like the plain one.
    key &= ~KEY_SHIFTED;
    if (!is_goal_key(key))
        return;

    // marker_asked_for reads the old Buddy_marker_goal, which is replaced only once it returns.
    // Key 0 leads to index 9, GOAL_NONE, and so hands the choice back to the guide.
    Buddy_marker_goal = marker_asked_for(key);
    Buddy_special_goal = Buddy_marker_goal == -1
                             ? Goal_of_key[key - KEY_1]
                             : static_cast<buddy_goal>(GOAL_FIRST_MARKER + Buddy_marker_goal);
    buddy_open_message_gap();
    buddy_goal_message(Buddy_special_goal);
    // should_lead_on waits for an empty goal, so clearing it makes the guide take up the new
    // order. It also ends an earlier stay away.
    buddy_forget_goal();
}
