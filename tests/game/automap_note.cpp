/*
 * Takes a screenshot on the open map and compares three pictures: the map before it, the first
 * frame that differs, and the map after the note's time. The note's text is found as green pixels
 * that the map did not have, and its box then serves the checks for doubled rows and for centring.
 */
#include "game/automap_note.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "2d/palette.h"
#include "2d/pcx.h"
#include "game/pictures.h"
#include "platform/key_codes.h"
#include "support/driver.h"
#include "support/input.h"

namespace test {

namespace {

plat_rect ink_of(const Frame& frame, const Frame& under, int color) {
    return frame.bounds({0, 0, frame.size.w, frame.size.h}, [&](int x, int y) {
        return frame.index_at(x, y) == color && under.index_at(x, y) != color;
    });
}

// The map may show through between the letters, so only the text's own pixels count.
bool rows_doubled(const Frame& frame, const plat_rect& ink, int color) {
    // Rows are compared in pairs from the top of the box, so an odd height already rules out
    // doubling.
    if (ink.h % 2 != 0)
        return false;
    for (int y = ink.y; y < ink.y + ink.h; y += 2) {
        for (int x = ink.x; x < ink.x + ink.w; x++) {
            if ((frame.index_at(x, y) == color) != (frame.index_at(x, y + 1) == color))
                return false;
        }
    }
    return true;
}

}  // namespace

MapNote screenshot_note_on_map() {
    const Frame map = last_frame();
    std::optional<Frame> shown;
    // Only the first differing frame is kept, and later ones leave it alone.
    on_present([&] {
        if (!shown && last_frame().pixels != map.pixels)
            shown = last_frame();
    });
    hit_key(KEY_PRINT_SCREEN);
    wait_seconds(1.5);
    // The hook refers to this function's locals, so it has to be gone before they are.
    on_present({});
    EXPECT_EQ(last_frame().pixels, map.pixels) << "the note stays on the map";
    OwnedBitmap saved;
    EXPECT_EQ(pcx_read_bitmap("screen00.pcx", saved, nullptr), PCX_ERROR_NONE);
    EXPECT_EQ(pixels_of(saved), map.pixels) << "the file holds the note";

    // If no frame differed, the map itself stands in. It yields no new green, so the width check
    // below fails instead of the script stopping here.
    MapNote note{shown.value_or(map), {}, false};
    const int green = gr_closest_color(0, 31, 0);
    note.ink = ink_of(note.frame, map, green);
    EXPECT_GT(note.ink.w, 20) << "no note";
    // An empty box has no rows to compare and would pass as doubled.
    note.doubled = note.ink.w > 0 && rows_doubled(note.frame, note.ink, green);
    return note;
}

void expect_centred(const MapNote& note, int slack) {
    EXPECT_NEAR(note.ink.x + note.ink.w / 2, note.frame.size.w / 2, slack);
    EXPECT_NEAR(note.ink.y + note.ink.h / 2, note.frame.size.h / 2, slack);
}

}  // namespace test
