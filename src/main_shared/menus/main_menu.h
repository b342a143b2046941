// The main menu.
#pragma once

void menu_main_run();
