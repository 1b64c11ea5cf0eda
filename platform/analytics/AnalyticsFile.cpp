/*
 * Appends each report as a numbered JSON line, opening the file anew for every write. The first
 * Write takes the last number from the file's tail; after that the count lives in memory. Each
 * write moves a full file aside before it appends. The first failed append sets failed_, and from
 * then on Write returns at once.
 */
#include "platform/analytics/AnalyticsFile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

// The tail read for the last sequence number: longer than any one line.
constexpr std::streamoff kTailBytes = 64 * 1024;

}  // namespace

// failed_ tests the member path_, not the moved-from parameter; path_ is declared first, so it is
// already set.
AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), failed_(path_.empty()) {}

void AnalyticsFile::Write(const AnalyticsReport& report) {
    if (failed_) return;
    // -1 means the file has not been read yet; if its last line holds 12, this report gets 13.
    if (seq_ < 0) seq_ = LastSequence();
    const nlohmann::json line = {{"seq", seq_ + 1},
                                 {"time", engine::Clock::Now().ToString()},
                                 {"operation", report.operation},
                                 {"values", report.values}};
    const std::string text = (unfinishedLine_ ? "\n" : "") + line.dump() + "\n";
    RotateIfFull(text.size());
    if (Append(text)) {
        ++seq_;
        unfinishedLine_ = false;
        return;
    }
    failed_ = true;
    engine::LogWarning("Analytics reports cannot be written to " + path_.string() +
                       "; the game goes on without them");
}

// A last line cut short (the game stopped while writing it) is ended first, so that the next report
// starts a line of its own.
int64_t AnalyticsFile::LastSequence() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) return 0;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) return 0;
    in.seekg(std::max<std::streamoff>(0, size - kTailBytes));
    std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unfinishedLine_ = !tail.empty() && tail.back() != '\n';
    while (!tail.empty() && tail.back() == '\n') tail.pop_back();
    // Without a newline rfind gives npos, and adding 1 wraps to 0, so the whole tail is parsed.
    // The false turns bad JSON into a discarded value instead of an exception.
    const nlohmann::json last = nlohmann::json::parse(tail.substr(tail.rfind('\n') + 1), nullptr, false);
    if (!last.is_object() || !last.contains("seq") || !last["seq"].is_number_integer()) return 0;
    return last["seq"].get<int64_t>();
}

void AnalyticsFile::RotateIfFull(std::uintmax_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A missing file sets error and is left for Append to create. With a limit of 4194304, 4194000
    // bytes plus 304 still fit; plus 305 they rotate.
    if (error || size + adding <= maxBytes_) return;
    std::filesystem::path older = path_;
    older += ".1";
    std::filesystem::rename(path_, older, error);
}

bool AnalyticsFile::Append(const std::string& line) {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    // Flushing brings buffered write errors into the stream's state before it is tested.
    out.flush();
    return static_cast<bool>(out);
}
