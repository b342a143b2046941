// The second game's numbers for its data files.
#pragma once

constexpr int BITMAP_CACHE_SIZE = 2'457'600;
constexpr bool PAGING_A_LEVEL_SHOWS_NOTE = false;
constexpr bool LEVEL_LINES_MAY_END_AT_ZERO = false;

// Out of memory.
constexpr char NO_MEMORY_FOR_BITMAPS[] = "Not enough memory to load bitmaps\n";
constexpr char NO_MEMORY_FOR_SOUNDS[] = "Not enough memory to load sounds\n";
