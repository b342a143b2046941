// The ship, flown by its keys, through all that a mine is fitted with.
#include "data/game_text.h"
#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/simulation.h"
#include "render/palette_flash.h"
#include "sample_data/mines/missions.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/station.h"

namespace {

using sample::Mine;
using test::fly_on_from;
using Action = Mine::Action;
using MinePlay = GameTest;

// Pushes against whatever is ahead for a while.
void ram_from(int segnum) {
    test::place_ship(segnum);
    test::hold_key(KEY_A, 1.5);
}

// The doors lead out of segments 3, 4 and 5: one plain, one for the red key, one locked. The key
// lies in a side room off segment 4, so it can be reached before the door that needs it.
TEST_F(MinePlay, TheShipSlidesAlongAWallAndOpensDoorsThatItHasKeysFor) {
    Mine mine = sample::corridor(7);
    mine.door({3, Mine::FRONT});
    mine.door({4, Mine::FRONT}, {.key = Mine::Key::red});
    mine.door({5, Mine::FRONT}, {.locked = true});
    mine.powerup(POW_KEY_RED, mine.dig({4, Mine::LEFT}, 2));
    play(mine, [] {
        // Headed half to the right and half forward, the ship meets the right wall and must slide
        // on along it.
        test::place_ship(0, {F1_0, 0, F1_0});
        test::press_key(KEY_A);
        // Segment 4 lies behind the plain door, so getting there also shows that the door opened
        // for the ship.
        test::wait_until([] { return ConsoleObject->segnum == 4; }, 20);
        test::release_key(KEY_A);
        // The wall stands at x = 10, and the ship's centre stays one radius short of it.
        EXPECT_NEAR(ConsoleObject->pos.x, 10.0_fix - ConsoleObject->size, 1.0_fix);

        ram_from(4);
        EXPECT_EQ(ConsoleObject->segnum, 4);
        EXPECT_EQ(test::take_hud_line(),
                  std::string(game_text(TXT_RED)) + " " + game_text(TXT_KEY_NEEDED));
        // With the key on board the same door must now let the ship through.
        test::fly_through(4, Mine::LEFT, [] { return local_player().has(PLAYER_FLAGS_RED_KEY); });
        fly_on_from(4);

        // The red key is of no use here, and the message speaks of a lock, not of a key.
        ram_from(5);
        EXPECT_EQ(ConsoleObject->segnum, 5);
        EXPECT_EQ(test::take_hud_line(), game_text(TXT_DOOR_LOCKED));
    });
}

TEST_F(MinePlay, AShipWhoseStartFacesNoWayTurnsAndFlies) {
    Mine mine = sample::corridor(4);
    // The first object is the ship's start. Turning axes that are all zero leaves them zero, so
    // the test asks both that the direction changes and that it is one unit long.
    mine.objects[0].axes = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    play(mine, [] {
        const vm_matrix start = ConsoleObject->orient;
        test::hold_key(KEY_LEFT, 0.3);
        EXPECT_NE(ConsoleObject->orient.fvec, start.fvec);
        EXPECT_NEAR(vm_vec_mag(ConsoleObject->orient.fvec), F1_0, 64);
        const vm_vector before = ConsoleObject->pos;
        test::hold_key(KEY_A, 0.5);
        EXPECT_GT(vm_vec_dist(ConsoleObject->pos, before), 2.0_fix);
    });
}

TEST_F(MinePlay, EveryStartOfTheArenaIsOneAShipFliesFrom) {
    const Mine arena = sample::generate_mine(
        sample::arena_recipe(test::by_game(sample::Game::FIRST, sample::Game::SECOND)));
    play(arena, [] {
        // Shots could push the ship or kill it while the starts are tried one after another.
        Robot_firing_enabled = false;
        ASSERT_EQ(Num_player_starts, MAX_PLAYERS);
        for (int n = 0; n < Num_player_starts; n++) {
            const player_start& start = Player_starts[n];
            SCOPED_TRACE("start " + std::to_string(n) + " in segment " +
                         std::to_string(start.segnum));
            // Seated as a netgame seats a ship.
            object& ship = *ConsoleObject;
            // last_pos moves along with pos, so that the jump from the start before does not look
            // like a flight between the two.
            ship.pos = ship.last_pos = start.pos;
            ship.orient = start.orient;
            // Speed left over from the start before would otherwise count towards the turn and the
            // distance measured below.
            ship.mtype.phys_info.velocity = ship.mtype.phys_info.rot_velocity = {};
            // The position alone does not change the segment that the ship is listed in, so the
            // two are brought into line here.
            object_move_to_segment(object_number(ship), start.segnum);

            test::hold_key(KEY_LEFT, 0.3);
            EXPECT_NE(ship.orient.fvec, start.orient.fvec);
            EXPECT_NEAR(vm_vec_mag(ship.orient.fvec), F1_0, 64);
            const vm_vector before = ship.pos;
            test::hold_key(KEY_A, 0.5);
            EXPECT_GT(vm_vec_dist(ship.pos, before), 2.0_fix);
        }
    });
}

TEST_F(MinePlay, AnEnergyCentreFillsTheShipAtItsRate) {
    Mine mine = sample::corridor(3);
    mine.station(1, Mine::Station::energy);
    play(mine, [] {
        local_player().energy = 20.0_fix;
        fly_on_from(0);
        // Forgets what was heard on the way in, so that the counts below cover just the two
        // seconds of filling.
        test::forget_sounds();
        test::wait_seconds(2);
        // From 20 to 70 in two seconds is 25 a second; the margin of 3 allows for the frames
        // around the arrival.
        EXPECT_NEAR(local_player().energy, 70.0_fix, 3.0_fix);
        EXPECT_GE(test::times_heard(SOUND_REFUEL), test::by_game(30, 6));
        EXPECT_LE(test::times_heard(SOUND_REFUEL), test::by_game(200, 8));
        // Two more seconds at that rate would make 120, so the exact 100 shows that filling stops
        // at the full mark.
        test::wait_seconds(2);
        EXPECT_EQ(local_player().energy, 100.0_fix);
    });
}

TEST_F(MinePlay, ARobotMakerThrowsTheShipOutAndThenMakesItsRobots) {
    Mine mine = sample::corridor(6);
    mine.robot_maker(4, {sample::BOT_DRONE});
    mine.trigger({0, Mine::FRONT}, Action::robot_maker, {{4, Mine::FRONT}}).one_shot = true;
    play(mine, [] {
        Robot_firing_enabled = false;
        // The flight out of segment 0 crosses the trigger and so starts the maker in segment 4.
        fly_on_from(0);
        EXPECT_EQ(Stations[0].lives, 2);
        EXPECT_EQ(test::count_objects(OBJ_LIGHT), 1);
        test::wait_until([] { return test::count_objects(OBJ_ROBOT) == 1; }, 5);
        // Looked at as soon as the robot appears, while it is still taking shape.
        EXPECT_EQ(test::first_object(OBJ_ROBOT).render_type, RT_MORPH);
        EXPECT_EQ(local_player().robots_level, 1);

        // With the robot gone and firing switched off, only the maker itself can hurt the ship
        // placed in it. It takes 4 of the 100 shields.
        object_delete(object_number(test::first_object(OBJ_ROBOT)));
        test::place_ship(4);
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 6);
        EXPECT_EQ(local_player().shields, 96.0_fix);

        // Back out of the maker's way, so that it can go on until it has made its robots and
        // switches itself off.
        test::place_ship(0);
        test::wait_until([] { return !Stations[0].enabled; });
        // The count covers every robot made, the deleted one included, and may not pass what one
        // activation allows.
        EXPECT_GT(local_player().robots_level, 1);
        EXPECT_LE(local_player().robots_level, robots_per_activation());
        fly_on_from(0);
        // In the first game the trigger starts the maker again although it is marked one-shot; in
        // the second it stays spent.
        EXPECT_EQ(Stations[0].enabled, test::by_game(1, 0)) << "a one-shot trigger, once more";
    });
}

