/*
 * Makes the game's sound effects from a table of recipes and packs them into sound files at two
 * sample rates. A recipe holds either layers for the synthesiser or phonemes for the speech maker,
 * and render turns the result into unsigned 8-bit samples at the rate asked for. The small helpers
 * at the top build layers that many recipes share. sound_samples and sound_map must walk the table
 * in the same order and leave out the same hoard sounds, because the map refers to samples by
 * their position.
 */
#include "sample_data/sounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sample_data/media/media.h"
#include "sample_data/media/synth.h"

namespace sample {
namespace {

using enum Wave;
using enum Envelope;

// Its recipe comes first in the table, which makes it sample 0. Map entries that no recipe fills
// also hold 0, so those sound numbers lead to the click.
constexpr int SFX_CLICK = 0;

// Peak levels as a fraction of full scale. The loudest stays a little under 1, so render's
// conversion to bytes has room: 0.98 becomes 252 and -0.98 becomes 4.
constexpr float LOUD = 0.98f;
constexpr float MEDIUM = 0.7f;
constexpr float SOFT = 0.45f;
constexpr float FAINT = 0.25f;

// One sound. The number is what the game's map is indexed by, while the place in the table decides
// the sample's position in the file. A number should appear only once: synthesise_sound would take
// the first match, but sound_map would keep the last.
struct Recipe {
    int number;
    // Goes into an eight-byte field of the sound file, so keep it to eight characters.
    const char* name;
    float peak;
    std::vector<Layer> layers;
    // When this is not empty the sound is spoken and the layers are ignored.
    std::string_view phonemes = {};
};

// Layers that play a tune at a steady pitch. The step stands where other layers give their
// seconds, so it sets the time of one note and not of the whole tune. Metal is struck and dies
// away; the other waves are gated.
Layer notes(Wave wave, float hz, float step, std::string_view tune, float gain = 1,
            float start = 0) {
    return {wave, wave == metal ? strike : gate, step, hz, hz, gain, start, tune};
}

// Works on its own copy and returns it, so calls can wrap a layer inside a list. It replaces any
// wobble the layer already had.
Layer warble(Layer layer, float hz, float depth) {
    layer.wobble_hz = hz;
    layer.wobble = depth;
    return layer;
}

// A whole number of hertz makes a loop of whole seconds seamless.
Layer drone(Wave wave, float seconds, float hz, float gain = 1) {
    // The flat envelope and equal start and end pitches leave no change between the end of the
    // loop and its beginning.
    return {wave, flat, seconds, hz, hz, gain};
}

std::vector<Layer> zap(Wave wave, float seconds, float from_hz, float to_hz) {
    return {{wave, strike, seconds, from_hz, to_hz},
            {sine, strike, seconds, from_hz * 0.51f, to_hz * 0.51f, 0.6f},
            {noise, strike, 0.05f, 5000, 1500, 0.5f}};
}

// Noise that darkens towards 90 Hz, a low thump for the first 60% of the time, and a crack of
// fixed length. The crack lasts 0.1 s whatever is asked for, so a shorter blast would still run
// that long.
std::vector<Layer> blast(float seconds, float brightness_hz) {
    return {{noise, strike, seconds, brightness_hz, 90},
            {sine, strike, seconds * 0.6f, 110, 30, 0.8f},
            {noise, strike, 0.1f, 6000, 1500, 0.7f}};
}

// The second partial is 2.3 times the first, not a whole multiple, which makes it ring like struck
// metal and not like a musical note. For 170 Hz it starts at 391 Hz and lasts 60% as long.
std::vector<Layer> clang(float seconds, float hz) {
    return {{metal, strike, seconds, hz, hz * 0.94f},
            {metal, strike, seconds * 0.6f, hz * 2.3f, hz * 2.2f, 0.4f},
            {noise, strike, 0.12f, 3500, 400}};
}

// A rough saw with a metallic layer a fifth above it, which wobbles at half the speed, so the two
// drift in and out of step. Rising pitches are used for robots that see the player, falling ones
// for attacks.
std::vector<Layer> growl(float seconds, float from_hz, float to_hz, float wobble_hz) {
    return {
        warble({saw, swell, seconds, from_hz, to_hz}, wobble_hz, 0.25f),
        warble({metal, swell, seconds, from_hz * 1.5f, to_hz * 1.5f, 0.6f}, wobble_hz / 2, 0.1f)};
}

// A motor that runs, then the latch.
std::vector<Layer> door(float seconds, float from_hz, float to_hz) {
    // The latch starts at 90% of the motor's time and adds a quarter of a second, so a door of 0.6
    // s takes 0.79 s in all. It rings at the pitch the motor ends on, which makes a closing door
    // latch lower than an opening one.
    return {warble({saw, gate, seconds, from_hz, to_hz, 0.3f}, 27, 0.06f),
            {noise, swell, seconds, from_hz * 14, to_hz * 14, 0.4f},
            {metal, strike, 0.25f, to_hz, to_hz * 0.8f, 1, seconds * 0.9f}};
}

// Two wobbling layers a fifth apart under a wash of noise at three times the pitch. The wobbles
// run at 19 and 13 Hz, so they rarely line up. The order of the two pitches tells appearing from
// vanishing.
std::vector<Layer> shimmer(float seconds, float from_hz, float to_hz) {
    return {warble({sine, swell, seconds, from_hz, to_hz}, 19, 0.12f),
            warble({metal, swell, seconds, from_hz * 1.5f, to_hz * 1.5f, 0.4f}, 13, 0.08f),
            {noise, swell, seconds, from_hz * 3, to_hz * 3, 0.3f}};
}

// A tune with its echo.
std::vector<Layer> jingle(Wave wave, float hz, float step, std::string_view tune) {
    // The echo is an octave up, at a quarter of the gain, and starts a step and a half late, so
    // its notes fall between those of the tune. At a step of 0.1 s it is 0.15 s behind.
    return {notes(wave, hz, step, tune), notes(sine, hz * 2, step, tune, 0.25f, step * 1.5f)};
}

// The tune has eight characters and its step is an eighth of the time, so the tinkling lasts as
// long as the noise. For 0.7 s each note gets 0.0875 s.
std::vector<Layer> shatter(float seconds) {
    return {{noise, strike, seconds, 7000, 2500},
            notes(metal, 1700, seconds / 8, "c5h09e27", 0.4f)};
}

// Relies on the countdown numbers being consecutive from SOUND_COUNTDOWN_ZERO upwards: spoken(3,
// ...) takes the number three above it. The layers stay empty because render looks at the phonemes
// first.
Recipe spoken(int seconds, const char* name, std::string_view phonemes) {
    return {SOUND_COUNTDOWN_ZERO + seconds, name, LOUD, {}, phonemes};
}

// clang-format off
const std::vector<Recipe>& recipes() {
    // Built on the first call and then shared, so references into it stay valid. The order
    // matters: adding, removing or moving an entry shifts the sample positions after it, and the
    // sound file and the map must then be made again together.
    static const std::vector<Recipe> all = {
        {SFX_CLICK, "click", SOFT, {{noise, strike, 0.04f, 4000, 1000}}},

        {SFX_LASER, "laser", MEDIUM, zap(saw, 0.28f, 1900, 220)},
        {SFX_SUPER_LASER, "superlas", MEDIUM, zap(square, 0.34f, 2500, 140)},
        {SFX_VULCAN, "vulcan", MEDIUM, blast(0.12f, 4200)},
        {SFX_GAUSS, "gauss", LOUD, {{noise, strike, 0.2f, 3000, 200}, {metal, strike, 0.16f, 520, 130}}},
        {SFX_SPREADFIRE, "spread", MEDIUM, {warble({square, strike, 0.26f, 1100, 300}, 55, 0.3f)}},
        {SFX_HELIX, "helix", MEDIUM, {warble({saw, strike, 0.3f, 450, 1300}, 34, 0.35f)}},
        {SFX_PLASMA, "plasma", MEDIUM, zap(metal, 0.22f, 760, 170)},
        {SFX_PHOENIX, "phoenix", MEDIUM, {{noise, strike, 0.35f, 700, 4000}, {saw, strike, 0.3f, 300, 900, 0.7f}}},
        {SFX_FUSION, "fusion", LOUD, {warble({saw, strike, 0.9f, 520, 45}, 42, 0.2f), {noise, strike, 0.8f, 3500, 150}}},
        {SFX_OMEGA, "omega", MEDIUM, {warble({saw, gate, 0.2f, 130, 110}, 71, 0.7f), warble({noise, gate, 0.2f, 4500, 4000}, 47, 0.6f)}},
        {SFX_FLARE, "flare", SOFT, {{sine, strike, 0.1f, 420, 140}, {noise, strike, 0.4f, 2500, 6000, 0.5f}}},
        {SFX_MISSILE, "missile", MEDIUM, {{noise, strike, 0.9f, 900, 3200}, {sine, strike, 0.15f, 170, 50}}},
        {SFX_HEAVY_MISSILE, "bigmissl", LOUD, {{noise, strike, 1.3f, 350, 1900}, {saw, strike, 0.7f, 95, 40, 0.7f}}},
        {SFX_MINE_DROP, "minedrop", MEDIUM, {{metal, strike, 0.15f, 190, 120}, notes(sine, 1320, 0.05f, "0.0", 0.4f, 0.15f)}},
        {SFX_ROBOT_LASER, "botlaser", MEDIUM, zap(square, 0.25f, 1150, 330)},
        {SOUND_FUSION_CHARGE, "charge", SOFT, {warble({saw, swell, 0.3f, 170, 260}, 31, 0.12f)}},
        {SFX_REACTOR_SHOT, "coreshot", MEDIUM, zap(metal, 0.5f, 420, 70)},

        {SOUND_BIG_EXPLOSION, "bigblast", LOUD, blast(1.7f, 1900)},
        {SOUND_WRECK_EXPLOSION, "wreck", LOUD, {{noise, strike, 1.6f, 1500, 70}, {noise, strike, 0.22f, 2400, 300, 0.7f, 0.15f, "052"}, {metal, strike, 0.9f, 130, 60, 0.4f}}},
        {SOUND_MINE_BLOWS_UP, "minegoes", LOUD, {{noise, strike, 3.6f, 2400, 50}, {noise, swell, 3.2f, 260, 50, 0.6f}, {sine, strike, 2.5f, 80, 24}}},
        {SFX_SMALL_EXPLOSION, "pop", MEDIUM, blast(0.45f, 2600)},
        {SFX_ROBOT_EXPLOSION, "botblast", LOUD, {{noise, strike, 1.1f, 3000, 100}, {metal, strike, 0.6f, 330, 60, 0.5f}}},
        {SOUND_SHIP_COLLISION, "collide", MEDIUM, clang(0.45f, 170)},
        {SOUND_SHIP_HITS_WALL, "thud", MEDIUM, clang(0.35f, 85)},
        {SOUND_ROBOT_HIT, "bothit", MEDIUM, clang(0.22f, 410)},
        {SOUND_REACTOR_HIT, "corehit", MEDIUM, clang(0.55f, 240)},
        {SOUND_SHOT_BLOCKED, "blocked", SOFT, clang(0.3f, 930)},
        {SOUND_PLAYER_HIT, "shiphit", LOUD, {{noise, strike, 0.35f, 2200, 250}, warble({square, strike, 0.3f, 210, 70, 0.7f}, 60, 0.4f)}},
        {SFX_WALL_HIT, "wallhit", SOFT, {{noise, strike, 0.22f, 3200, 350}}},
        {SFX_RICOCHET, "ricochet", SOFT, {{sine, strike, 0.25f, 3300, 1500, 0.5f}, {noise, strike, 0.05f, 6000, 2000}}},
        {SFX_MONITOR_BREAKS, "monitor", MEDIUM, shatter(0.7f)},
        {SOUND_LIGHT_BROKEN, "lamp", MEDIUM, shatter(0.35f)},

        {SOUND_LAVA_HIT, "lavahit", LOUD, {{noise, strike, 0.9f, 900, 100}, {noise, swell, 0.9f, 5000, 3000, 0.25f}}},
        {SOUND_LAVA_SCRAPE, "sizzle", MEDIUM, {warble({noise, swell, 0.4f, 5500, 4000}, 37, 0.3f)}},
        {SOUND_WATER_SCRAPE, "slosh", SOFT, {warble({noise, swell, 0.4f, 1100, 1800}, 9, 0.5f)}},
        {SOUND_ENERGY_HITS_WATER, "steam", SOFT, {{noise, strike, 0.55f, 6500, 3500}}},
        {SOUND_MATTER_HITS_WATER, "splash", MEDIUM, {{noise, strike, 0.6f, 1200, 3500}, {sine, strike, 0.08f, 260, 800, 0.6f, 0, "07.4"}}},
        {SOUND_INSIDE_LAVAFALL, "lavafall", MEDIUM, {warble(drone(noise, 1, 320), 5, 0.4f), drone(noise, 1, 5000, 0.3f)}},
        {SOUND_INSIDE_WATERFALL, "watrfall", SOFT, {warble(drone(noise, 1, 2100), 7, 0.25f)}},
        {SOUND_AMBIENT_LAVA, "bubbles", SOFT, {{noise, swell, 1.3f, 160, 120, 0.4f}, {sine, strike, 0.14f, 70, 190, 1, 0.1f, "0.52..7"}}},
        {SOUND_AMBIENT_WATER, "drips", FAINT, {{sine, strike, 0.08f, 750, 1700, 1, 0, "0....5..2"}}},
        {SOUND_QUAKE, "quake", LOUD, {warble(drone(noise, 2, 95), 3, 0.4f), drone(sine, 2, 36, 0.4f)}},

        {SOUND_FORCE_FIELD_BOUNCES_SHIP, "fieldhit", MEDIUM, {warble({saw, strike, 0.5f, 90, 240}, 50, 0.4f)}},
        {SOUND_FORCE_FIELD_BOUNCES_SHOT, "fieldzap", SOFT, zap(saw, 0.2f, 400, 1700)},
        {SOUND_FORCE_FIELD_HUM, "fieldhum", FAINT, {drone(saw, 1, 100), drone(square, 1, 102, 0.6f)}},
        {SOUND_FORCE_FIELD_OFF, "fieldoff", MEDIUM, {{saw, gate, 0.8f, 200, 25}, {noise, strike, 0.1f, 5000, 900}}},
        {SFX_DOOR_OPENS, "open", SOFT, door(0.6f, 110, 190)},
        {SFX_DOOR_CLOSES, "close", SOFT, door(0.6f, 180, 105)},
        {SFX_HEAVY_DOOR_OPENS, "bigopen", MEDIUM, door(0.95f, 50, 90)},
        {SFX_HEAVY_DOOR_CLOSES, "bigclose", MEDIUM, door(0.95f, 85, 55)},
        {SFX_SECRET_DOOR, "grind", MEDIUM, {warble({noise, gate, 0.9f, 330, 260}, 17, 0.6f)}},
        {SFX_FAN, "fan", FAINT, {warble(drone(noise, 1, 520), 12, 0.5f), drone(sine, 1, 72, 0.4f)}},
        {SOUND_WALL_CLOAKS, "wallfade", MEDIUM, shimmer(1.0f, 200, 900)},
        {SOUND_ILLUSION_OFF, "illusion", SOFT, shimmer(0.6f, 1100, 350)},
        {SFX_SHIP_APPEARS, "shipwarp", MEDIUM, shimmer(1.1f, 150, 1400)},
        {SFX_ROBOT_APPEARS, "botwarp", MEDIUM, shimmer(1.3f, 70, 480)},
        {SOUND_SECRET_EXIT, "teleport", LOUD, shimmer(1.6f, 110, 2300)},

        {SFX_SMALL_ROBOT_SEES, "see1", SOFT, growl(0.35f, 700, 1250, 23)},
        {SFX_SMALL_ROBOT_ATTACKS, "attack1", SOFT, growl(0.4f, 1150, 600, 37)},
        {SFX_MEDIUM_ROBOT_SEES, "see2", MEDIUM, growl(0.55f, 220, 430, 15)},
        {SFX_MEDIUM_ROBOT_ATTACKS, "attack2", MEDIUM, growl(0.55f, 390, 190, 29)},
        {SFX_HEAVY_ROBOT_SEES, "see3", MEDIUM, growl(0.9f, 65, 130, 11)},
        {SFX_HEAVY_ROBOT_ATTACKS, "attack3", MEDIUM, growl(0.8f, 125, 60, 21)},
        {SFX_CLAW, "claw", LOUD, {warble({noise, strike, 0.35f, 4500, 1200}, 45, 0.6f), {metal, strike, 0.3f, 640, 380, 0.7f}}},
        {SFX_GUIDE_CHIRP, "chirp", SOFT, {{sine, gate, 0.07f, 900, 1300, 1, 0, "0729"}}},
        {SFX_THIEF_TAUNT, "snicker", SOFT, {{square, strike, 0.09f, 620, 470, 1, 0, "975420"}}},
        {SFX_DEATH_ROLL, "deathrol", MEDIUM, growl(1.8f, 150, 1100, 9)},
        {SOUND_BOSS_DRONE, "bosshum", MEDIUM, {warble(drone(saw, 2, 55), 2, 0.12f), drone(square, 2, 41, 0.7f), warble(drone(noise, 2, 400, 0.4f), 1, 0.6f)}},
        {SOUND_BOSS_DYING, "bossdies", LOUD, growl(2.7f, 50, 700, 7)},
        {SOUND_THEFT, "theft", MEDIUM, {{saw, gate, 0.09f, 1500, 500, 1, 0, "c50"}}},

        {SFX_ENERGY_PICKUP, "energy", SOFT, jingle(sine, 660, 0.045f, "047c")},
        {SFX_SHIELD_PICKUP, "shield", SOFT, shimmer(0.35f, 330, 880)},
        {SFX_WEAPON_PICKUP, "weapon", MEDIUM, {{metal, strike, 0.12f, 200, 180}, notes(square, 392, 0.07f, "07c", 0.5f, 0.1f)}},
        {SFX_AMMO_PICKUP, "ammo", SOFT, {notes(metal, 260, 0.1f, "07"), notes(noise, 3000, 0.025f, "0...0", 0.5f)}},
        {SFX_KEY_PICKUP, "key", MEDIUM, jingle(metal, 784, 0.14f, "07c")},
        {SFX_EXTRA_LIFE, "life", MEDIUM, jingle(square, 523, 0.08f, "047c7cg")},
        {SFX_CLOAK_ON, "cloakon", MEDIUM, shimmer(0.9f, 1300, 220)},
        {SOUND_CLOAK_OFF, "cloakoff", MEDIUM, shimmer(0.7f, 260, 1200)},
        {SFX_INVULNERABILITY_ON, "invulon", MEDIUM, jingle(saw, 220, 0.07f, "07cjoj")},
        {SOUND_INVULNERABILITY_OFF, "invuloff", MEDIUM, jingle(saw, 220, 0.1f, "jc730")},
        {SOUND_HOSTAGE_RESCUED, "rescued", MEDIUM, jingle(sine, 523, 0.1f, "0479c")},
        {SOUND_REFUEL, "refuel", SOFT, {warble({sine, swell, 0.3f, 420, 640}, 30, 0.08f)}},
        {SOUND_CONVERTER, "convert", SOFT, {warble({square, swell, 0.5f, 180, 360}, 16, 0.1f)}},
        {SOUND_ITEM_DROPPED, "dropped", SOFT, {{sine, strike, 0.25f, 600, 150}, {noise, strike, 0.1f, 2000, 600, 0.5f}}},
        // The game loops this one from 1.45 s to 2.197 s.
        {SOUND_AFTERBURNER_ON, "burneron", MEDIUM, {{noise, strike, 0.9f, 500, 4000, 1.5f}, drone(noise, 2.2f, 750), drone(noise, 2.2f, 130, 0.7f)}},
        {SOUND_AFTERBURNER_OFF, "burnroff", MEDIUM, {{noise, strike, 0.7f, 900, 120}}},

        {SOUND_VOLUME_TEST, "volume", MEDIUM, clang(0.35f, 520)},
        {SOUND_PRIMARY_SELECTED, "primary", SOFT, {notes(metal, 330, 0.09f, "05"), {saw, swell, 0.2f, 200, 420, 0.3f}}},
        {SOUND_SECONDARY_SELECTED, "second", SOFT, {notes(metal, 190, 0.11f, "50"), {noise, swell, 0.22f, 900, 2200, 0.3f}}},
        {SOUND_ALREADY_SELECTED, "already", SOFT, {notes(sine, 700, 0.07f, "0")}},
        {SOUND_REFUSED, "refused", SOFT, {notes(square, 130, 0.11f, "10")}},
        {SOUND_HOMING_WARNING, "lock", SOFT, {notes(square, 1480, 0.07f, "0")}},
        {SOUND_MARKER_TOUCHED, "marker", SOFT, jingle(sine, 990, 0.08f, "05")},
        {SOUND_GOAL_REACHED, "goal", MEDIUM, jingle(sine, 784, 0.07f, "0c7c")},
        {SOUND_CHEAT, "cheat", MEDIUM, {warble({saw, gate, 0.2f, 233, 220, 1, 0, "3210"}, 6, 0.02f)}},
        {SOUND_BRIEFING_HUM, "hum", FAINT, {drone(sine, 1, 60), drone(sine, 1, 121, 0.5f), drone(saw, 1, 180, 0.08f)}},
        {SOUND_BRIEFING_TYPING, "typing", FAINT, {notes(metal, 1500, 0.033f, "0.2.0.5.0.3.")}},

        {SOUND_COUNTDOWN_SIREN, "siren", SOFT, {{saw, gate, 0.6f, 380, 760}, {square, gate, 0.6f, 383, 766, 0.5f}}},
        {SOUND_COUNTDOWN_BEGINS, "alarm", MEDIUM, {notes(saw, 311, 0.3f, "60606060"), notes(square, 156, 0.3f, "60606060", 0.6f)}},
        {SOUND_COUNTDOWN_FINAL_WARNING, "lastcall", MEDIUM, {notes(square, 880, 0.11f, "0.0.0..0.0.0")}},
        spoken(0, "zero", "zirou"), spoken(1, "one", "wAAn"), spoken(2, "two", "tuuu"),
        spoken(3, "three", "frii"), spoken(4, "four", "foor"), spoken(5, "five", "faIv"),
        spoken(6, "six", "sI_ks"), spoken(7, "seven", "sevIn"), spoken(8, "eight", "ei_t"),
        spoken(9, "nine", "naIn"),

        {SOUND_NET_MESSAGE, "message", SOFT, jingle(sine, 880, 0.06f, "07")},
        {SOUND_NET_KILL, "kill", MEDIUM, jingle(square, 196, 0.09f, "730")},
        {SOUND_JOIN_REQUEST, "knock", MEDIUM, jingle(metal, 523, 0.25f, "40")},
        {SOUND_BLUE_GOT_FLAG, "blueflag", MEDIUM, jingle(square, 294, 0.12f, "0505")},
        {SOUND_RED_GOT_FLAG, "redflag", MEDIUM, jingle(saw, 392, 0.12f, "5050")},
        {SOUND_YOU_GOT_FLAG, "yourflag", MEDIUM, jingle(square, 392, 0.09f, "007c")},
        {SOUND_BLUE_SCORED, "bluegoal", MEDIUM, jingle(square, 294, 0.13f, "047cc")},
        {SOUND_RED_SCORED, "redgoal", MEDIUM, jingle(saw, 392, 0.13f, "037cc")},
        {SOUND_YOU_SCORED, "yourgoal", MEDIUM, jingle(square, 392, 0.1f, "047c.7cc")},
        {SOUND_YOU_GOT_ORB, "yourorb", MEDIUM, jingle(metal, 660, 0.1f, "07c")},
        {SOUND_FRIEND_GOT_ORB, "teamorb", SOFT, jingle(metal, 523, 0.1f, "07")},
        {SOUND_OPPONENT_GOT_ORB, "theirorb", SOFT, jingle(metal, 370, 0.1f, "60")},
        {SOUND_OPPONENT_SCORED, "theygoal", MEDIUM, jingle(saw, 247, 0.13f, "c630")},
    };
    return all;
}
// clang-format on

// The hoard file brings these, into sample slots of their own.
bool is_hoard_sound(int number) {
    // Both ends are included, so a sound number placed between these two would also be left out of
    // the sound file and the map.
    return number >= SOUND_YOU_GOT_ORB && number <= SOUND_OPPONENT_SCORED;
}

// Sound is always made at the high rate and thinned out afterwards, so both rates come from the
// same waveform.
Bytes render(const Recipe& recipe, int rate) {
    Samples samples = recipe.phonemes.empty() ? synthesise(recipe.layers, recipe.number * 100)
                                              : speak(recipe.phonemes);
    // Levels are set before thinning, while the samples are still floating point.
    compress(samples, recipe.peak);
    // The rate should divide HIGH_SAMPLE_RATE evenly, and must be neither zero nor above it: a
    // stride of 0 would keep the loop below from ever moving on.
    const size_t stride = HIGH_SAMPLE_RATE / rate;
    Bytes bytes;
    // The condition asks for a full stride, so a few samples left at the end are dropped and the
    // read at i + stride - 1 stays inside the buffer.
    for (size_t i = 0; i + stride <= samples.size(); i += stride) {
        // Averages the first and last sample of each stride, which softens the high tones that
        // thinning would fold back as noise. With a stride of 1 both are the same sample and the
        // value is unchanged.
        const float value = (samples[i] + samples[i + stride - 1]) / 2;
        // Unsigned samples have their silence at 128. The extra half rounds to the nearest value,
        // since the cast cuts off the fraction: 0 gives 128, 1 gives 255 and -1 gives 1. Values
        // well outside that range would not fit a byte.
        bytes.push_back(static_cast<uint8_t>(128.5f + 127 * value));
    }
    return bytes;
}

// A header, then a directory with one entry for each sample, then all the sample data in the same
// order.
Bytes sound_file(int rate) {
    const std::vector<File> samples = sound_samples(rate);
    Writer out;
    out.text("KSND").i32(1).i32(samples.size());
    // Offsets count from the start of the sample data, not of the file, so the first entry has 0
    // and each later one the sum of the sizes before it.
    size_t offset = 0;
    for (const File& sample : samples) {
        out.padded(sample.name, 8).i32(sample.data.size()).i32(sample.data.size()).i32(offset);
        offset += sample.data.size();
    }
    for (const File& sample : samples)
        out.bytes(sample.data);
    return out.data();
}

// The number of sound numbers each game's map covers.
size_t map_size(Game game) {
    return game == Game::FIRST ? 250 : 254;
}

}  // namespace

// Makes a single sound by its number, hoard sounds included. Nothing is kept between calls, so
// each one does the whole synthesis again.
Bytes synthesise_sound(int number, int rate) {
    const auto found = std::ranges::find(recipes(), number, &Recipe::number);
    // A number without a recipe is an error here, whereas sound_map quietly leaves its entry at 0.
    if (found == recipes().end())
        throw std::invalid_argument("no recipe for sound " + std::to_string(number));
    return render(*found, rate);
}

std::vector<File> sound_samples(int rate) {
    std::vector<File> samples;
    for (const Recipe& recipe : recipes()) {
        // The same test as in sound_map. If the two ever differed, every index after the first
        // difference would point at the wrong sample.
        if (!is_hoard_sound(recipe.number))
            samples.push_back({recipe.name, render(recipe, rate)});
    }
    return samples;
}

// For each sound number, gives the position of its sample in the sound file.
Bytes sound_map(Game game) {
    // Starts at the larger size whichever game is asked for, because the table also has to place
    // numbers that the first game's map may not reach. Entries begin at 0.
    Bytes map(map_size(Game::SECOND));
    uint8_t index = 0;
    for (const Recipe& recipe : recipes()) {
        // The index moves on only for sounds that are in the file. It is a byte, so the table can
        // hold at most 256 of them, and at() throws for a number beyond the map.
        if (!is_hoard_sound(recipe.number))
            map.at(recipe.number) = index++;
    }
    // For the first game this cuts off the last four entries, 250 to 253.
    map.resize(map_size(game));
    return map;
}

// Maps every number to itself, so here a sound number is used directly as a sample position.
Bytes alternate_sound_map(Game game) {
    Bytes map;
    for (size_t number = 0; number < map_size(game); number++)
        map.push_back(static_cast<uint8_t>(number));
    return map;
}

// The same sounds in the same order at both rates, so one map serves either file.
void add_sound_files(DataSet& set) {
    set.add("vorlune2.s11", sound_file(LOW_SAMPLE_RATE));
    set.add("vorlune2.s22", sound_file(HIGH_SAMPLE_RATE));
}

}  // namespace sample
