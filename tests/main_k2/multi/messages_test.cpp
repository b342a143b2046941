/*
 * Holds the game messages to their byte layout and the handlers to their effect. Sent messages are
 * compared byte by byte; heard ones are built field by field, passed to the handlers as if from
 * another player, and judged by what changes in the mine. Objects made by another machine are
 * known by its number for them together with its player number, and are looked up through that
 * pair. A snapshot of the game shows that unfit messages leave no trace.
 */
#include "flow/clock.h"
#include "misc/rand.h"
#include "misc/scoped_value.h"
#include "multi/handlers.h"
#include "multi/items.h"
#include "multi/senders.h"
#include "net/furnished_mine.h"
#include "net/staged_game.h"
#include "robots/thief.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/selection.h"
#include "world/door.h"
#include "world/markers.h"
#include "world/object_record.h"
#include "world/player_drops.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/trigger.h"

namespace {

using MessageTest = StagedGame;
using sample::Mine;

// The lowest slot that fits. The result is used without a check, so there must be such an object.
int first(object_type type, int id) {
    return object_number(*std::ranges::find_if(
        object_slots(), [=](const object& obj) { return obj.type == type && obj.id == id; }));
}

// All that the handlers write, as far as the tests below aim at it.
Bytes state_of_the_game() {
    // What is written here bounds what the check on bad messages can notice: a new handler that
    // writes elsewhere needs its state added.
    ByteWriter out;
    for (const object& obj : object_slots())
        object_write_saved(obj, out);
    // Walls and players are taken by value, so writing them out cannot touch the live ones. Only
    // the walls in use count.
    for (wall w : std::span(Walls).first(Num_walls))
        wall_fields(out, w);
    for (player p : Players)
        player_info_fields(out, p);
    // Effects outside the records above: opening doors, weapon choice, the missile in tow,
    // messages shown, the overlay on one side, and sounds played.
    for (int value : {Num_open_doors, Primary_weapon, Remote_track_goal, Hud_messages.count,
                      int{side_of(1, 0).tmap_num2}, static_cast<int>(test::sounds_played().size())})
        out.i32(value);
    out.append(Stolen_items);
    out.append(multi_powerups_in_mine);
    return {out.written().begin(), out.written().end()};
}

TEST_F(MessageTest, SendersLayTheirFieldsOutForOtherPrograms) {
    stage(0, [] {
        // The number of shots stands first here but goes out behind the flags. The target 0x123 is
        // sent low byte first, as 0x23 and 1.
        Net_fire_pending = {2, 101, 3, 1, 0x123};
        multi_send_player_fire();
        // Volume travels in sixteenths, so a half becomes 8.
        multi_send_player_sound(62, 0.5_fix);
        multi_send_open_door(0x102, 4, 0x12);
        multi_send_spawn_powerup(POW_MEGA, 3, 0x105, {1, 2, -1});
        // A ship has the same number on all machines, so it goes out with the owner -1, which is
        // the byte 255.
        multi_send_delete_object(Players[BERT].objnum);
        const auto bert = static_cast<uint8_t>(Players[BERT].objnum);
        EXPECT_EQ(sent(), (std::vector<Bytes>{
                              {2, 0, 101, 3, 1, 2, 0x23, 1},
                              {8, 0, 62, 8},
                              {15, 2, 1, 4, 0x12},
                              {19, 0, 21, 3, 0, 5, 1, 1, 0, 0, 0, 2, 0, 0, 0, 255, 255, 255, 255},
                              {4, bert, 0, 255}}));

        player& me = local_player();
        // Ten different counts give away any that change places. The message does not follow the
        // weapon numbers: 11 goes before 10, and 12 after 14.
        me.secondary_ammo = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        me.primary_ammo[VULCAN_INDEX] = 0x304;
        me.flags = PLAYER_FLAGS_CLOAKED;
        me.hostages_on_board = 7;
        // One object has been created for the drop. Its number follows the count, and the unused
        // places are filled with -1.
        Net_create_loc = 1;
        net_created_objnums[0] = 9;
        multi_send_player_explode(MULTI_PLAYER_EXPLODE);
        hear(BOB, Message(MULTI_PLAYER_INFO_REQUEST).byte(255));
        const std::vector<Bytes> messages = sent();
        // A cloaked ship that explodes is also announced as visible again, and the third message
        // answers bob's request.
        ASSERT_EQ(messages.size(), 3U);
        EXPECT_EQ(Bytes(messages[0].begin(), messages[0].begin() + 30),
                  (Bytes{5,  0,  1, 0, 1, 0, 0, 11, 10, 13, 14, 12, 15, 16,  17,
                         18, 19, 4, 3, 0, 0, 0, 8,  0,  0,  1,  9,  0,  255, 255}));
        EXPECT_EQ(messages[0].back(), 255);
        EXPECT_EQ(messages[1], (Bytes{MULTI_DECLOAK, 0}));
        EXPECT_EQ(messages[2][40], 10);
        EXPECT_EQ(messages[2][98], 7);
    });
}

TEST_F(MessageTest, ABlockEndsAtAnUnknownTypeOrACutMessage) {
    stage(0, [] {
        const auto score_after = [](const Bytes& block) {
            // Starting from 0 lets the result tell which score message was the last to be applied.
            Players[BOB].score = 0;
            multi_split_messages(block, BOB);
            return Players[BOB].score;
        };
        // The two bytes in front form a message that is stepped over; then both scores are applied
        // in turn and the second one stays.
        EXPECT_EQ(score_after({22, 0, 27, 1, 5, 0, 0, 0, 27, 1, 6, 0, 0, 0}), 6);
        // The second score lacks its last byte, so it is dropped while the first one holds.
        EXPECT_EQ(score_after({27, 1, 5, 0, 0, 0, 27, 1, 6, 0, 0}), 5);
        // An unknown type has no known length, so there is no telling where the next message
        // starts and the rest of the block is given up.
        EXPECT_EQ(score_after({64, 27, 1, 5, 0, 0, 0}), 0);
        EXPECT_EQ(score_after({0x80, 27, 1, 5, 0, 0, 0}), 0);

        // While this player is leaving the mine, scores are passed over but kills are not. The old
        // value returns at the end of the scope.
        const ScopedValue leaving(Endlevel_sequence, 1);
        EXPECT_EQ(score_after({27, 1, 5, 0, 0, 0}), 0);
        hear_killed(BOB, Players[CAROL].objnum);
        EXPECT_EQ(Players[CAROL].net_kills, 1) << "a kill still counts";
    });
}

TEST_F(MessageTest, AShipExplodesDropsItsLoadAndComesBack) {
    stage(0, [] {
        player load{};
        load.primaries_owned = 1 | 1 << PLASMA_INDEX;
        load.flags = PLAYER_FLAGS_INVULNERABLE;
        // Plasma, shields and energy are made; the sender had room for two of them.
        hear(BOB, from(BOB, MULTI_PLAYER_EXPLODE)
                      .record(load, player_cargo_fields)
                      .byte(2)
                      .i16(200)
                      .i16(201));
        EXPECT_EQ(ship(BOB).type, OBJ_GHOST);
        // His flags go with the ship, including the invulnerability that he reported along with
        // his load.
        EXPECT_EQ(Players[BOB].flags, 0);
        EXPECT_EQ(multi_powerups_in_mine[POW_PLASMA], 1);
        // The sender's numbers are matched in the order of creation: 200 is the plasma cannon and
        // 201 the shield. The energy has no number that others could name it by, so it is removed
        // at once.
        EXPECT_EQ(multi_local_objnum_of({200, BOB}), first(OBJ_POWERUP, POW_PLASMA));
        EXPECT_TRUE(Objects[first(OBJ_POWERUP, POW_ENERGY)].flags & OF_DEAD);

        // The object is named by its maker, bob, though carol is the one who picks it up.
        hear(CAROL, Message(MULTI_DELETE_OBJECT).i16(200).byte(BOB));
        // Objects marked as dead are cleared away as frames pass, so the count is right only
        // afterwards.
        test::wait_game_frames(2);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP), 1);
        EXPECT_EQ(multi_powerups_in_mine[POW_PLASMA], 0);

        // Level 2 is the third laser, since levels start from 0, and the flag makes it a quad shot
        // of four bolts. A shot from a ghost also brings his ship back.
        hear(BOB, from(BOB, MULTI_PLAYER_FIRE).byte(LASER_INDEX).byte(2).byte(1).byte(1).i16(-1));
        EXPECT_EQ(ship(BOB).type, OBJ_PLAYER) << "his respawn message was lost";
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_LASER_3), 4);

        // From 100 on the number means a secondary weapon, so 106 is number 6, the guided missile.
        hear(BOB, from(BOB, MULTI_PLAYER_FIRE).byte(106).byte(0).byte(0).byte(1).i16(-1));
        ASSERT_NE(guided_missile_of(BOB), nullptr);
        hear(BOB, from(BOB, MULTI_GUIDED_MISSILE).byte(0).position(ship(BERT), true));
        // The players are staged in the segments that bear their own numbers, so this is where
        // bert's ship is.
        EXPECT_EQ(guided_missile_of(BOB)->segnum, BERT);
        // A 1 reports the end of the missile's flight, after which bob no longer guides one.
        hear(BOB, from(BOB, MULTI_GUIDED_MISSILE).byte(1));
        EXPECT_EQ(guided_missile_of(BOB), nullptr);
    });
}

