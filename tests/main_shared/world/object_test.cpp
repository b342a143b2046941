/*
 * Exercises the object table and the wall texture effects against a small loaded mine. The fixture
 * puts one robot into a three-segment corridor, and the tests build further objects in segment 1,
 * then look at the global table, the per-segment lists and the flag that marks an object as dying.
 * Expected numbers follow from the loading: slots 0 and 1 are taken, so the first object a test
 * makes is 2. Marking and removal are separate steps, with object_frame_all between them.
 */
#include "world/object.h"

#include <gmock/gmock.h>

#include <functional>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "game/loaded_data.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/object_frame.h"
#include "world/object_record.h"
#include "world/reactor.h"
#include "world/world_rules.h"

namespace {

using testing::ElementsAre;

class ObjectTable : public LoadedData {
protected:
    ObjectTable() {
        sample::Mine mine = sample::corridor(3);
        mine.robot(sample::BOT_DRONE, 2);
        load(mine);
        ConsoleObject->control_type = CT_NONE;
        FrameTime = 0.125_fix;
    }

    // Gives the new object's number, or -1 when creation is refused. The position lies inside
    // segment 1, so a refusal comes from the table or a limit and not from the place.
    static int create(object_type type, int id = 0, object_control control = CT_NONE) {
        return object_create(type, id, 0, segment_center(1), nullptr, F1_0, control, MT_NONE,
                             RT_NONE);
    }

    static std::vector<int> list_of(int segnum) {
        std::vector<int> list;
        for (int objnum = Segments[segnum].objects; objnum != -1; objnum = Objects[objnum].next)
            list.push_back(objnum);
        return list;
    }

    static bool is_dying(int objnum) { return Objects[objnum].flags & OF_DEAD; }

