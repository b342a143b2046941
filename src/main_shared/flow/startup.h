// The program from its first line to its last.
#pragma once

// The exit status.
int game_main(int argc, char* argv[]);
