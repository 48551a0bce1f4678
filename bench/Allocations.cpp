/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls per
 * thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t t_allocations = 0;

}  // namespace

std::size_t allocationCount() {
    return t_allocations;
}

void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may give null, which would pass for a failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