TEST_F(MinePlay, HostagesAreTakenOnBoardAndLostWithTheShip) {
    Mine mine = sample::corridor(4);
    // Set in the middle of the segment, in the path of a ship that flies straight through.
    mine.hostage(1).position = mine.centre(1);
    mine.hostage(2).position = mine.centre(2);
    play(mine, [] {
        player& me = local_player();
        test::fly_through(0, Mine::FRONT, [] { return ConsoleObject->segnum == 3; });
        EXPECT_EQ(me.hostages_on_board, 2);
        // Two hostages at 1000 each.
        EXPECT_EQ(me.score, 2000);
        EXPECT_EQ(test::take_hud_line(), game_text(TXT_HOSTAGE_RESCUED));

        // Far more than the ship's shields, so it dies at once with both hostages on board.
        player_take_damage(*ConsoleObject, nullptr, 500.0_fix);
        test::wait_until([] { return Player_exploded; }, 3);
        test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
        EXPECT_EQ(me.hostages_on_board, 0);
        // Hostages who were on board are not put back into the mine when the ship is replaced.
        EXPECT_EQ(test::count_objects(OBJ_HOSTAGE), 0);
    });
}

Mine reactor_mine() {
    Mine mine = sample::corridor(3, 40);
    mine.reactor(2);
    // The first segment of the tunnel gets number 3, the next after the corridor's 0 to 2; the
    // exit test waits for it.
    mine.exit_tunnel({0, Mine::BACK});
    mine.countdown = 8;
    return mine;
}

