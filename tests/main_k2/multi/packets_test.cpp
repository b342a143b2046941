/*
 * Checks the bytes that go over the wire and what is accepted back from them. Records are written
 * through their field lists and compared at fixed offsets, and damaged or odd packets are read
 * back to see what is dropped or corrected. The later tests leave the layout behind and look at
 * the decisions made from such records: a player's rank, whether he may join, the list of games
 * and the monitors already broken. Tests on Packets can load a mine, whereas those on ranks and
 * joining set the globals they need themselves.
 */
#include "multi/packets.h"

#include <gmock/gmock.h>

#include "data/ids.h"
#include "flow/pilot.h"
#include "game/loaded_data.h"
#include "multi/game_list.h"
#include "multi/net_state.h"
#include "multi/netpack.h"
#include "multi/object_transfer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sample::Mine;
using test::peek;
using Packets = LoadedData;

// The record is taken by value because one field list serves for both writing and reading and so
// wants an object it may change.
template <typename Record>
Bytes packed(packet_fields<Record>& fields, Record record) {
    ByteWriter out;
    fields(out, record);
    return {out.written().begin(), out.written().end()};
}

// Gives nothing when the reader refuses the packet, which is how the tests below tell a dropped
// one.
template <typename Record>
std::optional<Record> unpacked(packet_fields<Record>& fields, const Bytes& bytes) {
    return packet_read({bytes, {}}, fields);
}

// A game whose values all pass the reader's checks. Tests start from it and change just what they
// are about.
netgame_info running_game() {
    netgame_info game{};
    game.level_number = 1;
    game.advertised_status = NETSTAT_IN_GAME;
    game.numplayers = game.connected_count = 2;
    game.player_limit = 4;
    game.packets_per_second = 10;
    return game;
}

TEST(Checksum, HasTheFirstSumInItsHighByte) {
    // Both sums are kept modulo 255. The first runs 97, 195, 294 - 255 = 39, which is 0x27. The
    // second adds these up: 97, 292 - 255 = 37, 37 + 39 = 76, which is 0x4C.
    EXPECT_EQ(netpack_checksum(Bytes{'a', 'b', 'c'}), 0x274C);
    // 255 is 0 modulo 255, so neither sum ever leaves zero.
    EXPECT_EQ(netpack_checksum(Bytes{255, 255, 255}), 0);
}

TEST_F(Packets, ASegmentIsSummedAs512Bytes) {
    ASSERT_EQ(load(sample::corridor(2)), 0);
    ByteWriter out;
    netpack_write_segment(out, 0);
    const Bytes image(out.written().begin(), out.written().end());
    ASSERT_EQ(image.size(), 512u);
    EXPECT_EQ(image[1], 0);
    EXPECT_EQ(peek(image, 80 + 8), side_of(0, 1).uvls[0].u);
    // The neighbours are two bytes apart from offset 480. The corridor leads from segment 0 to
    // segment 1, hence the 1.
    EXPECT_EQ(image[480 + 2 * Mine::FRONT], 1);
    EXPECT_EQ(peek(image, 508), Segments[0].objects);
}

TEST_F(Packets, AnObjectTravelsForwardRowAndSignatureFirst) {
    // Every field gets a number of its own, so a wrong value at an offset also tells which field
    // has landed there.
    object robot{};
    robot.control_type = CT_AI;
    robot.movement_type = MT_SPINNING;
    robot.render_type = RT_POLYOBJ;
    robot.orient = {.rvec = {1, 0, 0}, .uvec = {2, 0, 0}, .fvec = {3, 0, 0}};
    robot.mtype.spin_rate.z = 4;
    robot.ctype.ai_info.danger_weapon_sig = 5;
    robot.ctype.ai_info.danger_weapon = 6;
    robot.rtype.pobj_info.alt_textures = 7;
    ByteWriter out;
    netpack_write_object(out, robot);
    const Bytes record(out.written().begin(), out.written().end());
    ASSERT_EQ(record.size(), 264u);
    // The forward row is at 30, before the right one at 42 and the up one at 54, 12 bytes each.
    // The weapon's signature at 178 comes before its number at 182.
    for (const auto& [offset, value] :
         {std::pair{42, 1}, {54, 2}, {30, 3}, {102, 4}, {178, 5}, {182, 6}, {260, 7}})
        EXPECT_EQ(peek(record, offset), value) << offset;

    object copy{};
    // The record of a spinning object holds no mass, so reading it must leave the 8 that was
    // there.
    copy.mtype.phys_info.mass = 8;
    ByteReader in(record);
    netpack_read_object(in, copy);
    EXPECT_EQ(copy.orient.fvec.x, 3);
    EXPECT_EQ(copy.ctype.ai_info.danger_weapon, 6);
    EXPECT_EQ(copy.mtype.phys_info.mass, 8);
}

