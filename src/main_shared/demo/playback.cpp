// Playing a demo: its start and end, its pace, and the jumps and steps of the player's keys.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/game_text.h"
#include "demo/demo_rules.h"
#include "demo/recorder.h"
#include "demo/replay.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "misc/rand.h"
#include "multi/multi.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "robots/boss.h"
#include "world/reactor.h"

namespace {

constexpr int FRAMES_PER_FAST_STEP = 10;
// The pace is chosen only once the frame number is above this, so from frame 11 on, when both
// clocks have run long enough to compare.
constexpr int FRAMES_BEFORE_PACING = 10;
constexpr fix STEADY_PACE_MARGIN = 1.2_fix;

// Shorter than this, a blend of two opposite axes has no direction.
constexpr fix SHORTEST_BLENDED_AXIS = 256;

enum class Pace {
    UNDECIDED,
    CATCH_UP,  // this machine is slower than the one that recorded: it skips frames
    STEADY,    // it is faster
};

struct demo_pacing {
    // Stays UNDECIDED while the two clocks are close; choose_pace is asked again each frame until
    // one side wins.
    Pace pace = Pace::UNDECIDED;
    bool first_step = true;
    fix game_time = 0;
    // This machine's playing time, on the same scale as Playback.recorded_total. Frames are
    // replayed or held back by comparing the two.
    fix clock = 0;
    // With blend_span, the stretch of `clock` over which the objects on show travel to the next
    // recorded frame.
    fix blend_start = 0;
    fix blend_span = 0;
};

demo_pacing Pacing;
callsign_text Saved_callsign;
cockpit_mode Saved_cockpit_mode;

// Valid only from newdemo_begin_playback until close_demo empties Playback.file.
DemoFile& file() {
    return *Playback.file;
}

std::vector<std::string> list_demos() {
    return os_list_files(std::string(DEMO_FOLDER) + "*.DEM");
}

// A given name is looked for in the demo folder first, then as a path of its own. A null name
// picks a demo at random; the inner call gets a real name, so it goes no deeper. With no demos the
// result is null.
OpenFile open_demo(const char* name) {
    if (name) {
        OpenFile in_folder = os_open_file(std::string(DEMO_FOLDER) + name, "rb");
        return in_folder ? std::move(in_folder) : os_open_file(name, "rb");
    }
    const std::vector<std::string> names = list_demos();
    return names.empty() ? nullptr : open_demo(names[rand_next() % names.size()].c_str());
}

// Player 0 is selected before the name is put back, as it was before the name was saved, so that
// both touch the same player. The cockpit mode is not restored here, because a refused header
// leads here before it has been saved.
void close_demo() {
    Playback.file.reset();
    multi_set_player_number(0);
    local_player().name = Saved_callsign;
}

// Writes the start times again at each step, so that neither effect runs out by the game's own
// timers during playback. Bit i of the mask stands for player i: a mask of 5 holds the cloaks of
// players 0 and 2.
void hold_cloak_and_invulnerability() {
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        if (Playback.cloak_mask & 1 << i)
            Players[i].cloak_start = demo_effect_start_time();
    }
    if (local_player().has(PLAYER_FLAGS_INVULNERABLE))
        local_player().invulnerability_start = demo_effect_start_time();
}

// The flags have to be read first: both the cloaking and the held start times depend on them.
void read_condition() {
    demo_condition_fields(file());
    if (local_player().has(PLAYER_FLAGS_CLOAKED))
        demo_set_cloaked(Player_num, true);
    hold_cloak_and_invulnerability();
}

// The gauge is redrawn only on a real change, so the old level is noted before the fields
// overwrite it.
void read_armament() {
    const int level_before = local_player().laser_level;
    demo_armament_fields(file());
    if (local_player().laser_level != level_before)
        gauges_invalidate_primary();
}

