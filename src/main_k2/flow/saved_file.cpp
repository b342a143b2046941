// Writing and reading a saved game.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "2d/canvas.h"
#include "data/game_text.h"
#include "data/ham_file.h"
#include "data/level_file.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player_record.h"
#include "flow/saved_game.h"
#include "flow/saved_world.h"
#include "hud/automap.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "platform/os/files.h"
#include "render/palette_flash.h"
#include "render/render.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/exploding_walls.h"
#include "weapons/omega.h"
#include "weapons/selection.h"
#include "world/cloaking_wall.h"
#include "world/door.h"
#include "world/geometry.h"
#include "world/markers.h"
#include "world/object_record.h"
#include "world/reactor.h"
#include "world/side_lights.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

// Older files end before the omega charge, so tail_fields() leaves it out for them and the running
// value stays.
constexpr int FIRST_VERSION_WITH_OMEGA = 22;

// The other players of a cooperative game.
struct saved_netgame {
    int game_id;
    netgame_info game;
    netplayer_list list;
    int n_players, player_num;
    // Only the first n_players records are in the file.
    std::array<player, MAX_PLAYERS> players;
};

struct saved_header {
    saved_preview preview;
    bool between_levels;  // no level state follows
    FixedText<8> mission;
    int level, next_level;
    fix clock;
    saved_netgame net;
    player pilot;
    int primary, secondary;
    int difficulty;
    bool cheats_used;
};

// This overload and the next give writer and reader the same call, so that one template can list
// the header's fields for both directions.
void player_fields(ByteWriter& out, player& record, player_record_form form) {
    player_record_write(record, out, form);
}

void player_fields(ByteReader& in, player& record, player_record_form form) {
    // A record that reads well may still hold impossible values. Failing the stream lets the
    // callers find this with the same ok() test as a file that is too short.
    player_record_read(record, in, form);
    if (!player_record_is_sound(record))
        in.fail();
}

void netgame_fields(auto& io, saved_netgame& net) {
    io.i32(net.game_id);
    netgame_info_fields(io, net.game);
    netplayer_list_fields(io, net.list);
    io.i32(net.n_players);
    io.i32(net.player_num);
    // Both numbers come straight from the file, so they are checked before the count is used to
    // cut a span from the fixed array of players.
    if (net.n_players > MAX_PLAYERS || !index_in_range(net.player_num, net.n_players))
        return io.fail();
    for (player& record : std::span(net.players).first(net.n_players))
        player_fields(io, record, PLAYER_RECORD_PADDED);
}

void header_fields(auto& io, saved_header& header, bool with_netgame) {
    saved_place_fields(io, header);
    // The netgame stands between the place and the pilot. Reader and writer must agree on
    // with_netgame, or the pilot is read from the wrong bytes.
    if (with_netgame)
        netgame_fields(io, header.net);
    player_fields(io, header.pilot, PLAYER_RECORD_PACKED);
    io.u8(header.primary);
    io.u8(header.secondary);
    io.i32(header.difficulty);
    io.i32(header.cheats_used);
    // The weapons are read as unsigned bytes and need only an upper limit; the difficulty is a
    // full integer and could also be negative.
    if (header.primary >= MAX_PRIMARY_WEAPONS || header.secondary >= MAX_SECONDARY_WEAPONS ||
        !index_in_range(header.difficulty, NUM_DIFFICULTY_LEVELS))
        io.fail();
}

void exploding_wall_fields(ByteStream& io, exploding_wall& w) {
    io.i32(w.segnum);
    io.i32(w.sidenum);
    io.i32(w.time);
    // A segment number of -1 marks a free slot, whose side number does not matter.
    if (w.segnum != -1 && !side_exists(w.segnum, w.sidenum))
        io.fail();
}

// tables_are_sound() skips these two fields by their size, so a field added here must be added to
// its padding too.
void countdown_fields(ByteStream& io) {
    io.i32(Control_center_destroyed);
    io.i32(Reactor_countdown_time);
}

