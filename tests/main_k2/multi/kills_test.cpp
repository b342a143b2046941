/*
 * Plays out kills, scores and the rules for items on one staged machine with four players. Kills
 * by others are heard as messages, and the results are read from the score tables, the display and
 * the messages sent in answer. Some checks write to global state first, to bring a limit within
 * reach of a single event. The item checks let the level be prepared for the netgame while it is
 * staged, then count what is left in the mine. Two names for the same fixture merely group the
 * results.
 */
#include <gmock/gmock.h>

#include "data/game_text.h"
#include "data/piggy.h"
#include "flow/pilot.h"
#include "multi/flags_and_orbs.h"
#include "multi/items.h"
#include "multi/packets.h"
#include "multi/reactor_news.h"
#include "net/lan_test.h"
#include "net/staged_game.h"
#include "sound/digi.h"
#include "weapons/selection.h"
#include "world/reactor.h"

namespace {

using KillTest = StagedGame;
using ItemTest = StagedGame;
using sample::Mine;

// The sorted list has room for more players than take part, so only the first N_players entries
// count.
std::vector<int> order() {
    const auto sorted = multi_copy_sorted_players();
    return {sorted.begin(), sorted.begin() + N_players};
}

TEST_F(KillTest, TeamsGainForEnemiesAndLoseForFriends) {
    stage(GM_TEAM, [] {
        // hear_killed() takes the victim's number first and then the killer's object.
        hear_killed(BOB, Players[BERT].objnum);
        EXPECT_EQ(last_line(), text_format("bert (Red) %s bob (Blue)!", game_text(TXT_KILLED)));
        EXPECT_FALSE(multi_everyone_alive());
        hear_killed(BOB, Players[BERT].objnum);
        hear_killed(CAROL, Players[BERT].objnum);
        hear_killed(BOB, Players[BOB].objnum);
        // Blue loses one for bob's suicide. Red gains two for bob and loses one for carol, who is
        // bert's own partner, which leaves 1.
        EXPECT_EQ(multi_team_kills, (std::array<int16_t, 2>{-1, 1}));
        // The first index is the killer and the second the victim.
        EXPECT_EQ(multi_kill_matrix[BERT][BOB], 2);
        EXPECT_EQ(multi_kill_matrix[BOB][BOB], 1);
        EXPECT_EQ(Players[BOB].deaths_total, 3);
        // Net kills are 1 for bert, 0 for the local player and carol, and -1 for bob.
        EXPECT_EQ(order(), (std::vector{BERT, 0, CAROL, BOB}));

        multi_kill_list_mode = KILL_LIST_EFFICIENCY;
        multi_sort_players();
        // Efficiency is net kills as a percentage of net kills plus deaths. Bert has 1 of 1, carol
        // 0 of 1, and bob -1 of -1 + 3, which is -50. The local player has neither killed nor died
        // and counts as -1, which puts him behind carol.
        EXPECT_EQ(order(), (std::vector{BERT, CAROL, 0, BOB})) << "100, 0, -1 and -50";
    });
}

TEST_F(KillTest, ReactorsAndMinesKillToo) {
    Mine mine = sample::corridor(8);
    mine.placed_mine(5);
    mine.reactor(7);
    stage(0, mine, [] {
        hear_killed(BOB, object_number(*object_first_of_type(OBJ_WEAPON)));
        EXPECT_EQ(last_line(), "bob was killed by a mine!");
        // A mine that belongs to nobody costs its victim no point, whereas the reactor below does.
        EXPECT_EQ(Players[BOB].net_kills, 0);
        // Here the killer comes first, the reverse of hear_killed().
        multi_record_kill(object_number(*object_first_of_type(OBJ_CNTRLCEN)),
                          local_player().objnum);
        EXPECT_EQ(local_player().net_kills, -1);
        EXPECT_EQ(Lifetime_deaths, 1);
    });
}

TEST_F(KillTest, KillingAPartnerCostsAThousandPointsIfOneHasThem) {
    stage(GM_MULTI_ROBOTS | GM_MULTI_COOP, [] {
        local_player().score = 1999;
        hear_killed(BOB, local_player().objnum);
        hear_killed(CAROL, local_player().objnum);
        // The first kill takes 1999 to 999. The second takes nothing, because fewer than a
        // thousand points are left.
        EXPECT_EQ(local_player().score, 999);
    });
}

TEST_F(KillTest, RanksRiseWithTheCareerAndAreTold) {
    stage(0, [] {
        const int rank = network_own_rank();
        while (network_own_rank() == rank)
            Lifetime_kills++;
        // One step back, so that exactly the next kill brings the promotion.
        Lifetime_kills--;
        hear_killed(BOB, local_player().objnum);
        EXPECT_EQ(last_line(), text_format("You have been promoted to %s!",
                                           network_rank_name(network_own_rank())));
        // The kill was heard from outside, so the promotion is all that this machine has to send.
        EXPECT_EQ(sent_types(), std::vector{MULTI_RANK_CHANGE});
        // Nine is the highest rank. Its name ends in a space, which shows before the exclamation
        // mark.
        hear(BOB, from(BOB, MULTI_RANK_CHANGE).byte(9));
        EXPECT_EQ(last_line(), "bob has been promoted to Demigod !");
    });
}

// Another machine's clock may end the level a moment before this one's. Its countdown must not
// take the place of the scores that this one's clock tells.
TEST_F(KillTest, ACountdownToldAsTheTimeRunsOutLeavesTheScoreToBeTold) {
    stage(0, [] {
        Netgame.time_limit_steps = 1;
        // A packet is matched to its player by the sender's address, so the staged players need
        // addresses of their own.
        for (int i = 1; i < PLAYERS; ++i)
            Players[i].address = test::machine_address(i);
        // Puts bob on record as being in this level, so that his status applies to it.
        network_note_frame_level(BOB, static_cast<int8_t>(Current_level_num));
        // A twentieth of a second is left, which the frames below use up after bob's countdown has
        // arrived.
        Level_play_time = TIME_LIMIT_STEP - 0.05_fix;
        const level_end_status countdown{
            .player_num = BOB, .connected = CONNECT_PLAYING, .seconds_left = 59};
        network_process_packet(
            {test::packed(level_end_status_short_fields, countdown), test::machine_address(BOB)});
        test::wait_game_frames(3);
        ASSERT_TRUE(Control_center_destroyed);
        std::vector<std::string> lines;
        // Age 0 is the newest message, so counting down lists them from the oldest on.
        for (int age = Hud_messages.count - 1; age >= 0; age--)
            lines.emplace_back(Hud_messages[age].view());
        EXPECT_THAT(lines, testing::Contains("You have the best score at 0 kills!"));
    });
}

TEST_F(KillTest, OnlyOrbsScoreInAHoardGame) {
    stage(GM_TEAM | GM_HOARD, [] {
        hear_killed(BOB, Players[BOB].objnum);
        hear_killed(BOB, Players[CAROL].objnum);
        // The suicide is still entered in the matrix, though it moves neither the team scores nor
        // the net kills.
        EXPECT_EQ(multi_kill_matrix[BOB][BOB], 1);
        EXPECT_EQ(multi_team_kills, (std::array<int16_t, 2>{}));
        EXPECT_EQ(Players[CAROL].net_kills, 0);

        // Five orbs are worth 15 points. 990 + 15 makes 1005, and the player's count starts again
        // at a thousand, leaving 5, while his team gets the full 15.
        Players[CAROL].net_kills = 990;
        hear(CAROL, from(CAROL, MULTI_ORBS_SCORED).byte(5));
        EXPECT_EQ(last_line(), "carol has the record with 15 points!");
        EXPECT_EQ(Players[CAROL].net_kills, 5);
        EXPECT_EQ(multi_team_kills[1], 15);

        // In this mode the orbs on board are counted in the slot of the proximity bombs, and the
        // flag marks a player who carries any.
        local_player().secondary_ammo[PROXIMITY_INDEX] = 1;
        local_player().flags = PLAYER_FLAGS_FLAG;
        // Throws away what was sent before, so that the messages below come from the drop.
        sent();
        multi_drop_flag_or_orb();
        // Dropping the last orb clears the flag, and the others are told of flags that are now
        // zero.
        EXPECT_EQ(sent().back(), (Bytes{MULTI_PLAYER_FLAGS, 0, 0, 0, 0, 0}));
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_HOARD_ORB), 1);
        multi_drop_flag_or_orb();
        EXPECT_EQ(last_line(), "No orbs to drop!");
    });
}

