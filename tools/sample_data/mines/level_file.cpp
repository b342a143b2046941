/*
 * Writes a mine as a level file for either game, in the layout that a given file version and game
 * data version call for. LevelWriter first numbers the stations, then writes the header, the
 * settings, the geometry and the game data in a row into one buffer. Offsets and sizes that come
 * before what they describe are left blank and patched once known. The game data starts with a
 * directory, and each section fills in the next entry of it, so the order of the section calls is
 * part of the format.
 */
#include "sample_data/mines/level_file.h"

#include <cmath>
#include <span>
#include <string_view>

namespace sample {
namespace {

using Thing = Mine::Thing;
using Action = Mine::Action;

constexpr std::string_view SIGNATURE = "LVLB";
constexpr int GAME_DATA_SIGNATURE = 0x6705;
constexpr size_t MAX_LINKS = 10;
constexpr int SUBMODELS = 10;
// The first free bit above the six that stand for a segment's sides.
constexpr int MASK_HAS_STATION = 0x40;
// The top bit of the 16 that hold a texture number; if set, the overlay's number follows.
constexpr int TEXTURE_HAS_OVERLAY = 0x8000;

// The versions that brought something new: first of the file, then of its game data.
constexpr int WITH_PALETTE = 2;
constexpr int WITH_COUNTDOWN = 3;
constexpr int WITH_REACTOR_STRENGTH = 4;
constexpr int WITHOUT_HOSTAGE_TEXTS = 5;
constexpr int WITH_SECRET_RETURN = 6;
constexpr int WITH_FLICKERING_LIGHTS = 7;
constexpr int WITH_EXPANSION = 8;

constexpr int WITH_POWERUP_COUNTS = 25;
constexpr int WITHOUT_PATH_ENDS = 26;
constexpr int WITH_64_ROBOT_TYPES = 27;
constexpr int WITH_LAMPS = 29;
constexpr int WITH_SHORT_TRIGGERS = 30;
constexpr int WITH_TRIGGER_TYPES = 31;

// These numbers are written to the file as they stand, so their values are fixed.
enum class Control { none = 0, ai = 1, slew = 5, weapon = 9, powerup = 13, reactor = 16 };
enum class Movement { none = 0, physics = 1 };
enum class Look { model = 1, hostage = 4, powerup = 5 };

constexpr int PHYSICS_OF_SHIP = 0x4B;   // rolls in turns, levels out, wiggles, uses thrust
constexpr int PHYSICS_OF_ROBOT = 0x02;  // levels out

constexpr int WALL_FLAG_LOCKED = 0x08;
constexpr int WALL_FLAG_CLOSES_ITSELF = 0x10;

constexpr int TRIGGER_SILENT = 1;
constexpr int TRIGGER_ONE_SHOT = 2;

// Before triggers had a type, each action was a flag. Some actions had none yet.
constexpr int OLD_TRIGGER_ON = 0x10;
constexpr int OLD_TRIGGER_ONE_SHOT = 0x20;
constexpr struct {
    Action action;
    int flag;
} OLD_TRIGGER_FLAGS[] = {
    {Action::open_door, 0x1},     {Action::drain_shields, 0x2}, {Action::drain_energy, 0x4},
    {Action::exit, 0x8},          {Action::robot_maker, 0x40},  {Action::illusion_off, 0x80},
    {Action::secret_exit, 0x100}, {Action::illusion_on, 0x200}, {Action::unlock_door, 0x400},
    {Action::open_wall, 0x800},   {Action::close_wall, 0x1000}, {Action::illusory_wall, 0x2000},
};

constexpr fix ROBOT_MAKER_HIT_POINTS = 500.0_fix;
constexpr fix ROBOT_MAKER_INTERVAL = 5.0_fix;

// Besides being stored, these decide which blocks follow in an object's record, and so how long it
// is.
struct Build {
    Control control;
    Movement movement;
    Look look;
    int picture;  // a model or a vclip
};

// Only player 0 gets a control of its own; the other starts are ships that nothing moves. Hostages
// share the powerups' control, so they also get a count where the version has one. Kinds without a
// case of their own are drawn as crates.
Build build_of(const Mine::Object& object) {
    switch (object.kind) {
    case Thing::robot:
        return {Control::ai, Movement::physics, Look::model, robot_model(object.id)};
    case Thing::hostage:
        return {Control::powerup, Movement::none, Look::hostage, HOSTAGE_VCLIP};
    case Thing::player:
        return {object.id == 0 ? Control::slew : Control::none, Movement::physics, Look::model,
                MODEL_SHIP};
    case Thing::coop_start:
        return {Control::none, Movement::physics, Look::model, MODEL_SHIP};
    case Thing::weapon:
        return {Control::weapon, Movement::physics, Look::model, MODEL_PLACED_MINE};
    case Thing::powerup:
        return {Control::powerup, Movement::none, Look::powerup, powerup_vclip(object.id)};
    case Thing::reactor:
        return {Control::reactor, Movement::none, Look::model, MODEL_REACTOR};
    default:
        return {Control::none, Movement::none, Look::model, MODEL_CRATE};
    }
}

// An action that is not in the table leaves just the flag for being switched on. Opening a door
// gives 0x10 | 0x1 = 0x11.
int old_trigger_flags(const Mine::Trigger& trigger) {
    int flags = OLD_TRIGGER_ON;
    for (const auto [action, flag] : OLD_TRIGGER_FLAGS) {
        if (action == trigger.action)
            flags |= flag;
    }
    return flags;
}

fix to_fix(double value) {
    // Rounds to the nearest step, as a bare cast would cut towards zero.
    return static_cast<fix>(std::lround(value * F1_0));
}

struct Format {
    bool first_game;
    int version;
    int game_data_version;
};

// Serves for a single write(), because the buffer and the collected glows are not reset. The mine
// is held by reference and must stay alive until then.
class LevelWriter {
public:
    LevelWriter(const Mine& mine, Format format) : mine_(mine), format_(format) {
        // Done ahead of all writing, since both the geometry and the robot makers' section look
        // the numbers up by segment.
        number_stations();
    }

