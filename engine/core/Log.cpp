#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace logging {
namespace {

LogLevel g_consoleLevel = LogLevel::Warning;
std::vector<Capture*> g_captures;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
LogLevel ConsoleLevel() { return g_consoleLevel; }

Capture::Capture() { g_captures.push_back(this); }
Capture::~Capture() { std::erase(g_captures, this); }

bool Capture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level >= level && e.message.find(text) != std::string::npos;
    });
}

int Capture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void Dispatch(LogLevel level, std::string_view message) {
    for (Capture* capture : g_captures) capture->entries_.push_back({level, std::string(message)});
    if (level >= g_consoleLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

}  // namespace logging

void Log(std::string_view message) { logging::Dispatch(LogLevel::Info, message); }
void LogWarning(std::string_view message) { logging::Dispatch(LogLevel::Warning, message); }
void LogError(std::string_view message) { logging::Dispatch(LogLevel::Error, message); }
void LogAt(LogLevel level, std::string_view message) { logging::Dispatch(level, message); }

}  // namespace engine
