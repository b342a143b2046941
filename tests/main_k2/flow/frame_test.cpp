/*
 * Checks what the game does over time: screen flashes, the energy converter, weapon delays, powers
 * that run out, sliding textures and flickering lights. The first two tests call a single frame
 * function with chosen values and no mine. The others play in a sample corridor, set a timer close
 * to its limit and let frames pass until it is crossed. Expected values follow from Game_clock and
 * FrameTime, which the tests both set and read.
 */
#include <gmock/gmock.h>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "render/palette_flash.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/flickering_lights.h"
#include "world/segment.h"
#include "world/side_lights.h"

namespace {

using sample::Mine;
using Frames = GameTest;

TEST(PaletteFlash, IsBoundedAndDecaysUnlessThePilotIsBlinded) {
    FrameTime = 0.125_fix;
    // Red and green are held at a bound before they decay to 28 and -28. Blue has only 1 to lose
    // and stops at 0.
    palette_flash_accumulate(99, -99, 1);
    palette_flash_decay();
    EXPECT_THAT(Palette_flash, testing::FieldsAre(28, -28, 0));

    // While Screen_flash_time runs, the bound is higher and nothing decays: red climbs to 61 and
    // green stays at -28. Only the timer loses the frame's 0.125.
    Screen_flash_time = Game_clock = Palette_flash_sound_time = F1_0;
    palette_flash_accumulate(99, 0, 0);
    palette_flash_decay();
    EXPECT_THAT(Palette_flash, testing::FieldsAre(61, -28, 0));
    EXPECT_EQ(Screen_flash_time, 0.875_fix);
}

TEST(Converter, TradesSpareEnergyTwoForOne) {
    player& me = local_player();
    const auto convert = [&](fix energy, fix shields) {
        me.energy = energy;
        me.shields = shields;
        energy_converter_frame(F1_0);
        return std::pair{fix_to_int(me.energy), fix_to_int(me.shields)};
    };
    // In one second 20 energy become 10 shields. Next, only the 4 above 100 are spare and give 2;
    // last, 2 energy fill the single point missing from 200.
    EXPECT_EQ(convert(150.0_fix, 50.0_fix), std::pair(130, 60));
    EXPECT_EQ(convert(104.0_fix, 50.0_fix), std::pair(100, 52));
    EXPECT_EQ(convert(150.0_fix, 199.0_fix), std::pair(148, 200));
}

TEST_F(Frames, WeaponsStillFireAfterTheGameClockHasWrapped) {
    play(sample::corridor(9), [] {
        // One tick before the clock starts again at zero. The fire times lie a quarter of a second
        // ahead on the old count, so unless they are dealt with at the wrap the weapons would be
        // blocked for hours.
        Game_clock = 0x7DA70000 - 1;
        Next_primary_fire_time = Next_flare_fire_time = Game_clock + 0.25_fix;
        test::wait_game_frames(1);
        EXPECT_EQ(Game_clock, FrameTime);
        EXPECT_TRUE(primary_weapon_ready());
        // The first call also starts the flare's delay, so the second one fails.
        EXPECT_TRUE(flare_ready());
        EXPECT_FALSE(flare_ready());
    });
}

TEST_F(Frames, CloakInvulnerabilityAndHeadlightRunOut) {
    play(sample::corridor(3), [] {
        player& me = local_player();
        me.flags = PLAYER_FLAGS_CLOAKED | PLAYER_FLAGS_INVULNERABLE | PLAYER_FLAGS_HEADLIGHT |
                   PLAYER_FLAGS_HEADLIGHT_ON;
        // The cloak has been on for 29 seconds and invulnerability for 28. The checks come 0.8,
        // 1.2, 2.2 and 3.2 seconds later, and from the second on each finds one more flag gone:
        // cloak, invulnerability, then the burning headlight.
        me.cloak_start = Game_clock - 29.0_fix;
        me.invulnerability_start = Game_clock - 28.0_fix;
        me.energy = 11.0_fix;
        // The same wait carries the level time past 3600 seconds, which counts up the hour.
        me.level_time = 3599.0_fix;
        for (const auto& [seconds, flags] :
             {std::pair{0.8, 0x6801}, {0.4, 0x6001}, {1.0, 0x6000}, {1.0, 0x2000}}) {
            test::wait_seconds(seconds);
            EXPECT_EQ(me.flags, flags);
        }
        EXPECT_EQ(me.level_hours, 1);

        me.flags |= PLAYER_FLAGS_HEADLIGHT_ON;
        me.energy = 0.25_fix;
        test::wait_seconds(1);
        EXPECT_EQ(me.energy, 0);
        EXPECT_FALSE(me.has(PLAYER_FLAGS_HEADLIGHT_ON));
    });
}

TEST_F(Frames, TexturesSlideAndSoundLightsFlicker) {
    Mine mine = sample::corridor(3);
    mine.side({1, Mine::BOTTOM}).texture = sample::TEX_CONVEYOR;
    mine.side({1, Mine::TOP}).texture = sample::TEX_LIGHT_PANEL;
    // The bits of the mask alternate, so every quarter-second step switches the light: 8 changes
    // in two seconds.
    mine.flickering_lights.push_back({{1, Mine::TOP}, 0x55555555, 0.25});
    play(mine, [] {
        // Neither extra entry may disturb the count. The first names the same ceiling with zeros
        // in its last two fields, and the second names a segment that the corridor does not have.
        Flickering_lights[Num_flickering_lights++] = {1, Mine::TOP, 1, 0, 0};
        Flickering_lights[Num_flickering_lights++] = {9999, 77, 1, 0, F1_0};
        const auto changes_in_two_seconds = [] {
            int changes = 0;
            for (int frame = 0; frame < 60; frame++) {
                const int before = Side_light_off_bits[1];
                test::wait_game_frames(1);
                changes += Side_light_off_bits[1] != before;
            }
            return changes;
        };
        // The speed has eight fraction bits: 5 * 256 + 64 is 5.25 textures a second.
        Tmap_info[sample::TEX_CONVEYOR].slide_u = 5 * 256 + 64;
        const side& belt = side_of(1, Mine::BOTTOM);
        const fix u_before = belt.uvls[0].u;
        const fix clock_before = Game_clock;
        EXPECT_NEAR(changes_in_two_seconds(), 8, 1);
        const fix slid = fix_mul(5.25_fix, Game_clock - clock_before);
        // The coordinate is wrapped to stay small, so only the fractions are compared, with some
        // room for rounding in each frame.
        EXPECT_NEAR((belt.uvls[0].u - u_before) & 0xFFFF, slid & 0xFFFF, 60);
        EXPECT_LE(belt.uvls[0].u, 2.0_fix);
        // All corners move together; otherwise the texture would stretch.
        EXPECT_EQ(belt.uvls[0].u - belt.uvls[3].u, F1_0);

        flickering_light_disable(1, Mine::TOP);
        EXPECT_EQ(changes_in_two_seconds(), 0);
    });
}

}  // namespace