    Bytes write() {
        out_.text(SIGNATURE);
        i32(format_.version);
        // Both offsets are counted from the start of the file, like out_.size(), so they can be
        // patched with it directly.
        const size_t mine_offset = blank_i32();
        const size_t game_data_offset = blank_i32();
        if (format_.version >= WITH_EXPANSION)
            out_.fill(7);
        const bool has_hostage_texts = format_.version < WITHOUT_HOSTAGE_TEXTS;
        // The old versions have a third offset. No texts are written, so it ends up pointing at
        // the end of the file.
        const size_t hostage_texts_offset = has_hostage_texts ? blank_i32() : 0;
        write_settings();

        out_.patch_i32(mine_offset, out_.size());
        write_geometry();
        out_.patch_i32(game_data_offset, out_.size());
        write_game_data();
        if (has_hostage_texts)
            out_.patch_i32(hostage_texts_offset, out_.size());
        return out_.data();
    }

private:
    void u8(auto value) { out_.u8(static_cast<int64_t>(value)); }
    void i16(auto value) { out_.i16(static_cast<int64_t>(value)); }
    void i32(auto value) { out_.i32(static_cast<int64_t>(value)); }
    void real(double value) { i32(to_fix(value)); }
    void point(Point3 p) { out_.i32(to_fix(p.x)).i32(to_fix(p.y)).i32(to_fix(p.z)); }
    void line(std::string_view text) { out_.text(text).u8('\n'); }

    // Leaves room for numbers that are only known later, and returns its position.
    size_t blank_i32(int count = 1) { return out_.fill(4 * count).size() - 4 * count; }

