#include "bench/support/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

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
std::atomic<long> g_own{0};
std::atomic<bool> g_attributing{false};
thread_local bool t_walking = false;  // the walk itself may take a block (the unwinder's first use)

// The C and C++ runtimes stand between a caller and malloc; the frame past them tells who asked.
bool IsRuntime(const char* object) {
    const char* name = std::strrchr(object, '/');
    name = name ? name + 1 : object;
    for (const char* runtime : {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so"})
        if (std::strncmp(name, runtime, std::strlen(runtime)) == 0) return true;
    return false;
}

// True when the first frame outside this counter and the runtimes lies in the program itself.
[[gnu::noinline]] bool AskedByTheProgram() {
    void* frames[24];
    const int depth = backtrace(frames, 24);
    Dl_info program{};
    if (!dladdr(reinterpret_cast<void*>(&AskedByTheProgram), &program)) return false;
    // frames[0] is this function, [1] Taken, [2] the hook (malloc, calloc, ...): all never inlined.
    for (int i = 3; i < depth; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_fname) return false;
        if (info.dli_fbase == program.dli_fbase) return true;
        if (!IsRuntime(info.dli_fname)) return false;
    }
    return false;
}

[[gnu::noinline]] void Taken(std::size_t bytes) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long>(bytes), std::memory_order_relaxed);
    if (!g_attributing.load(std::memory_order_relaxed) || t_walking) return;
    t_walking = true;
    if (AskedByTheProgram()) g_own.fetch_add(1, std::memory_order_relaxed);
    t_walking = false;
}

}  // namespace

namespace bench {

long AllocationCount() {
    return g_count.load(std::memory_order_relaxed);
}

long AllocatedBytes() {
    return g_bytes.load(std::memory_order_relaxed);
}

void AttributeAllocations(bool on) {
    if (on) {
        // The unwinder loads itself on its first walk; that is done here, outside any measured frame.
        void* frame[1];
        t_walking = true;
        backtrace(frame, 1);
        t_walking = false;
    }
    g_attributing.store(on, std::memory_order_relaxed);
}

long OwnAllocationCount() {
    return g_own.load(std::memory_order_relaxed);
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
