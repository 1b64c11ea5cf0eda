/*
 * Formats a play's outcome as JSON text: a shared helper writes the common fields and leaves the
 * object open, so each public method must close it, with or without the wall-clock time.
 */
#include "tools/autoplay/PlayReport.h"

#include <cstdio>

namespace {

std::string Fields(const PlayReport& report) {
    char buffer[256];
    // The result is inserted unescaped, so it must hold no quotes or backslashes.
    std::snprintf(buffer, sizeof buffer,
                  "{\"level\":%d,\"seed\":%u,\"result\":\"%s\",\"shots\":%d,\"score\":%d,\"stars\":%d,"
                  "\"movesLeft\":%g,\"frames\":%ld,\"simSeconds\":%.3f",
                  report.level, report.seed, report.result.c_str(), report.shots, report.score, report.stars,
                  static_cast<double>(report.movesLeft), report.frames, report.simSeconds);
    return buffer;
}

}  // namespace

std::string PlayReport::ToJsonLine() const {
    char wall[64];
    std::snprintf(wall, sizeof wall, ",\"wallMs\":%.1f}", wallMs);
    return Fields(*this) + wall;
}

std::string PlayReport::ToRepeatableJsonLine() const {
    return Fields(*this) + "}";
}