    // As the games do: in segment order, and without the goals.
    void number_stations() {
        // Stations and robot makers are counted apart. Energy, robot maker, repair in that order
        // get the station numbers 0, 1, 2, and the robot maker is also maker 0. Other segments
        // keep a place in both lists, with 0 and NONE, so that a segment's number can index them.
        int stations = 0;
        int makers = 0;
        for (const Mine::Segment& segment : mine_.segments) {
            // Relies on the goals coming after robot_maker in the enumeration.
            const bool counts = segment.station != Mine::Station::none &&
                                segment.station <= Mine::Station::robot_maker;
            station_numbers_.push_back(counts ? stations++ : 0);
            maker_numbers_.push_back(segment.station == Mine::Station::robot_maker ? makers++
                                                                                   : Mine::NONE);
        }
    }

    // The blocks follow the file's order and not that of the versions: flickering lights came
    // later than the secret return but stand before it. A file of version 6 thus has the palette,
    // the countdown, the reactor's strength and the secret return, without the lights.
    void write_settings() {
        if (format_.version >= WITH_PALETTE)
            line(mine_.palette);
        if (format_.version >= WITH_COUNTDOWN)
            i32(mine_.countdown);
        if (format_.version >= WITH_REACTOR_STRENGTH)
            i32(mine_.reactor_strength);
        if (format_.version >= WITH_FLICKERING_LIGHTS) {
            i32(mine_.flickering_lights.size());
            for (const Mine::FlickeringLight& light : mine_.flickering_lights) {
                i16(light.place.segment);
                i16(light.place.side);
                i32(light.pattern);
                real(0);  // the timer
                real(light.step_time);
            }
        }
        if (format_.version >= WITH_SECRET_RETURN) {
            i32(mine_.secret_return_segment);
            point(mine_.secret_return_axes.right);
            // The order here is right, forward, up, unlike the right, up, forward of an object.
            point(mine_.secret_return_axes.forward);
            point(mine_.secret_return_axes.up);
        }
    }

    void write_geometry() {
        u8(0);  // version
        i16(mine_.vertices.size());
        i16(mine_.segments.size());
        for (const Point3 vertex : mine_.vertices)
            point(vertex);
        for (int n = 0; n < mine_.segment_count(); ++n)
            write_segment(n);
        // In the second game the stations and the light follow in a pass of their own after all
        // segments. In the first game write_segment puts them inside each segment, and this loop
        // ends at once.
        for (int n = 0; !format_.first_game && n < mine_.segment_count(); ++n) {
            u8(mine_.segments[n].station);
            u8(maker_numbers_[n]);
            u8(station_numbers_[n]);
            u8(0);  // ambient sounds
            real(mine_.segments[n].light);
        }
    }

    // Sets bit s if side s has something in the given field. If only sides 0 and 2 have a
    // neighbour, the mask is 1 | 4 = 5. Absent numbers are not written, so a reader needs the mask
    // to tell whose number comes next.
    static int side_mask(const Mine::Segment& segment, int Mine::Side::*field) {
        int mask = 0;
        for (int s = 0; s < Mine::SIDES; ++s)
            mask |= (segment.sides[s].*field != Mine::NONE) << s;
        return mask;
    }

    void write_segment(int number) {
        const Mine::Segment& segment = mine_.segments[number];
        const bool with_station = format_.first_game && segment.station != Mine::Station::none;
        // A segment with neighbours by sides 0 and 2 and a station in it gives 5 | 0x40 = 0x45.
        u8(side_mask(segment, &Mine::Side::neighbour) | (with_station ? MASK_HAS_STATION : 0));
        for (const Mine::Side& side : segment.sides) {
            if (side.neighbour != Mine::NONE)
                i16(side.neighbour);
        }
        for (const int vertex : segment.vertices)
            i16(vertex);
        if (with_station) {
            u8(segment.station);
            u8(maker_numbers_[number]);
            i16(station_numbers_[number]);
        }
        if (format_.first_game)
            i16(to_fix(segment.light) >> 4);
        // Wall numbers take one byte each here, against two for neighbours.
        u8(side_mask(segment, &Mine::Side::wall));
        for (const Mine::Side& side : segment.sides) {
            if (side.wall != Mine::NONE)
                u8(side.wall);
        }
        for (int s = 0; s < Mine::SIDES; ++s) {
            // Sides that are not drawn have no textures in the file, so is_drawn must agree with
            // what a reader works out from the neighbours and walls above.
            if (mine_.is_drawn({number, s}))
                write_textures(segment.sides[s]);
        }
    }

