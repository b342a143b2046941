// The options menu, which also opens in a game.
#pragma once

void menu_options();
