/*
 * Reads the tables of contents of movie library files into four slots, and hands out a file
 * positioned at one movie. Loading keeps names, offsets and sizes but no open file; a lookup
 * reopens the library by its stored path and seeks to the recorded offset. Slots are searched in
 * order, so a name in an earlier one wins. Opening the three standard libraries empties the
 * mission slot, so the mission's library has to be opened after them.
 */
#include "menus/movie_library.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "flow/config.h"
#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/text.h"
#include "render/game_screen.h"

namespace {

constexpr size_t ENTRY_SIZE = 17;
constexpr size_t MAX_ARCHIVE_MOVIES = 50;

struct movie_entry {
    FixedText<12> name;
    int64_t offset;
    int32_t size;
};

struct movie_library {
    std::string path;
    std::vector<movie_entry> movies;
};

enum library_slot { SLOT_INTRO, SLOT_OTHER, SLOT_ROBOTS, SLOT_MISSION, LIBRARY_SLOTS };

std::array<movie_library, LIBRARY_SLOTS> Libraries;

[[noreturn]] void cannot_open(std::string_view name) {
    fatal_error("Cannot open movie file <%s>", text_upper(name).c_str());
}

bool read_exactly(std::FILE& file, std::span<uint8_t> bytes) {
    return std::fread(bytes.data(), 1, bytes.size(), &file) == bytes.size();
}

// Gives nothing on a short read or a negative size, which would move the next offset backwards.
// The offset stays 0 here, because the two formats work it out differently.
std::optional<movie_entry> read_entry(std::FILE& file) {
    std::array<uint8_t, ENTRY_SIZE> bytes{};
    if (!read_exactly(file, bytes))
        return std::nullopt;
    ByteReader in(bytes);
    movie_entry entry{};
    in.text(entry.name);
    in.i32(entry.size);
    if (entry.size < 0)
        return std::nullopt;
    return entry;
}

// A count and all the entries, then all the movies.
bool read_directory(std::FILE& file, std::vector<movie_entry>& movies) {
    std::array<uint8_t, 4> count{};
    if (!read_exactly(file, count))
        return false;
    // No space is reserved from the count, so a count larger than the file ends in a failed read.
    while (movies.size() < read_le_u32(count.data())) {
        const std::optional<movie_entry> entry = read_entry(file);
        if (!entry)
            return false;
        movies.push_back(*entry);
    }
    // Movies follow without gaps. With two entries the directory ends at 4 + 2 * 17 = 38, and a
    // first movie of 100 bytes puts the second at 138.
    int64_t offset = std::ftell(&file);
    for (movie_entry& movie : movies) {
        movie.offset = offset;
        offset += movie.size;
    }
    return true;
}

// Each entry stands in front of its movie.
void read_archive(std::FILE& file, std::vector<movie_entry>& movies) {
    // Just behind the three-byte mark. The caller has read four bytes, so this first seek goes
    // back by one.
    long next = 3;
    // A seek past the end can succeed; then the short read of the next entry ends the list, and
    // the movies found so far are kept.
    while (movies.size() < MAX_ARCHIVE_MOVIES && std::fseek(&file, next, SEEK_SET) == 0) {
        std::optional<movie_entry> entry = read_entry(file);
        if (!entry)
            return;
        entry->offset = std::ftell(&file);
        next = static_cast<long>(entry->offset + entry->size);
        movies.push_back(*entry);
    }
}

std::optional<movie_library> movie_library_load(const std::string& path) {
    const OpenFile file = os_open_file(path, "rb");
    if (!file)
        return std::nullopt;
    std::array<char, 4> magic_bytes{};
    const std::string_view magic(magic_bytes.data(),
                                 std::fread(magic_bytes.data(), 1, magic_bytes.size(), file.get()));

    movie_library library{path, {}};
    if (magic.starts_with("KHF"))
        read_archive(*file, library.movies);
    else if (magic != "KMVL" || !read_directory(*file, library.movies))
        return std::nullopt;
    return library;
}

// Robot movies are shown inside the game's screens, and so go by the game's resolution.
void movie_library_open_slot(std::string name, library_slot slot, bool robot_rule,
                             bool must_exist) {
    const bool hires = robot_rule ? Menu_hires : MovieHires;
    // The letter before the first dot picks the version: "intro-l.mvl" becomes "intro-h.mvl".
    if (const size_t dot = name.find('.'); hires && dot != std::string::npos && dot > 0)
        name[dot - 1] = 'h';

    const std::optional<movie_library> library = movie_library_load(name);
    if (!library && must_exist)
        cannot_open(name);
    // A failed load empties the slot, so the movies of an earlier mission are no longer found.
    Libraries[slot] = library.value_or(movie_library{});
    if (library && robot_rule)
        Robot_movie_resolution = hires ? ROBOT_MOVIES_HIGH : ROBOT_MOVIES_LOW;
}

}  // namespace

void movie_libraries_open() {
    movie_library_open_slot("intro-l.mvl", SLOT_INTRO, false, true);
    movie_library_open_slot("other-l.mvl", SLOT_OTHER, false, true);
    movie_library_open_slot("robots-l.mvl", SLOT_ROBOTS, true, true);
    Libraries[SLOT_MISSION] = {};
}

void mission_movie_library_open(std::string_view name) {
    movie_library_open_slot(std::string(name), SLOT_MISSION, true, false);
}

OpenFile movie_open_in_libraries(std::string_view name, bool must_exist) {
    for (const movie_library& library : Libraries) {
        for (const movie_entry& movie : library.movies) {
            if (!text_equal_nocase(movie.name, name))
                continue;
            OpenFile file = os_open_file(library.path, "rb");
            // A library that cannot be reopened or positioned is passed over, and the search goes
            // on.
            if (file && std::fseek(file.get(), static_cast<long>(movie.offset), SEEK_SET) == 0)
                return file;
        }
    }
    if (must_exist)
        cannot_open(name);
    return nullptr;
}
