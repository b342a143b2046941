/*
 * Converts a player to and from the bytes of a saved game. One list of fields, player_fields,
 * serves both directions, since the stream passed in decides whether a field is filled or stored.
 * The order of its calls is therefore the file format, and moving one would make existing saves
 * unreadable. Range checks are left to player_record_is_sound, which a caller runs after reading.
 */
#include "flow/player_record.h"

#include "flow/flow_rules.h"

namespace {

// The number of primary weapons sets the width for both sets, the secondary one included: up to 8
// take one byte, more take two.
void weapon_set_field(ByteStream& io, uint16_t& owned) {
    if constexpr (MAX_PRIMARY_WEAPONS > 8)
        io.u16(owned);
    else
        io.u8(owned);
}

void player_fields(ByteStream& io, player& p, player_record_form form) {
    const auto align = [&, start = io.position()](size_t width) {
        // Pads up to the next multiple of `width`, counted from the record's start and not the
        // stream's. After 13 bytes, a width of 4 gives -13 modulo 4, which is 3, and so 16. The
        // difference wraps as unsigned, so widths must be powers of two.
        if (form == PLAYER_RECORD_PADDED)
            io.pad((start - io.position()) % width);
    };

    io.text(p.name);
    io.bytes(p.address);
    align(sizeof(int16_t));
    io.i16(p.net_extra);
    io.u8(p.connect_state);
    align(sizeof(int32_t));
    io.i32(p.objnum);
    io.i32(p.packets_in);
    io.i32(p.packets_out);
    io.i32(p.flags);
    io.i32(p.energy);
    io.i32(p.shields);
    io.u8(p.lives);
    io.i8(p.level);
    io.u8(p.laser_level);
    io.i8(p.start_level);
    io.i16(p.killer);
    weapon_set_field(io, p.primaries_owned);
    weapon_set_field(io, p.secondaries_owned);
    for (uint16_t& ammo : p.primary_ammo)
        io.u16(ammo);
    for (uint16_t& ammo : p.secondary_ammo)
        io.u16(ammo);
    if constexpr (PLAYER_RECORD_HAS_KILL_GOAL)
        io.i16(p.reserved);
    io.i32(p.score_at_level_start);
    io.i32(p.score);
    io.i32(p.level_time);
    io.i32(p.total_time);
    io.i32(p.cloak_start);
    io.i32(p.invulnerability_start);
    if constexpr (PLAYER_RECORD_HAS_KILL_GOAL)
        io.i16(p.kill_goal_score);
    io.i16(p.deaths_total);
    io.i16(p.net_kills);
    io.i16(p.kills_level);
    io.i16(p.kills_total);
    io.i16(p.robots_level);
    io.i16(p.robots_total);
    io.u16(p.hostages_rescued);
    io.u16(p.hostages_total);
    io.u8(p.hostages_on_board);
    io.u8(p.hostages_level);
    align(sizeof(int32_t));
    io.i32(p.homing_distance);
    io.u8(p.level_hours);
    io.u8(p.total_hours);
    // Rounds off the record's end, so that its padded length is a multiple of four.
    align(sizeof(int32_t));
}

}  // namespace

void player_record_read(player& record, ByteReader& in, player_record_form form) {
    player_fields(in, record, form);
}

void player_record_write(const player& record, ByteWriter& out, player_record_form form) {
    // player_fields takes a player it may change, as reading needs, so a const record is written
    // from a copy.
    player copy = record;
    player_fields(out, copy, form);
}

bool player_record_is_sound(const player& record) {
    // The ship's object must exist as an index, while the killer may also be -1 for none.
    return index_in_range(record.objnum, MAX_OBJECTS) &&
           none_or_in_range(record.killer, MAX_OBJECTS) &&
           record.laser_level <= HIGHEST_SAVED_LASER_LEVEL &&
           record.connect_state <= CONNECT_WAITING;
}
