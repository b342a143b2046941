/*
 * Follows the keys the player types and applies a cheat when its word is complete. A key reaches
 * the words by three ways: cheat_keys_handle, cheat_sequence_destroy_reactor and
 * cheat_sequence_number. Each word keeps its own progress, so one key can be offered to all of
 * them in turn. The unlocking word sets Cheats_used; until then, and in multiplayer games,
 * is_typed holds the other words at their start.
 */
#include "flow/cheats.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "data/game_text.h"
#include "data/ids.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "misc/fixed_text.h"
#include "misc/rand.h"
#include "platform/key.h"
#include "robots/ai.h"
#include "robots/route_search.h"
#include "sound/digi.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"
#include "world/reactor.h"
#include "world/segment.h"

namespace {

constexpr int BASIC_WEAPON_COUNT = 3;
constexpr int ALL_WEAPONS = 0xFF;
// Every bit but those of plasma and fusion. As arm uses one mask for both kinds of weapon, the
// secondaries with the same two indexes are left out too.
constexpr int BASIC_WEAPONS = ALL_WEAPONS & ~(1 << PLASMA_INDEX | 1 << FUSION_INDEX);
constexpr int CHEAT_LASER_LEVEL = 3;
constexpr int FULL_ARSENAL_QUANTITY = 200;
constexpr fix FULL_CHARGE = 100.0_fix;  // of shields and of energy
constexpr int MOST_LIVES = 50;

constexpr int TEXTURE_DIGITS = 3;
// The one three-digit number that is not a texture: typing it ends the cheat, so textures run from
// 0 to 998.
constexpr int TEXTURE_CHEAT_OFF = 999;

constexpr int EXIT_PATH_POINTS = 100;
constexpr int EXIT_PATH_POOL_LIMIT = 2440;
constexpr fix EXIT_PATH_LIFE = 100.0_fix;

// A word that is being typed. Only its scrambled letters reach the program file.
class KeySequence {
public:
    consteval KeySequence(const char* word) {
        for (size_t i = 0; word[i] != '\0'; i++)
            letters_.append(scrambled(word[i], i));
    }

    // True for the word's last key. A wrong key starts it over.
    bool completed_by(int key) {
        // The typed letter is scrambled for its place and compared with the stored one, so the
        // word is not put back into plain letters.
        const bool fits = scrambled(key_code_to_char(key), typed_) == letters_.view()[typed_];
        // At the last letter the remainder brings the count back to 0: for nine letters, (8 + 1) %
        // 9. The key that breaks a word is not tried as a new first letter, so after "jj" the word
        // has to begin again with another 'j'.
        typed_ = fits ? (typed_ + 1) % letters_.view().size() : 0;
        // A wrong key leaves the count at 0 as well, so the count alone would not show that the
        // word is complete.
        return fits && typed_ == 0;
    }

    void restart() { typed_ = 0; }

private:
    // The place goes into the mask, so the same letter looks different elsewhere in a word: 'j' at
    // place 0 is 0x6A ^ 0x80 = 0xEA, 'a' at place 1 is 0x61 ^ 0x85 = 0xE4. The constructor and
    // completed_by must use the same formula.
    static constexpr char scrambled(int letter, size_t place) {
        return static_cast<char>(letter ^ (0x80 + 5 * place));
    }

