// The contents of the data tables, before they are laid out in either game's files.
// Distances and times are plain numbers here and become fixed point when they are written.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "sample_data/catalog.h"
#include "sample_data/data_set.h"
#include "sample_data/image.h"
#include "sample_data/tables/skins.h"
#include "sample_data/tables/solids.h"

namespace sample {

constexpr int NONE = -1;
constexpr int DIFFICULTY_LEVELS = 5;
constexpr int POSES = 5;  // rest, alert, fire, recoil, flinch

inline fix to_fix(float value) {
    return static_cast<fix>(std::lround(value * F1_0));
}

constexpr float from_fix(fix value) {
    return static_cast<float>(value) / F1_0;
}

// How a bitmap is stored. The values are its flags.
enum Storage { PLAIN = 0, UNLIT = 4, RUN_LENGTH = 8 };

struct StoredBitmap {
    std::string name;
    int frame = NONE;
    int width = 0;
    int height = 0;
    int flags = 0;
    uint8_t average_colour = 0;
    Bytes data;
};

struct TextureRecord {
    enum Flag { LAVA = 1, WATER = 2, FORCE_FIELD = 4, BLUE_GOAL = 8, RED_GOAL = 16 };

    int bitmap = 0;
    int flags = 0;
    float damage = 0;  // a second
    int effect = NONE;
    int destroyed = NONE;
    float slide = 0;  // texture heights a second
};

// The default is a valid filler for the numbers that nothing uses.
struct ClipRecord {
    std::vector<int> frames{1};
    float frame_time = 1;
    float light = 0;
    int sound = NONE;
    bool rod = false;
};

struct EffectRecord {
    ClipRecord clip;
    int wall_texture = NONE;
    int object_texture = NONE;
    bool critical = false;  // only shown in another effect's place during the countdown
    int critical_effect = NONE;
    int wreck_texture = NONE;
    int wreck_effect = NONE;
    int sound = NONE;
};

struct WallClipRecord {
    enum Flag { EXPLODES = 1, BLASTABLE = 2, BASE_TEXTURE = 4, HIDDEN = 8 };

    std::string name;
    int first_texture = 0;
    float play_time = 0;
    int open_sound = NONE;
    int close_sound = NONE;
    int flags = 0;
};

struct Bounds {
    Vec low;
    Vec high;
    float radius = 0;
};

struct SubmodelRecord {
    int code_offset = 0;
    Vec pivot;
    Bounds bounds;  // around the pivot
};

struct Gun {
    Vec point;  // from the pivot of its submodel
    int submodel = 0;
};

// Submodel 0 is the body, and carries all the others.
struct ModelRecord {
    std::vector<SubmodelRecord> submodels;
    Bounds bounds;
    Bytes code;
    int first_texture = 0;
    int texture_count = 0;
    int dead_model = NONE;
    std::vector<Gun> guns;
};

struct JointRecord {
    int submodel = 0;
    Angles angles;
};

struct Drop {
    enum Kind { ROBOT = 2, POWERUP = 7 };

    int id = 0;
    int count = 0;
    int sixteenths = 0;  // the chance
    Kind kind = POWERUP;
};

struct Voice {
    int sees = 0;
    int attacks = 0;
};

// Figures are those of the middle difficulty level.
struct RobotRecord {
    enum Behaviour { HOLD = 128, NORMAL = 129, FLEE = 131, SNIPER = 132 };

    int type = 0;
    int score = 0;
    Voice voice;
    int weapon = 0;
    int second_weapon = NONE;  // fired from gun 0
    float fire_wait = 2;
    int burst = 1;
    float speed = 30;
    float turn_time = 0.6f;
    float circle_distance = 35;
    Drop drop;
    Behaviour behaviour = NORMAL;
    int blast = 0;  // damage done by its death
    int energy_drain = 0;
    int blobs = 0;
    int death_roll = 0;
    int boss = 0;
    bool cloaked = false;
    bool kamikaze = false;

