/*
 * Recognises cheat words as they are typed and runs their actions. cheat_keys_handle keeps the
 * latest keys, scrambles the tail and compares it with words that were scrambled at compile time.
 * Most actions call penalise, which marks the game as cheated and clears the score. Effects that
 * last are flags or changed tables, and cheats_effects_off undoes them from the saved values.
 */
#include "flow/cheats.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/game_text.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "multi/chat.h"
#include "platform/key.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "sound/digi.h"
#include "texmap/texmap.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

constexpr int TOP_LASER_LEVEL = 5;

// Holds characters without a terminating zero, so it must be viewed with its size. The filler
// keeps it full before the player has typed anything.
std::array<char, 15> Cheat_typed_keys = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A',
                                         'A', 'A', 'A', 'A', 'A', 'A', 'A'};

bool Tmap_cheat_active = false;
// Meaningful just while Tmap_cheat_active is set.
int Tmap_cheat_saved = 0;
bool Homing_cheat_active = false;
std::array<uint8_t, 20> Homing_flags_saved;  // of the first weapon types

// Gives the new state, so callers can switch and test in one expression.
bool toggle(bool& flag) {
    return flag = !flag;
}

void penalise() {
    digi_play_sound_2d(SOUND_CHEAT, F1_0);
    Cheats_used = true;
    local_player().score = 0;
}

void cripple() {
    player& me = local_player();
    penalise();
    me.shields = me.energy = F1_0;
    if (game_is(GM_MULTI)) {
        Chat_line.format("%s is crippled...get him!", me.name.c_str());
        Chat_pending = true;
    }
    hud_post_message("Take that...cheater!");
}

void head_picture() {
    toggle(Head_picture_cheat);
    cockpit_background_load();
    fill_view_border();
    hud_post_message(Head_picture_cheat ? "Hi Orvo!!" : "Bye Orvo!!");
}

void linear_textures() {
    if (toggle(Tmap_cheat_active)) {
        Tmap_cheat_saved = Tmap_interpolation;
        Tmap_interpolation = TMAP_LINEAR;
        hud_post_message("Going up!");
    } else {
        Tmap_interpolation = Tmap_cheat_saved;
        hud_post_message("Coming down...");
    }
}

void frame_rate() {
    toggle(Show_frame_rate);
}

void shield_boost() {
    fix& shields = local_player().shields;
    // Returns before penalise, so the word costs nothing when shields are already full.
    if (shields >= MAX_SHIELDS) {
        hud_post_message("%s", game_text_format(TXT_MAXED_OUT, game_text(TXT_SHIELD)).c_str());
        return;
    }
    // The boost shrinks with difficulty: 27 at level 0, then (6 - 1) * 3 = 15 at level 1 and (6 -
    // 4) * 3 = 6 at level 4.
    const fix boost = Difficulty_level == 0 ? 27.0_fix : (6 - Difficulty_level) * 3.0_fix;
    shields = std::min(shields + boost, MAX_SHIELDS);
    // Adding a half before the conversion rounds to the nearest whole number, so 62.6 is reported
    // as 63.
    powerup_announce(0, 0, 15, 0, "%s %s %d", game_text(TXT_SHIELD), game_text(TXT_BOOSTED_TO),
                     fix_to_int(shields + 0.5_fix));
    penalise();
}

void extra_guide() {
    penalise();
    hud_post_message("What's this? Another buddy bot!");
    cheat_create_guide_bot();
}

void angry_guide() {
    penalise();
    if (toggle(Buddy_angry)) {
        // The message comes before the renaming here and after it in the other branch, so both
        // show the guide's usual name.
        hud_post_message("%s gets angry!", Buddy_name.c_str());
        Buddy_name = "Vivovav";
    } else {
        Buddy_name = Pilot_buddy_name;
        hud_post_message("%s calms down", Buddy_name.c_str());
    }
}

void ramming() {
    penalise();
    hud_post_message(toggle(Ramming_cheat) ? "Oh no, there goes Tokyo!"
                                           : "What have you done, I'm shrinking!!");
}

void bouncing_weapons() {
    penalise();
    Bouncing_weapons_cheat = true;
    hud_post_message("Bouncing weapons!");
}

void level_warp() {
    const std::optional<int> level = cheat_ask_level();
    if (!level)
        return;
    Cheats_used = true;  // before the level can count as reached
    level_start_with_briefing(*level, false);
    // Comes after the level start, so that the score ends at zero whatever the start did to it.
    penalise();
}

