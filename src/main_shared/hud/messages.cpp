/*
 * Keeps the HUD's messages in a ring, where posting adds the newest and ageing drops the oldest.
 * All of them share one timer, which each unfiltered post restarts.
 */
#include "hud/messages.h"

#include <cstdarg>
#include <cstdio>

#include "demo/record.h"
#include "flow/clock.h"
#include "misc/error.h"

namespace {

constexpr int MESSAGE_LENGTH_LIMIT = 150;
constexpr fix TIME_AFTER_POST = 3.0_fix;
constexpr fix TIME_AFTER_DROP = 2.0_fix;

}  // namespace

bool hud_post_message(const char* format, ...) {
    message_ring& ring = Hud_messages;

    // Written into the free slot, which counts as a message only once count is raised at the end.
    hud_text& text = ring[ring.count];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.buffer().data(), text.buffer().size(), format, arguments);
    va_end(arguments);
    if (hud_message_is_filtered(text))
        return false;

    // Dropping moves first up and count down by one, so text still refers to slot ring.count.
    if (ring.count == message_ring::SLOTS - 1)
        ring.drop_oldest();
    ring.timer = TIME_AFTER_POST;
    // A repeat adds no line but has already renewed the timer.
    if (ring.count > 0 && ring.newest().view() == text.view())
        return false;

    if (text.size() >= MESSAGE_LENGTH_LIMIT)
        fatal_error("Your message to HUD is too long.  Limit is %i characters.\n",
                    MESSAGE_LENGTH_LIMIT);
    newdemo_write_hud_text(text);
    ring.count++;
    return true;
}

void hud_reset_messages() {
    Hud_messages.first = Hud_messages.count = Hud_messages.timer = 0;
    hud_erase_message_line();
}

bool hud_age_messages() {
    if (Hud_messages.count == 0)
        return false;
    Hud_messages.timer -= FrameTime;
    if (Hud_messages.timer >= 0)
        return false;
    Hud_messages.drop_oldest();
    // The next message gets two seconds from here.
    Hud_messages.timer = TIME_AFTER_DROP;
    return true;
}
