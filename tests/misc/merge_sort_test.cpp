/*
 * Compares merge_sort with the standard stable sort, and then checks that a senseless comparison
 * cannot make it lose or double an item. The caller supplies scratch space as long as the input.
 */
#include "misc/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<int, int>;  // a key, and the place it started at

std::vector<Item> random_items(std::mt19937& random, int count) {
    std::vector<Item> items;
    // With only five keys, ties are plentiful. The starting place tells equal keys apart, so
    // comparing whole pairs also checks their order.
    for (int i = 0; i < count; i++)
        items.emplace_back(static_cast<int>(random() % 5), i);
    return items;
}

TEST(MergeSort, SortsAscendingAndKeepsTiesInTheirOrder) {
    std::mt19937 random(7);
    for (const int count : {0, 1, 2, 3, 8, 49, 99}) {
        std::vector<Item> items = random_items(random, count);
        std::vector<Item> expected = items;
        std::ranges::stable_sort(expected, {}, &Item::first);
        std::vector<Item> scratch(items.size());
        merge_sort(std::span(items), std::span(scratch),
                   [](const Item& a, const Item& b) { return a.first - b.first; });
        EXPECT_EQ(items, expected) << count << " items";
    }
}

TEST(MergeSort, AComparisonThatIsNoOrderLosesNoItem) {
    std::mt19937 random(3);
    std::vector<Item> items = random_items(random, 99);
    const auto any_answer = [&](const Item&, const Item&) {
        return static_cast<int>(random() % 3) - 1;
    };
    std::vector<Item> scratch(items.size());
    merge_sort(std::span(items), std::span(scratch), any_answer);
    // Whatever order came out, sorting by starting place must give 0 to 98, each exactly once.
    std::ranges::sort(items, {}, &Item::second);
    for (int i = 0; i < std::ssize(items); i++)
        EXPECT_EQ(items[i].second, i);
}

}  // namespace
