// A mine for the tests of messages.
#pragma once

#include "data/ids.h"
#include "rules.h"
#include "sample_data/mines/mine.h"

constexpr int DOOR_SEGMENT = 5, PANEL_SEGMENT = 6, MAKER_SEGMENT = 9;

// One of everything that a message can name. A boss takes the reactor's place.
inline sample::Mine furnished_mine(bool with_boss = false) {
    using sample::Mine;
    Mine mine = sample::corridor(14, 40);
    mine.door({DOOR_SEGMENT, Mine::FRONT});
    mine.blastable_wall({PANEL_SEGMENT, Mine::FRONT});
    mine.trigger({7, Mine::FRONT}, Mine::Action::open_door, {{DOOR_SEGMENT, Mine::FRONT}});
    mine.robot_maker(MAKER_SEGMENT, {sample::BOT_DRONE});
    mine.powerup(POW_HOMING_4, 4);
    mine.robot(sample::BOT_DRONE, 8, Mine::HOLD);
    mine.robot(GAME_NUMBER == 1 ? sample::BOT_DRONE : sample::BOT_THIEF, 10, Mine::HOLD);
    mine.robot(with_boss ? sample::BOT_BOSS_WARDEN : sample::BOT_BRUTE, 11, Mine::HOLD);
    mine.reactor(13);
    return mine;
}
