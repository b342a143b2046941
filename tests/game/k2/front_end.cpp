/*
 * Opens vorlune2.hog before the texts, then sets up a 640x480 screen and its palette.
 */
#include "2d/palette.h"
#include "2d/screen.h"
#include "cfile/cfile.h"
#include "data/game_text.h"
#include "game/front_end_test.h"

void test::open_texts_and_screen() {
    cfile_init("vorlune2.hog");
    text_load();
    screen_mode_set(1);
    gr_init(SM_640x480);
    gr_load_palette_file("default.256");
}