TEST_F(Packets, HaveTheirLengthsAndOffsets) {
    ASSERT_EQ(load(sample::corridor(2)), 0);
    netgame_info game = running_game();
    game.security_id = 11;
    game.allowed_objects = 12;
    game.start_slots[0] = 5;
    game.kill_table[1][0] = 13;
    game.kill_totals[7] = 14;
    game.blown_monitors = 15;
    game.scores[7] = 16;
    const Bytes info = packed(netgame_info_fields, game);
    ASSERT_EQ(info.size(), 364u);
    for (const auto& [offset, value] : {std::pair{4, 11},
                                        {60, 1},
                                        {76, 12},
                                        {100, 5},
                                        {148, 13},
                                        {296, 14},
                                        {316, 15},
                                        {348, 16},
                                        {360, 10}})
        EXPECT_EQ(peek(info, offset), value) << offset;
    // The summary is the start of the full record, cut off after 76 bytes; a field added before
    // that point changes both.
    EXPECT_EQ(packed(netgame_summary_fields, game), Bytes(info.begin(), info.begin() + 76));
    EXPECT_EQ(packed(netplayer_list_fields, {}).size(), 392u);

    const Bytes request = packed(request_fields, {46, 0, {"ace", {1, 2, 3, 4}, 1, 2, 21, 9, 22}});
    ASSERT_EQ(request.size(), 40u);
    // Numbers go low byte first: the address 1, 2, 3, 4 reads as 0x04030201, and the version 1, 2
    // as 0x0201.
    for (const auto& [offset, value] :
         {std::pair{0, 46}, {17, 0x04030201}, {21, 0x0201}, {28, 21}, {32, 9}, {36, 22}})
        EXPECT_EQ(peek(request, offset), value) << offset;

    frame_info frame{};
    frame.data_size = 2;
    frame.data = {77};
    const Bytes long_form = packed(long_frame_fields, frame);
    const Bytes short_form = packed(short_frame_fields, frame);
    // The data begins at 87 in the long form and at 37 in the short one. With its two bytes they
    // end at 89 and 39, and the packets are filled up to 92 and 40.
    EXPECT_EQ(long_form.size(), 92u);
    EXPECT_EQ(long_form.at(87), 77);
    EXPECT_EQ(short_form.size(), 40u);
    EXPECT_EQ(short_form.at(37), 77);

    const level_end_status status = {3, CONNECT_EXIT, 20, {}, 1, 2};
    const Bytes full = packed(level_end_status_fields, status);
    ASSERT_EQ(full.size(), 136u);
    // Four bytes read as one number: 0x34 is the packet's type 52, then come player 3, state 5 and
    // a zero. The short form has type 61 and leaves out the kills.
    EXPECT_EQ(peek(full, 0), 0x00050334);
    EXPECT_EQ(peek(full, 132), 0x00020001);
    EXPECT_EQ(packed(level_end_status_short_fields, status), (Bytes{61, 3, 5, 20}));
    EXPECT_EQ(packed(players_reply_fields, {1, true, {}, false, false, 0}),
              (Bytes{64, 1, 0, 0, 0, 255}));
}

TEST_F(Packets, AGameWithAValueOutOfRangeIsDropped) {
    const Bytes sound = packed(netgame_info_fields, running_game());
    // Checked first, so that a refusal below can only come from the one byte changed there.
    ASSERT_TRUE(unpacked(netgame_info_fields, sound));
    // Pairs of an offset and a bad byte. Where an offset comes twice, both ends of its range are
    // tried, such as 0 and 21 for the packets per second at 360.
    for (const auto& [offset, value] : {std::pair{60, 0},
                                        {60, 31},
                                        {64, 7},
                                        {66, 5},
                                        {67, 6},
                                        {68, 9},
                                        {69, 1},
                                        {69, 9},
                                        {128, 8},
                                        {304, 11},
                                        {360, 0},
                                        {360, 21}}) {
        Bytes bytes = sound;
        bytes[offset] = static_cast<uint8_t>(value);
        EXPECT_FALSE(unpacked(netgame_info_fields, bytes)) << offset;
    }
}

TEST_F(Packets, NamesAreTerminatedAndRanksKeptInRange) {
    // No byte is zero, so the callsign arrives without an end. It has to be cut to eight letters
    // and not run into the fields behind it.
    Bytes request(40, 'x');
    // Rank 9 is the highest kept; 10 and 200 become 0. With the minor version 0x10 even a 5, which
    // is in range, is dropped.
    for (const auto& [sent, minor, kept] :
         {std::tuple{9, 2, 9}, {10, 2, 0}, {200, 2, 0}, {5, 0x10, 0}}) {
        request[21] = 1;
        request[22] = static_cast<uint8_t>(minor);
        request[32] = static_cast<uint8_t>(sent);
        const netplayer_info player = unpacked(request_fields, request)->player;
        EXPECT_EQ(player.rank, kept);
        EXPECT_EQ(player.callsign, "xxxxxxxx");
    }
}

