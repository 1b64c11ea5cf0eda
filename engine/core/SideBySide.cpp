/*
 * Shares numbered jobs through one atomic counter: each thread, the caller included, takes the
 * next free index until none is left, so a slow job holds up only the thread that runs it.
 */
#include "engine/core/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void RunSideBySide(std::size_t count, unsigned most, const std::function<void(std::size_t)>& job,
                   void (*helperEnds)()) {
    // Ten jobs, `most` 4 and eight cores give 4 threads, three of them helpers.
    // hardware_concurrency may report 0, hence the floor of 1.
    const std::size_t threads =
        std::min({count, static_cast<std::size_t>(most),
                  static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency()))});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> helpers;
    // With no jobs `threads` is 0, and subtracting 1 would wrap around.
    if (threads > 1) helpers.reserve(threads - 1);
    try {
        for (std::size_t i = 1; i < threads; ++i) {
            helpers.emplace_back([&work, helperEnds] {
                work();
                if (helperEnds) helperEnds();
            });
        }
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the jobs.
    }
    // The helpers refer to `next` and `work` on this stack frame, so they must be joined before
    // returning.
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace engine
