#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The game's log. Warnings and errors reach the console by default, everything with --verbose.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogAt(LogLevel level, std::string_view message);

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace logging {

// The lowest level printed on stderr.
void SetConsoleLevel(LogLevel level);
LogLevel ConsoleLevel();

// Collects every line written while it lives (captures nest; the innermost and the outer ones all see
// each line). Tests use it to check what was logged.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // Whether a line at `level` or above contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend void Dispatch(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
};

void Dispatch(LogLevel level, std::string_view message);

}  // namespace logging
}  // namespace engine
