/*
 * Adds the fonts, screens, texts and songs that both games share, then branches on the game,
 * storing one palette under different names for each.
 */
#include "sample_data/media/media.h"

#include "sample_data/palette.h"

namespace sample {

void add_media(DataSet& set) {
    const Bytes palette = palette_file();
    set.add("credits.256", palette);
    add_fonts(set);
    add_screens(set);
    add_briefings(set);
    add_songs(set);
    if (set.game == Game::FIRST) {
        set.add("palette.256", palette);
        return;
    }
    set.add("default.256", palette);
    set.add("groupa.256", palette);
    add_sound_files(set);
    add_movies(set);
}

}  // namespace sample
