#pragma once

// Counts every heap block the program takes: malloc, calloc, realloc and the aligned forms, from our
// code, the C++ library (operator new) and the libraries we build on (SDL's software renderer, SQLite)
// alike. The program links bench/support/AllocationCounter.cpp, whose definitions of those functions
// take the place of the C library's for the whole process and hand the work on to it.
#include <cstddef>

namespace bench {

// The blocks taken so far, and their bytes as asked for.
long AllocationCount();
long AllocatedBytes();

// While on, each block is also told apart by who asked for it: the game's own code (directly or through
// the C and C++ libraries) or one of the shared libraries it calls (SDL, SQLite, Box2D, ...). Each block
// then costs a walk of the stack; off, counting costs next to nothing.
void AttributeAllocations(bool on);
// The blocks taken so far, while attributing, that the game's own code asked for.
long OwnAllocationCount();

// The blocks and bytes taken while it lives.
class AllocationWindow {
public:
    AllocationWindow() : count_(AllocationCount()), bytes_(AllocatedBytes()), own_(OwnAllocationCount()) {}
    long count() const { return AllocationCount() - count_; }
    long bytes() const { return AllocatedBytes() - bytes_; }
    long own() const { return OwnAllocationCount() - own_; }

private:
    long count_;
    long bytes_;
    long own_;
};

}  // namespace bench