    void write_textures(const Mine::Side& side) {
        // Overlay 0 means none, so texture 0 cannot serve as an overlay. Texture 12 with an
        // overlay is written as 0x800C.
        i16(side.texture | (side.overlay != 0 ? TEXTURE_HAS_OVERLAY : 0));
        if (side.overlay != 0)
            i16(side.overlay);
        for (const Mine::Corner& corner : side.corners) {
            // The shifts give up low bits so that the values go into 16 bits. Texture coordinates
            // lose five bits and light only one, and a reader has to shift back by the same
            // amounts.
            i16(to_fix(corner.u) >> 5);
            i16(to_fix(corner.v) >> 5);
            i16(to_fix(corner.light) >> 1);
        }
    }

    void write_game_data() {
        const size_t start = out_.size();
        // Only these versions have the last two directory entries. The same flag must guard the
        // two sections at the end, or entries and sections would no longer match.
        const bool with_lamps = !format_.first_game && format_.game_data_version >= WITH_LAMPS;
        i16(GAME_DATA_SIGNATURE);
        i16(format_.game_data_version);
        const size_t header_size = blank_i32();
        out_.fill(15);  // the mine's file name
        i32(0);         // level
        i32(-1);        // no player record
        i32(0);
        // Three numbers for each section: offset, count and record size. Seven sections take 84
        // bytes and nine take 108.
        next_entry_ = blank_i32(3 * (with_lamps ? 9 : 7));
        // The size runs from the signature to the end of the directory, which makes 35 + 84 = 119
        // bytes with seven sections.
        out_.patch_i32(header_size, out_.size() - start);
        line(mine_.name);
        i16(0);  // no model names: the objects' model numbers stand

        section(mine_.objects, &LevelWriter::write_object);
        section(mine_.walls, &LevelWriter::write_wall);
        empty_section();  // moving doors
        section(mine_.triggers, &LevelWriter::write_trigger);
        empty_section();  // links
        // The whole list of links counts as one record, so the span wraps the vector itself. The
        // section is there even if the reactor opens nothing.
        section(std::span(&mine_.reactor_links, 1), &LevelWriter::write_counted_links);
        section(mine_.robot_makers, &LevelWriter::write_robot_maker);
        if (with_lamps) {
            section(mine_.lamps, &LevelWriter::write_lamp);
            // Has to come after the lamps, because writing them is what fills glows_.
            section(glows_, &LevelWriter::write_glow);
        }
    }

    // Fills the next free entry and moves on by its 12 bytes. Each section, even an empty one,
    // must call this exactly once.
    void directory_entry(int64_t offset, size_t count, size_t record_size) {
        out_.patch_i32(next_entry_, offset);
        out_.patch_i32(next_entry_ + 4, count);
        out_.patch_i32(next_entry_ + 8, record_size);
        next_entry_ += 12;
    }

    void empty_section() { directory_entry(-1, 0, 0); }

    void section(const auto& records, auto write_record) {
        // Also keeps the division below from dividing by zero.
        if (records.empty())
            return empty_section();
        const size_t start = out_.size();
        for (const auto& record : records)
            (this->*write_record)(record);
        // The size is the total divided by the count, which is exact where records have equal
        // length. Objects vary with their kind, so theirs is an average.
        directory_entry(start, records.size(), (out_.size() - start) / records.size());
    }