void all_weapons() {
    player& me = local_player();
    hud_post_message("%s", game_text(TXT_CHEAT_WEAPONS));
    penalise();
    me.primaries_owned = 0xFFFF & ~(1 << SUPER_LASER_INDEX);  // that one is a laser level
    me.secondaries_owned = 0xFFFF;
    // The ammunition arrays are filled to the plain limits, and the player's must be at least as
    // long as the limit tables.
    std::ranges::copy(Primary_ammo_limit, me.primary_ammo.begin());
    std::ranges::copy(Secondary_ammo_limit, me.secondary_ammo.begin());
    me.energy = MAX_ENERGY;
    // The event records the old level as well as the new one, so it is written before the level
    // changes.
    newdemo_write_laser_level_change(me.laser_level, TOP_LASER_LEVEL);
    me.laser_level = TOP_LASER_LEVEL;
    me.flags |= PLAYER_FLAGS_QUAD_LASERS;
    gauges_invalidate_primary();
}

void grant(int player_flags, const char* message) {
    penalise();
    local_player().flags |= player_flags;
    hud_post_message("%s", message);
}

void all_keys() {
    grant(PLAYER_FLAGS_ALL_KEYS, game_text(TXT_CHEAT_ALL_KEYS));
}

void accessories() {
    grant(PLAYER_FLAGS_AMMO_RACK | PLAYER_FLAGS_CONVERTER | PLAYER_FLAGS_AFTERBURNER |
              PLAYER_FLAGS_HEADLIGHT,
          "Accessories!!");
}

void full_map() {
    grant(PLAYER_FLAGS_MAP_ALL, "Full Map!!");
}

void invulnerability() {
    // The penalty applies whether this turns invulnerability on or off.
    penalise();
    cheat_toggle_invulnerability();
}

void homing_weapons() {
    // A second run would save the flags already set to 1 and lose the real ones, so the word works
    // once until the effects are cleared.
    if (Homing_cheat_active)
        return;
    penalise();
    Homing_cheat_active = true;
    for (size_t i = 0; i < Homing_flags_saved.size(); i++) {
        Homing_flags_saved[i] = Weapon_info[i].homing_flag;
        Weapon_info[i].homing_flag = 1;
    }
    hud_post_message("Homing weapons!");
}

// Gives the number destroyed.
int toast_robots(auto is_doomed) {
    // Marks the robots as dead and blowing up without removing them here. The caller's test sees
    // the robot's type, not the object.
    int count = 0;
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT && is_doomed(Robot_info[obj.id])) {
            obj.flags |= OF_BLOWING_UP | OF_DEAD;
            count++;
        }
    }
    return count;
}

void kill_robots() {
    penalise();
    int count =
        toast_robots([](const robot_info& type) { return !type.companion && !type.boss_flag; });
    // The guide is spared while any other ordinary robot was there to kill. Bosses are spared in
    // both passes.
    if (count == 0) {
        count = toast_robots([](const robot_info& type) { return type.companion; });
        for (int i = 0; i < count; i++)
            hud_post_message("Toasted the Buddy! *sniff*");
    }
    hud_post_message("%i robots toasted!", count);
}

void move_ship_to_exit() {
    const auto triggers = std::span(Triggers).first(Num_triggers);
    // Goes from trigger to wall to segment: the exit trigger's index is what its wall stores. If
    // either search finds nothing, the ship stays where it is.
    const auto exit = std::ranges::find(triggers, TT_EXIT, &trigger::type);
    if (exit == triggers.end())
        return;
    const auto walls = std::span(Walls).first(Num_walls);
    const auto door = std::ranges::find(walls, exit - triggers.begin(), &wall::trigger);
    if (door == walls.end())
        return;
    ConsoleObject->pos = segment_center(door->segnum);
    // The position and the segment must change together, or the ship would be listed in a segment
    // that it is not in.
    object_move_to_segment(object_number(*ConsoleObject), door->segnum);
}

void clear_level() {
    penalise();
    hud_post_message("Killing, awarding, etc.!");
    // Unlike kill_robots, this includes bosses and guides.
    toast_robots([](const robot_info&) { return true; });
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_POWERUP)
            powerup_collect(obj);
    }
    reactor_destroyed(nullptr);
    move_ship_to_exit();
}

