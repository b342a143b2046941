// The front of a saved game: all that can be read and checked without touching the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "2d/palette.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "misc/bytes.h"
#include "multi/netgame.h"

constexpr int THUMBNAIL_WIDTH = 100;
constexpr int THUMBNAIL_HEIGHT = 50;

// What the slot menus show.
struct saved_preview {
    int version;
    save_description description;
    std::array<uint8_t, THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT> thumbnail;
    Palette palette;
};

// Reading fails the stream for a file of another kind, or too old.
void saved_preview_fields(ByteStream& io, saved_preview& preview);

std::optional<saved_preview> saved_preview_read(std::string_view file_name);
