// The sound menu leaves alone what the player did not touch.
#include "game/front_end_test.h"
#include "menus/options_menu.h"
#include "sound/songs.h"

namespace {

using SoundMenu = FrontEndTest;

TEST_F(SoundMenu, CdMusicStaysWantedWhileNoTrackPlays) {
    Redbook_enabled = true;
    ASSERT_FALSE(Redbook_playing);
    script(menu_options, [] { hit({KEY_ENTER, KEY_ESC, KEY_ESC}); });
    EXPECT_TRUE(Redbook_enabled);

    script(menu_options, [] {
        hit({KEY_ENTER, KEY_UP, KEY_UP, KEY_SPACE, KEY_ENTER, KEY_ESC, KEY_ESC});
    });
    EXPECT_FALSE(Redbook_enabled);  // switched on, with no tracks to play
}

}  // namespace