// Going back to the normal game costs nothing more.
void announce_switch(bool cheating, const char* cheating_text, const char* normal_text) {
    if (cheating)
        penalise();
    hud_post_message("%s", cheating ? cheating_text : normal_text);
}

void rabid_robots() {
    announce_switch(toggle(Robots_fight_robots), "Rabid robots!", "Kill the player!");
}

void robot_firing() {
    // The flag says that firing is enabled, so the cheat is active when the toggle gives false,
    // hence the negation.
    announce_switch(!toggle(Robot_firing_enabled), "Robot firing OFF!", "Robot firing ON!");
}

void rapid_fire() {
    announce_switch(toggle(Rapid_fire_cheat), "Rapid fire ON!", "Rapid fire OFF!");
}

struct cheat {
    // Only the scrambled word reaches the program file.
    consteval cheat(std::string_view word, void (*action)())
        : code(cheat_code_scramble(word)), apply(action) {}

    cheat_code code;
    void (*apply)();
};

// The first eight are what a guesser would try.
constexpr cheat ANY_GAME_CHEATS[] = {
    {"immortal", cripple},         {"infinite", cripple},    {"maxpower", cripple},
    {"allitems", cripple},         {"opendoor", cripple},    {"nextmine", cripple},
    {"fullammo", cripple},         {"supergun", cripple},    {"orvoface", head_picture},
    {"wobbling", linear_textures}, {"tickrate", frame_rate},
};

// Seven letters instead of the eight of the other words, so it is compared as plain text and stays
// out of the table.
constexpr std::string_view SHIELD_BOOST_WORD = "patchup";

constexpr cheat SINGLE_PLAYER_CHEATS[] = {
    {"twinpals", extra_guide},      {"grumpbot", angry_guide},     {"bulldoze", ramming},
    {"ricochet", bouncing_weapons}, {"wormhole", level_warp},      {"arsenals", all_weapons},
    {"lockpick", all_keys},         {"ironhide", invulnerability}, {"trinkets", accessories},
    {"surveyor", full_map},         {"magnetic", homing_weapons},  {"scrapbot", kill_robots},
    {"cleanout", clear_level},      {"civilwar", rabid_robots},    {"pacifist", robot_firing},
    {"hailfire", rapid_fire},
};

void apply_matching(std::span<const cheat> cheats, const cheat_code& typed) {
    for (const cheat& candidate : cheats) {
        if (candidate.code == typed.view())
            candidate.apply();
    }
}

}  // namespace

void cheat_keys_handle(int key) {
    // Drops the oldest character and moves the others one place forward, which frees the last
    // place for the new key.
    std::shift_left(Cheat_typed_keys.begin(), Cheat_typed_keys.end(), 1);
    Cheat_typed_keys.back() = static_cast<char>(key_code_to_char(key));
    const std::string_view typed(Cheat_typed_keys.data(), Cheat_typed_keys.size());
    const cheat_code code = cheat_code_scramble(typed.substr(typed.size() - CHEAT_CODE_LENGTH));

    apply_matching(ANY_GAME_CHEATS, code);
    // In multiplayer the function ends here, so just the first list works there.
    if (game_is(GM_MULTI))
        return;
    if (typed.ends_with(SHIELD_BOOST_WORD))
        shield_boost();
    apply_matching(SINGLE_PLAYER_CHEATS, code);
}

void cheats_effects_off() {
    // Without this test, a call while the cheat is off would overwrite the real flags with stale
    // or zero ones.
    if (Homing_cheat_active) {
        for (size_t i = 0; i < Homing_flags_saved.size(); i++)
            Weapon_info[i].homing_flag = Homing_flags_saved[i];
    }
    if (Tmap_cheat_active)
        Tmap_interpolation = Tmap_cheat_saved;
    // Cleared after the restoring above, which depends on these flags. A second call then restores
    // nothing.
    Homing_cheat_active = Tmap_cheat_active = false;
    Buddy_angry = Bouncing_weapons_cheat = false;
    robots_hardest_off();
    Rapid_fire_cheat = Ramming_cheat = Robots_fight_robots = false;
    Robot_firing_enabled = true;
}

void cheats_reset_for_new_game() {
    cheats_effects_off();
    // Kept out of cheats_effects_off, so that ending the effects alone does not erase the record
    // of cheating.
    Cheats_used = false;
}
