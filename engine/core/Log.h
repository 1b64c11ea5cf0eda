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

// A line that ordinary play writes as it goes (an aim that finds no cell, the out-of-moves line): it
// keeps its level in the log, but reaches the console only with --verbose, so that a plain run's
// console shows only what went wrong.
void LogPlay(LogLevel level, std::string_view message);

struct LogEntry {
    LogLevel level;
    std::string message;
    bool fromPlay = false;  // written by LogPlay
};

namespace logging {

// The lowest level printed on stderr; lines of ordinary play are printed only at Info.
void SetConsoleLevel(LogLevel level);
LogLevel ConsoleLevel();

// Whether the console shows colour markup ("<color=#00ff00>…</color>", "<color=green>") as terminal
// colour; otherwise the markup is stripped. By default, whether stderr is a terminal.
void SetConsoleColour(bool colour);

// The text as the console prints it: each colour tag becomes a terminal colour sequence (with
// `colour`) or disappears; every other character stays.
std::string ConsoleText(std::string_view message, bool colour);

// Collects every line written while it lives (captures nest; the innermost and the outer ones all see
// each line), with its markup as written. Tests use it to check what was logged.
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
    friend void Dispatch(const LogEntry&);
    std::vector<LogEntry> entries_;
};

void Dispatch(const LogEntry& entry);

}  // namespace logging
}  // namespace engine