// One integer holds the game mode in its low DEMO_PLAYER_SHIFT bits and the recording player's
// number above them. Team fields come before the roster, in the order in which
// newdemo_write_header stores them.
void read_game_mode_and_players() {
    const int mode = newdemo_get_int();
    Demo_game_mode = mode & ((1 << DEMO_PLAYER_SHIFT) - 1);
    multi_set_player_number(mode >> DEMO_PLAYER_SHIFT & (MAX_PLAYERS - 1));
    if (Demo_game_mode & GM_TEAM)
        demo_team_fields(file());
    if (!(Demo_game_mode & GM_MULTI))
        return demo_roster_fields(file(), Demo_game_mode);

    // The reset comes before the roster is read, so that it cannot wipe what the demo says about
    // the players.
    multi_reset_for_new_game();
    demo_roster_fields(file(), Demo_game_mode);
    for (player& p : std::span(Players).first(N_players))
        p.cloak_start = p.invulnerability_start = 0;
    demo_sort_players();
}

// Leaves the file at the first level's event, for the replay to read. `quiet` is set when the demo
// was picked at random. A false result leaves the file open: the caller decides whether to close
// the demo or end playback.
bool newdemo_read_header(bool quiet) {
    if (newdemo_get_byte() != ND_EVENT_DEMO_HEADER) {
        demo_show_lines(
            {text_format("%s %s", game_text(TXT_CANNOT_PLAY_DEMO), game_text(TXT_DEMO_CORRUPT))});
        return false;
    }
    const int version = newdemo_get_byte();
    const int game_type = newdemo_get_byte();
    // After a failed read these two numbers mean nothing, so the version is judged only while the
    // stream is good; the failure itself is reported further down.
    if (file().ok() && !demo_version_is_playable(version, game_type, quiet))
        return false;

    Game_clock = Boss_cloak_start_time = Boss_cloak_end_time = newdemo_get_int();
    read_game_mode_and_players();
    read_armament();
    FixedText<8> mission;
    demo_string_fields(file(), mission.buffer());
    read_condition();
    if (!file().ok()) {
        demo_show_read_error();
        return false;
    }
    if (!mission_load_by_name(mission)) {
        if (!quiet || DEMO_ALWAYS_REPORTS_MISSING_MISSION)
            demo_show_lines(
                {mission_refusal_text(game_text_format(TXT_DEMO_MISSION_MISSING, mission.view()))});
        return false;
    }

    // Nothing can be shown before a level has been loaded.
    if (newdemo_get_byte() != ND_EVENT_LEVEL_START) {
        demo_show_read_error();
        return false;
    }
    // Steps back over the event code just tested, so that the replay meets the whole level event
    // and loads the level.
    file().seek(file().tell() - 1);
    Playback.recorded_total = Pacing.game_time = Pacing.clock = 0;
    Playback.first_level = true;
    return true;
}

void replay_frame_or_end() {
    if (!newdemo_replay_events())
        newdemo_end_playback();
}

// False at the end of the demo, where it stays.
bool replay_frame_up_to_end() {
    if (newdemo_replay_events())
        return true;
    if (!Playback.at_end)
        newdemo_end_playback();
    return false;
}

// From just after one frame record to just after the one before. False at the first.
bool seek_previous_frame() {
    const int64_t here = file().tell();
    if (here <= Playback.first_frame_position)
        return false;
    uint16_t size = 0;
    file().seek(here - (DEMO_FRAME_RECORD_SIZE - 1));
    file().u16(size);
    if (!file().ok() || size < DEMO_FRAME_RECORD_SIZE ||
        here - size < Playback.first_frame_position) {
        demo_show_read_error();
        newdemo_end_playback();
    }
    file().seek(here - size);
    return true;
}

// Going back replays a frame's events too, which then take back what they did.
void newdemo_step_back(int frames) {
    for (int i = 0; i < frames && seek_previous_frame(); ++i) {
        if (!std::exchange(Playback.at_end, false))
            replay_frame_or_end();
        seek_previous_frame();
    }
}

