/*
 * Counts heap requests by replacing the global new and delete with versions built on malloc and
 * free. The array and throwing forms pass their requests on to the plain nothrow form, the one
 * place that counts, so no request counts twice. Freeing leaves the count as it is.
 */
#include "game/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations;

}  // namespace

long test::allocations_made() {
    return Allocations;
}

// The sanitizers bring their own of every form, so all that can meet are replaced together.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Allocations++;
    // malloc may return null for a size of 0, which the throwing form would take for a lack of
    // memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
