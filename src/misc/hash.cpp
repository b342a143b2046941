/*
 * Implements an open-addressing table with linear probing. Insertion and lookup share one probe,
 * so both follow the same path through the slots. Call hash_table_init first; the table doesn't
 * grow afterwards.
 */
#include "misc/hash.h"

#include <cstdint>
#include <new>

#include "misc/error.h"
#include "misc/text.h"

namespace {

constexpr int MAX_BITSIZE = 12;

uint32_t hash_of(std::string_view key) {
    uint32_t hash = 0;
    // Lower case keeps the hash in step with the caseless comparison. "ab" gives 0x61 ^ 0xC4 =
    // 0xA5, which is slot 5 of 16.
    for (size_t i = 0; i < key.size(); ++i)
        hash ^= static_cast<uint32_t>(static_cast<int8_t>(char_lower(key[i]))) << i % 32;
    return hash;
}

// The slot that holds the key, or else the empty one where it belongs; nothing in a full table.
std::optional<size_t> probe(const hashtable& table, std::string_view key) {
    const uint32_t hash = hash_of(key);
    for (int k = 0; k < table.size; ++k) {
        const size_t slot = (hash + k) & table.and_mask;
        // An empty slot ends the search. That holds because names are never removed singly, so no
        // gap opens in front of a stored name.
        if (!table.key[slot] || text_equal_nocase(*table.key[slot], key))
            return slot;
    }
    return std::nullopt;
}

}  // namespace

void hash_table_init(hashtable& table, int n) {
    if (n > 1 << MAX_BITSIZE)
        fatal_error("Hashtable has size of 0");
    table = {.bitsize = 1};
    // Rounds up to a power of two, as the mask requires: 100 names get 128 slots, and the minimum
    // is 2.
    while (1 << table.bitsize < n)
        ++table.bitsize;
    table.size = 1 << table.bitsize;
    table.and_mask = table.size - 1;
    try {
        table.key.resize(table.size);
        table.value.resize(table.size);
    } catch (const std::bad_alloc&) {
        fatal_error("Not enough memory to create a hash table of size %d", table.size);
    }
}

void hash_table_free(hashtable& table) {
    // With size 0, lookups find nothing and an insertion is fatal.
    table = {};
}

void hash_table_insert(hashtable& table, std::string_view key, int value) {
    const auto slot = probe(table, key);
    if (!slot)
        fatal_error("Out of hash slots\n");
    if (table.key[*slot])
        return;
    table.key[*slot] = text_lower(key);
    table.value[*slot] = value;
    ++table.nitems;
}

int hash_table_find(const hashtable& table, std::string_view key) {
    const auto slot = probe(table, key);
    // A stored value of -1 can't be told from an absent name.
    return slot && table.key[*slot] ? table.value[*slot] : -1;
}
