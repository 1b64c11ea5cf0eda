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

// The blocks and bytes taken while it lives.
class AllocationWindow {
public:
    AllocationWindow() : count_(AllocationCount()), bytes_(AllocatedBytes()) {}
    long count() const { return AllocationCount() - count_; }
    long bytes() const { return AllocatedBytes() - bytes_; }

private:
    long count_;
    long bytes_;
};

}  // namespace bench