    void write_object(const Mine::Object& object) {
        const Build build = build_of(object);
        u8(object.kind);
        u8(object.id);
        u8(build.control);
        u8(build.movement);
        u8(build.look);
        u8(0);  // flags
        i16(object.segment);
        point(object.position);
        point(object.axes.right);
        point(object.axes.up);
        point(object.axes.forward);
        i32(object.size);
        i32(object.shields);
        point(object.position);
        // Without a count there is no cargo, whatever the kind says, and the kind is written as
        // NONE.
        u8(object.cargo.count > 0 ? static_cast<int>(object.cargo.kind) : Mine::NONE);
        u8(object.cargo.id);
        u8(object.cargo.count);
        // Present only for things that move by physics; the movement byte above tells a reader to
        // expect it. Control and look add blocks of varying length in the same way.
        if (build.movement == Movement::physics)
            write_physics(object);
        write_control(object, build.control);
        write_look(build);
    }

    // The games take a placed mine's mass and drag from their tables.
    void write_physics(const Mine::Object& object) {
        const bool ship = object.kind == Thing::player || object.kind == Thing::coop_start;
        const bool robot = object.kind == Thing::robot;
        out_.fill(2 * 12);  // velocity, thrust
        // What is neither ship nor robot gets the ship's numbers, which only fill the space for a
        // placed mine.
        i32(robot ? robot_mass(object.id) : SHIP_MASS);
        i32(robot ? ROBOT_DRAG : SHIP_DRAG);
        out_.fill(4 + 2 * 12 + 2);  // brakes, spin, torque, roll
        i16(ship ? PHYSICS_OF_SHIP : robot ? PHYSICS_OF_ROBOT : 0);
    }

    void write_control(const Mine::Object& object, Control control) {
        if (control == Control::ai) {
            u8(object.behaviour);
            out_.fill(11);
            i16(object.home_segment);
            i16(Mine::NONE);  // no path: its start, length and position
            out_.fill(2 * 2);
            // The first game keeps these two numbers in all its versions, the second only before
            // version 26.
            if (format_.first_game || format_.game_data_version < WITHOUT_PATH_ENDS) {
                i16(object.segment);
                i16(object.home_segment);
            }
        } else if (control == Control::weapon) {
            i16(Mine::NONE);  // no parent: its type, number and signature
            i16(Mine::NONE);
            i32(Mine::NONE);
        } else if (control == Control::powerup &&
                   format_.game_data_version >= WITH_POWERUP_COUNTS) {
            i32(object.count);
        }
    }

    void write_look(const Build& build) {
        i32(build.picture);
        if (build.look == Look::model) {
            // Ten submodels with 6 bytes each and 4 more make 64 bytes.
            out_.fill(SUBMODELS * 6 + 4);  // joint angles, hidden submodels
            i32(Mine::NONE);               // no texture override
        } else {
            i32(build.look == Look::hostage ? HOSTAGE_FRAME_TIME : POWERUP_FRAME_TIME);
            u8(0);  // frame
        }
    }

    void write_wall(const Mine::Wall& wall) {
        i32(wall.place.segment);
        i32(wall.place.side);
        real(wall.hit_points);
        i32(wall.linked_wall);
        u8(wall.kind);
        // A locked wall that also closes itself gets 0x08 | 0x10 = 0x18.
        u8((wall.locked ? WALL_FLAG_LOCKED : 0) |
           (wall.closes_itself ? WALL_FLAG_CLOSES_ITSELF : 0));
        u8(0);  // shut
        u8(wall.trigger);
        u8(wall.clip);
        u8(wall.key);
        u8(format_.first_game ? 0 : Mine::NONE);  // the loader finds the controlling trigger
        u8(wall.cloak);
    }

