// The table sizes that both games have in common.
#pragma once

constexpr int MAX_OBJECTS = 350;
constexpr int MAX_SEGMENTS = 900;
constexpr int MAX_VERTICES = 3600;
constexpr int MAX_TRIGGERS = 100;
constexpr int MAX_ROBOT_CENTERS = 20;
constexpr int MAX_PLAYERS = 8;
constexpr int MAX_SUBMODELS = 10;
constexpr int MAX_GUNS = 8;
constexpr int NUM_DIFFICULTY_LEVELS = 5;
