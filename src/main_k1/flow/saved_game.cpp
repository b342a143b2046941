/*
 * Saves the running single-player game to a slot file and restores it. A file holds a header, then
 * the level state unless the game was saved between levels, then a tail of cheats and the game's
 * id. Reading first parses and checks everything into a saved_game, loading the mission on the
 * way, and only then does take_game overwrite the running game. Saves embedded in old pilot files
 * are turned into slot files by the same writer.
 */
#include "flow/saved_game.h"

#include <optional>
#include <string>

#include "2d/blit.h"
#include "2d/canvas.h"
#include "2d/draw.h"
#include "2d/pcx.h"
#include "2d/scale.h"
#include "data/level_file.h"
#include "data/piggy.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/embedded_save.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player_record.h"
#include "flow/saved_level.h"
#include "flow/saved_world.h"
#include "hud/messages.h"
#include "menus/briefing.h"
#include "menus/message_box.h"
#include "multi/multi.h"
#include "platform/os/files.h"
#include "render/render.h"
#include "robots/ai.h"
#include "weapons/firing.h"
#include "weapons/selection.h"

namespace {

// An older file ends without a tail, and read_body then keeps the cheats of the running game.
constexpr int FIRST_VERSION_WITH_TAIL = 7;
constexpr int THUMBNAIL_RAISE = 5;
constexpr ScaleRect BRIEFING_ON_THUMBNAIL = {-6.0_fix, -6.0_fix, 100.0_fix, 57.0_fix};

// The save and restore menus share it, so each opens on the slot last chosen in either.
int State_last_slot = 1;

// Everything a file stores ahead of the level state. The weapon and difficulty numbers come
// straight from the file and index nothing until header_is_sound has passed them.
struct saved_header {
    saved_preview preview;
    bool between_levels;  // no level state follows
    FixedText<8> mission;
    int level, next_level;
    fix clock;
    player pilot;
    int primary, secondary;
    int difficulty;
    bool cheats_used, turbo;