TEST_F(ItemTest, TheHoardDataIsAddedOnceAndMustBeSound) {
    stage(GM_HOARD, [] {
        // Staging a hoard game has already loaded the data, so loading it again must not add to
        // the count.
        const int textures = NumTextures;
        multi_load_hoard_data();
        EXPECT_EQ(NumTextures, textures);
        EXPECT_EQ(goal_texture(TMI_GOAL_HOARD), textures - 1);
        // The added pictures and sounds are numbered behind those of the game's own files.
        EXPECT_GE(Vclips[Powerup_info[POW_HOARD_ORB].vclip_num].frames[0], Num_bitmap_files);
        EXPECT_EQ(digi_map_sound(SOUND_OPPONENT_SCORED), Num_sound_files + 3);

        // An empty file, two filled with one value, and one that breaks off after three 16-bit
        // numbers. Each has to end in a fatal message that names the file.
        for (const Bytes& file :
             {Bytes{}, Bytes(2000, 0), Bytes(2000, 255), Bytes{1, 0, 100, 0, 100, 0}}) {
            test::replace_file("hoard.ham", file);
            EXPECT_NE(test::fatal_message(multi_load_hoard_data).find("hoard.ham"),
                      std::string::npos);
        }
    });
}

TEST_F(ItemTest, ALevelKeepsOnlyWhatTheNetgameAllows) {
    Mine mine = sample::corridor(8);
    for (const int id : {POW_EXTRA_LIFE, POW_INVULNERABILITY, POW_INVULNERABILITY,
                         POW_INVULNERABILITY, POW_KEY_RED, POW_MEGA, POW_SMART})
        mine.powerup(id, 5);
    mine.hostage(6);
    // The robot itself goes, but what it carries is set free in the mine.
    mine.robot(sample::BOT_DRONE, 7, Mine::HOLD).cargo = {Mine::Thing::powerup, POW_HELIX, 1};
    stage(0, mine, [] {
        EXPECT_EQ(test::count_objects(OBJ_ROBOT) + test::count_objects(OBJ_HOSTAGE), 0);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_INVULNERABILITY), 3);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_HELIX), 1);
        // The mine was furnished with no shields at all, so these three stand in for things that
        // the mode has no use for.
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_SHIELD), 3);

        Netgame.allowed_objects &= ~(1U << ALLOW_MEGA);
        multi_powerup_limits[POW_MEGA] = 1;
        multi_apply_powerup_rules();
        // Neither number can be below zero, so a sum of 0 means that the forbidden missile is gone
        // from the mine and that no more of them may appear.
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_MEGA) + multi_powerup_limits[POW_MEGA], 0);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_SMART), 1);
    });
}

