// The sound effects, all of which are read into one block at start-up.
#include <algorithm>
#include <memory>
#include <new>

#include "data/data_file.h"
#include "data/data_rules.h"
#include "data/piggy_store.h"
#include "data/tables.h"
#include "misc/error.h"
#include "misc/hash.h"
#include "sound/digi.h"

namespace {

constexpr size_t SPARE_BYTES = 16;

std::array<FixedText<12>, MAX_SOUND_FILES> Sound_names;
hashtable Sound_name_hash;
std::array<int, MAX_SOUND_FILES> Sound_offsets;
std::array<int, MAX_SOUND_FILES> Sound_lengths;
std::unique_ptr<uint8_t[]> Sound_data;

[[noreturn]] void unreadable(std::string_view file_name, int index) {
    data_file_damaged(file_name, "sound %d (%s) cannot be read", index, Sound_names[index].c_str());
}

// With little memory, only the sounds that stand in for others are kept.
bool is_wanted(int index) {
    // An entry of Alt_sounds is a place in Sounds, which in turn names the sample. NO_SOUND_ENTRY
    // is ruled out first, as it is no place in that table.
    return !Digi_low_memory || std::ranges::any_of(Alt_sounds, [index](int stand_in) {
        return stand_in != NO_SOUND_ENTRY && Sounds[stand_in] == index;
    });
}

}  // namespace

// Reads the headers and reserves the block; piggy_read_samples then fills it and needs the lengths
// and offsets noted here.
void piggy_register_sounds(std::span<const uint8_t> headers, std::string_view file_name,
                           int data_start, int file_size) {
    ByteReader in(headers);
    const auto count = static_cast<int>(headers.size() / SOUND_HEADER_SIZE);
    const int data_size = file_size - data_start;
    size_t total = 0;

    hash_table_init(Sound_name_hash, MAX_SOUND_FILES);
    for (int index = 0; index < count; ++index) {
        in.text(Sound_names[index], 8);
        const int length = stream_read_s32(in);
        in.pad(sizeof(int32_t));  // the length as stored
        const int offset = stream_read_s32(in);
        // With 100 bytes of data and a length of 30, offset 70 passes and 71 fails. A length above
        // the data size makes the right side negative, so no offset passes, and nothing can
        // overflow.
        if (length < 0 || offset < 0 || offset > data_size - length)
            unreadable(file_name, index);
        Sound_lengths[index] = length;
        Sound_offsets[index] = data_start + offset;
        hash_table_insert(Sound_name_hash, Sound_names[index], index);
        // Counts every sound, wanted or not, so the block is large enough whichever ones are read.
        total += length;
    }
    Num_sound_files = count;

    Sound_data.reset(new (std::nothrow) uint8_t[total + SPARE_BYTES]);
    if (!Sound_data)
        fatal_error(NO_MEMORY_FOR_SOUNDS);
}

void piggy_read_samples(CFILE& file, std::string_view file_name) {
    uint8_t* next = Sound_data.get();
    for (int index = 0; index < Num_sound_files; ++index) {
        // A skipped sound keeps its empty span, which marks it as not loaded, and takes no room in
        // the block.
        if (!is_wanted(index))
            continue;
        const std::span samples(next, Sound_lengths[index]);
        if (!cfile_seek(file, Sound_offsets[index]) || !cfile_read(samples, file))
            unreadable(file_name, index);
        Game_sounds[index].samples = samples;
        next += samples.size();
    }
}

void piggy_sounds_free() {
    Num_sound_files = 0;
    // The spans point into Sound_data, so they are emptied along with it.
    Game_sounds = {};
    Sound_data.reset();
    hash_table_free(Sound_name_hash);
}