    // Saved between levels 3 and 4 this gives 4; saved while playing level 3 it gives 3.
    int level_to_play() const { return between_levels ? next_level : level; }
};

struct saved_tail {
    int game_id;
    bool rapid_fire, robot_texture;
    int robot_texture_number;
    bool ghost, hardest;
};

// A file once parsed. `level` is empty for a game saved between levels, and take_game picks the
// way to resume by that.
struct saved_game {
    saved_header header;
    std::optional<saved_level> level;
    saved_tail tail;
};

// This overload and the next let header_fields serve both directions: the type of the stream picks
// writing or reading.
void pilot_fields(ByteWriter& out, player& pilot) {
    player_record_write(pilot, out);
}

void pilot_fields(ByteReader& in, player& pilot) {
    player_record_read(pilot, in);
}

// The order of the calls is the file's layout for reading and writing alike, so a field added or
// moved here changes both.
void header_fields(auto& io, saved_header& header) {
    saved_place_fields(io, header);
    pilot_fields(io, header.pilot);
    io.u8(header.primary);
    io.u8(header.secondary);
    io.i32(header.difficulty);
    io.i32(header.cheats_used);
    io.i32(header.turbo);
}

// Runs before the mission is loaded, so a bad header costs the running game nothing. A pilot with
// no lives left counts as damage.
bool header_is_sound(const saved_header& header) {
    return player_record_is_sound(header.pilot) && header.pilot.lives > 0 &&
           index_in_range(header.primary, MAX_PRIMARY_WEAPONS) &&
           index_in_range(header.secondary, MAX_SECONDARY_WEAPONS) &&
           index_in_range(header.difficulty, NUM_DIFFICULTY_LEVELS);
}

// Each field takes four bytes, the flags too, which makes the tail 24 bytes long.
void tail_fields(ByteStream& io, saved_tail& tail) {
    io.i32(tail.game_id);
    io.i32(tail.rapid_fire);
    io.i32(tail.robot_texture);
    io.i32(tail.robot_texture_number);
    io.i32(tail.ghost);
    io.i32(tail.hardest);
}

// The values stand in the order in which saved_tail declares them. `game_id` is a parameter
// because a file without a tail has none and gets 0.
saved_tail current_tail(int game_id) {
    return {game_id,     Rapid_fire_cheat,     Robot_texture_cheat, Robot_texture_cheat_number,
            Ghost_cheat, Hardest_firing_active};
}

// When the level has no picture or it cannot be read, the thumbnail stays black and the save goes
// on.
void draw_briefing_picture(int level) {
    gr_clear_canvas(gr_closest_color(0, 0, 0));
    const char* name = briefing_level_picture(level);
    OwnedBitmap picture;
    Palette palette{};
    if (!name || pcx_read_bitmap(name, picture, &palette) != PCX_ERROR_NONE)
        return;
    gr_clear_canvas(TRANSPARENT_COLOR);
    scale_bitmap(picture, BRIEFING_ON_THUMBNAIL);
    // The scaled pixels still refer to the picture's own palette, so they are converted once they
    // are on the canvas.
    gr_remap_bitmap(gr_current_canvas->bitmap, palette);
}

// The canvas lies directly over the header's thumbnail bytes, so drawing fills the header. It must
// therefore happen before header_fields writes them.
void draw_thumbnail(saved_header& header) {
    gr_canvas canvas;
    gr_init_canvas(canvas, header.preview.thumbnail.data(), BM_LINEAR, THUMBNAIL_WIDTH,
                   THUMBNAIL_HEIGHT);
    const CanvasScope scope(canvas);
    if (header.between_levels)
        draw_briefing_picture(header.next_level);
    else
        render_viewer_frame();
}

// The header is a copy because the thumbnail is drawn into it. The level state and the tail come
// from the running game's globals, not from the header. The file is put together in memory and
// handed over in one write.
bool write_game(std::string_view file_name, saved_header header) {
    draw_thumbnail(header);
    ByteWriter out;
    header_fields(out, header);
    if (!header.between_levels)
        saved_level_write(out);
    saved_tail tail = current_tail(State_game_id);
    tail_fields(out, tail);
    return os_write_file(file_name, out.written());
}

// What converting an old pilot file's save writes, but for the picture.
saved_header converted_header(const embedded_save& save) {
    // The embedded record has its own padded layout, so it is decoded here and written again in
    // the layout of slot files.
    player pilot{};
    ByteReader record(save.player_record);
    player_record_read(pilot, record, PLAYER_RECORD_PADDED);
    return {.preview = {SAVE_VERSION, save.description.view(), {}, {}},
            .between_levels = true,
            .mission = {},
            .level = pilot.level,
            .next_level = save.next_level,
            .clock = 0,
            .pilot = pilot,
            .primary = save.primary_weapon,
            .secondary = save.secondary_weapon,
            .difficulty = save.difficulty,
            .cheats_used = false,
            .turbo = false};
}

std::vector<uint8_t> header_bytes(saved_header header) {
    ByteWriter out;
    header_fields(out, header);
    return {out.written().begin(), out.written().end()};
}

// Measured by writing an empty tail, so it follows any change to tail_fields.
size_t tail_size() {
    ByteWriter out;
    saved_tail tail{};
    tail_fields(out, tail);
    return out.written().size();
}

// What follows the header. The saved game's mission is loaded.
saved_fit read_body(ByteReader& in, std::span<const uint8_t> file, saved_game& game) {
    const saved_header& header = game.header;
    if (!mission_has_level(header.level_to_play()))
        return SAVED_GAME_DAMAGED;
    // A file does not say how many segments its level has, yet the side table's length depends on
    // it, so the count comes from the level file of the mission just loaded.
    const int segment_count = level_segment_count(mission_level_file(header.level_to_play()));
    if (segment_count == 0)
        return SAVED_LEVEL_UNREADABLE;
    if (!header.between_levels) {
        game.level = saved_level_read(file.subspan(in.position()), segment_count);
        // The pilot's object number is checked against the saved objects because resume_in_level
        // indexes Objects with it.
        if (!game.level || !saved_ship_is_sound(game.level->objects, header.pilot.objnum, 0, false))
            return SAVED_GAME_DAMAGED;
        // The level state was parsed from a subspan, which did not move `in`. Skipping its size
        // puts the reader at the tail.
        in.pad(game.level->size);
    }
    // These values stand for files older than version 7; from then on tail_fields replaces every
    // one of them.
    game.tail = current_tail(0);
    if (header.preview.version >= FIRST_VERSION_WITH_TAIL)
        tail_fields(in, game.tail);
    return in.ok() && game.tail.robot_texture_number >= 0 ? SAVED_GAME_FITS : SAVED_GAME_DAMAGED;
}

// Leaves the game's mission loaded. Tells the player when it cannot.
std::optional<saved_game> read_game(std::span<const uint8_t> file) {
    // A later version is tested before soundness, so that such a file gets its own message instead
    // of being reported as damaged.
    ByteReader in(file);
    saved_game game{};
    header_fields(in, game.header);
    // The second game's files have the same names and the same signature.
    if (in.ok() && game.header.preview.version > SAVE_VERSION)
        menu_notice(nullptr, "This saved game belongs\nto a later game");
    else if (!in.ok() || !header_is_sound(game.header))
        saved_game_report_damage();
    else if (saved_mission_load(game.header.mission, game.header.level_to_play(),
                                [&] { return read_body(in, file, game); }))
        return game;
    return std::nullopt;
}

// The saved pilot replaces the player's whole record except the callsign, which stays that of the
// pilot now playing.
void take_pilot(const saved_header& header) {
    const callsign_text callsign = local_player().name;
    local_player() = header.pilot;
    local_player().name = callsign;
    Primary_weapon = header.primary;
    Secondary_weapon = header.secondary;
}

void take_tail(const saved_tail& tail) {
    State_game_id = tail.game_id;
    Rapid_fire_cheat = tail.rapid_fire;
    Robot_texture_cheat = tail.robot_texture;
    Robot_texture_cheat_number = tail.robot_texture_number;
    Ghost_cheat = tail.ghost;
    if (tail.hardest)
        robots_hardest_on();
    else
        robots_hardest_off();
}

// All of it holds from the briefing on, where the player may save again.
void take_settings(const saved_game& game) {
    Next_level_num = game.header.next_level;
    Game_clock = game.header.clock;
    robots_hardest_off();  // else switching it off would bring back the running game's difficulty
    Difficulty_level = game.header.difficulty;
    Cheats_used = game.header.cheats_used;
    Turbo_cheat = game.header.turbo;
    // Comes after the difficulty is set: the file stores the difficulty without cheats, and the
    // tail may switch the hardest robots on over it.
    take_tail(game.tail);
}

// The pilot and the level number are in place before the briefing, where a new save would read
// them.
void resume_before_level(const saved_header& header) {
    take_pilot(header);
    Current_level_num = header.level;
    briefing_run_screens(header.next_level);
    level_setup(header.next_level, false);
}

void resume_in_level(const saved_header& header, const saved_level& level) {
    // The level is set up first, so that the saved pilot, objects and walls replace its fresh
    // state and not the other way round.
    level_setup(header.level, false);
    take_pilot(header);
    saved_level_install(level);
    // The object number refers to the saved objects, so this has to wait until they are installed.
    Viewer_object = ConsoleObject = &Objects[local_player().objnum];
    saved_game_rearm();
    // Times left from the game before could lie ahead of the restored clock. With that clock at
    // 100 seconds, a flare time of 500 would hold fire for 400.
    Fusion_next_sound_time = Next_flare_fire_time = Game_clock;
}

// The level state points into the bytes of the file, which the caller still holds.
void take_game(const saved_game& game, bool keep_game) {
    // Starting a new career comes before any saved value is taken, so that the saved ones have the
    // last word.
    if (!keep_game) {
        multi_set_player_number(0);
        game_begin_career();
    }
    take_settings(game);
    if (game.level)
        resume_in_level(game.header, *game.level);
    else
        resume_before_level(game.header);
    weapon_select(Primary_weapon, CLASS_PRIMARY, false, false);
    weapon_select(Secondary_weapon, CLASS_SECONDARY, false, false);
    // Both ways to resume set the level up without paging in. It is done once here, when the saved
    // objects and wall textures are in place.
    piggy_level_page_in();
}

// Cancelling the menu leaves the remembered slot alone.
std::optional<save_slot> remembered(std::optional<save_slot> slot) {
    if (slot)
        State_last_slot = slot->number;
    return slot;
}

}  // namespace

