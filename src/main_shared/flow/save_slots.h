// A pilot's saved games, and the menus that choose among them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "2d/palette.h"
#include "misc/bytes.h"
#include "misc/fixed_text.h"

constexpr int NUM_SAVE_SLOTS = 10;
constexpr int THUMBNAIL_WIDTH = 100;
constexpr int THUMBNAIL_HEIGHT = 50;

using save_description = FixedText<19>;

struct save_slot {
    int number;  // from 1
    std::string file_name;
    save_description description;
};

// The front of a saved game, which the menus show.
struct saved_preview {
    int version;
    save_description description;
    std::array<uint8_t, THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT> thumbnail;
    Palette palette;  // stored with THUMBNAILS_HAVE_PALETTES
};

// Reading fails the stream for a file of another kind, or too old.
void saved_preview_fields(ByteStream& io, saved_preview& preview);

std::optional<saved_preview> saved_preview_read(std::string_view file_name);

// Where the saved game stands: both games' files go on from the preview with these, each into a
// header of its own.
void saved_place_fields(ByteStream& io, auto& header) {
    saved_preview_fields(io, header.preview);
    io.i32(header.between_levels);
    io.text(header.mission);
    io.i32(header.level);
    io.i32(header.next_level);
    io.i32(header.clock);
}

std::string save_slot_file(int number, bool multiplayer);

// Both start at the slot given, and answer nothing when the player backs out.
std::optional<save_slot> save_menu_run(int slots_offered, int initial_slot, bool multiplayer);
std::optional<save_slot> restore_menu_run(int initial_slot, bool multiplayer);

// Each game's own: centred on the current canvas, its top at `y`, as tall as scaled_y gives.
void saved_thumbnail_draw(saved_preview preview, int y);
