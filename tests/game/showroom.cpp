/*
 * Builds a fixed mine and puts its robots, ship, explosion and HUD line into known states, so that
 * a picture of it can be repeated. The mine is data that has to be loaded first; the other two
 * functions then work on the live objects and the local player.
 */
#include "game/showroom.h"

#include "data/ids.h"
#include "data/tables.h"
#include "flow/player.h"
#include "game/pictures.h"
#include "hud/messages.h"
#include "sample_data/mines/lighting.h"
#include "world/geometry.h"

using namespace sample;

namespace test {

Mine showroom() {
    Mine mine = room(3, 1, 3);
    const int passage = mine.dig({7, Mine::FRONT}, 2);
    mine.wall({7, Mine::FRONT}, Mine::WallKind::closed, TEX_GRATE);
    // Runs after the digging so that the passage is painted too. Even segments become brown and
    // odd ones steel.
    for (int segment = 0; segment < mine.segment_count(); segment++) {
        mine.paint(segment, segment % 2 == 0 ? TEX_ROCK_BROWN : TEX_PANEL_STEEL);
        mine.side({segment, Mine::BOTTOM}).texture = TEX_FLOOR_TILES;
    }
    mine.side({4, Mine::TOP}).overlay = TEX_LAMP_WHITE;
    mine.side({passage, Mine::FRONT}).overlay = TEX_LAMP_AMBER;
    mine.side({8, Mine::FRONT}).overlay = TEX_SIGN_WARNING;
    mine.hostage(6);
    mine.powerup(POW_SHIELD, 8);
    mine.warp();
    bake_light(mine, 0.4);
    return mine;
}

void set_the_scene() {
    put_robot(BOT_SPIDER, 4, {-6.0_fix, 0, 8.0_fix});
    put_robot(BOT_DRONE, 4, {0, -3.0_fix, 4.0_fix});
    put_robot(BOT_BRUTE, 9);
    local_player().energy = 63.0_fix;
    local_player().flags |= PLAYER_FLAGS_BLUE_KEY;
}

void turn_back_time() {
    place_ship(1, {0.125_fix, -0.0625_fix, F1_0});
    ConsoleObject->mtype.phys_info.thrust = {};
    for (object& obj : object_slots())
        obj.rtype.vclip_info.frame_num = 0;
    // Comes before the fireball is made, since that is itself a short-lived object.
    object_clear_transients(true);
    // With half its play time left, the explosion is caught midway through its animation.
    Objects
        .at(object_create(OBJ_FIREBALL, VCLIP_SMALL_EXPLOSION, 4,
                          segment_center(4) + vm_vector{6.0_fix, 3.0_fix, 5.0_fix}, nullptr,
                          4.0_fix, CT_NONE, MT_NONE, RT_FIREBALL))
        .lifeleft = Vclips[VCLIP_SMALL_EXPLOSION].play_time / 2;
    hud_reset_messages();
    hud_post_message("Hold still");
}

}  // namespace test