void play_backward() {
    if (Playback.frame == 0)
        return;
    // A single step always leaves the demo paused. A fast step goes ten frames, or to the start
    // when fewer than ten have been played.
    const bool single_step = Demo_vcr_state == VCR_STEP_BACK;
    if (!single_step && Playback.frame < FRAMES_PER_FAST_STEP)
        return newdemo_seek_start();

    // The trailer begins like a frame record.
    if (Playback.at_end)
        file().seek(file().tell() + DEMO_FRAME_RECORD_SIZE);
    const int level = Current_level_num;
    newdemo_step_back(single_step ? 1 : FRAMES_PER_FAST_STEP);
    if (level != Current_level_num) {
        newdemo_fix_door_textures();
        // A single step over a level change goes one frame further, as step_forward does in its
        // direction.
        if (single_step)
            newdemo_step_back(1);
    }
    if (single_step)
        Demo_vcr_state = VCR_PAUSE;
}

void fast_forward() {
    for (int i = 0; i < FRAMES_PER_FAST_STEP && !Playback.at_end; ++i)
        replay_frame_up_to_end();
    if (Playback.at_end)
        Demo_vcr_state = VCR_PAUSE;
}

void step_forward() {
    const int level = Current_level_num;
    if (!Playback.at_end && replay_frame_up_to_end() && level != Current_level_num)
        replay_frame_up_to_end();
    Demo_vcr_state = VCR_PAUSE;
}

// Compares this frame's time with the recorded one. A recorded 0.05 seconds against 0.03 here
// leaves about 20 milliseconds to wait; a negative result means this machine is late, and frames
// are replayed until the recorded total has caught up. The first step only counts its time.
void wait_for_recorded_time() {
    Pacing.game_time += FrameTime;
    if (std::exchange(Pacing.first_step, false))
        return;
    // Widened to 64 bits before the multiplication, which could overflow a fix. Division rounds
    // toward zero, so being late by less than a millisecond counts as on time.
    const auto spare_ms =
        static_cast<int>(int64_t{Playback.recorded_frame_time - FrameTime} * 1000 / F1_0);
    if (spare_ms >= 0) {
        const ClockPause pause;
        timer_delay_ms(spare_ms);
        return;
    }
    while (Playback.recorded_total < Pacing.game_time)
        replay_frame_or_end();
}

std::vector<object> copy_objects() {
    const std::span<object> live = object_slots();
    return {live.begin(), live.end()};
}

// Calls `visit` with each copy and the live object that it has become.
void for_each_survivor(std::vector<object>& copies, auto visit) {
    for (object& copy : copies) {
        for (object& live : object_slots()) {
            if (live.signature == copy.signature)
                visit(copy, live);
        }
    }
}

vm_vector blend_axis(const vm_vector& from, const vm_vector& to, fix part) {
    return vm_vec_copy_scale(from, F1_0 - part) + vm_vec_copy_scale(to, part);
}

// Sprites only change position. Other objects also turn, unless the blended forward axis is too
// short to normalize, as when two opposite axes cancel out halfway; then the old orientation
// stays. With a part of 0.25, an object going from 10 to 14 is shown at 11.
void blend_object(object& shown, const object& next, fix part) {
    const bool is_sprite = shown.render_type == RT_FIREBALL ||
                           shown.render_type == RT_WEAPON_BITMAP || shown.render_type == RT_POWERUP;
    vm_vector forward = blend_axis(shown.orient.fvec, next.orient.fvec, part);
    if (!is_sprite && vm_vec_normalize_quick(forward) > SHORTEST_BLENDED_AXIS) {
        vm_vector right = blend_axis(shown.orient.rvec, next.orient.rvec, part);
        vm_vec_normalize_quick(right);
        vm_vector_to_matrix(shown.orient, forward, std::nullopt, right);
    }
    shown.pos += vm_vec_copy_scale(next.pos - shown.pos, part);
}

// Looks one frame ahead, and moves the objects on show part of the way there.
void newdemo_interpolate_objects(fix elapsed, fix span) {
    // The cap keeps objects from being carried past the next frame's positions when the elapsed
    // time exceeds the span.
    const fix part = span == 0 ? 1 : std::min(fix_div(elapsed, span), F1_0);
    std::vector<object> shown = copy_objects();
    Demo_vcr_state = VCR_PAUSE;
    replay_frame_or_end();
    for_each_survivor(shown,
                      [part](object& copy, const object& next) { blend_object(copy, next, part); });

    // One frame ahead, two back and one ahead again returns the demo to the frame it was on. Only
    // the blended copies are kept from the look ahead.
    newdemo_step_back(2);
    replay_frame_or_end();
    Demo_vcr_state = VCR_PLAY;
    object_array_truncate(1);
    std::ranges::copy(shown, Objects.begin());
    // The copies were written straight into the slots, so the free list has to be built again from
    // what they now hold.
    object_free_list_rebuild();
}

