// Walls: whatever stands in a side between two segments. They come in pairs, one per face.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "world/object.h"
#include "world/segment.h"

enum wall_type : uint8_t {
    WALL_NORMAL = 0,
    WALL_BLASTABLE = 1,
    WALL_DOOR = 2,
    WALL_ILLUSION = 3,
    WALL_OPEN = 4,
    WALL_CLOSED = 5,
    WALL_CLOAKED = 7,
};

constexpr int WALL_BLASTED = 0x01;
constexpr int WALL_DOOR_OPENED = 0x02;
constexpr int WALL_DOOR_LOCKED = 0x08;
constexpr int WALL_DOOR_AUTO = 0x10;
constexpr int WALL_ILLUSION_OFF = 0x20;
constexpr int WALL_GUIDE_PROOF = 0x80;  // the guide robot does not lead through it while it is shut

enum wall_state : uint8_t {
    WALL_DOOR_CLOSED,
    WALL_DOOR_OPENING,
    WALL_DOOR_WAITING,
    WALL_DOOR_CLOSING,
    WALL_DOOR_OPEN,
    WALL_DOOR_CLOAKING,
    WALL_DOOR_DECLOAKING,
};

// The colours are the same bits as in the player's flags.
constexpr int KEY_NOT_NEEDED = 1;
constexpr int KEY_BLUE = 2;
constexpr int KEY_RED = 4;
constexpr int KEY_GOLD = 8;

constexpr fix WALL_HPS = 100.0_fix;  // of a blastable wall that is whole

constexpr int NO_TRIGGER = 255;
constexpr int MAX_CLOAK_VALUE = 31;  // all but invisible

struct wall {
    int segnum, sidenum;
    fix hps;
    int linked_wall;  // opens together with this one, or -1
    wall_type type;
    uint8_t flags;
    wall_state state;
    uint8_t trigger;
    int8_t clip_num;  // into Wall_anims, or -1
    uint8_t keys;
    int8_t controlling_trigger;
    uint8_t cloak_value;
};

inline std::array<wall, MAX_WALLS> Walls;
inline int Num_walls;

// Null when the side has none.
inline wall* wall_of(int segnum, int sidenum) {
    const int wall_num = side_of(segnum, sidenum).wall_num;
    return wall_num < 0 ? nullptr : &Walls[wall_num];
}

// What a side lets through.
constexpr int WID_FLY = 0x01;
constexpr int WID_RENDER = 0x02;
constexpr int WID_RENDER_PAST = 0x04;
constexpr int WID_EXTERNAL = 0x08;
constexpr int WID_CLOAKED = 0x10;
constexpr int WID_TRANSPARENT_WALL = WID_RENDER | WID_RENDER_PAST;

// For a side that has a wall.
int wall_is_doorway(int segnum, int sidenum);

// For any side.
inline int side_passability(int segnum, int sidenum) {
    const segment& seg = Segments[segnum];
    if (seg.children[sidenum] == CHILD_NONE)
        return WID_RENDER;
    if (seg.children[sidenum] == CHILD_OUTSIDE)
        return WID_EXTERNAL;
    if (seg.sides[sidenum].wall_num < 0)
        return WID_FLY | WID_RENDER_PAST;
    return wall_is_doorway(segnum, sidenum);
}

bool side_texture_see_through(int segnum, int sidenum);

enum wall_hit_result { WHP_NOT_SPECIAL, WHP_NO_KEY, WHP_BLASTABLE, WHP_DOOR };

wall_hit_result wall_hit_by(int segnum, int sidenum, fix damage, int player_num,
                            const object& hitter);
void wall_take_damage(int segnum, int sidenum, fix damage);
// Blasted, or bursting from either side.
bool wall_is_blasted(int segnum, int sidenum);
void wall_destroy_blastable(int segnum, int sidenum);
void wall_force_open(int segnum, int sidenum);
void wall_illusion_off(int segnum, int sidenum);
void wall_illusion_on(int segnum, int sidenum);

// The first leaves the walls of a playing demo to its recorded changes; the second always acts.
void wall_set_texture(int segnum, int sidenum, int far_segnum, int far_sidenum, int clip_num,
                      int frame);
void wall_show_clip_frame(int segnum, int sidenum, int far_segnum, int far_sidenum, int clip_num,
                          int frame);

// Clears the walls from Num_walls on.
void walls_reset();
void walls_frame_update();

// The 24-byte record of levels and saved games.
void wall_fields(ByteStream& io, wall& w);

bool wall_fits_level(const wall& w);

// Like every *_read_saved, it fails the stream when the record does not fit the loaded level.
void wall_read_saved(wall& w, ByteReader& in);
void wall_write_saved(const wall& w, ByteWriter& out);
