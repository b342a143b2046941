// The lines of text at the top of the view.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "hud/pen.h"
#include "vecmat/fix.h"

// A ring in which one slot is always free, for the text being posted.
struct message_ring {
    static constexpr int SLOTS = 4;

    std::array<hud_text, SLOTS> slots;
    int first = 0;
    int count = 0;
    fix timer = 0;  // until the oldest goes

    // From the oldest, which is 0.
    hud_text& operator[](int age) { return slots[(first + age) % SLOTS]; }
    const hud_text& newest() { return (*this)[count - 1]; }

    void drop_oldest() {
        first = (first + 1) % SLOTS;
        count--;
    }
};

inline message_ring Hud_messages;

// False when the text was filtered out, or repeats the newest line.
[[gnu::format(printf, 1, 2)]] bool hud_post_message(const char* format, ...);
void hud_reset_messages();
// Lets a frame's time pass. True when that was the end of the oldest message.
bool hud_age_messages();

void hud_draw_messages();
void hud_erase_message_line();
// The border has been tiled over the line on it, which the next frame draws again.
void hud_forget_message_line();

constexpr hud_color MESSAGE_GREEN{0, 56, 0};

// Each game's own.
bool hud_message_is_filtered(std::string_view text);
void hud_message_pen();
int hud_first_message_y();
// Nothing when the border above the view has no room for a line.
std::optional<int> hud_border_line_y(int view_top);
void hud_draw_death_message();
