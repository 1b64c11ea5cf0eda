#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own allocator, under the names it keeps for programs that put their own malloc in
// front of it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long> g_count{0};
std::atomic<long> g_bytes{0};

void Taken(std::size_t bytes) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long>(bytes), std::memory_order_relaxed);
}

}  // namespace

namespace bench {

long AllocationCount() {
    return g_count.load(std::memory_order_relaxed);
}

long AllocatedBytes() {
    return g_bytes.load(std::memory_order_relaxed);
}

}  // namespace bench

extern "C" {

void* malloc(std::size_t size) noexcept {
    Taken(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Taken(count * size);
    return __libc_calloc(count, size);
}

// Growing or moving a block takes one; shrinking one to nothing frees it.
void* realloc(void* block, std::size_t size) noexcept {
    if (size != 0) Taken(size);
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Taken(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Taken(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Taken(size);
    void* taken = __libc_memalign(alignment, size);
    if (!taken) return ENOMEM;
    *block = taken;
    return 0;
}

}  // extern "C"