TEST_F(MessageTest, TheMineFollowsTheOtherPlayers) {
    stage(0, furnished_mine(), [] {
        hear(BOB, from(BOB, MULTI_TRIGGER).byte(0));
        EXPECT_EQ(wall_of(DOOR_SEGMENT, Mine::FRONT)->state, WALL_DOOR_OPENING);

        const wall& panel = *wall_of(PANEL_SEGMENT, Mine::FRONT);
        // Reports may arrive out of order, so hit points only ever go down: 80 after 60 changes
        // nothing.
        for (const fix hit_points : {60.0_fix, 80.0_fix})
            hear(BOB, Message(MULTI_WALL_HIT_POINTS).i16(wall_number(&panel)).i32(hit_points));
        EXPECT_EQ(panel.hps, 60.0_fix);
        hear(BOB, Message(MULTI_OPEN_DOOR).i16(PANEL_SEGMENT).byte(Mine::FRONT));
        test::wait_until([&] { return panel.flags & WALL_BLASTED; }, 3);
        // Repeating the message for a wall that is already gone must leave it as it is.
        hear(BOB, Message(MULTI_OPEN_DOOR).i16(PANEL_SEGMENT).byte(Mine::FRONT));
        EXPECT_TRUE(panel.flags & WALL_BLASTED);

        hear(BOB, from(BOB, MULTI_SPAWN_POWERUP)
                      .byte(POW_MEGA)
                      .i16(7)
                      .i16(300)
                      .vector(segment_center(7)));
        EXPECT_EQ(Objects.at(multi_local_objnum_of({300, BOB})).segnum, 7);
        // 40000 does not fit into a signed 16-bit number, so the count has to be read as unsigned.
        hear(BOB, Message(MULTI_WEAPON_DROP).byte(POW_VULCAN).i16(BOB).i16(301).i16(40000).i32(5));
        EXPECT_EQ(Objects.at(multi_local_objnum_of({301, BOB})).ctype.powerup_info.count, 40000);

        hear(CAROL, from(CAROL, MULTI_DROP_MARKER)
                        .byte(1)
                        .vector(segment_center(4))
                        .text(std::string(40, 'x'), 40));
        // There are two markers to a player: carol is number 2, so her marker 1 is 2 * 2 + 1 = 5.
        EXPECT_EQ(Objects.at(Marker_object[5]).segnum, 4);
        EXPECT_EQ(Marker_owner[5], "carol");

        multi_powerup_limits[0] = multi_powerup_limits[1] = multi_powerup_limits[2] = 5;
        // A limit can be raised but not lowered: with 5 in each place, 4 is ignored and 6 is
        // taken. 200 is not accepted as a limit.
        hear(BOB, Message(MULTI_POWERUP_LIMITS).byte(4).byte(6).byte(200));
        EXPECT_EQ(Bytes(&multi_powerup_limits[0], &multi_powerup_limits[3]), (Bytes{5, 6, 5}));

        hear(BOB, Message(MULTI_CNTRLCEN_DESTROYED)
                      .i16(object_number(*object_first_of_type(OBJ_CNTRLCEN)))
                      .byte(BOB));
        EXPECT_TRUE(Control_center_destroyed);
    });
}

