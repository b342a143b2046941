// The first game has one palette, so it need not remember which fonts are open.
#include "2d/font.h"
#include "2d/font_file.h"

OwnedFont gr_load_font(std::string_view name) {
    return open_font_file(name);
}

void FontDeleter::operator()(gr_font* font) const {
    delete font;
}