void marker_fields(ByteStream& io) {
    // The object numbers are taken as they come. find_markers() tests them later, when the objects
    // are in place.
    for (int& objnum : Marker_object)
        io.i32(objnum);
    for (auto& owner : Marker_owner)
        io.text(owner);
    for (auto& message : Marker_message)
        io.text(message);
}

// What the ship brings along through a secret level's door stays as it is.
void tail_fields(ByteStream& io, int version, bool& hardest, restore_kind kind) {
    // The value always passes through a copy, so that the stream moves on by the same amount even
    // when the running charge is kept. A charge that is taken from the file is held to 0..F1_0.
    const auto unless_kept = [&](fix& charge) {
        fix stored = charge;
        io.i32(stored);
        if (io.reading() && kind != RESTORE_KEEPING_SHIP)
            charge = std::clamp(stored, 0, F1_0);
    };
    io.i32(State_game_id);
    io.i32(Rapid_fire_cheat);
    // The same flag fills two fields of the file. On reading, the second one decides.
    io.i32(hardest);
    io.i32(hardest);
    marker_fields(io);
    unless_kept(Afterburner_fuel);
    for (bool& choice : Primary_super_choice)
        io.u8(choice);
    for (bool& choice : Secondary_super_choice)
        io.u8(choice);
    io.i32(Screen_flash_time);
    io.i32(Palette_flash_sound_time);
    io.i32(Palette_flash.red);
    io.i32(Palette_flash.green);
    io.i32(Palette_flash.blue);
    io.bytes(Side_light_off_bits);
    io.i32(First_level_visit);
    if (version >= FIRST_VERSION_WITH_OMEGA)
        unless_kept(Omega_charge_level);
}

