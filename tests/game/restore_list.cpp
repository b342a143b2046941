/*
 * Finds the thumbnail in the restore list by showing the list twice, with saved games that differ
 * only in the thumbnail's colour. look fills the slots, opens the list, notes the frame and
 * layout, and closes it again. Where the two frames differ is the picture, which is then checked
 * against the box, the heading and the lines.
 */
#include "game/restore_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "flow/flow_rules.h"
#include "flow/save_slots.h"
#include "game/menu_script.h"
#include "hud/fonts.h"
#include "menus/layout.h"
#include "platform/key.h"
#include "support/frames.h"
#include "support/test_files.h"

namespace {

constexpr char HEADING[] = "Select Game to Restore";
constexpr int SLOTS_FILLED = 3;
constexpr int BORDER = 15;  // of every menu box, before scaled_x

// Only the front of a saved game, which is all that the list reads.
void fill_slots(uint8_t colour) {
    saved_preview preview{.version = SAVE_VERSION, .description = "Filled"};
    preview.thumbnail.fill(colour);
    preview.palette = gr_game_palette;
    // All the slots get the same preview, so it does not matter which of them the cursor is on.
    for (int slot = 1; slot <= SLOTS_FILLED; ++slot) {
        ByteWriter out;
        saved_preview_fields(out, preview);
        test::write_file(save_slot_file(slot, false), out.written());
    }
}

struct Sight {
    test::Frame frame;
    plat_rect box;
    std::vector<newmenu_item> lines;
    int border;
    int heading_bottom;
    plat_size picture;  // as the list's resolution gives it
};

Sight look(const std::function<void()>& open, uint8_t colour, test::Place place) {
    fill_slots(colour);
    open();
    test::wait_for_menu(HEADING, test::DEFAULT_PATIENCE, place);
    test::wait_pumps(3, place);
    // The string size is measured in the current font, so the heading's font must be set first.
    gr_set_current_font(&game_font(SUBTITLE_FONT));
    // All of this is read while the list is open, since the box and lines are empty once it has
    // closed.
    Sight sight = {test::current_frame(),
                   test::menu_box(),
                   test::menu_lines(),
                   scaled_x(BORDER),
                   scaled_x(BORDER) + gr_get_string_size(HEADING).h,
                   {scaled_x(THUMBNAIL_WIDTH), scaled_y(THUMBNAIL_HEIGHT)}};
    test::hit_key(KEY_ESC, place);
    // The list must be gone before the next look, or its wait would find the old one.
    test::wait_until([] { return !test::menu_shows(HEADING); }, 5, place);
    return sight;
}

// Where the two frames differ inside the box.
plat_rect difference(const Sight& a, const Sight& b) {
    // Palette indices are compared, not colours, and only inside the first sight's box.
    return a.frame.bounds(
        a.box, [&](int x, int y) { return a.frame.index_at(x, y) != b.frame.index_at(x, y); });
}

}  // namespace

namespace test {

void expect_restore_list_clear(const std::function<void()>& open, Place place) {
    // The picture is what changes with its colour.
    const Sight sight = look(open, 0x10, place);
    // 0x10 and 0xC0 differ at every pixel of the thumbnail, so the bounds take in all of it that
    // is visible.
    const Sight other = look(open, 0xC0, place);
    const plat_size screen = sight.frame.size;
    const plat_rect box = sight.box;
    const std::string where = std::to_string(screen.w) + " x " + std::to_string(screen.h);
    SCOPED_TRACE(where);

    // The boxes have to coincide, or a shifted frame would count as part of the picture.
    ASSERT_EQ(other.box, box);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, screen.h);
    const newmenu_item& last = sight.lines.back();
    // A line's place is measured from the top of the box, so it is compared with the box's height,
    // less the border.
    EXPECT_LE(last.y + last.h, box.h - sight.border) << "the last line runs into the frame";

    const plat_rect picture = difference(sight, other);
    // A picture that is cut off or covered along an edge comes out smaller here.
    EXPECT_EQ(picture.w, sight.picture.w);
    EXPECT_EQ(picture.h, sight.picture.h);
    EXPECT_GE(picture.y, box.y + sight.heading_bottom) << "the picture covers the heading";
    // Starting at 1 makes the index the slot's number in the message.
    for (size_t i = 1; i < sight.lines.size(); ++i) {
        // A line paints the row above and the row below its text.
        const int line_top = box.y + sight.lines[i].y - 1;
        const int line_bottom = box.y + sight.lines[i].y + sight.lines[i].h;
        // With the box at row 20 and a line at 50 that is 10 high, the line takes rows 69 to 80.
        // The picture must end by row 68 or start at 81 or later.
        EXPECT_TRUE(picture.y + picture.h <= line_top || picture.y > line_bottom)
            << "the picture covers slot " << i << " at rows " << line_top << "-" << line_bottom
            << ", itself at rows " << picture.y << "-" << picture.y + picture.h - 1;
    }
}

}  // namespace test