    // Bound before the constructor body loads the mine, so it names slot 1 rather than a
    // particular robot.
    object& robot = Objects[1];
};

TEST_F(ObjectTable, NumbersAreReusedAndListsKept) {
    for (int objnum = 2; objnum <= 5; ++objnum)
        EXPECT_EQ(create(OBJ_CLUTTER), objnum);
    // Freed numbers come back last first: 4, 3 and later 5 are freed, and 5, 3, 4 are handed out.
    // The second deletion of 3 must change nothing; had it freed the number again, 3 would be
    // given out twice.
    object_delete(4);
    object_delete(3);
    object_delete(3);
    EXPECT_THAT(list_of(1), ElementsAre(5, 2));
    // Deleting the object being viewed has to move the view back to the ship. The highest index
    // drops from 5 to 2 in one go, because 3 and 4 are already free.
    Viewer_object = &Objects[5];
    object_delete(5);
    EXPECT_EQ(Highest_object_index, 2);
    EXPECT_EQ(Viewer_object, ConsoleObject);
    EXPECT_EQ(create(OBJ_CLUTTER), 5);
    EXPECT_EQ(create(OBJ_CLUTTER), 3);
    EXPECT_EQ(create(OBJ_CLUTTER), 4);

    // A position outside the named segment is refused, although slots are free.
    EXPECT_EQ(
        object_create(OBJ_CLUTTER, 0, 0, {99.0_fix, 0, 0}, nullptr, 0, CT_NONE, MT_NONE, RT_NONE),
        -1);
    Max_debris_objects = 1;
    EXPECT_NE(create(OBJ_DEBRIS), -1);
    EXPECT_EQ(create(OBJ_DEBRIS), -1);
}

TEST_F(ObjectTable, ACrowdedTableGivesUpItsTransients) {
    const int first_shot = num_objects;
    for (int i = 0; i < 20; ++i)
        create(OBJ_WEAPON, i == 5 ? WEAPON_FLARE : WEAPON_LASER_1);
    while (num_objects < 348)
        create(OBJ_CLUTTER);
    EXPECT_FALSE(is_dying(first_shot + 5));

    // Eight are wanted: the flare, then shots for as long as fewer were seen than are still wanted.
    create(OBJ_CLUTTER);
    // After the flare seven are still wanted. Shots are taken while 0 < 7, 1 < 6, 2 < 5 and 3 < 4;
    // then 4 < 3 fails, so shots 0 to 3 go and the rest stay.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(is_dying(first_shot + i), CREATION_RECLAIMS_SLOTS && (i < 4 || i == 5)) << i;
    // Marked objects keep their slots until a frame removes them, so 349 is the last number to be
    // had and the next creation fails.
    EXPECT_EQ(create(OBJ_CLUTTER), 349);
    EXPECT_EQ(create(OBJ_CLUTTER), -1);

    Game_suspended = SUSPEND_ROBOTS;
    object_frame_all();
    // The five marked above would leave 345 of 350, so at least one more must have gone by now.
    EXPECT_LT(num_objects, 345);
}

TEST_F(ObjectTable, ARestartClearsAwayShotsAndWhatIsExploding) {
    const int crate = create(OBJ_CLUTTER);
    create(OBJ_WEAPON, WEAPON_FLARE);
    create(OBJ_FIREBALL);
    Objects[create(OBJ_CLUTTER)].flags |= OF_BLOWING_UP;
    object_clear_transients(false);
    EXPECT_THAT(list_of(1), ElementsAre(crate));
}

TEST_F(ObjectTable, LivesRunOutAndSpinningObjectsTurn) {
    object& brief = Objects[create(OBJ_CLUTTER)];
    object& top = Objects[create(OBJ_CLUTTER)];
    // One unit less than a frame, so the first frame takes the life to -1 and marks the object.
    // Its slot is emptied only by the second.
    brief.lifeleft = FrameTime - 1;
    top.movement_type = MT_SPINNING;
    // One turn a second: two frames of 0.125 make a quarter turn, which swings the forward vector
    // onto the x axis.
    top.mtype.spin_rate = {0, F1_0, 0};
    Game_suspended = SUSPEND_ROBOTS;

    object_frame_all();
    EXPECT_TRUE(brief.flags & OF_DEAD);
    object_frame_all();
    EXPECT_EQ(brief.type, OBJ_NONE);
    EXPECT_NEAR(top.orient.fvec.x, F1_0, 100);

    top.control_type = object_control{3};
    EXPECT_THAT(test::fatal_message(object_frame_all),
                testing::HasSubstr("Unknown control type 3 in object 3, sig/type/id = 3/11/0"));
}

TEST_F(ObjectTable, AChainOfExplosionsIsSavedNextBeforePrevious) {
    for (int i = 0; i < 3; ++i)
        object_attach_explosion(robot, Objects[create(OBJ_FIREBALL, 0, CT_EXPLOSION)]);
    ByteWriter out;
    object_write_saved(Objects[3], out);
    ASSERT_EQ(out.written().size(), 264u);
    // Each new explosion goes to the head of the robot's chain, giving 4, 3, 2. Object 3 therefore
    // saves its parent 1, its next 2 and its previous 4, as little-endian 16-bit numbers.
    EXPECT_THAT(out.written().subspan(168, 6), ElementsAre(1, 0, 2, 0, 4, 0));

    object_delete(3);
    EXPECT_EQ(Objects[4].ctype.expl_info.next_attach, 2);
    EXPECT_EQ(Objects[2].ctype.expl_info.prev_attach, 4);
    // This closes the chain into a ring, 4 to 2 and back to 4. Deleting the robot must still come
    // to an end.
    Objects[2].ctype.expl_info.next_attach = 4;  // as only a damaged file could have it
    object_delete(1);
    EXPECT_EQ(Objects[2].flags | Objects[4].flags, 0);
}

TEST_F(ObjectTable, ASavedObjectComesBackOnlyIfItIsSound) {
    ai_info& ai = robot.ctype.ai_info;
    ai.path_start = 10;
    ai.path_length = 220;
    // Above 127 on purpose: read back as a signed byte, 200 would turn into -56.
    ai.path_index = 200;
    robot.rtype.pobj_info.alt_textures = -1;  // as the first game leaves it after a restore
    // Writes an object and reads it back. The result is empty if the reader failed or if bytes
    // were left over, so a mismatch in length counts as a failure too.
    const auto restored = [](const object& obj) -> std::optional<object> {
        ByteWriter out;
        object_write_saved(obj, out);
        ByteReader in(out.written());
        object result{};
        object_read_saved(result, in);
        return in.ok() && in.remaining() == 0 ? std::optional(result) : std::nullopt;
    };
    const std::optional<object> copy = restored(robot);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pos, robot.pos);
    EXPECT_EQ(copy->mtype.phys_info.mass, robot.mtype.phys_info.mass);
    EXPECT_EQ(copy->ctype.ai_info.path_index, 200);
    EXPECT_EQ(copy->rtype.pobj_info.tmap_override, -1);

