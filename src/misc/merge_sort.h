// A sort whose result is the same on every system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

namespace merge_sort_detail {

template <typename T, typename Compare>
void sort_halves(std::span<T> items, std::span<T> scratch, Compare& compare) {
    if (items.size() < 2)
        return;
    const size_t half = items.size() / 2;
    sort_halves(items.first(half), scratch, compare);
    sort_halves(items.subspan(half), scratch, compare);

    auto left = items.begin();
    const auto left_end = items.begin() + static_cast<std::ptrdiff_t>(half);
    auto right = left_end;
    auto out = scratch.begin();
    while (left != left_end && right != items.end())
        *out++ = compare(*left, *right) <= 0 ? *left++ : *right++;
    // What is left of the second half is in its place already.
    out = std::copy(left, left_end, out);
    std::copy(scratch.begin(), out, items.begin());
}

}  // namespace merge_sort_detail

// Ascending by a comparison that answers below, at or above zero, as C's qsort takes it. The
// comparison need not be a strict order: the result follows from its answers alone, where qsort
// leaves it to the C library, and sorted items that compare equal keep their order. The caller
// lends room for as many items, so that a sort takes nothing from the heap.
template <typename T, typename Compare>
void merge_sort(std::span<T> items, std::type_identity_t<std::span<T>> scratch, Compare compare) {
    merge_sort_detail::sort_halves(items, scratch.first(items.size()), compare);
}
