// One game's generated files, held in memory until they are written.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sample_data/writer.h"

namespace sample {

enum class Game { FIRST = 1, SECOND = 2 };

struct File {
    std::string name;
    Bytes data;
};

// A HOG archive of these members. Throws for more members or longer names than the format holds.
Bytes hog_archive(std::span<const File> members);

class DataSet {
public:
    explicit DataSet(Game for_game) : game(for_game) {}

    // A member of the main archive. Adding a name again, in any letter case, replaces the file.
    void add(std::string name, Bytes data);

    // A file beside the main archive, or in a folder there ("missions/arena.mn2").
    void add_loose(std::string name, Bytes data);

    // A loose file or a member. Throws when there is none.
    const Bytes& find(std::string_view name) const;

    // What goes on disk: the main archive and the loose files.
    std::vector<File> files() const;

    // Creates the directory if need be. Throws when a file cannot be written.
    void write(const std::string& directory) const;

    const Game game;

private:
    std::vector<File> members_;
    std::vector<File> loose_;
};

// The game text table and the help page.
void add_texts(DataSet& set);

// Palettes, fonts, screens, briefings, credits, songs, the second game's sounds, and movies.
void add_media(DataSet& set);

// The data tables with their bitmaps and models.
void add_tables(DataSet& set);

// Levels, missions and the exit terrain.
void add_missions(DataSet& set);

// All of the above.
DataSet make_data_set(Game game);

}  // namespace sample