saved_preview make_preview(const save_description& description) {
    saved_preview preview{SAVE_VERSION, description, {}, gr_game_palette};
    gr_canvas canvas;
    // The canvas draws straight into the preview's thumbnail, so the frame rendered below needs no
    // copying.
    gr_init_canvas(canvas, preview.thumbnail.data(), BM_LINEAR, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
    const CanvasScope scope(canvas);
    render_viewer_frame(0);
    return preview;
}

// Takes the difficulty without the cheat's effect. The cheat goes into the tail as a flag of its
// own, and read_tail() switches it on again over this difficulty.
saved_header describe_game(const save_description& description, bool between_levels) {
    return {
        .preview = make_preview(description),
        .between_levels = between_levels,
        .mission = Current_mission_filename,
        .level = Current_level_num,
        .next_level = Next_level_num,
        .clock = Game_clock,
        .net = {State_game_id, Netgame, Netgame_players, N_players, Player_num, Players},
        .pilot = local_player(),
        .primary = Primary_weapon,
        .secondary = Secondary_weapon,
        .difficulty = difficulty_without_cheats(),
        .cheats_used = Cheats_used,
    };
}

// The order here is the file format. read_level_state() and tables_are_sound() go through the same
// sequence, so a change to one needs the same change in the other two.
void write_level_state(ByteWriter& out) {
    saved_objects_write(out);
    saved_table_write(out, Walls, Num_walls, wall_write_saved);
    // The whole array is written, free slots included, so the count says nothing about how many
    // walls are exploding. The lambda takes a copy because the shared field function wants a
    // record that it may change.
    saved_table_write(out, Exploding_walls, MAX_EXPLODING_WALLS,
                      [](exploding_wall w, ByteWriter& io) { exploding_wall_fields(io, w); });
    saved_table_write(out, Active_doors, Num_open_doors, active_door_write_saved);
    saved_table_write(out, Cloaking_walls, Num_cloaking_walls, cloaking_wall_write_saved);
    saved_table_write(out, Triggers, Num_triggers, trigger_write_saved);
    saved_sides_fields(out);
    countdown_fields(out);
    saved_table_write(out, Robot_makers, Num_robot_centers, robot_maker_write_saved);
    reactor_triggers_write_saved(Reactor_triggers, out);
    saved_table_write(out, Stations, Num_fuelcenters, station_write_saved);
    saved_reactor_fields(out);
    ai_save_state(out);
    out.bytes(Automap_visited);
}

// What refers to a table that comes later in the file.
bool references_are_sound(const std::vector<wall>& walls, int triggers,
                          const std::vector<robot_maker>& makers, int stations) {
    // With 3 triggers a wall may name 0 to 2, or NO_TRIGGER for none.
    const auto has_trigger = [&](const wall& w) {
        return w.trigger == NO_TRIGGER || w.trigger < triggers;
    };
    const auto has_station = [&](const robot_maker& maker) { return maker.fuelcen_num < stations; };
    return std::ranges::all_of(walls, has_trigger) && std::ranges::all_of(makers, has_station);
}

// Walls and doors, triggers, makers and stations take their numbers from the mine.
bool tables_are_sound(ByteReader& in, const level_outline& mine, int ship, int player_num,
                      bool cooperative) {
    // The records' readers check against these.
    const ScopedValue segments(Highest_segment_index, mine.segments - 1);
    // Starts at 0 and receives the file's own count when the walls are read below, so that the
    // records after them are measured against the file's walls and not the running level's.
    const ScopedValue walls_in_file(Num_walls, 0);
    // Triggers and stations come after the records that name them. Until their counts are known
    // the largest possible ones stand in, and references_are_sound() makes the exact test at the
    // end.
    const ScopedValue triggers_in_file(Num_triggers, MAX_TRIGGERS);
    const ScopedValue stations_in_file(Num_fuelcenters, MAX_NUM_FUELCENS);

    std::vector<object> objects;
    std::vector<wall> walls;
    std::vector<exploding_wall> exploding;
    std::vector<active_door> doors;
    std::vector<cloaking_wall> cloaks;
    std::vector<trigger> triggers;
    std::vector<robot_maker> makers;
    std::vector<station> stations;
    // Shared by the tables whose size is not needed again; each read overwrites it.
    int count = 0;
    int trigger_count = 0;
    int maker_count = 0;
    int station_count = 0;
    saved_table_read_checked(in, objects, std::ssize(Objects), count, object_read_saved);
    saved_table_read_checked(in, walls, std::ssize(Walls), Num_walls, wall_read_saved);
    saved_table_read_checked(
        in, exploding, std::ssize(Exploding_walls), count,
        [](exploding_wall& w, ByteReader& io) { exploding_wall_fields(io, w); });
    saved_table_read_checked(in, doors, std::ssize(Active_doors), count, active_door_read_saved);
    saved_table_read_checked(in, cloaks, std::ssize(Cloaking_walls), count,
                             cloaking_wall_read_saved);
    saved_table_read_checked(in, triggers, std::ssize(Triggers), trigger_count, trigger_read_saved);
    // The sides are read only for their checks and to move the stream on, so one scratch side
    // serves them all. Their number is not in the file but follows from the mine's segments.
    side scratch{};
    for (int i = 0; i < mine.segments * SIDES_PER_SEGMENT && in.ok(); ++i)
        saved_side_fields(in, scratch);
    in.pad(2 * sizeof(int32_t));  // the countdown
    saved_table_read_checked(in, makers, std::ssize(Robot_makers), maker_count,
                             robot_maker_read_saved);
    reactor_triggers links{};
    reactor_triggers_read_saved(links, in);
    saved_table_read_checked(in, stations, std::ssize(Stations), station_count, station_read_saved);
    // The order of the tests matters: the first object is looked at only once the list is known to
    // have one.
    return in.ok() && !objects.empty() && objects[0].type != OBJ_NONE &&
           saved_ship_is_sound(objects, ship, player_num, cooperative) &&
           trigger_count == mine.triggers && maker_count == mine.robot_makers &&
           station_count == mine.stations &&
           references_are_sound(walls, trigger_count, makers, station_count);
}

// Measures the tail by writing the running game's own into a buffer. This works because the length
// depends on the version and not on the values, and writing changes nothing in the game.
size_t tail_size(int version) {
    ByteWriter out;
    bool hardest = false;
    tail_fields(out, version, hardest, RESTORE_ORDINARY);
    return out.written().size();
}

// All that follows the header, read before anything of the running game changes. The game's
// mission has been loaded.
saved_fit rest_is_sound(std::span<const uint8_t> rest, const saved_header& header,
                        bool multiplayer) {
    ByteReader in(rest);
    // The level number is from the file too, and must belong to the mission before it is used to
    // find a level file.
    if (!mission_has_level(header.level))
        return SAVED_GAME_DAMAGED;
    const std::optional<level_outline> mine = level_outline_read(mission_level_file(header.level));
    if (!mine)
        return SAVED_LEVEL_UNREADABLE;
    // A single-player restore puts the pilot into slot 0, whatever slot the running game uses.
    const int player_num = multiplayer ? header.net.player_num : 0;
    // A file saved between levels has no level state, so its tail follows the header directly.
    if (!header.between_levels &&
        (!tables_are_sound(in, *mine, header.pilot.objnum, player_num, multiplayer) ||
         !saved_minds_are_sound(in, header.preview.version, mine->segments)))
        return SAVED_GAME_DAMAGED;
    // Only the tail's length is tested. Its values are limited when they are taken over, as
    // tail_fields() does for the charges and find_markers() for the markers.
    in.pad(tail_size(header.preview.version));
    return in.ok() ? SAVED_GAME_FITS : SAVED_GAME_DAMAGED;
}

// A boss's saved shields count only when they are possible at this difficulty.
void check_boss_shields() {
    for (object& obj : object_slots()) {
        if (obj.type != OBJ_ROBOT || !Robot_info[obj.id].boss_flag)
            continue;
        // The saved value must be noted first, because the next call overwrites it with the full
        // shields. If those are 2000, a saved 1500 stays, while 0 or 3000 becomes 1000.
        // Difficulty_level must be the file's by now, which take_settings() sees to.
        const fix saved = obj.shields;
        robot_set_level_shields(obj);
        obj.shields = saved > 0 && saved <= obj.shields ? saved : obj.shields / 2;
    }
}

void read_walls(ByteReader& in) {
    saved_table_read(in, Walls, Num_walls, "walls", wall_read_saved);
    for (const wall& w : std::span(Walls).first(Num_walls)) {
        if (w.type == WALL_OPEN)
            digi_unlink_side_sounds(w.segnum, w.sidenum, -1);
    }
    // The count is dropped: a slot's segment number tells whether it is in use.
    int exploding = 0;
    saved_table_read(in, Exploding_walls, exploding, "exploding walls",
                     [](exploding_wall& w, ByteReader& io) { exploding_wall_fields(io, w); });
    saved_table_read(in, Active_doors, Num_open_doors, "doors", active_door_read_saved);
    saved_table_read(in, Cloaking_walls, Num_cloaking_walls, "cloaking walls",
                     cloaking_wall_read_saved);
}

// The segments and walls refer to these tables, so they must be the loaded level's.
bool tables_kept_their_size(int triggers, int makers, int stations) {
    return Num_triggers == triggers && Num_robot_centers == makers && Num_fuelcenters == stations;
}

// The check has found the pilot's ship at `ship`.
void read_level_state(ByteReader& in, int version, restore_kind kind, int ship) {
    // The loaded level's sizes are noted before the reads below overwrite the globals with the
    // file's.
    const int triggers = Num_triggers;
    const int makers = Num_robot_centers;
    const int stations = Num_fuelcenters;
    saved_objects_read(in);
    if (!in.ok())
        return;
    // The objects are numbered as in the file, which the level's own start need not be.
    local_player().objnum = ship;
    // Both pointers must be on the restored ship before what follows, since
    // state_set_secret_return_position() moves whatever ConsoleObject points to.
    Viewer_object = ConsoleObject = &Objects[ship];
    check_boss_shields();
    if (kind != RESTORE_ORDINARY && Current_level_num > 0) {
        state_set_secret_return_position();
        // The new ship takes the place of the file's equipment. It needs the object number set
        // above, because the reset unlinks the sounds of that object.
        if (kind == RESTORE_AFTER_DEATH)
            player_reset_for_new_ship();
    }

    read_walls(in);
    saved_table_read(in, Triggers, Num_triggers, "triggers", trigger_read_saved);
    saved_sides_fields(in);
    countdown_fields(in);
    reactor_countdown_restored();
    saved_table_read(in, Robot_makers, Num_robot_centers, "matcens", robot_maker_read_saved);
    reactor_triggers_read_saved(Reactor_triggers, in);
    saved_table_read(in, Stations, Num_fuelcenters, "matcens", station_read_saved);
    saved_reactor_fields(in);
    // The mind state is read only when all before it was good. By now the running level is gone,
    // so a failure here makes the caller end the game with an error instead of returning false.
    if (!in.ok() || !tables_kept_their_size(triggers, makers, stations) ||
        !ai_restore_state(in, version))
        return in.fail();
    in.bytes(Automap_visited);
    saved_game_rearm();
}

void find_markers() {
    for (int slot = 0; slot < MAX_MARKER_SLOTS; ++slot) {
        int& objnum = Marker_object[slot];
        // The file holds no marker positions, so they are taken from the objects. A slot whose
        // number does not lead to a marker object is emptied, which also covers files without
        // level state.
        if (object_exists(objnum) && Objects[objnum].type == OBJ_MARKER)
            Marker_position[slot] = Objects[objnum].pos;
        else
            objnum = -1;
    }
}

void average_segment_lights() {
    // Gives each segment the mean light of all corners of all its sides.
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        fix sum = 0;
        for (const side& s : Segments[segnum].sides) {
            for (const uvl& corner : s.uvls)
                sum += corner.l;
        }
        segment_data(segnum).static_light = sum / (SIDES_PER_SEGMENT * CORNERS_PER_SIDE);
    }
}

