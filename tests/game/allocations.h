// Counts what the program takes from the heap with `new`, containers included.
#pragma once

namespace test {

// Since the program started, on all threads.
long allocations_made();

long allocations_during(auto&& action) {
    const long before = allocations_made();
    action();
    return allocations_made() - before;
}

}  // namespace test
