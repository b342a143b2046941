#include "menus/credits.h"

#include "game/front_end_test.h"

namespace {

using Credits = FrontEndTest;

TEST_F(Credits, ScrollUntilTheTextHasLeftOrAKeyIsPressed) {
    test::write_file("credits.tex",
                     "$Heading\n*Title\n!thin\n!thin\nleft\tright\n" + std::string(500, 'x'));
    const Palette palette = gr_game_palette;
    script([] { credits_run(nullptr); },
           [] {
               test::wait_seconds(1);
               const uint64_t stars = test::current_frame().hash();
               test::wait_seconds(5);
               EXPECT_NE(test::current_frame().hash(), stars);
               test::wait_for_exit(30);
           });
    EXPECT_EQ(gr_game_palette, palette);

    script([] { credits_run(nullptr); },
           [] {
               test::wait_seconds(1);
               hit({KEY_X});
           });
}

}  // namespace
