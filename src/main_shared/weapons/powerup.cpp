// Powerups as they float in the mine.
#include "weapons/powerup.h"

#include <cstdarg>
#include <cstdio>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "hud/messages.h"
#include "hud/score.h"
#include "render/object_draw.h"
#include "render/palette_flash.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "weapons/weapons_rules.h"

namespace {

// As wide as three and a half units, whatever the size of the powerup that vanishes.
constexpr fix VANISH_FLASH_SIZE = 3.5_fix;
constexpr size_t MAX_ANNOUNCEMENT_LENGTH = 127;

// Neighbours differ in pace and direction, so that a heap of them does not spin in step.
void spin(object& powerup) {
    // With uneven spin off, quirk is 0, so all powerups run forwards at the clip's own pace.
    const int quirk = POWERUPS_SPIN_UNEVENLY ? object_number(powerup) : 0;
    vclip_info& shown = powerup.rtype.vclip_info;
    const vclip& clip = Vclips[shown.vclip_num];
    // Odd numbers turn backwards without a negative index: with 10 frames the step is 9, and frame
    // 3 goes to 12 % 10 = 2.
    const int step = quirk & 1 ? clip.num_frames - 1 : 1;

    // The low two bits speed the clip up by 0 to 3 sixteenths.
    shown.frame_time -= FrameTime + FrameTime * (quirk & 3) / 16;
    // A slow game frame can use up several clip frames, so this catches up one by one.
    while (shown.frame_time < 0) {
        // A clip without a frame time would never bring the count back to zero; setting it to 0
        // ends the loop.
        shown.frame_time = clip.frame_time > 0 ? shown.frame_time + clip.frame_time : 0;
        shown.frame_num = static_cast<int8_t>((shown.frame_num + step) % clip.num_frames);
    }
}

}  // namespace

void powerup_animate(object& powerup) {
    spin(powerup);
    // At exactly 0 it stays for another frame, and would vanish twice.
    if (powerup.lifeleft >= 0)
        return;
    explosion_create(powerup.segnum, powerup.pos, VANISH_FLASH_SIZE, VCLIP_POWERUP_VANISHES);
    digi_attach_to_object(Vclips[VCLIP_POWERUP_VANISHES].sound_num, object_number(powerup), false,
                          F1_0);
}

void powerup_draw(const object& powerup) {
    const vclip_info& shown = powerup.rtype.vclip_info;
    object_draw_bitmap(powerup, Vclips[shown.vclip_num].frames[shown.frame_num]);
}

void powerup_announce(int red, int green, int blue, int points, const char* format, ...) {
    char text[MAX_ANNOUNCEMENT_LENGTH + 1];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 127 characters and still terminated.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    palette_flash_accumulate(red, green, blue);
    // Passed through "%s" so that a percent sign in the finished text is not read as a format.
    hud_post_message("%s", text);
    add_score_points(points);
}