    FixedText<12> letters_;
    size_t typed_ = 0;
};

// Every word has one 'j', at its start, so that no word's end can spoil the next one.
KeySequence Unlock_word = "jailbreak";
KeySequence Reactor_word = "judgement";
KeySequence Rapid_fire_word = "javelin";
KeySequence Hardest_word = "jugular";
KeySequence Texture_word = "jester";

// The digits still to come; 0 means that no texture number is being typed.
int Texture_digits_wanted = 0;
int Texture_number_typed = 0;

// While cheats are locked the word is put back to its start, so letters typed before the unlocking
// do not count towards it.
bool is_typed(KeySequence& word, int key) {
    if (Cheats_used && !game_is(GM_MULTI))
        return word.completed_by(key);
    word.restart();
    return false;
}

void chime() {
    digi_play_sound_2d(SOUND_CHEAT, F1_0);
}

void announce(const char* text) {
    hud_post_message("%s", text);
    chime();
}

void announce_switch(const char* name, bool on) {
    hud_post_message("%s %s!", name, game_text(on ? TXT_ON : TXT_OFF));
    chime();
}

void toggle(const char* name, bool& flag) {
    flag = !flag;
    announce_switch(name, flag);
}

void unlock() {
    announce(game_text(TXT_CHEATS_UNLOCKED));
    Cheats_used = true;
    // The price of cheating. The unlocking word keeps working once cheats are on, and typing it
    // again clears the score again.
    local_player().score = 0;
}

void arm(int weapons, int kinds_loaded) {
    player& me = local_player();
    me.primaries_owned |= weapons;
    me.secondaries_owned |= weapons;
    // Ammunition is set to its limit, not added to. Only the first kinds_loaded entries change, so
    // the basic arsenal leaves the ammunition of kinds 3 and up as it was.
    std::copy_n(Primary_ammo_limit.begin(), kinds_loaded, me.primary_ammo.begin());
    std::copy_n(Secondary_ammo_limit.begin(), kinds_loaded, me.secondary_ammo.begin());

    // Recorded before the new level is stored, since the demo event needs the old one too.
    newdemo_write_laser_level_change(me.laser_level, CHEAT_LASER_LEVEL);
    me.energy = FULL_CHARGE;
    me.laser_level = CHEAT_LASER_LEVEL;
    me.flags |= PLAYER_FLAGS_QUAD_LASERS;
    gauges_invalidate_primary();
}

void basic_arsenal() {
    announce(game_text(TXT_CHEAT_WEAPONS));
    arm(BASIC_WEAPONS, BASIC_WEAPON_COUNT);
}

void super_arsenal() {
    hud_post_message("SUPER %s", game_text(TXT_CHEAT_WEAPONS));
    chime();
    arm(ALL_WEAPONS, MAX_PRIMARY_WEAPONS);
}

void all_keys() {
    announce(game_text(TXT_CHEAT_ALL_KEYS));
    local_player().flags |= PLAYER_FLAGS_ALL_KEYS;
}

void invulnerability() {
    cheat_toggle_invulnerability();
    chime();
}

void cloak() {
    player& me = local_player();
    me.flags ^= PLAYER_FLAGS_CLOAKED;
    announce_switch(game_text(TXT_CHEAT_CLOAK), me.has(PLAYER_FLAGS_CLOAKED));
    // The start time is taken only when the cloak goes on; the flag has already been flipped here.
    if (me.has(PLAYER_FLAGS_CLOAKED)) {
        ai_note_player_position();
        me.cloak_start = Game_clock;
    }
}

void full_shields() {
    announce(game_text(TXT_CHEAT_FULL_SHIELDS));
    local_player().shields = FULL_CHARGE;
}

void level_warp() {
    chime();
    if (const std::optional<int> level = cheat_ask_level()) {
        Next_level_num = *level;  // for a game saved from the briefing
        level_start_with_briefing(*level);
    }
}

void extra_life() {
    // At the limit nothing happens at all, neither message nor sound.
    if (local_player().lives < MOST_LIVES) {
        local_player().lives++;
        announce("Extra life!");
    }
}

void exit_path() {
    if (cheat_show_exit_path())
        announce("Exit path illuminated!");
}

struct cheat {
    KeySequence word;
    void (*apply)();
};

// Not const, as each entry also holds how far its word has been typed.
cheat Cheats[] = {
    {"junkyard", basic_arsenal},
    {"juggernaut", super_arsenal},
    {"janitor", all_keys},
    {"jacket", invulnerability},
    {"jinn", cloak},
    {"jolt", full_shields},
    {"journey", level_warp},
    {"jellyfish", [] { toggle("Ghosty mode", Ghost_cheat); }},
    {"jetstream", [] { toggle("Turbo mode", Turbo_cheat); }},
    {"jackpot", extra_life},
    {"jaunt", exit_path},
    {"jammer", [] { toggle("Robot firing", Robot_firing_enabled); }},
};

void cheat_sequence_full_arsenal(int key) {
    if (!is_typed(Rapid_fire_word, key))
        return;
    // Set and not toggled: typing the word again refills the arsenal and leaves the rapid fire on.
    Rapid_fire_cheat = true;
    powerup_grant_full_arsenal(FULL_ARSENAL_QUANTITY);
    chime();
}

void cheat_sequence_insane(int key) {
    if (!is_typed(Hardest_word, key))
        return;
    if (Hardest_firing_active) {
        robots_hardest_off();
        hud_post_message("%s", game_text(TXT_CHEAT_HARDEST_OFF));
    } else {
        robots_hardest_on();
        announce(game_text(TXT_CHEAT_HARDEST_ON));
    }
}

void set_robot_texture(int number) {
    Robot_texture_cheat = number != TEXTURE_CHEAT_OFF;
    if (!Robot_texture_cheat) {
        hud_post_message("%s", game_text(TXT_CHEAT_ROBOT_TEXTURE_OFF));
        return;
    }
    Robot_texture_cheat_number = number;
    hud_post_message("%s", game_text_format(TXT_CHEAT_ROBOT_TEXTURE, number).c_str());
}

std::optional<int> find_exit_segment() {
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        if (std::ranges::count(Segments[segnum].children, CHILD_OUTSIDE) > 0)
            return segnum;
    }
    return std::nullopt;
}

