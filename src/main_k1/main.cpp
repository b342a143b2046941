/*
 * Hands control to game_main, whose result becomes the exit status.
 */
#include "flow/startup.h"

int main(int argc, char* argv[]) {
    return game_main(argc, argv);
}