// The segment must hold a reactor, since the result of the search is used without a check.
object& reactor_in(int segnum) {
    return *std::ranges::find_if(object_slots(), [=](const object& obj) {
        return obj.type == OBJ_CNTRLCEN && obj.segnum == segnum;
    });
}

// By the guns, until it is shot down and scores.
void destroy_reactor() {
    const int score = local_player().score;
    // Low enough for the guns to finish it within the ten seconds. The score tells when it is
    // done, and is read beforehand so that points from earlier do not count.
    reactor_in(2).shields = 30.0_fix;
    test::place_ship(1);
    test::press_key(KEY_LCTRL);
    test::wait_until([=] { return local_player().score > score; }, 10);
    test::release_key(KEY_LCTRL);
}

TEST_F(MinePlay, TheReactorFightsBackAndItsEndOpensTheExit) {
    play(reactor_mine(), [] {
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 10);
        // Switched off only now, as the wait before it needs the reactor to fire.
        Robot_firing_enabled = false;
        destroy_reactor();
        EXPECT_EQ(local_player().score, 5000);
        test::fly_through(0, Mine::BACK, [] { return ConsoleObject->segnum == 3; });
        // The key stays down, so the ship flies on through the tunnel while Enter answers the
        // screens, until the next level is loaded.
        test::press_key(KEY_A);
        test::answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
    });
}

// The cheats destroy it without naming its object, which stays whole.
TEST_F(MinePlay, AReactorDestroyedWithItsObjectLeftWholeHoldsItsFire) {
    play(reactor_mine(), [] {
        // Shows first that this reactor does shoot; without that, the zero shields lost below
        // would prove nothing.
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 10);
        reactor_destroyed(nullptr);
        EXPECT_EQ(test::shields_lost_to_reactor(5), 0);
        EXPECT_EQ(test::first_object(OBJ_CNTRLCEN).control_type, CT_CNTRLCEN);
    });
}

TEST_F(MinePlay, TheCountdownIsHeardToItsEndAndKillsTheShip) {
    play(reactor_mine(), [] {
        Robot_firing_enabled = false;
        destroy_reactor();
        // At difficulty 1 this is 45 seconds in the first game and 8 + 3 * 4 = 20 in the second,
        // where the 8 is the mine's own countdown.
        const int seconds =
            test::by_game(50 - 5 * Difficulty_level, 8 + (4 - Difficulty_level) * 4);
        const uint64_t start = test::clock_us();
        test::wait_until([] { return Palette_flash.blue > 56; }, 60);
        // The clock counts microseconds. The flash is at its height 3.5 seconds after the count
        // has run out.
        EXPECT_NEAR((test::clock_us() - start) / 1e6, seconds + 3.5, 0.25);
        for (const int sound :
             {SOUND_COUNTDOWN_BEGINS, SOUND_COUNTDOWN_FINAL_WARNING, SOUND_MINE_BLOWS_UP})
            EXPECT_EQ(test::times_heard(sound), 1) << sound;
        // The spoken numbers are sounds in a row, so zero plus n is the number n; each may be
        // heard just once.
        for (int second = 0; second <= 9; second++)
            EXPECT_EQ(test::times_heard(SOUND_COUNTDOWN_ZERO + second), 1) << second;
        // The siren sounds every 0.65 seconds and stops 5 or 6 seconds before the end. At
        // difficulty 1 in the first game that is 40 / 0.65, about 62 times.
        EXPECT_NEAR(test::times_heard(SOUND_COUNTDOWN_SIREN),
                    (seconds - test::by_game(5, 6)) / 0.65, 1.5);

        const int lives = local_player().lives;
        test::answer_until(KEY_ENTER, [=] { return local_player().lives == lives - 1; });
    });
}