void mark_path_point(const path_point& point) {
    const powerup_type_info& type = Powerup_info[POW_ENERGY];
    const int objnum = object_create(OBJ_POWERUP, POW_ENERGY, point.segnum, point.pos, nullptr,
                                     type.size, CT_POWERUP, MT_NONE, RT_POWERUP);
    // With no object to be had, this point is left out and the rest of the trail still gets its
    // marks.
    if (objnum == -1)
        return;
    Objects[objnum].rtype.vclip_info = {type.vclip_num, Vclips[type.vclip_num].frame_time, 0};
    // The random part gives the marks different lifetimes, so they need not vanish together.
    Objects[objnum].lifeleft = EXIT_PATH_LIFE + rand_next() * 4;
}

}  // namespace

void cheat_keys_handle(int key) {
    // In a multiplayer game even the unlocking word is held at its start.
    if (game_is(GM_MULTI))
        Unlock_word.restart();
    else if (Unlock_word.completed_by(key))
        unlock();

    cheat_sequence_full_arsenal(key);
    for (cheat& candidate : Cheats) {
        if (is_typed(candidate.word, key))
            candidate.apply();
    }
    cheat_sequence_insane(key);
}

void cheat_sequence_destroy_reactor(int key) {
    if (!is_typed(Reactor_word, key))
        return;
    reactor_destroyed(nullptr);
    chime();
}

void cheat_sequence_number(int key) {
    if (is_typed(Texture_word, key)) {
        Texture_digits_wanted = TEXTURE_DIGITS;
        Texture_number_typed = 0;
    } else if (Texture_digits_wanted == 0 || key < KEY_1 || key > KEY_0) {
        Texture_digits_wanted = 0;
    } else {
        // Typing 0, 4, 2 gives 0, then 4, then 42, and the third digit hands 42 to
        // set_robot_texture.
        Texture_number_typed = Texture_number_typed * 10 + (key_code_to_char(key) - '0');
        if (--Texture_digits_wanted == 0)
            set_robot_texture(Texture_number_typed);
    }
}

bool cheat_show_exit_path() {
    const std::optional<int> exit = find_exit_segment();
    // Without an exit the flag is left alone. With one it is set before the route is sought, so an
    // attempt that fails further down also counts as the level's one trail.
    if (!exit || std::exchange(Exit_path_shown, true))
        return false;
    std::array<path_point, EXIT_PATH_POINTS> route;
    const std::optional<int> length =
        aipath_find_route(*ConsoleObject, {ConsoleObject->segnum, *exit, EXIT_PATH_POINTS}, route);
    if (!length)
        return false;
    // The trail shares the pool with the robots' paths. With 2400 points in use a route of 40
    // still fits, while one of 41 clears all paths and lays no trail.
    if (Path_pool_next + *length > EXIT_PATH_POOL_LIMIT) {
        aipath_reset_all_paths();
        return false;
    }

    std::copy_n(route.begin(), *length, Path_point_pool.begin() + Path_pool_next);
    Path_pool_next += *length;
    // Begins at 1, so the route's starting point gets no mark.
    for (int i = 1; i < *length; i++)
        mark_path_point(route[i]);
    return true;
}

void cheat_sequences_reset() {
    for (KeySequence* word :
         {&Unlock_word, &Reactor_word, &Rapid_fire_word, &Hardest_word, &Texture_word})
        word->restart();
    for (cheat& candidate : Cheats)
        candidate.word.restart();
    Texture_digits_wanted = 0;
}

void cheats_reset_for_new_game() {
    Cheats_used = Turbo_cheat = Ghost_cheat = false;
    Rapid_fire_cheat = Robot_texture_cheat = false;
    robots_hardest_off();
}
