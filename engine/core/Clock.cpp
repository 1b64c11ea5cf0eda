#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::optional<DateTime> g_fixedNow;
StaticReset g_reset([] { g_fixedNow.reset(); });

DateTime SystemNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (:60) is shown as the last second of its minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59));
}

}  // namespace

DateTime Clock::Now() {
    return g_fixedNow ? *g_fixedNow : SystemNow();
}

void Clock::SetNowForTests(std::optional<DateTime> now) {
    g_fixedNow = now;
}

}  // namespace engine
