// For scripts: reading the menu that is on the screen, and working it by its texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menus/newmenu.h"
#include "platform/video.h"
#include "support/driver.h"

namespace test {

// Of the innermost open menu or message box; empty when there is none. The text is that of its
// titles and of all its lines.
std::string menu_text();
std::vector<newmenu_item> menu_lines();
plat_rect menu_box();  // on the screen; the lines' places are inside it

bool menu_shows(std::string_view text);
void wait_for_menu(std::string_view text, double seconds = DEFAULT_PATIENCE,
                   Place place = Place::current());

// These wait for a menu with a line that holds the text, and move the cursor there.
void menu_go_to(std::string_view line, Place place = Place::current());
void menu_choose(std::string_view line, Place place = Place::current());
void menu_tick(std::string_view line, Place place = Place::current());

// Types over the input that follows the label.
void menu_type(std::string_view label, std::string_view text, Place place = Place::current());

// Waits for a box with that text and gives its first answer.
void dismiss_box(std::string_view text, double seconds = DEFAULT_PATIENCE,
                 Place place = Place::current());

}  // namespace test