void read_tail(ByteReader& in, int version, restore_kind kind) {
    bool hardest = false;
    // The flag goes into a local, so that robots_hardest_on() does the switching itself, on top of
    // the difficulty that take_settings() has set.
    tail_fields(in, version, hardest, kind);
    if (hardest)
        robots_hardest_on();
    // Overrules the value just read: a restore that belongs to a secret level or a death is no
    // first visit.
    if (kind != RESTORE_ORDINARY)
        First_level_visit = false;
    find_markers();
    // Must come before the averaging, so that the segments' light is worked out from the corners
    // as this call leaves them.
    side_lights_reapply();
    average_segment_lights();
}

void begin_single_player_game(restore_kind kind) {
    Game_mode = 0;
    Function_mode = FMODE_GAME;
    multi_set_player_number(0);
    N_players = 1;
    // The other kinds skip the reset because the running ship may still be needed:
    // RESTORE_KEEPING_SHIP goes on with its weapons, energy and shields.
    if (kind == RESTORE_ORDINARY) {
        player_set_local_slot_zero();
        player_reset_for_new_game();
    }
}

// The master waits for the others to report in again.
void take_netgame(saved_netgame& net) {
    const std::span<player> saved = std::span(net.players).first(net.n_players);
    for (player& record : saved) {
        const auto plays_on = [&](const player& p) {
            return p.connect_state == CONNECT_PLAYING && p.name == record.name.view();
        };
        // Players are matched by name, as their slots may differ from those in the file. This has
        // to happen before the copy below overwrites Players, which still holds the running game's
        // list.
        if (std::ranges::any_of(std::span(Players).first(N_players), plays_on))
            record.connect_state = CONNECT_PLAYING;
    }
    State_game_id = net.game_id;
    Netgame = net.game;
    Netgame_players = net.list;
    N_players = net.n_players;
    Player_num = net.player_num;
    std::ranges::copy(saved, Players.begin());
    if (!network_local_is_master())
        return;
    // Only the live records are marked absent. The saved ones keep their state, from which
    // remove_absent_players() later tells who is really missing.
    for (int i = 0; i < N_players; ++i) {
        if (i != Player_num)
            Players[i].connect_state = CONNECT_ABSENT;
    }
}

