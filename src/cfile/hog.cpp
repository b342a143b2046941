/*
 * Lists the members of archives and opens them by name. `index_hogfile` goes from header to
 * header, and `pass_member` checks each one, notes where its data lies and skips over it. The
 * lists are kept in two shared archives, of which the alternate is searched before the main one.
 * Damage ends a listing but keeps the members before it, and each caller decides what that means.
 */
#include "cfile/hog.h"

#include <array>
#include <limits>

#include "misc/bytes.h"
#include "misc/error.h"
#include "misc/text.h"

namespace {

constexpr std::string_view HOG_MAGIC = "KHF";
constexpr size_t NAME_BYTES = 13;
// A header is 13 + 4 = 17 bytes. After the 3 bytes of magic, the first member's data is at 20; if
// it is 100 long, the next header is at 120.
constexpr size_t LENGTH_BYTES = 4;

struct Archive {
    std::string path;
    std::vector<hog_entry> members;
    bool damaged = false;  // no archive, or its members could not all be listed

    // The first of several members with the same name wins. The pointer lasts only until `members`
    // is replaced.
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
        // The stdio file already stands at the member's offset, which agrees with the initial
        // `position` of 0.
        return std::make_unique<CFILE>(CFILE{std::move(file), member.length, member.offset});
    }
};

Archive Main_archive;
Archive Alternate_archive;  // without members while it is switched off

// Leaves the file just after the magic, where the first header begins.
bool read_magic(std::FILE* file) {
    std::array<char, HOG_MAGIC.size()> magic{};
    return std::fread(magic.data(), magic.size(), 1, file) == 1 &&
           std::string_view(magic.data(), magic.size()) == HOG_MAGIC;
}

// Of a file that is at its start; -1 when it has none.
long file_length(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long length = std::ftell(file);
    return std::fseek(file, 0, SEEK_SET) == 0 ? length : -1;
}

// A file that cannot be opened has `opened` false and no `damage`, which is how callers tell a
// missing archive from a damaged one.
struct HogIndex {
    std::vector<hog_entry> members;  // those before the damage
    bool opened = false;
    long length = 0;
    std::string damage;  // what is wrong; empty when the archive is sound to its end
};

// `header` was just read from `file`, which is left at the member that follows. A member whose
// data is not all there is damage: it would fail only when read, under another file's name.
std::optional<hog_entry> pass_member(std::span<const uint8_t> header, std::FILE* file,
                                     HogIndex& index) {
    const int number = static_cast<int>(index.members.size()) + 1;
    hog_entry member;
    ByteReader in(header);
    in.text(member.name, NAME_BYTES);
    in.i32(member.length);
    // A header cut short after its name, at 13 to 16 bytes, ends up here.
    if (!in.ok()) {
        index.damage = text_format("it ends inside the header of member %d", number);
        return std::nullopt;
    }
    // Must come before the seek below, which a negative length would turn backwards.
    if (member.length < 0) {
        warning("Hogfile length < 0");
        index.damage = text_format("member %d <%s> has a length of %d", number, member.name.c_str(),
                                   member.length);
        return std::nullopt;
    }

    const long offset = std::ftell(file);
    if (offset < 0 || offset > std::numeric_limits<int32_t>::max() ||
        std::fseek(file, member.length, SEEK_CUR) != 0) {
        index.damage = "it cannot be read";
        return std::nullopt;
    }
    // Seeking past the end of a file can succeed, so the length needs its own test. Subtracting
    // avoids a sum that could overflow a 32-bit `long`. An unknown archive length of -1 makes any
    // member fail here.
    if (member.length > index.length - offset) {
        index.damage = text_format("member %d <%s> runs past the end of the archive", number,
                                   member.name.c_str());
        return std::nullopt;
    }
    member.offset = static_cast<int32_t>(offset);
    return member;
}

HogIndex index_hogfile(std::string_view path) {
    HogIndex index;
    OpenFile file = os_open_file(path, "rb");
    if (!file) {
        warning("cfile_init_hogfile: Can't open hogfile: %s\n", std::string(path).c_str());
        return index;
    }
    index.opened = true;
    index.length = file_length(file.get());
    if (!read_magic(file.get())) {
        index.damage = text_format("it does not begin with %.*s",
                                   static_cast<int>(HOG_MAGIC.size()), HOG_MAGIC.data());
        return index;
    }

    for (;;) {
        std::array<uint8_t, NAME_BYTES + LENGTH_BYTES> header{};
        const size_t count = std::fread(header.data(), 1, header.size(), file.get());
        // Fewer than 13 bytes count as the end of the archive, so up to 12 stray bytes there are
        // not damage.
        if (count < NAME_BYTES)
            return index;
        // Tested only once another header has been read, so an archive with exactly the maximum is
        // accepted.
        if (index.members.size() == MAX_HOG_MEMBERS) {
            warning("ERROR: HOGFILE IS LIMITED TO %d FILES\n", MAX_HOG_MEMBERS);
            index.damage = text_format("it has more than %d members", MAX_HOG_MEMBERS);
            return index;
        }
        const auto member = pass_member(std::span(header).first(count), file.get(), index);
        if (!member)
            return index;
        index.members.push_back(*member);
    }
}

}  // namespace

// The table is replaced even when the result is false, and then holds the members before the
// damage, or none if the archive did not open.
bool cfile_init_hogfile(std::string_view path, std::vector<hog_entry>& table) {
    HogIndex index = index_hogfile(path);
    table = std::move(index.members);
    return index.opened && index.damage.empty();
}

bool cfile_init(std::string_view path) {
    HogIndex index = index_hogfile(path);
    // Comes before the main archive is changed. A missing archive passes this test and is reported
    // by the return value.
    if (!index.damage.empty())
        fatal_file_damaged(path, index.damage);
    Main_archive.path = path;
    Main_archive.members = std::move(index.members);
    Hogfile_initialized = index.opened;
    return Hogfile_initialized;
}

bool cfile_set_alternate_hog(std::optional<std::string_view> path) {
    if (!path) {
        // Clears the damage mark along with the members.
        Alternate_archive = {};
        return true;
    }
    HogIndex index = index_hogfile(*path);
    Alternate_archive.path = *path;
    Alternate_archive.members = std::move(index.members);
    Alternate_archive.damaged = !index.damage.empty();
    // A damaged archive still gives true if at least one member was listed.
    return !Alternate_archive.members.empty();
}

bool cfile_alternate_hog_is_damaged() {
    return Alternate_archive.damaged;
}

CFileHandle cfile_find_in_hogs(std::string_view name) {
    // A match here is final: if the alternate archive can no longer be opened, the result is null
    // and the main one is not tried.
    if (const hog_entry* member = Alternate_archive.find(name))
        return Alternate_archive.open(*member);
    cfile_prepare_main_archive();
    if (const hog_entry* member = Main_archive.find(name))
        return Main_archive.open(*member);
    return nullptr;
}
