// The first game's options menu.
#include "flow/config.h"
#include "flow/pilot.h"
#include "game/front_end_test.h"
#include "menus/options_menu.h"
#include "render/render.h"
#include "sound/digi.h"

namespace {

using Options = FrontEndTest;

TEST_F(Options, EveryLineReachesTheFiles) {
    config_read();
    script(menu_options, [] {
        // Both volumes start at 4, so one step right gives 5 and one step left gives 3. Gamma
        // takes effect while the menu is still open, which is why the palette is checked before
        // leaving it.
        hit({KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_DOWN, KEY_SPACE, KEY_DOWN, KEY_RIGHT, KEY_RIGHT});
        EXPECT_EQ(gr_palette_get_gamma(), 2);

        // A keyboard has no second table, so the first Enter on "customise" opens nothing.
        hit({KEY_DOWN, KEY_ENTER, KEY_UP, KEY_ENTER, KEY_UP, KEY_SPACE, KEY_ESC});
        hit({KEY_DOWN, KEY_ENTER, KEY_UP, KEY_ENTER});
        EXPECT_EQ(Textured_object_depth, 5);
        hit({KEY_DOWN, KEY_DOWN, KEY_LEFT, KEY_DOWN, KEY_SPACE, KEY_ESC});
    });
    const std::string settings = test::read_text_file("vorlune.cfg");
    for (const char* line : {"DigiVolume=5\n", "MidiVolume=3\n", "StereoReverse=1\n",
                             "GammaLevel=2\n", "DetailLevel=3\n"})
        EXPECT_NE(settings.find(line), settings.npos) << line;

    // Auto-leveling and the controls are reset in memory first, so the checks below show what the
    // pilot file holds. The menu had moved the sensitivity one step down, from 8 to 7.
    Auto_leveling_on = false;
    kconfig_set_defaults();
    ASSERT_EQ(player_file_read(), 0);
    EXPECT_TRUE(Auto_leveling_on);
    EXPECT_EQ((std::array{Config_control_type, Control_sensitivity}),
              (std::array{CONTROL_MOUSE, 7}));
}

}  // namespace