    // Chooses among four layouts that differ in widths and order. Up to version 29 the number of
    // links comes after the amount and timer, from version 30 on before them. With the 40 bytes of
    // links, a record takes 54 bytes in the first game, 56 in the second before version 30, and 52
    // after that.
    void write_trigger(const Mine::Trigger& trigger) {
        if (format_.first_game) {
            u8(0);
            // A one-shot trigger that starts a robot maker gives 0x10 | 0x40 | 0x20 = 0x70.
            i16(old_trigger_flags(trigger) | (trigger.one_shot ? OLD_TRIGGER_ONE_SHOT : 0));
            write_amount_and_timer(trigger);
            u8(0);
            i16(trigger.links.size());
        } else if (format_.game_data_version < WITH_SHORT_TRIGGERS) {
            i16(0);
            i16(old_trigger_flags(trigger));
            write_amount_and_timer(trigger);
            i16(0);
            i16(trigger.links.size());
        } else if (format_.game_data_version < WITH_TRIGGER_TYPES) {
            i16(old_trigger_flags(trigger));
            i16(trigger.links.size());
            write_amount_and_timer(trigger);
        } else {
            u8(trigger.action);
            u8((trigger.silent ? TRIGGER_SILENT : 0) | (trigger.one_shot ? TRIGGER_ONE_SHOT : 0));
            i16(trigger.links.size());
            write_amount_and_timer(trigger);
        }
        write_links(trigger.links);
    }

    void write_amount_and_timer(const Mine::Trigger& trigger) {
        real(trigger.amount);
        i32(-1);
    }

    void write_counted_links(const std::vector<Mine::Place>& links) {
        i16(links.size());
        write_links(links);
    }

    void write_links(const std::vector<Mine::Place>& links) {
        // All segments come first and then all sides, not pair by pair, and unused slots are zero.
        // Links to (5, 1) and (9, 3) give 5, 9 and eight zeros, then 1, 3 and eight zeros.
        for (const auto field : {&Mine::Place::segment, &Mine::Place::side}) {
            for (size_t i = 0; i < MAX_LINKS; ++i)
                i16(i < links.size() ? links[i].*field : 0);
        }
    }

    void write_robot_maker(const Mine::RobotMaker& maker) {
        uint64_t types = 0;
        // One bit per robot type, so types must lie between 0 and 63 and naming one twice changes
        // nothing. The shift is done in 64 bits because types from 32 on would overflow an int.
        for (const int type : maker.robots)
            types |= uint64_t{1} << type;
        i32(types);
        // The upper half holds types 32 to 63, so type 40 is bit 8 of this number. The other
        // formats have no place for it, and those types are dropped.
        if (!format_.first_game && format_.game_data_version >= WITH_64_ROBOT_TYPES)
            i32(types >> 32);
        i32(ROBOT_MAKER_HIT_POINTS);
        i32(ROBOT_MAKER_INTERVAL);
        i16(maker.segment);
        i16(station_numbers_[maker.segment]);
    }

    void write_lamp(const Mine::Lamp& lamp) {
        i16(lamp.place.segment);
        u8(lamp.place.side);
        u8(lamp.glows.size());
        // The index of the lamp's first glow in the section that follows, taken before its own are
        // added. If the first lamp has three glows and the second two, they start at 0 and 3.
        i16(glows_.size());
        glows_.insert(glows_.end(), lamp.glows.begin(), lamp.glows.end());
    }

    void write_glow(const Mine::Glow& glow) {
        i16(glow.place.segment);
        u8(glow.place.side);
        u8(0);
        out_.bytes(glow.amounts);
    }

    const Mine& mine_;
    Format format_;
    Writer out_;
    // A position in out_, set by write_game_data and moved on by directory_entry.
    size_t next_entry_ = 0;  // in the game data's directory of sections
    std::vector<int> station_numbers_;
    std::vector<int> maker_numbers_;
    std::vector<Mine::Glow> glows_;  // of the lamps written so far
};

}  // namespace

// The file's own version is always 1, so none of the settings are written and the offset for
// hostage texts is.
Bytes level_file_k1(const Mine& mine, int game_data_version) {
    return LevelWriter(mine, {true, 1, game_data_version}).write();
}

// The two versions are independent: the first governs the header and settings, the second the game
// data.
Bytes level_file_k2(const Mine& mine, int version, int game_data_version) {
    return LevelWriter(mine, {false, version, game_data_version}).write();
}

}  // namespace sample
