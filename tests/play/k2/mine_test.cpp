// The ship, flown by its keys, through all that a mine is fitted with.
#include "data/game_text.h"
#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "game/simulation.h"
#include "sample_data/mines/lighting.h"
#include "weapons/selection.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/side_lights.h"
#include "world/station.h"
#include "world/trigger.h"

namespace {

using sample::Mine;
using Action = Mine::Action;
using MinePlay = GameTest;

void fly_on_from(int segnum) {
    test::fly_through(segnum, Mine::FRONT, [=] { return ConsoleObject->segnum > segnum; });
    test::place_ship(segnum + 1);
}

// Pushes against whatever is ahead for a while.
void ram_from(int segnum) {
    test::place_ship(segnum);
    test::hold_key(KEY_A, 1.5);
}

TEST_F(MinePlay, TheShipSlidesAlongAWallAndOpensDoorsThatItHasKeysFor) {
    Mine mine = sample::corridor(7);
    mine.door({3, Mine::FRONT});
    mine.door({4, Mine::FRONT}, {.key = Mine::Key::red});
    mine.door({5, Mine::FRONT}, {.locked = true});
    mine.powerup(POW_KEY_RED, mine.dig({4, Mine::LEFT}, 2));
    play(mine, [] {
        test::place_ship(0, {F1_0, 0, F1_0});
        test::press_key(KEY_A);
        test::wait_until([] { return ConsoleObject->segnum == 4; }, 20);
        test::release_key(KEY_A);
        EXPECT_NEAR(ConsoleObject->pos.x, 10.0_fix - ConsoleObject->size, 1.0_fix);

        ram_from(4);
        EXPECT_EQ(ConsoleObject->segnum, 4);
        EXPECT_EQ(test::take_hud_line(),
                  std::string(game_text(TXT_RED)) + " " + game_text(TXT_KEY_NEEDED));
        test::fly_through(4, Mine::LEFT, [] { return local_player().has(PLAYER_FLAGS_RED_KEY); });
        fly_on_from(4);

        ram_from(5);
        EXPECT_EQ(ConsoleObject->segnum, 5);
        EXPECT_EQ(test::take_hud_line(), game_text(TXT_DOOR_LOCKED));
    });
}

// A corridor of triggers; what they act on lies beyond its end.
constexpr int DOOR = 20, ILLUSION = 21, PANEL = 22, FIELD = 23, LAMP = 24;

const wall& target(int segnum) {
    return *wall_of(segnum, Mine::FRONT);
}

struct trigger_case {
    Action action;
    int segment;
    const char* message;
    bool (*done)();
};

constexpr trigger_case TRIGGER_CASES[] = {
    {Action::open_door, DOOR, "Door opened!", [] { return target(DOOR).state == WALL_DOOR_OPEN; }},
    {Action::close_door, DOOR, "Door closed!",
     [] { return target(DOOR).state == WALL_DOOR_CLOSED; }},
    {Action::lock_door, DOOR, "Door locked!",
     [] { return target(DOOR).flags == WALL_DOOR_LOCKED; }},
    {Action::unlock_door, DOOR, "Door unlocked!",
     [] { return target(DOOR).flags == 0 && target(DOOR).keys == KEY_NOT_NEEDED; }},
    {Action::illusion_off, ILLUSION, "Illusion off!",
     [] { return target(ILLUSION).flags == WALL_ILLUSION_OFF; }},
    {Action::illusion_on, ILLUSION, "Illusion on!", [] { return target(ILLUSION).flags == 0; }},
    {Action::open_wall, PANEL, "Wall opened!", [] { return target(PANEL).type == WALL_OPEN; }},
    {Action::close_wall, PANEL, "Wall closed!",
     [] { return target(PANEL).type == WALL_CLOSED && target(PANEL).state == WALL_DOOR_CLOSED; }},
    {Action::illusory_wall, PANEL, "", [] { return target(PANEL).type == WALL_ILLUSION; }},
    {Action::open_wall, FIELD, "Force field deactivated!",
     [] { return target(FIELD).type == WALL_OPEN; }},
    {Action::close_wall, FIELD, "Force field activated!",
     [] { return target(FIELD).type == WALL_CLOSED; }},
    {Action::light_off, LAMP, "Lights off!", [] { return Side_light_off_bits[LAMP] != 0; }},
    {Action::light_on, LAMP, "Lights on!", [] { return Side_light_off_bits[LAMP] == 0; }},
};

// Case i is set off at that side of segment i.
void play_trigger_cases(int side, auto&& play, void (*set_off)(int segnum)) {
    Mine mine = sample::corridor(LAMP + 1);
    mine.door({DOOR, Mine::FRONT}, {.key = Mine::Key::gold, .closes_itself = false});
    mine.wall({ILLUSION, Mine::FRONT}, Mine::WallKind::illusion);
    mine.wall({PANEL, Mine::FRONT}, Mine::WallKind::closed);
    mine.force_field({FIELD, Mine::FRONT});
    mine.side({LAMP, Mine::FRONT}).overlay = sample::TEX_LAMP_WHITE;
    int segment = 0;
    for (const trigger_case& c : TRIGGER_CASES)
        mine.trigger({segment++, side}, c.action, {{c.segment, Mine::FRONT}});
    sample::bake_light(mine, 0.5);

    play(mine, [=] {
        int segnum = 0;
        for (const trigger_case& c : TRIGGER_CASES) {
            SCOPED_TRACE(segnum);
            ASSERT_FALSE(c.done());
            hud_reset_messages();
            set_off(segnum++);
            test::wait_until(c.done, 3);
            EXPECT_EQ(test::take_hud_line(), side == Mine::FRONT ? "" : c.message);
        }
    });
}

TEST_F(MinePlay, TriggersWorkInSilenceWhenFlownThrough) {
    play_trigger_cases(
        Mine::FRONT, [this](const Mine& m, const Script& s) { play(m, s); }, fly_on_from);
}

TEST_F(MinePlay, SwitchesSayWhatTheyDidWhenShot) {
    play_trigger_cases(
        Mine::RIGHT, [this](const Mine& m, const Script& s) { play(m, s); },
        [](int segnum) {
            test::launch(WEAPON_LASER_1, segment_center(segnum), {F1_0, 0, 0});
        });
}

TEST_F(MinePlay, AnEnergyCentreFillsTheShipAtItsRate) {
    Mine mine = sample::corridor(3);
    mine.station(1, Mine::Station::energy);
    play(mine, [] {
        local_player().energy = 20.0_fix;
        fly_on_from(0);
        test::forget_sounds();
        test::wait_seconds(2);
        EXPECT_NEAR(local_player().energy, 70.0_fix, 3.0_fix);
        EXPECT_NEAR(test::times_heard(SOUND_REFUEL), 7, 1);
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
        fly_on_from(0);
        EXPECT_EQ(Stations[0].lives, 2);
        EXPECT_EQ(test::count_objects(OBJ_LIGHT), 1);
        test::wait_until([] { return test::count_objects(OBJ_ROBOT) == 1; }, 5);
        EXPECT_EQ(test::first_object(OBJ_ROBOT).render_type, RT_MORPH);
        EXPECT_EQ(local_player().robots_level, 1);

        object_delete(object_number(test::first_object(OBJ_ROBOT)));
        test::place_ship(4);
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 6);
        EXPECT_EQ(local_player().shields, 96.0_fix);

        test::place_ship(0);
        test::wait_until([] { return !Stations[0].enabled; });
        EXPECT_GT(local_player().robots_level, 1);
        EXPECT_LE(local_player().robots_level, robots_per_activation());
        fly_on_from(0);
        EXPECT_FALSE(Stations[0].enabled);
    });
}

