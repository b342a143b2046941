// Every kind of trigger, flown through and shot.
#include "world/trigger.h"

#include "data/ids.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "game/simulation.h"
#include "sample_data/mines/lighting.h"
#include "support/error_box.h"
#include "world/side_lights.h"

namespace {

using sample::Mine;
using test::fly_on_from;
using Action = Mine::Action;
using TriggerPlay = GameTest;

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

TEST_F(TriggerPlay, TriggersWorkInSilenceWhenFlownThrough) {
    play_trigger_cases(
        Mine::FRONT, [this](const Mine& m, const Script& s) { play(m, s); }, fly_on_from);
}

TEST_F(TriggerPlay, SwitchesSayWhatTheyDidWhenShot) {
    play_trigger_cases(
        Mine::RIGHT, [this](const Mine& m, const Script& s) { play(m, s); },
        [](int segnum) {
            test::launch(WEAPON_LASER_1, segment_center(segnum), {F1_0, 0, 0});
        });
}

class ExitShot : public GameTest {
protected:
    // Gives the shot's slot, which the next level has taken over.
    int shoot_the_exit(int crates, Action exit = Action::exit);
};

int ExitShot::shoot_the_exit(int crates, Action exit) {
    Mine mine = sample::corridor(3);
    mine.trigger({2, Mine::FRONT}, exit);
    for (int i = 0; i < crates; i++)
        mine.crate(1);
    const int next_level = exit == Action::secret_exit ? -1 : 2;
    int slot = -1;
    play(mine, [&] {
        if (exit == Action::secret_exit) {
            N_secret_levels = 1;
            Secret_level_table[0] = 1;
        }
        slot = object_number(test::launch(WEAPON_LASER_1, segment_center(2)));
        test::answer_until(KEY_ESC, [&] { return Current_level_num == next_level; });
        test::answer_until_flying();
        EXPECT_EQ(Current_level_num, next_level);
    });
    return slot;
}

TEST_F(ExitShot, EndsWithTheOldLevel) {
    EXPECT_EQ(test::fatal_message([this] { shoot_the_exit(0); }), "");
}

TEST_F(ExitShot, EndsWithTheOldLevelThroughTheSecretExitToo) {
    EXPECT_EQ(test::fatal_message([this] { shoot_the_exit(0, Action::secret_exit); }), "");
}

TEST_F(ExitShot, LeavesTheNextLevelsObjectInItsSlot) {
    // The next level keeps a powerup where the shot was.
    const int slot = shoot_the_exit(10);
    EXPECT_EQ(Objects[slot].type, OBJ_POWERUP);
}

}  // namespace
