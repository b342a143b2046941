// The first game's numbers for its data files.
#pragma once

constexpr int BITMAP_CACHE_SIZE = 0x200000;
constexpr bool PAGING_A_LEVEL_SHOWS_NOTE = true;
constexpr bool LEVEL_LINES_MAY_END_AT_ZERO = true;

// Out of memory.
constexpr char NO_MEMORY_FOR_BITMAPS[] = "Not enough memory to load VORLUNE.PIG bitmaps\n";
constexpr char NO_MEMORY_FOR_SOUNDS[] = "Not enough memory to load VORLUNE.PIG sounds\n";
