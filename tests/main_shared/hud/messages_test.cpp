#include "hud/messages.h"

#include "data/game_text.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/pictures.h"
#include "hud/gauges.h"
#include "hud/score.h"
#include "misc/scoped_value.h"
#include "sound/digi.h"
#include "support/audio.h"
#include "world/hostage.h"

using namespace sample;
using namespace test;

namespace {

using Hud = GameTest;
using Texts = std::vector<std::string>;

Texts messages() {
    Texts texts;
    for (int i = 0; i < Hud_messages.count; i++)
        texts.emplace_back(Hud_messages[i].view());
    return texts;
}

TEST_F(Hud, ThreeMessagesShowAndAgeInTurn) {
    play(corridor(3), [] {
        hud_reset_messages();
        for (const char* text : {"A", "B", "C", "D"})
            EXPECT_TRUE(hud_post_message("%s", text));
        EXPECT_EQ(messages(), (Texts{"B", "C", "D"}));
        draw_for(2.0_fix);
        EXPECT_FALSE(hud_post_message("D"));
        draw_for(2.875_fix);
        EXPECT_EQ(messages(), (Texts{"C", "D"}));
        draw_for(0.25_fix);
        EXPECT_EQ(messages(), (Texts{"D"}));
        draw_for(2.0_fix);
        EXPECT_EQ(messages(), Texts{});

        Game_text[TXT_HOSTAGE_RESCUED] = "100%s%n";
        rescue_hostage();
        EXPECT_EQ(messages(), (Texts{"100%s%n"}));
        EXPECT_EQ(local_player().hostages_on_board, 1);

        EXPECT_TRUE(hud_post_message("%149s", ""));
        EXPECT_NE(fatal_message([] { hud_post_message("%400s", ""); }).find("Limit is 150"),
                  std::string::npos);
    });
}

TEST_F(Hud, PointsEarnShipsOnlyInHonestSinglePlay) {
    play(corridor(3), [] {
        player& pilot = local_player();
        pilot.score = 49990;
        pilot.lives = 1;
        add_score_points(20);
        EXPECT_EQ(pilot.lives, 2);
        EXPECT_EQ(Hud_messages.newest(), game_text(TXT_EXTRA_LIFE));
        add_bonus_score(100000);
        EXPECT_EQ(pilot.lives, 4);

        {
            const ScopedValue anarchy(Game_mode, GM_NETWORK);
            add_score_points(50000);
        }
        Cheats_used = true;
        add_score_points(50000);
        add_bonus_score(50000);
        EXPECT_EQ(pilot.score, 150010);
        EXPECT_EQ(Score_added, 100020);
        EXPECT_EQ(Score_added_time, 4.0_fix);
    });
}

TEST_F(Hud, TheHomingWarningQuickensAsTheMissileNears) {
    play(corridor(3), [] {
        const auto beeps_in_a_second = [](fix distance) {
            local_player().homing_distance = distance;
            const size_t before = sounds_played().size();
            for (int i = 0; i < 64; i++) {
                Game_clock += F1_0 / 64;
                digi_level_reset();
                gauges_homing_warning();
            }
            return sounds_played().size() - before;
        };
        Game_clock = 10.0_fix;
        EXPECT_EQ(beeps_in_a_second(-1), 0u);
        EXPECT_EQ(beeps_in_a_second(500.0_fix), 2u);
        EXPECT_EQ(beeps_in_a_second(F1_0), 13u);
    });
}

}  // namespace
