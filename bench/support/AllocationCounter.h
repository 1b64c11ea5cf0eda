#pragma once

// Counts every heap allocation of the program that includes this header. Include it from exactly one
// source file of a benchmark program: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long> allocations{0};

// The allocations made so far.
inline long AllocationCount() {
    return allocations.load();
}

}  // namespace bench

// The blocks come from malloc and go back through free. Kept out of line so that the compiler does not
// pair the two across a call site.
[[gnu::noinline]] void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
