// The second game's palette changes with the level, so it remembers where its fonts came from.
#include <algorithm>
#include <array>

#include "2d/font.h"
#include "2d/font_file.h"
#include "misc/error.h"
#include "misc/fixed_text.h"

namespace {

// Needs no destructor: fonts may be closed at any point of the program's exit.
struct OpenFont {
    FixedText<13> name;
    gr_font* font = nullptr;  // null in a free entry
};

std::array<OpenFont, MAX_OPEN_FONTS> Open_fonts;

}  // namespace

OwnedFont gr_load_font(std::string_view name) {
    const auto entry = std::ranges::find(Open_fonts, nullptr, &OpenFont::font);
    if (entry == Open_fonts.end())
        fatal_error("Too many open fonts (%d)", MAX_OPEN_FONTS);
    OwnedFont font = open_font_file(name);
    *entry = {name, font.get()};
    return font;
}

void FontDeleter::operator()(gr_font* font) const {
    const auto entry = std::ranges::find(Open_fonts, font, &OpenFont::font);
    if (entry != Open_fonts.end())
        *entry = {};
    delete font;
}

void gr_remap_color_fonts() {
    for (const OpenFont& entry : Open_fonts) {
        if (entry.font && (entry.font->ft_flags & FT_COLOR))
            read_font_file(*entry.font, entry.name);
    }
}