TEST(Rank, GrowsWithKillsAndSuffersFromDeaths) {
    // Many deaths pull a beginner down to 1, and the best record ends at 9, the highest rank that
    // the test above lets through.
    for (const auto& [kills, deaths, rank] :
         {std::tuple{0, 0, 1}, {1500, 500, 5}, {10, 90, 1}, {3000, 4500, 8}, {32000, 0, 9}}) {
        Lifetime_kills = kills;
        Lifetime_deaths = deaths;
        EXPECT_EQ(network_own_rank(), rank) << kills;
    }
}

TEST(Joinability, DependsOnStatusAccessAndRoom) {
    struct Case {
        network_status status;
        bool closed, restricted;
        uint8_t listed, connected;
        bool was_member;
        join_chance chance;
    };
    Join_request.player.callsign = "ace";
    // The limit is 4 players. Four listed with three connected still leaves room, as the place of
    // one who left can be taken. A full game is reported as full even when it is restricted, and a
    // closed one still lets a former member back in.
    for (const Case& c : {Case{NETSTAT_STARTING, true, false, 4, 4, false, JOIN_OPEN},
                          {NETSTAT_SYNCING, false, false, 2, 2, true, JOIN_CLOSED},
                          {NETSTAT_IN_GAME, false, true, 4, 4, false, JOIN_FULL},
                          {NETSTAT_IN_GAME, false, true, 2, 2, false, JOIN_RESTRICTED},
                          {NETSTAT_IN_GAME, false, false, 4, 3, false, JOIN_OPEN},
                          {NETSTAT_IN_GAME, true, false, 2, 1, false, JOIN_CLOSED},
                          {NETSTAT_IN_GAME, true, false, 2, 1, true, JOIN_OPEN}}) {
        netgame_info game = running_game();
        game.advertised_status = c.status;
        game.option_flags = c.closed;
        game.restricted = c.restricted;
        game.numplayers = c.listed;
        game.connected_count = c.connected;
        netplayer_list list{};
        // Written in capitals on purpose: "ace" must be known again as "ACE".
        list.players[1].callsign = c.was_member ? "ACE" : "other";
        EXPECT_EQ(network_can_join(game, &list), c.chance);
    }
}

TEST_F(Packets, TheListHoldsTwelveGamesAndForgetsEmptyOnes) {
    netgame_info game = running_game();
    const auto hear_of = [&](int id) {
        game.security_id = id;
        network_note_game({packed(netgame_summary_fields, game), {}});
    };
    // Fourteen packets about thirteen games: the second one about 2 only renews its entry, and 13
    // finds the list full.
    for (const int id : {1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        hear_of(id);
    EXPECT_EQ(Num_active_games, 12);
    // A game without players is taken off the list. The later ones move up, so 3 goes to index 1
    // and 12 to index 10.
    game.numplayers = 0;
    hear_of(2);
    EXPECT_EQ(Num_active_games, 11);
    EXPECT_EQ(Active_games[1].security_id, 3);
    EXPECT_EQ(Active_games[10].security_id, 12);
}

TEST_F(Packets, OnlyTheFirst32MonitorsAreRemembered) {
    constexpr int TURNED = 0x4000;
    // 34 segments with one monitor each, two more than the mask has bits, so a monitor's number is
    // that of its segment.
    Mine mine = sample::corridor(34);
    for (int segment = 0; segment < 34; ++segment)
        mine.side({segment, Mine::LEFT}).overlay = sample::TEX_MONITOR_RADAR;
    ASSERT_EQ(load(mine), 0);
    side_of(31, Mine::LEFT).tmap_num2 |= TURNED;
    // Bits 1 and 31 are set. Monitor 31 breaks and keeps its turned overlay, while 33 must stay
    // whole and not be taken for bit 33 - 32 = 1.
    network_restore_blown_monitors(0x80000002);
    EXPECT_EQ(side_of(31, Mine::LEFT).tmap_num2, sample::TEX_MONITOR_BROKEN | TURNED);
    EXPECT_EQ(side_of(33, Mine::LEFT).tmap_num2, sample::TEX_MONITOR_RADAR);
    // Broken by hand, but past the 32nd: it must not show up in the mask, not even as bit 0.
    side_of(32, Mine::LEFT).tmap_num2 = sample::TEX_MONITOR_BROKEN;
    EXPECT_EQ(network_blown_monitors(), 0x80000002);
}

}  // namespace