    const std::function<void(object&)> faults[] = {
        [](object& o) { o.type = OBJ_WALL; },
        [](object& o) { o.id = MAX_ROBOT_TYPES; },
        [](object& o) { o.type = OBJ_CLUTTER, o.id = MAX_ROBOT_TYPES; },
        [](object& o) { o.segnum = 3; },
        [](object& o) { o.next = MAX_OBJECTS; },
        [](object& o) { o.attached_obj = -2; },
        [](object& o) { o.control_type = CT_SLEW; },
        [](object& o) { o.render_type = object_render{8}; },
        [](object& o) { o.ctype.ai_info.GOAL_STATE = AIS_MAX; },
        [](object& o) { o.ctype.ai_info.path_start = 2400; },
        [](object& o) { o.ctype.ai_info.REMOTE_OWNER = MAX_PLAYERS; },
        [](object& o) { o.rtype.pobj_info.model_num = N_polygon_models; },
        [](object& o) { o.rtype.pobj_info.subobj_flags = -1; },
        [](object& o) { o.rtype.pobj_info.alt_textures = MAX_PLAYERS; },
    };
    // Each fault is put into a fresh copy of the robot that was just restored successfully, so a
    // refusal is due to that fault alone. Segment 3, for one, is the first number past a corridor
    // of 0 to 2.
    for (const auto& fault : faults) {
        object damaged = robot;
        fault(damaged);
        EXPECT_FALSE(restored(damaged)) << &fault - faults;
    }
}

using WallEffects = ObjectTable;

TEST_F(WallEffects, RunStopTurnCriticalAndPlayOnce) {
    const auto clip = [](uint16_t first_bitmap, int16_t texture, fix frame_time) {
        effect_clip effect{};
        effect.vc.num_frames = 2;
        effect.vc.frame_time = frame_time;
        effect.vc.frames = {first_bitmap, static_cast<uint16_t>(first_bitmap + 1)};
        effect.changing_wall_texture = texture;
        effect.changing_object_texture = -1;
        effect.crit_clip = -1;
        return effect;
    };
    Num_effects = 3;
    // The first clip advances once per update. The third has a frame time of zero, which an update
    // that subtracts frame times in a loop could never use up.
    Effects = {clip(10, 1, FrameTime), clip(20, 2, F1_0), clip(30, 3, 0)};
    Effects[0].crit_clip = 1;
    Effects[1].flags = EFFECT_CRITICAL;
    const auto shown_next = [] {
        effects_update();
        return Textures[1];
    };
    effects_init_timers();
    EXPECT_EQ(shown_next(), 10);
    EXPECT_EQ(shown_next(), 11);
    effects_stop(0);
    EXPECT_EQ(shown_next(), 10);
    effects_restart(0);
    EXPECT_EQ(shown_next(), 11);

    Control_center_destroyed = true;
    Effects[0].flags = EFFECT_ONE_SHOT;
    Effects[0].dest_bm_num = 5;
    // The top bit sits above the texture number and must survive: 0x8001 becomes 0x8005 when
    // texture 1 gives way to 5.
    side_of(0, 0).tmap_num2 = 0x8001;
    EXPECT_EQ(shown_next(), 20);
    EXPECT_EQ(side_of(0, 0).tmap_num2, 0x8005);
    EXPECT_EQ(Effects[0].flags, 0);
    effects_restore_textures();
    EXPECT_EQ(Textures[1], 10);
}

}  // namespace
