/*
 * Keeps a record of the menu as the engine draws it, and lets scripts read that record and press
 * keys by it. watch_lay_out stores each menu's titles and box; watch_draw_changes joins them with
 * the lines and cursor in Last_seen. The readers go through menu_on_screen, and the functions that
 * press keys first wait until the readers show the wanted text.
 */
#include "game/menu_script.h"

#include <map>
#include <stdexcept>

#include "menus/open_menu.h"
#include "support/platform.h"

namespace {

struct Sighting {
    std::string heading;
    plat_rect box;
    std::vector<newmenu_item> lines;
    int current = 0;
    int pump = -1;
};

// Both maps go by the menu's address. A menu must be laid out before it is drawn, or its heading
// and box are empty; laying out again replaces them.
std::map<const open_menu*, std::string> Headings;
std::map<const open_menu*, plat_rect> Boxes;
Sighting Last_seen;

// A script runs at the start of the pump that follows a menu's pass.
Sighting menu_on_screen() {
    // A menu drawn in pump 41 is still found when 42 pumps have run, and counts as gone at 43.
    return Last_seen.pump >= test::pumps_run() - 1 ? Last_seen : Sighting{};
}

int line_with(std::string_view text) {
    const std::vector<newmenu_item> lines = test::menu_lines();
    // The first line that holds the text wins, so a script has to give enough of it to tell lines
    // apart.
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i].text.find(text) != std::string::npos)
            return i;
    }
    return -1;
}

void await(const std::function<bool()>& condition, std::string_view wanted, double seconds,
           test::Place place) {
    // A wait that runs out is reported with the text it was for and the menu as it stands then.
    try {
        test::wait_until(condition, seconds, place);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + " for \"" + std::string(wanted) +
                                 "\"; the menu is:\n" + test::menu_text());
    }
}

void go_to(std::string_view text, int lines_below, test::Place place) {
    await([=] { return line_with(text) != -1; }, text, test::DEFAULT_PATIENCE, place);
    const int goal = line_with(text) + lines_below;
    for (size_t tries = test::menu_lines().size(); tries > 0 && Last_seen.current != goal; --tries)
        test::hit_key(Last_seen.current < goal ? KEY_DOWN : KEY_UP, place);
    // The cursor should be there already; if it is not, this wait fails with the menu's text.
    await([=] { return Last_seen.current == goal; }, text, 0, place);
}

}  // namespace

// The linker leads the menu engine's calls of these two through here.
plat_rect real_lay_out(open_menu&, const char*, const char*, int, int) asm("__real_" MENU_LAY_OUT);
plat_rect watch_lay_out(open_menu&, const char*, const char*, int, int) asm("__wrap_" MENU_LAY_OUT);
void real_draw_changes(open_menu&) asm("__real_" MENU_DRAW_CHANGES);
void watch_draw_changes(open_menu&) asm("__wrap_" MENU_DRAW_CHANGES);

plat_rect watch_lay_out(open_menu& menu, const char* title, const char* subtitle, int w, int h) {
    // A null title gives an empty line, so the heading has both line ends in either case.
    Headings[&menu] = std::string(title ? title : "") + '\n' + (subtitle ? subtitle : "") + '\n';
    return Boxes[&menu] = real_lay_out(menu, title, subtitle, w, h);
}

void watch_draw_changes(open_menu& menu) {
    // A menu that has its result is not recorded, and -1 makes the readers find none.
    Last_seen.pump = -1;
    if (!menu.result)
        Last_seen = {Headings[&menu],
                     Boxes[&menu],
                     {menu.items.begin(), menu.items.end()},
                     menu.current,
                     test::pumps_run()};
    real_draw_changes(menu);
}

namespace test {

std::string menu_text() {
    Sighting menu = menu_on_screen();
    for (const newmenu_item& line : menu.lines)
        menu.heading += line.text + '\n';
    return menu.heading;
}

std::vector<newmenu_item> menu_lines() {
    return menu_on_screen().lines;
}

plat_rect menu_box() {
    return menu_on_screen().box;
}

bool menu_shows(std::string_view text) {
    return menu_text().find(text) != std::string::npos;
}

void wait_for_menu(std::string_view text, double seconds, Place place) {
    await([=] { return menu_shows(text); }, text, seconds, place);
}

void menu_go_to(std::string_view line, Place place) {
    go_to(line, 0, place);
}

void menu_choose(std::string_view line, Place place) {
    menu_go_to(line, place);
    hit_key(KEY_ENTER, place);
}

void menu_tick(std::string_view line, Place place) {
    menu_go_to(line, place);
    hit_key(KEY_SPACE, place);
}

void menu_type(std::string_view label, std::string_view text, Place place) {
    // The input is the line below its label.
    go_to(label, 1, place);
    // The line is read anew after each key, so the length of the old text need not be known. If
    // the menu goes away, at() throws.
    while (!menu_lines().at(Last_seen.current).text.empty())
        hit_key(KEY_BACKSPACE, place);
    type_text(text, place);
}

void dismiss_box(std::string_view text, double seconds, Place place) {
    wait_for_menu(text, seconds, place);
    hit_key(KEY_ENTER, place);
}

}  // namespace test
