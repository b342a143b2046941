// The demo being played: its file, its place in time, and the interpreter of its events.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "demo/demo.h"
#include "demo/format.h"
#include "platform/os/files.h"

class DemoFile final : public ByteStream {
public:
    explicit DemoFile(OpenFile file);

    int64_t size() const { return size_; }
    int64_t tell() const { return static_cast<int64_t>(position_); }

    // A place outside the file is a read error.
    void seek(int64_t position);

private:
    void transfer(std::span<uint8_t> block) override;

    OpenFile file_;
    int64_t size_ = 0;
};

struct demo_playback {
    std::optional<DemoFile> file;

    // Between two steps the file stands just after a frame record, or in front of the end record.
    bool at_end;
    int64_t first_frame_position;  // 0 until the first frame record has been read
    int frame;                     // from 0
    fix recorded_frame_time;
    fix recorded_total;

    int cloak_mask;    // a bit per player
    bool first_level;  // the next level start is the file's first
};

inline demo_playback Playback;

// Builds one frame's objects and applies its events, in the direction of Demo_vcr_state. False at
// the end of the demo, and after an error has been shown.
bool newdemo_replay_events();

void newdemo_fix_door_textures();

// A menu of nothing but these lines.
void demo_show_lines(std::initializer_list<std::string_view> lines);
void demo_show_read_error();

// False, after a message, for a level that the mission lacks.
bool demo_level_exists(int level);

// Cloak and invulnerability are held at half their time, so that only an event ends them.
fix demo_effect_start_time();
void demo_set_cloaked(int player_num, bool cloaked);
void demo_sort_players();

// For the events that only one game has.

bool demo_runs_forward();
bool demo_runs_backward();

inline bool demo_is_paused() {
    return Demo_vcr_state == VCR_PAUSE;
}

int newdemo_get_byte();
int newdemo_get_short();
int newdemo_get_int();

// Fails the file, and gives 0, for a number outside a table of `count` entries.
int demo_checked(int number, int count);

// Reads a gauge's old and new byte, and sets it to the one that the direction calls for.
void demo_replay_gauge(fix& gauge, int shift);

struct demo_side {
    int segnum, sidenum;

    // The event was read whole, is to take effect, and names a side of the loaded level.
    bool applies() const;
};

demo_side demo_get_wide_side();
void demo_replay_main_viewer();

// Each game's own.
bool demo_version_is_playable(int version, int game_type, bool quiet);
void demo_clear_side_views();
void demo_load_level(int level);
void demo_replay_first_level_extras();
void demo_replay_viewer();
void demo_replay_trigger();
void demo_replay_own_event(demo_event code);