TEST_F(ItemTest, AShipDropsOnlyWhatTheMineHasRoomFor) {
    stage(0, [] {
        player& me = local_player();
        me.primaries_owned = 1 << PLASMA_INDEX | 1 << FUSION_INDEX;
        me.secondary_ammo = {0, 9, 11, 2};
        me.flags = PLAYER_FLAGS_QUAD_LASERS | PLAYER_FLAGS_HEADLIGHT;
        me.laser_level = 4;
        // Whatever is not listed keeps a limit of 0 here, which is why the fusion cannon, the quad
        // lasers and the laser level are lost below.
        for (const int id : {POW_PLASMA, POW_HOMING_1, POW_PROXIMITY, POW_HEADLIGHT})
            multi_powerup_limits[id] = 5;
        multi_powerups_in_mine[POW_HOMING_1] = 2;
        multi_powerups_in_mine[POW_SMART] = 1;

        multi_strip_disallowed_items();
        EXPECT_EQ(me.primaries_owned, 1 << PLASMA_INDEX);
        // Of 9 homing missiles 3 stay, because 2 of the 5 allowed are already in the mine.
        // Proximity bombs are counted in packs of four, so 11 become two full packs, or 8. Smart
        // missiles are over their limit of 0 by one, which must give 0 and not a number below it.
        EXPECT_EQ(me.secondary_ammo, (std::array<uint16_t, MAX_SECONDARY_WEAPONS>{0, 3, 8}));
        EXPECT_EQ(me.flags, PLAYER_FLAGS_HEADLIGHT);
        EXPECT_EQ(me.laser_level, 0);
    });
}

}  // namespace