std::optional<save_slot> state_choose_save_slot(bool multiplayer) {
    return remembered(save_menu_run(NUM_SAVE_SLOTS, State_last_slot, multiplayer));
}

std::optional<save_slot> state_choose_restore_slot(bool multiplayer) {
    return remembered(restore_menu_run(State_last_slot, multiplayer));
}

void saved_thumbnail_draw(saved_preview preview, int y) {
    gr_draw_bitmap(
        (gr_current_canvas->width() - THUMBNAIL_WIDTH) / 2, y - THUMBNAIL_RAISE,
        gr_create_bitmap_over(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, preview.thumbnail.data()));
}

bool state_save_game(bool between_levels) {
    if (game_is(GM_MULTI)) {
        hud_post_message("Can't save in a multiplayer game!");
        return false;
    }
    // Holds the clock until the function returns, so time spent in the menu does not count as
    // play.
    const ClockPause pause;
    const std::optional<save_slot> slot = state_choose_save_slot(false);
    if (!slot)
        return false;
    if (state_save_to_file(slot->file_name, slot->description, between_levels))
        return true;
    menu_notice_with_reason(nullptr, SAVE_FAILED_MESSAGE, os_last_error());
    return false;
}

// Saves without a menu and without telling the player of a failure; state_save_game does both
// around it.
bool state_save_to_file(std::string_view file_name, const save_description& description,
                        bool between_levels) {
    if (game_is(GM_MULTI))
        return false;
    const ClockPause pause;
    return write_game(file_name, {.preview = {SAVE_VERSION, description, {}, {}},
                                  .between_levels = between_levels,
                                  .mission = Current_mission_filename,
                                  .level = Current_level_num,
                                  .next_level = Next_level_num,
                                  .clock = Game_clock,
                                  .pilot = local_player(),
                                  .primary = Primary_weapon,
                                  .secondary = Secondary_weapon,
                                  .difficulty = difficulty_without_cheats(),
                                  .cheats_used = Cheats_used,
                                  .turbo = Turbo_cheat});
}