// The cheats count the reactor destroyed and leave it standing; neither shooting it down then nor
// destroying another reactor of the level starts the countdown again.
TEST_F(MinePlay, AReactorDestroyedAgainLeavesTheCountdownRunning) {
    Mine mine = reactor_mine();
    const int side_room = mine.dig({1, Mine::LEFT}, 1);
    mine.reactor(side_room);
    play(mine, [=] {
        Robot_firing_enabled = false;
        // Timed from the first destruction. The later ones follow 2 and 4 seconds after it, so a
        // countdown begun again would end far outside the quarter second allowed below.
        const uint64_t start = test::clock_us();
        reactor_destroyed(nullptr);
        test::wait_seconds(2);
        reactor_take_damage(reactor_in(side_room), 10000.0_fix, local_player().objnum);
        test::wait_seconds(2);
        // The first countdown has announced itself by now, so the announcement would be heard
        // after this only if a second one began.
        test::forget_sounds();
        destroy_reactor();

        test::wait_until([] { return Palette_flash.blue > 56; }, 60);
        const int seconds =
            test::by_game(50 - 5 * Difficulty_level, 8 + (4 - Difficulty_level) * 4);
        EXPECT_NEAR((test::clock_us() - start) / 1e6, seconds + 3.5, 0.25);
        EXPECT_EQ(test::times_heard(SOUND_COUNTDOWN_BEGINS), 0);
    });
}

TEST_F(MinePlay, LavaKillsTheShipWhichDropsItsLoadAndIsReplaced) {
    Mine mine = sample::corridor(3);
    mine.side({2, Mine::FRONT}).texture = sample::TEX_LAVA;
    play(mine, [] {
        player& me = local_player();
        const int lives = me.lives;
        // Without the _fix this is the smallest step above zero, so the first touch of the lava
        // kills.
        me.shields = 1;
        // Set by hand to get the message for several losses, which counts ships in the first game
        // and hostages in the second.
        me.hostages_on_board = 5;
        me.primaries_owned |= 1 << PLASMA_INDEX;
        test::fly_through(2, Mine::FRONT, [] { return Player_is_dead; });
        ASSERT_EQ(Viewer_object->type, OBJ_CAMERA);

        // The condition is asked again and again, so the camera's place is checked all through the
        // death and not just at its end.
        test::wait_until(
            [] {
                EXPECT_NE(find_point_segment(Viewer_object->pos, -1), -1)
                    << "the camera has left the mine";
                return Player_exploded;
            },
            2.2);
        EXPECT_EQ(test::take_hud_line(),
                  game_text_format(TXT_SHIP_DESTROYED_MANY, test::by_game(lives, 5)));
        // Between the explosion and the new ship, the player's object stays in its slot as a
        // ghost.
        EXPECT_EQ(ConsoleObject->type, OBJ_GHOST);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_PLASMA), 1);

        test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
        test::wait_game_frames(5);
        EXPECT_EQ(me.lives, lives - 1);
        EXPECT_EQ(Viewer_object, ConsoleObject);
        EXPECT_EQ(ConsoleObject->segnum, 0);
        EXPECT_EQ(test::count_objects(OBJ_CAMERA), 0);
        // The dropped weapon outlasts the change of ships, and there is still just the one.
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_PLASMA), 1);
    });
}

}  // namespace
