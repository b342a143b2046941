// A table of fixed size from names to numbers. Letter case is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct hashtable {
    int bitsize = 0;
    int and_mask = 0;
    int size = 0;  // a power of two, or 0 when the table is not set up
    int nitems = 0;
    std::vector<std::optional<std::string>> key;  // copies, in lower case
    std::vector<int> value;
};

// Makes room for at least `n` names; more than 4096 is fatal.
void hash_table_init(hashtable& table, int n);
void hash_table_free(hashtable& table);

// The first value stored for a name stays. A full table is fatal.
void hash_table_insert(hashtable& table, std::string_view key, int value);

// -1 when the name is absent.
int hash_table_find(const hashtable& table, std::string_view key);