// Through a secret level's door the ship keeps what it has, and only the level's figures return.
void take_level_figures(const player& saved) {
    // Copies field by field so that all else, such as shields, energy and flags, stays the running
    // ship's. A new per-level figure has to be added here to be restored.
    player& me = local_player();
    me.level = saved.level;
    me.score_at_level_start = saved.score_at_level_start;
    me.level_time = saved.level_time;
    me.robots_level = saved.robots_level;
    me.robots_total = saved.robots_total;
    me.hostages_rescued = saved.hostages_rescued;
    me.hostages_total = saved.hostages_total;
    me.hostages_on_board = saved.hostages_on_board;
    me.hostages_level = saved.hostages_level;
    me.homing_distance = saved.homing_distance;
    me.level_hours = saved.level_hours;
    me.total_hours = saved.total_hours;
}

// The level is set up for them. The cheat must be off, or switching it off later would bring back
// the running game's difficulty.
void take_settings(const saved_header& header) {
    robots_hardest_off();
    Difficulty_level = header.difficulty;
    Cheats_used = header.cheats_used;
}

void take_pilot(const saved_header& header, restore_kind kind, fix clock_before) {
    // Only a kept ship needs its timers shifted, since they were started by the old clock. A pilot
    // taken from the file has times that already fit the file's clock.
    if (kind == RESTORE_KEEPING_SHIP) {
        take_level_figures(header.pilot);
        timers_adjust_after_restore(clock_before);
    } else {
        local_player() = header.pilot;
    }
    // Between levels the pilot is on the way to the next one, so the record gets that number and
    // not that of the level just finished.
    if (header.between_levels)
        local_player().level = static_cast<int8_t>(header.next_level);
    Primary_weapon = header.primary;
    Secondary_weapon = header.secondary;
    weapon_select(Primary_weapon, CLASS_PRIMARY, false, false);
    weapon_select(Secondary_weapon, CLASS_SECONDARY, false, false);
}

