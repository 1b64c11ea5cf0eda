#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs job(0) ... job(count - 1), each once, on this thread and on up to `most` - 1 helper threads (no more
// than the machine has cores), and returns when all have run. `helperEnds`, when given, runs on each helper
// thread as it ends (to give back what a library keeps per thread). With no thread to be had, this thread
// runs them all. A job must not throw.
void RunSideBySide(std::size_t count, unsigned most, const std::function<void(std::size_t)>& job,
                   void (*helperEnds)() = nullptr);

}  // namespace engine
