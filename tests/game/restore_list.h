// For scripts: the restore list as the player sees it.
#pragma once

#include <functional>

#include "support/driver.h"

namespace test {

// Opens the list with `open` and checks the frame: the whole box is on the screen with every line
// inside its frame, and the picture of the current slot, at its full size, stands clear of the
// heading and of every slot's line. The pilot's first slots are filled for it.
void expect_restore_list_clear(const std::function<void()>& open, Place place = Place::current());

}  // namespace test