void remove_absent_players(const saved_netgame& net) {
    for (int i = 0; i < net.n_players; ++i) {
        // Goes by the saved records as take_netgame() left them, but finds the ship through the
        // live ones. The objects must have been read already.
        if (net.players[i].connect_state != CONNECT_PLAYING) {
            network_mark_disconnected(i);
            player_appear_effect(Objects[Players[i].objnum]);
        }
    }
}

// Loading a mission with tables of its own takes back the running level's replacements, which
// must hold again once the running mission is back.
void replacements_put_back(const std::string& level) {
    // An empty name means that the running level had no replacements.
    if (!level.empty())
        level_read_hxm(level);
}

// Reads the header, and checks the rest against the level that it names. The file's mission is
// then loaded; otherwise the player has been told, and the running mission is still loaded.
bool file_is_sound(std::span<const uint8_t> bytes, ByteReader& in, saved_header& header,
                   bool multiplayer) {
    // Bad header fields end the check before any mission is loaded, so this way out has nothing to
    // put back.
    header_fields(in, header, multiplayer);
    if (!in.ok()) {
        saved_game_report_damage();
        return false;
    }
    // Asked before the mission is loaded, because loading it can take the replacements away.
    const std::string replacing_level = level_hxm_in_use();
    if (saved_mission_load(header.mission, header.level, [&] {
            // The check works with a reader of its own from the header's end. `in` stays there,
            // ready for the real reading of the level state.
            return rest_is_sound(bytes.subspan(in.position()), header, multiplayer);
        }))
        return true;
    replacements_put_back(replacing_level);
    return false;
}

// What `read` takes from the file once the header has told where the game stands; 0 when the file
// is no saved game.
int read_on_from_place(std::string_view file_name,
                       const std::function<int(ByteReader&, const saved_header&)>& read) {
    const auto bytes = os_read_file(file_name);
    if (!bytes)
        return 0;
    ByteReader in(*bytes);
    saved_header header{};
    saved_place_fields(in, header);
    const int value = read(in, header);
    // Tested after `read` has run, so a file that ends within the place or within what `read`
    // takes gives 0 as well.
    return in.ok() ? value : 0;
}

}  // namespace

