// Checks of the note that a screenshot leaves on the open automap. For scripts.
#pragma once

#include "support/frames.h"

namespace test {

struct MapNote {
    Frame frame;    // the one presented while the note shows
    plat_rect ink;  // around the note's green
    bool doubled;   // each row of the text twice
};

// Takes a screenshot and checks what both games' notes have in common: the note shows over the
// map and goes again, and the file holds the map without it.
MapNote screenshot_note_on_map();

// Within a character of the middle.
void expect_centred(const MapNote& note, int slack = 8);

}  // namespace test
