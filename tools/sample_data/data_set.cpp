/*
 * Collects one game's generated files in memory, packs the members into an archive and writes
 * everything to disk. The add_ functions called by make_data_set() fill two lists, and files()
 * turns the member list into a single archive beside the loose files. Names are compared without
 * regard to letter case throughout.
 */
#include "sample_data/data_set.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace sample {
namespace {

constexpr size_t MAX_MEMBERS = 250;
constexpr size_t MAX_MEMBER_NAME = 12;

// Works on const and mutable lists alike and gives end() when nothing matches. Taking an unsigned
// char keeps negative char values away from tolower.
auto find_named(auto& files, std::string_view name) {
    const auto fold = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::find_if(files, [&](const File& file) {
        return std::ranges::equal(file.name, name, {}, fold, fold);
    });
}

// A replaced file keeps its old place in the list, and so in the archive.
void add_or_replace(std::vector<File>& files, File file) {
    const auto known = find_named(files, file.name);
    if (known == files.end())
        files.push_back(std::move(file));
    else
        *known = std::move(file);
}

void write_file(const std::filesystem::path& path, const Bytes& data) {
    std::filesystem::create_directories(path.parent_path());
    // Writing beside the target and renaming at the end means that a failed write leaves an
    // existing file as it was.
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::ssize(data));
    // Closing flushes the stream, so the check after it also catches errors that show up only
    // then.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace

Bytes hog_archive(std::span<const File> members) {
    if (members.size() > MAX_MEMBERS)
        throw std::length_error("too many members for an archive");
    Writer out;
    out.text("KHF");
    // The zero after the name field ends even a name that uses all 12 characters.
    for (const File& member : members)
        out.padded(member.name, MAX_MEMBER_NAME).u8(0).i32(member.data.size()).bytes(member.data);
    return out.data();
}

void DataSet::add(std::string name, Bytes data) {
    add_or_replace(members_, {std::move(name), std::move(data)});
}

void DataSet::add_loose(std::string name, Bytes data) {
    add_or_replace(loose_, {std::move(name), std::move(data)});
}

// Loose files are searched first, so one hides a member of the same name. The reference points
// into the set, and adding files may invalidate it.
const Bytes& DataSet::find(std::string_view name) const {
    for (const std::vector<File>* list : {&loose_, &members_}) {
        if (const auto found = find_named(*list, name); found != list->end())
            return found->data;
    }
    throw std::out_of_range("no generated file is named " + std::string(name));
}

std::vector<File> DataSet::files() const {
    // Works on a copy and builds the archive afresh, so each call reflects the members at that
    // moment.
    std::vector<File> all = loose_;
    all.push_back({game == Game::FIRST ? "vorlune.hog" : "vorlune2.hog", hog_archive(members_)});
    return all;
}

void DataSet::write(const std::string& directory) const {
    for (const File& file : files())
        write_file(std::filesystem::path(directory) / file.name, file.data);
}

DataSet make_data_set(Game game) {
    DataSet set(game);
    add_texts(set);
    add_media(set);
    add_tables(set);
    add_missions(set);
    return set;
}

}  // namespace sample
