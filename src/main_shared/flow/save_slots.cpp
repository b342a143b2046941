/*
 * Names the save slots, reads the front of their files and runs the menus for saving and
 * restoring. Both menus build their rows from saved_preview_read, which gives nothing for a file
 * that is missing, too short, of another kind or too old, so that such a slot shows as empty.
 * Slots count from 1, but file names and the save menu's rows count from 0. The restore menu has a
 * picture row on top, which makes its row numbers equal the slot numbers.
 */
#include "flow/save_slots.h"

#include <cstdio>
#include <vector>

#include "data/game_text.h"
#include "flow/flow_rules.h"
#include "flow/player.h"
#include "menus/layout.h"
#include "menus/message_box.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "platform/os/files.h"

namespace {

constexpr std::array<uint8_t, 4> SIGNATURE = {'K', 'G', 'S', 'S'};
constexpr int MAX_DESCRIPTION_LENGTH = 19;
constexpr int RESTORE_MENU_WIDTH = 190;
constexpr int HIRES_PICTURE_MARGIN = 6;  // at 320 x 200 the box has not a line to spare

// The picture of the chosen slot stands in the gap below the heading and in a label that
// lengthens it to the picture's height. With the label alone the box runs off a 320 x 200 screen.
newmenu_item picture_room() {
    const int margins = layout_is_hires() ? 2 * HIRES_PICTURE_MARGIN : 0;
    newmenu_item room = menu_label("");
    // The heading's gap already gives part of the height, so the label adds only the rest.
    room.least_height = scaled_y(THUMBNAIL_HEIGHT) + margins - scaled_y(MENU_HEADER_GAP);
    return room;
}

// Between the heading and the row above the first slot, which that slot's line paints over.
int picture_top(std::span<const newmenu_item> lines) {
    // The label starts one header gap below the heading, so going back by that gap finds the
    // heading's lower edge.
    const int heading_bottom = lines[0].y - scaled_y(MENU_HEADER_GAP);
    const int room = lines[1].y - 1 - heading_bottom;
    // Centres the picture: with 56 rows of room and a picture 50 high, it starts 3 rows below the
    // heading.
    return heading_bottom + (room - scaled_y(THUMBNAIL_HEIGHT)) / 2;
}

}  // namespace

void saved_preview_fields(ByteStream& io, saved_preview& preview) {
    // Writing stores this copy. Reading overwrites it with the file's bytes, which the test below
    // then compares with the constant.
    std::array<uint8_t, 4> signature = SIGNATURE;
    io.bytes(signature);
    io.i32(preview.version);
    if (signature != SIGNATURE || preview.version < OLDEST_SAVE_VERSION)
        io.fail();
    io.text(preview.description);
    io.bytes(preview.thumbnail);
    if constexpr (THUMBNAILS_HAVE_PALETTES)
        io.bytes(preview.palette);
}

std::optional<saved_preview> saved_preview_read(std::string_view file_name) {
    const OpenFile file = os_open_file(file_name, "rb");
    if (!file)
        return std::nullopt;
    std::array<uint8_t, SIGNATURE.size() + sizeof(saved_preview)> bytes{};
    const size_t length = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // Only the bytes that were read are handed on, so the zeros behind a short file's end are not
    // taken for data.
    ByteReader in({bytes.data(), length});
    saved_preview preview{};
    saved_preview_fields(in, preview);
    return in.ok() ? std::optional(preview) : std::nullopt;
}

std::string save_slot_file(int number, bool multiplayer) {
    // Slot 1 of pilot "ann" is "ann.sg0", or "ann.mg0" in multiplayer.
    return text_format(multiplayer ? "%s.mg%d" : "%s.sg%d", local_player().name.c_str(),
                       number - 1);
}

std::optional<save_slot> save_menu_run(int slots_offered, int initial_slot, bool multiplayer) {
    std::vector<newmenu_item> items;
    for (int slot = 1; slot <= slots_offered; ++slot) {
        const auto preview = saved_preview_read(save_slot_file(slot, multiplayer));
        items.push_back(
            menu_input_choice(preview ? preview->description.c_str() : game_text(TXT_EMPTY_SLOT),
                              MAX_DESCRIPTION_LENGTH));
    }
    // Rows count from 0: slot 3 is row 2, and the choice is turned back by adding 1.
    const int choice = newmenu_run_at(nullptr, "Save Game", items, {}, initial_slot - 1);
    if (choice < 0)
        return std::nullopt;
    // The description is the text as the player left it in the chosen row.
    return save_slot{choice + 1, save_slot_file(choice + 1, multiplayer), {items[choice].text}};
}

std::optional<save_slot> restore_menu_run(int initial_slot, bool multiplayer) {
    // Starts with one empty entry for the picture row, so that slot 3 has both its preview and its
    // menu row at index 3.
    std::vector<std::optional<saved_preview>> previews(1);
    menu_prepare_screen();  // the picture's size depends on the resolution
    std::vector<newmenu_item> items{picture_room()};
    bool any_found = false;
    for (int slot = 1; slot <= NUM_SAVE_SLOTS; ++slot) {
        const auto& preview =
            previews.emplace_back(saved_preview_read(save_slot_file(slot, multiplayer)));
        // An empty slot becomes a plain label, not a choice.
        items.push_back(preview ? menu_choice(preview->description)
                                : menu_label(game_text(TXT_EMPTY_SLOT)));
        any_found = any_found || preview;
    }
    if (!any_found) {
        newmenu_message_box(nullptr, {"Ok"}, "No saved games were found!");
        return std::nullopt;
    }

    const auto state_slot_thumbnail_callback = [&](std::span<newmenu_item> shown, int&,
                                                   int current) {
        // Row 0 is the picture's own label, and empty slots have nothing to draw.
        if (current > 0 && previews[current])
            saved_thumbnail_draw(*previews[current], picture_top(shown));
    };
    const int slot =
        newmenu_run_sized(nullptr, "Select Game to Restore", items, state_slot_thumbnail_callback,
                          initial_slot, nullptr, RESTORE_MENU_WIDTH, MENU_FIT);
    // Covers backing out, the picture row and an empty slot, so the preview used below is there.
    if (slot <= 0 || !previews[slot])
        return std::nullopt;
    return save_slot{slot, save_slot_file(slot, multiplayer), previews[slot]->description};
}