    int first_joint = 0;  // then each pose's angles for all its limbs
};

enum class ShotLook { INVISIBLE = -1, BLOB = 1, MODEL = 2, CLIP = 3 };

struct WeaponRecord {
    int type = 0;
    ShotLook look = ShotLook::INVISIBLE;
    int picture = NONE;  // the bitmap, model or clip that `look` calls for
    int inner_model = NONE;
    float size = 1;
    int impact_clip = NONE;
    float impact_size = 2.5f;
    int sound = NONE;
    float damage = 0;
    float speed = 0;
    float fire_wait = 0.25f;
    float energy = 0;
    int ammunition = 0;
    float blast_radius = 0;
    float lifetime = 5;
    float mass = 0.3f;
    int bounce = 0;
    int children = NONE;
    int flash = 0;
    bool matter = false;
    bool homing = false;
    bool persistent = false;
    bool hostile = false;  // a robot's: it grows faster and stronger with the difficulty

    std::array<int, 2> icons{};  // low and high resolution
};

struct PowerupRecord {
    int sound = NONE;
    float light = 0.3f;
};

class Tables {
public:
    explicit Tables(Game for_game) : game(for_game) {}

    bool second_game() const { return game == Game::SECOND; }

    // Returns the bitmap's number. The transparency flags follow from its pixels.
    int add_bitmap(std::string name, const Image& image, int storage = PLAIN, int frame = NONE);

    // `paint` gets the phase of each frame: 0 for the first, and short of 1 for the last.
    std::vector<int> add_frames(const std::string& name, int count, int storage, auto&& paint) {
        std::vector<int> frames;
        frames.reserve(std::max(count, 0));
        for (int i = 0; i < count; i++)
            frames.push_back(add_bitmap(name, paint(static_cast<float>(i) / count), storage, i));
        return frames;
    }

    // Takes the lowest number that is still free, and returns it.
    int add_effect(EffectRecord effect);

    const Game game;

    std::vector<StoredBitmap> bitmaps;  // the first is number 1
    std::vector<TextureRecord> textures{wall_clip_texture(WALL_CLIP_COUNT)};
    std::vector<ClipRecord> clips{second_game() ? 100u : 70u};
    std::vector<EffectRecord> effects{second_game() ? 95u : 60u};
    std::vector<WallClipRecord> wall_clips;
    std::vector<RobotRecord> robots;
    std::vector<JointRecord> joints;
    std::vector<WeaponRecord> weapons;
    std::vector<PowerupRecord> powerups{second_game() ? 48u : 26u};
    std::vector<ModelRecord> models{MODEL_FIRST_ROBOT};
    std::vector<Skin> skins;  // what each object bitmap shows
    std::vector<int> object_bitmaps;
    std::vector<int> object_bitmap_pointers;
    int first_team_pointer = 0;
    std::array<std::vector<int>, 2> gauges;  // low and high resolution
    std::vector<int> cockpits;

private:
    int next_effect_ = 0;
};

// Clips that only the tables name. Those from 70 on are the second game's.
enum TableClip {
    VCLIP_BIG_EXPLOSION = 0,
    VCLIP_MUZZLE_FLASH = 6,
    VCLIP_ORANGE_SPARKS = 7,
    VCLIP_BLUE_SPARKS = 8,
    VCLIP_GREEN_SPARKS = 9,
    VCLIP_PLASMA = 59,
    VCLIP_FIERY_BOLT = 60,
    VCLIP_PROXIMITY_BOMB = 63,
    VCLIP_SMART_BLOB = 64,
    VCLIP_HOSTILE_BLOB = 65,
    VCLIP_VIOLET_SPARKS = 66,
    VCLIP_ROBOT_EXPLOSION = 67,
    VCLIP_OMEGA = 70,
    VCLIP_SMART_MINE = 71,
    VCLIP_FLASH_BLAST = 72,
};

// Each fills its share of the tables.
void add_walls(Tables& tables);
void add_fittings(Tables& tables);
void add_doors(Tables& tables);
void add_sprites(Tables& tables);
void add_powerups(Tables& tables);
void add_hardware(Tables& tables);
void add_weapons(Tables& tables);
void add_robots(Tables& tables);
void add_cockpits(Tables& tables);
void add_gauges(Tables& tables);

Tables make_tables(Game game);

}  // namespace sample
