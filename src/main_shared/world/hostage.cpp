/*
 * Draws a hostage as the current frame of its animation, and marks a rescue with a flash, a count,
 * a sound and a message.
 */
#include "world/hostage.h"

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "render/object_draw.h"
#include "render/palette_flash.h"
#include "sound/digi.h"

void draw_hostage_object(const object& hostage) {
    const vclip_info& animation = hostage.rtype.vclip_info;
    // Nothing is drawn when the clip yields no frame.
    if (const std::optional<int> bitmap = vclip_frame(animation.vclip_num, animation.frame_num))
        object_draw_rod(hostage, *bitmap, true);
}

void rescue_hostage() {
    constexpr int RESCUE_FLASH = 25;
    palette_flash_accumulate(0, 0, RESCUE_FLASH);
    local_player().hostages_on_board++;
    if (!demo_is_playing())
        digi_play_sound_2d(SOUND_HOSTAGE_RESCUED, F1_0);
    hud_post_message("%s", game_text(TXT_HOSTAGE_RESCUED));
}