// The new frame's objects start from where the old ones were shown.
void advance_to_next_blend() {
    // Suppose the clock is at 1.98, the recorded total at 2.00 and a frame here takes 0.03. The
    // remaining 0.02 is too little, so a recorded frame of 0.10 is replayed: the span becomes 0.12
    // and the start 1.95. The blend that follows is then 0.03 / 0.12, a quarter of the way.
    Pacing.blend_span = Playback.recorded_total - Pacing.clock;
    while (Playback.recorded_total - Pacing.clock < FrameTime) {
        std::vector<object> shown = copy_objects();
        const int level = Current_level_num;
        replay_frame_or_end();
        // Objects of two levels must not be blended, so the new level gets another frame and the
        // blend is left alone.
        if (level != Current_level_num)
            return replay_frame_or_end();
        for_each_survivor(shown, [](const object& copy, object& live) {
            live.pos = copy.pos;
            live.orient = copy.orient;
        });
        Pacing.blend_span += Playback.recorded_frame_time;
        Pacing.blend_start = Pacing.clock - FrameTime;
    }
}

// With 1.0 second recorded, a clock at 0.8 gives 0.96 and chooses STEADY, 1.1 chooses CATCH_UP,
// and 0.9 gives 1.08 and leaves the choice open.
void choose_pace() {
    if (fix_mul(Pacing.clock, STEADY_PACE_MARGIN) < Playback.recorded_total) {
        Pacing.pace = Pace::STEADY;
        Pacing.blend_span = Playback.recorded_frame_time;
        Pacing.blend_start = Playback.recorded_total;
        // The clock is moved up to the recorded time, so the lead won before the choice does not
        // have to be waited out.
        Pacing.clock = Playback.recorded_total + FrameTime;
    } else if (Pacing.clock > Playback.recorded_total) {
        Pacing.pace = Pace::CATCH_UP;
    }
}

void play_forward() {
    Pacing.clock = Playback.frame == 0 ? Playback.recorded_total : Pacing.clock + FrameTime;
    if (Pacing.pace == Pace::UNDECIDED && Playback.frame > FRAMES_BEFORE_PACING)
        choose_pace();

    if (Pacing.pace == Pace::STEADY && DEMO_INTERPOLATES) {
        if (Playback.recorded_total - Pacing.clock < FrameTime)
            advance_to_next_blend();
        newdemo_interpolate_objects(Pacing.clock - Pacing.blend_start, Pacing.blend_span);
        return;
    }
    replay_frame_or_end();
    // Frames are replayed without being shown in between until the recorded time reaches the
    // clock.
    while (Pacing.pace == Pace::CATCH_UP && Pacing.clock > Playback.recorded_total)
        replay_frame_or_end();
}

void end_on_read_error() {
    if (file().ok())
        return;
    demo_show_read_error();
    newdemo_end_playback();
}

// Gives the place of the last frame's record.
int64_t read_trailer(int64_t start) {
    uint16_t last_frame_size = 0;
    file().seek(start);
    file().u16(last_frame_size);
    const int cloak_mask = newdemo_get_byte();
    // Set before read_condition, which already uses the mask to hold the cloaks. Outside
    // multiplayer the byte is read only to get past it.
    if (Demo_game_mode & GM_MULTI)
        Playback.cloak_mask = cloak_mask;
    file().pad(7);
    read_condition();
    read_armament();
    demo_roster_fields(file(), Demo_game_mode);
    return start - 1 - last_frame_size;
}

}  // namespace