// Writes only to a slot without a file. The pilot file's code picks such slots beforehand and, on
// false, removes what it wrote.
bool pilot_convert_saved_game(int slot, const embedded_save& save) {
    // A slot file is newer than the old pilot file that embeds the save.
    const std::string file_name = save_slot_file(slot + 1, false);
    if (os_file_exists(file_name))
        return false;
    return write_game(file_name, converted_header(save));
}

// Tells whether a slot file is what converting this save would have written. That is always a game
// between levels, so exactly one tail must remain behind the header. Its values are not compared.
bool pilot_saved_game_holds(int slot, const embedded_save& save) {
    const auto file = os_read_file(save_slot_file(slot + 1, false));
    if (!file)
        return false;
    ByteReader in(*file);
    saved_header held{};
    header_fields(in, held);
    // The closing words follow, from the game that ran then.
    if (!in.ok() || in.remaining() != tail_size())
        return false;
    // The picture is drawn from the data files.
    saved_header converted = converted_header(save);
    // With the picture made equal, comparing the written bytes covers all other header fields
    // without listing them.
    converted.preview.thumbnail = held.preview.thumbnail;
    return header_bytes(held) == header_bytes(converted);
}

bool state_restore_game(bool in_game) {
    if (game_is(GM_MULTI)) {
        hud_post_message("Can't restore in a multiplayer game!");
        return false;
    }
    if (demo_is_playing())
        return false;

    const ClockPause pause;
    const std::optional<save_slot> slot = state_choose_restore_slot(false);
    // Button 0 is "Yes"; any other answer keeps the running game.
    if (!slot || (in_game && newmenu_message_box(nullptr, {"Yes", "No"}, "Restore Game?") != 0))
        return false;
    // A file that is refused leaves the recording going.
    const auto file = os_read_file(slot->file_name);
    const std::optional<saved_game> game = file ? read_game(*file) : std::nullopt;
    if (!game)
        return false;
    if (demo_is_recording())
        newdemo_finish_recording();
    // `file` must live until this returns, since the level state in `game` refers to its bytes.
    take_game(*game, false);
    return true;
}

// Restores a named file without asking and without ending a demo recording. False means that
// take_game was not reached.
bool state_restore_all_sub(std::string_view file_name, bool keep_game) {
    if (game_is(GM_MULTI))
        return false;
    const auto file = os_read_file(file_name);
    const std::optional<saved_game> game = file ? read_game(*file) : std::nullopt;
    if (!game)
        return false;
    take_game(*game, keep_game);
    return true;
}