Mine reactor_mine() {
    Mine mine = sample::corridor(3, 40);
    mine.reactor(2);
    mine.exit_tunnel({0, Mine::BACK});
    mine.reactor_strength = 30;
    mine.countdown = 8;
    return mine;
}

void destroy_reactor() {
    test::place_ship(1);
    test::press_key(KEY_LCTRL);
    test::wait_until([] { return Control_center_destroyed; }, 10);
    test::release_key(KEY_LCTRL);
}

TEST_F(MinePlay, TheReactorFightsBackAndItsEndOpensTheExit) {
    play(reactor_mine(), [] {
        test::wait_until([] { return local_player().shields < 100.0_fix; }, 10);
        Robot_firing_enabled = false;
        destroy_reactor();
        EXPECT_EQ(local_player().score, 5000);
        test::fly_through(0, Mine::BACK, [] { return ConsoleObject->segnum == 3; });
        test::press_key(KEY_A);
        test::answer_until(KEY_ENTER, [] { return Current_level_num == 2; });
    });
}

TEST_F(MinePlay, TheCountdownIsHeardToItsEndAndKillsTheShip) {
    play(reactor_mine(), [] {
        Robot_firing_enabled = false;
        destroy_reactor();
        EXPECT_EQ(Reactor_total_countdown, 8 + (4 - Difficulty_level) * 4);
        test::wait_until([] { return Reactor_countdown_time < -3.5_fix; });
        for (const int sound :
             {SOUND_COUNTDOWN_BEGINS, SOUND_COUNTDOWN_FINAL_WARNING, SOUND_MINE_BLOWS_UP})
            EXPECT_EQ(test::times_heard(sound), 1) << sound;
        for (int second = 0; second <= 9; second++)
            EXPECT_EQ(test::times_heard(SOUND_COUNTDOWN_ZERO + second), 1) << second;
        EXPECT_NEAR(test::times_heard(SOUND_COUNTDOWN_SIREN), (Reactor_total_countdown - 6) / 0.65,
                    1.5);

        const int lives = local_player().lives;
        test::answer_until(KEY_ENTER, [=] { return local_player().lives == lives - 1; });
    });
}

TEST_F(MinePlay, LavaKillsTheShipWhichDropsItsLoadAndIsReplaced) {
    Mine mine = sample::corridor(3);
    mine.side({2, Mine::FRONT}).texture = sample::TEX_LAVA;
    play(mine, [] {
        player& me = local_player();
        const int lives = me.lives;
        me.shields = 1;
        me.hostages_on_board = 3;
        me.primaries_owned |= 1 << PLASMA_INDEX;
        test::fly_through(2, Mine::FRONT, [] { return Player_is_dead; });
        ASSERT_EQ(Viewer_object->type, OBJ_CAMERA);

        test::wait_until(
            [] {
                EXPECT_NE(find_point_segment(Viewer_object->pos, -1), -1)
                    << "the camera has left the mine";
                return Player_exploded;
            },
            2.2);
        EXPECT_EQ(test::take_hud_line(), game_text_format(TXT_SHIP_DESTROYED_MANY, 3));
        EXPECT_EQ(ConsoleObject->type, OBJ_GHOST);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_PLASMA), 1);

        test::answer_until(KEY_SPACE, [] { return !Player_is_dead; });
        test::wait_game_frames(5);
        EXPECT_EQ(me.lives, lives - 1);
        EXPECT_EQ(Viewer_object, ConsoleObject);
        EXPECT_EQ(ConsoleObject->segnum, 0);
        EXPECT_EQ(test::count_objects(OBJ_CAMERA), 0);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_PLASMA), 1);
    });
}

}  // namespace
