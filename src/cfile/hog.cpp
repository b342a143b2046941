#include "cfile/hog.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/text.h"

namespace {

constexpr std::string_view HOG_MAGIC = "KHF";
constexpr size_t NAME_BYTES = 13;
constexpr size_t LENGTH_BYTES = 4;

struct Archive {
    std::string path;
    std::vector<hog_entry> members;

    bool index(std::string_view archive_path) {
        path = archive_path;
        return cfile_init_hogfile(path, members);
    }

    const hog_entry* find(std::string_view name) const {
        for (const hog_entry& member : members) {
            if (text_equal_nocase(member.name, name))
                return &member;
        }
        return nullptr;
    }

    // Each open member has a stdio file of its own, so several can be read in turns.
    CFileHandle open(const hog_entry& member) const {
        OpenFile file = os_open_file(path, "rb");
        if (!file || std::fseek(file.get(), member.offset, SEEK_SET) != 0)
            return nullptr;
        return std::make_unique<CFILE>(CFILE{std::move(file), member.length, member.offset});
    }
};

Archive Main_archive;
Archive Alternate_archive;  // without members while it is switched off

bool read_magic(std::FILE* file) {
    std::array<char, HOG_MAGIC.size()> magic{};
    return std::fread(magic.data(), magic.size(), 1, file) == 1 &&
           std::string_view(magic.data(), magic.size()) == HOG_MAGIC;
}

// `header` was just read from `file`, which is left at the member that follows.
std::optional<hog_entry> pass_member(std::span<const uint8_t> header, std::FILE* file) {
    hog_entry member;
    ByteReader in(header);
    in.text(member.name, NAME_BYTES);
    in.i32(member.length);
    if (!in.ok())
        return std::nullopt;
    if (member.length < 0) {
        warning("Hogfile length < 0");
        return std::nullopt;
    }

    const long offset = std::ftell(file);
    if (offset < 0 || offset > std::numeric_limits<int32_t>::max() ||
        std::fseek(file, member.length, SEEK_CUR) != 0)
        return std::nullopt;
    member.offset = static_cast<int32_t>(offset);
    return member;
}

}  // namespace

bool cfile_init_hogfile(std::string_view path, std::vector<hog_entry>& table) {
    table.clear();
    OpenFile file = os_open_file(path, "rb");
    if (!file) {
        warning("cfile_init_hogfile: Can't open hogfile: %s\n", std::string(path).c_str());
        return false;
    }
    if (!read_magic(file.get()))
        return false;

    for (;;) {
        std::array<uint8_t, NAME_BYTES + LENGTH_BYTES> header{};
        const size_t count = std::fread(header.data(), 1, header.size(), file.get());
        if (count < NAME_BYTES)
            return true;
        if (table.size() == MAX_HOG_MEMBERS) {
            warning("ERROR: HOGFILE IS LIMITED TO %d FILES\n", MAX_HOG_MEMBERS);
            file.reset();
            std::exit(1);
        }
        const auto member = pass_member(std::span(header).first(count), file.get());
        if (!member)
            return false;
        table.push_back(*member);
    }
}

bool cfile_init(std::string_view path) {
    Hogfile_initialized = Main_archive.index(path);
    return Hogfile_initialized;
}

bool cfile_set_alternate_hog(std::optional<std::string_view> path) {
    if (!path) {
        Alternate_archive = {};
        return true;
    }
    Alternate_archive.index(*path);
    return !Alternate_archive.members.empty();
}

CFileHandle cfile_find_in_hogs(std::string_view name) {
    if (const hog_entry* member = Alternate_archive.find(name))
        return Alternate_archive.open(*member);
    cfile_prepare_main_archive();
    if (const hog_entry* member = Main_archive.find(name))
        return Main_archive.open(*member);
    return nullptr;
}