TEST_F(MessageTest, WhatDoesNotFitTheGameChangesNothing) {
    stage(GM_MULTI_ROBOTS, furnished_mine(), [] {
        const int drone = first(OBJ_ROBOT, sample::BOT_DRONE);
        const int boss = first(OBJ_ROBOT, sample::BOT_BRUTE);
        // Makes the brute a boss, so that messages about it fail on their other fields and not on
        // the robot.
        Robot_info[sample::BOT_BRUTE].boss_flag = 1;
        const int core = object_number(*object_first_of_type(OBJ_CNTRLCEN));
        const vm_vector ahead{0, 0, F1_0};
        // An honest sender, which leaves the fields as the one thing wrong with a message.
        const auto bob = [](int type) { return from(BOB, type); };
        const auto shot = [&](int weapon, int level, int target) {
            return bob(MULTI_PLAYER_FIRE).byte(weapon).byte(level).byte(0).byte(1).i16(target);
        };
        player overarmed{};
        // Laser levels run from 0 to 5, so this is the first one too high.
        overarmed.laser_level = 6;

        // All of these are heard from bob, so a message that names somebody else is forged. The
        // others mostly sit right at a limit: weapon 10 follows the last primary, 110 the last
        // secondary, and MAX_OBJECTS the last object slot. Others name the wrong kind of thing,
        // such as a drone where a reactor or a boss is needed.
        const Message bad[] = {
            // In another's name.
            from(CAROL, MULTI_SCORE_UPDATE).i32(5),
            from(0, MULTI_CLOAK),
            from(0, MULTI_PLAYER_FLAGS).i32(1),
            from(-1, MULTI_PLAYER_EXIT),
            from(8, MULTI_FLAG_CAPTURED),
            Message(MULTI_RESPAWN).i16(drone),
            Message(MULTI_SHIP_POSITION).position(ship(BERT), false),
            // Out of range.
            shot(10, 0, 3),
            shot(110, 0, 3),
            shot(0, 6, 3),
            shot(0, 0, MAX_OBJECTS),
            bob(MULTI_PLAYER_EXPLODE).record(player{}, player_cargo_fields).byte(41),
            bob(MULTI_PLAYER_DROP).record(overarmed, player_cargo_fields),
            bob(MULTI_PLAYER_INFO).record(overarmed, player_info_fields),
            bob(MULTI_PLAYER_SOUND).byte(254).byte(16),
            bob(MULTI_SOUND_CONTROL).byte(3).byte(255),
            bob(MULTI_RANK_CHANGE).byte(10),
            bob(MULTI_TRIGGER).byte(Num_triggers),
            bob(MULTI_DROP_MARKER).byte(2),
            bob(MULTI_SPAWN_POWERUP).byte(N_powerup_types).i16(1).i16(9),
            bob(MULTI_SPAWN_POWERUP).byte(POW_MEGA).i16(14).i16(9),
            bob(MULTI_SPAWN_POWERUP).byte(POW_MEGA).i16(1).i16(MAX_OBJECTS),
            bob(MULTI_MATCEN_ROBOT).byte(0).i16(9).byte(N_robot_types),
            bob(MULTI_MATCEN_ROBOT).byte(Num_fuelcenters).i16(9),
            bob(MULTI_ROBOT_FIRE).shared_object(drone).byte(MAX_GUNS).vector(ahead),
            bob(MULTI_ROBOT_FIRE).shared_object(drone).byte(-3).vector(ahead),
            bob(MULTI_ROBOT_CLAIM).i16(drone).byte(PLAYERS),
            bob(MULTI_ROBOT_POSITION).shared_object(drone).text("", 15).i16(14),
            bob(MULTI_ROBOT_DESTROYED).shared_object(-1).shared_object(core),
            bob(MULTI_ROBOT_DROPS).byte(41).byte(OBJ_POWERUP).byte(POW_MEGA),
            bob(MULTI_ROBOT_DROPS).byte(1).byte(OBJ_WEAPON).byte(0),
            bob(MULTI_ROBOT_DROPS).byte(1).byte(OBJ_ROBOT).byte(-1),
            bob(MULTI_BOSS_ACTION).i16(boss).byte(1).byte(-1),
            bob(MULTI_BOSS_ACTION).i16(boss).byte(3).byte(N_robot_types),
            bob(MULTI_BOSS_ACTION).i16(drone).byte(2),
            Message(MULTI_DELETE_OBJECT).shared_object(drone),
            Message(MULTI_CNTRLCEN_DESTROYED).i16(drone),
            Message(MULTI_CNTRLCEN_FIRE).vector(ahead).byte(MAX_GUNS).i16(core),
            Message(MULTI_OPEN_DOOR).i16(DOOR_SEGMENT).byte(6),
            Message(MULTI_OPEN_DOOR).i16(1).byte(Mine::FRONT),
            Message(MULTI_WALL_HIT_POINTS).i16(2).i32(-1),
            Message(MULTI_WALL_STATE).i16(Num_walls).byte(WALL_OPEN),
            Message(MULTI_WALL_STATE).i16(0).byte(8),
            Message(MULTI_DOOR_STATE).byte(MAX_DOORS).byte(1),
            Message(MULTI_DOOR_STATE).byte(0).byte(1).i32(1).i16(Num_walls),
            Message(MULTI_DOOR_STATE).byte(0).byte(9).i32(1),
            Message(MULTI_SEGMENT_LIGHTS).i32(1).byte(1).i16(NumTextures),
            Message(MULTI_THIEF_ITEMS).byte(N_powerup_types),
            Message(MULTI_WEAPON_DROP).byte(N_powerup_types).i16(BOB).i16(9),
            Message(MULTI_FLAG_DROP).byte(POW_FLAG_RED).i16(BOB).i16(-1),
            Message(MULTI_SAVE_GAME).byte(10).i32(1),
            Message(MULTI_RESTORE_GAME).byte(10).i32(1),
        };
        // Taken after the set-up above, and compared again after each message, so the first one to
        // leave a trace is the one reported.
        const Bytes before = state_of_the_game();
        for (const Message& message : bad) {
            hear(BOB, message);
            // A plain truth check, because printing two whole snapshots on failure would bury the
            // message number. The index comes from the address, so the loop must go by reference.
            ASSERT_TRUE(state_of_the_game() == before)
                << "message " << &message - bad << ", type " << +message.bytes()[0];
        }
    });
}

}  // namespace
