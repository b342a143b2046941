/*
 * Loads the texts, then opens a 320x200 screen with its palette.
 */
#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "game/front_end_test.h"

void test::open_texts_and_screen() {
    text_load();
    gr_init(SM_320x200);
    gr_load_palette_file("palette.256");
}
