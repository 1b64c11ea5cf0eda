#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/analytics/AnalyticsSink.h"

// The offline analytics service's store: each report is one JSON line appended to a file,
//     {"seq":12,"time":"2026-12-31T17:03:09","operation":"event","values":["LevelFaild","7"]}
// with a sequence number that goes on from the file's last line and the local time. A file that grows
// past kMaxBytes is moved aside to "<name>.1" (replacing an older one) and a new file begins. When the
// file cannot be written, one warning says so and the reports are dropped; play goes on. Without a path
// (a run with no data folder) the reports are dropped quietly.
class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::uintmax_t kDefaultMaxBytes = 4u * 1024u * 1024u;

    explicit AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Write(const AnalyticsReport& report) override;

    const std::filesystem::path& path() const { return path_; }

private:
    // The sequence number of the file's last line, 0 for none.
    int64_t LastSequence();
    void RotateIfFull(std::uintmax_t adding);
    bool Append(const std::string& line);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int64_t seq_ = -1;
    bool failed_ = false;
    bool unfinishedLine_ = false;
};