bool state_save_to_file(std::string_view file_name, const save_description& description,
                        bool between_levels) {
    const ClockPause pause;
    ByteWriter out;
    saved_header header = describe_game(description, between_levels);
    // Of the multiplayer games, only a cooperative one puts the netgame into its file.
    header_fields(out, header, game_is(GM_MULTI_COOP));
    if (!between_levels)
        write_level_state(out);
    tail_fields(out, SAVE_VERSION, Hardest_firing_active, RESTORE_ORDINARY);

    if (os_write_file(file_name, out.written()))
        return true;
    // A multiplayer game shows no notice, and the caller learns of the failure from the result
    // alone.
    if (!game_is(GM_MULTI))
        menu_notice_with_reason(nullptr, SAVE_FAILED_MESSAGE, os_last_error());
    return false;
}

bool state_restore_all_sub(std::string_view file_name, bool keep_players, restore_kind kind) {
    const auto bytes = os_read_file(file_name);
    if (!bytes)
        return false;
    ByteReader in(*bytes);
    saved_header header{};
    const bool multiplayer = keep_players && game_is(GM_MULTI);
    // The last point at which the restore can be refused with the running game intact. Everything
    // after it overwrites that game, so later damage is fatal.
    if (!file_is_sound(*bytes, in, header, multiplayer))
        return false;

    Next_level_num = header.next_level;
    // The old clock is kept because take_pilot() needs the difference for the timers of a ship
    // that is kept.
    const fix clock_before = std::exchange(Game_clock, header.clock);
    // The file's pilot brings the name it was saved under. The present name is put back once
    // take_pilot() is done.
    const callsign_text callsign = local_player().name;
    if (!keep_players)
        begin_single_player_game(kind);
    if (multiplayer)
        take_netgame(header.net);
    take_settings(header);
    // The settings come before the level, which is set up for them, and the pilot after it, so
    // that the file's figures replace whatever the setup gave the player.
    level_setup(header.level, true, kind != RESTORE_ORDINARY);
    take_pilot(header, kind, clock_before);
    local_player().name = callsign;

    if (!header.between_levels)
        read_level_state(in, header.preview.version, kind, header.pilot.objnum);
    if (in.ok())
        read_tail(in, header.preview.version, kind);
    // Only a file that disagrees with its level where that cannot be told before loading it.
    if (!in.ok())
        fatal_error("state_restore_all_sub: Save file <%s> is damaged.\n",
                    std::string(file_name).c_str());
    if (multiplayer)
        remove_absent_players(header.net);
    return true;
}

bool state_restore_is_sound(std::string_view file_name) {
    const auto bytes = os_read_file(file_name);
    if (!bytes)
        return false;
    ByteReader in(*bytes);
    saved_header header{};
    // A copy, since loading the file's mission changes the current name.
    const std::string running(Current_mission_filename);
    const std::string replacing_level = level_hxm_in_use();
    // On failure file_is_sound() has already put the running mission back. Only success leaves the
    // file's mission loaded, and the lines below undo that.
    if (!file_is_sound(*bytes, in, header, false))
        return false;
    mission_load_by_name(running);  // by name: the new list may number the missions otherwise
    replacements_put_back(replacing_level);
    return true;
}

int state_read_game_id(std::string_view file_name) {
    // In a cooperative file the game id is the first field after the place, as netgame_fields()
    // writes it. In a file without a netgame the pilot's record stands there instead.
    return read_on_from_place(
        file_name, [](ByteReader& in, const saved_header&) { return stream_read_s32(in); });
}

int state_read_level(std::string_view file_name) {
    return read_on_from_place(file_name,
                              [](ByteReader&, const saved_header& header) { return header.level; });
}

void state_set_secret_return_position() {
    object& ship = *ConsoleObject;
    ship.pos = segment_center(Secret_return_segment);
    ship.orient = Secret_return_orient;
    // Setting the position alone would leave the ship listed in its old segment, so it is moved to
    // the new one as well.
    object_move_to_segment(object_number(ship), Secret_return_segment);
    object_reset_player_ship();
}