void newdemo_begin_playback(const char* file_name) {
    OpenFile opened = open_demo(file_name);
    if (!opened)
        return;
    Playback.file.emplace(std::move(opened));
    Playback.at_end = false;
    Playback.first_frame_position = Playback.frame = Playback.cloak_mask = 0;
    Pacing = {};
    multi_set_player_number(0);
    Saved_callsign = local_player().name;
    Viewer_object = ConsoleObject = &Objects[0];
    if (!newdemo_read_header(file_name == nullptr))
        return close_demo();

    Game_mode = 0;
    Demo_state = DEMO_STATE_PLAYBACK;
    Demo_vcr_state = VCR_PLAY;
    Saved_cockpit_mode = Cockpit_mode;
    Function_mode = FMODE_GAME;
    demo_clear_side_views();
    // The file still stands at the level event, so these steps load the level and bring up the
    // first picture. newdemo_seek_start replays two frames for the same purpose.
    newdemo_play_step();
    newdemo_play_step();
}

void newdemo_play_step() {
    // Comes before the pause test, so that the effects are held while the demo is paused too.
    hold_cloak_and_invulnerability();
    if (demo_is_paused())
        return;
    if (DEMO_WAITS_FOR_RECORDED_TIME && Demo_vcr_state == VCR_PLAY)
        wait_for_recorded_time();

    // Each frame's events set these anew.
    Control_center_destroyed = false;
    Reactor_seconds_left = -1;
    palette_flash_clear();

    if (demo_runs_backward())
        play_backward();
    else if (Demo_vcr_state == VCR_FAST_FORWARD)
        fast_forward();
    else if (Demo_vcr_state == VCR_STEP_FORWARD)
        step_forward();
    else
        play_forward();
}

// Reads the header anew rather than stepping back, which restores the players, the mission and the
// clocks together. The demo is left paused.
void newdemo_seek_start() {
    if (!DEMO_SEEKS_FROM_FIRST_FRAME && Playback.frame == 0)
        return;
    file().seek(0);
    Demo_vcr_state = VCR_PLAY;
    if (!newdemo_read_header(false))
        newdemo_end_playback();
    replay_frame_or_end();
    replay_frame_or_end();
    Demo_vcr_state = VCR_PAUSE;
    Playback.at_end = false;
}

// The file ends with the trailer's size, the level, and a zero.
void newdemo_seek_end() {
    const int64_t tail = file().size() - 4;
    uint16_t trailer_size = 0;
    int level = 0;
    file().seek(tail);
    file().u16(trailer_size);
    file().i8(level);
    end_on_read_error();
    if (!demo_level_exists(level))
        newdemo_end_playback();
    // The trailer describes the state in the last level, which need not be the one on show.
    if (level != Current_level_num)
        demo_load_level(level);

    file().seek(read_trailer(tail - trailer_size));
    // A mark that is not a frame's is turned into a stream failure, so that end_on_read_error
    // below deals with it like any short read.
    if (newdemo_get_byte() != ND_EVENT_FRAME)
        file().fail();
    // Skips the record's size, and below its frame time, in the layout of newdemo_write_frame.
    file().pad(2);
    Playback.frame = newdemo_get_int() - 1;
    file().pad(4);
    end_on_read_error();
    Demo_vcr_state = VCR_PLAY;
    Playback.at_end = false;
    replay_frame_up_to_end();
    Demo_vcr_state = VCR_PAUSE;
}

// Callers go straight on to use file() after this call, although close_demo has emptied it, so the
// jump must not return to them.
void newdemo_end_playback() {
    close_demo();
    Demo_state = DEMO_STATE_NONE;
    Cockpit_mode = Saved_cockpit_mode;
    Game_mode = GM_GAME_OVER;
    Function_mode = FMODE_MENU;
    Game_exit_jmp_buf.jump();
}

int newdemo_progress() {
    // The product is formed in 64 bits. Playback gives a percentage, recording the bytes written.
    if (demo_is_playing())
        return static_cast<int>(file().tell() * 100 / file().size());
    return demo_is_recording() ? demo_recorded_size() : 0;
}

int newdemo_count_files() {
    return static_cast<int>(list_demos().size());
}
