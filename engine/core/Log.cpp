/*
 * Delivers log lines to the live captures and, if the console level lets them through, to stderr.
 * The Log functions build a LogEntry and pass it to Dispatch, which copies it into the captures
 * with its markup intact and then prints it through ConsoleText, where colour tags become terminal
 * sequences or vanish. The console level, the colour choice and the capture list are shared by all
 * callers.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

namespace engine {
namespace logging {
namespace {

LogLevel g_consoleLevel = LogLevel::Warning;
std::optional<bool> g_consoleColour;  // unset: whether stderr is a terminal
std::vector<Capture*> g_captures;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

// The colour names the markup knows, besides "#rrggbb" and "#rrggbbaa".
constexpr std::array<NamedColour, 22> kNamedColours{{
    {"aqua", {0, 255, 255}},        {"black", {0, 0, 0}},      {"blue", {0, 0, 255}},
    {"brown", {165, 42, 42}},       {"cyan", {0, 255, 255}},   {"darkblue", {0, 0, 160}},
    {"fuchsia", {255, 0, 255}},     {"green", {0, 128, 0}},    {"grey", {128, 128, 128}},
    {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},     {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},        {"navy", {0, 0, 128}},     {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},      {"purple", {128, 0, 128}}, {"red", {255, 0, 0}},
    {"silver", {192, 192, 192}},    {"teal", {0, 128, 128}},   {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
}};

std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // from_chars stops quietly at the first character that is not a digit, so the end is checked
    // as well: "ff" gives 255, while "1g" stops after the 1 and gives nothing.
    if (error != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return value;
}

std::optional<Rgb> ParseColour(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // The length counts the '#'. In the nine-character form the last two digits are accepted but
    // not read: "#00ff0080" gives 0, 255, 0.
    if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
        const auto r = HexByte(value.substr(1, 2)), g = HexByte(value.substr(3, 2)),
                   b = HexByte(value.substr(5, 2));
        if (r && g && b) return Rgb{*r, *g, *b};
        return std::nullopt;
    }
    // Names match exactly, so "red" is found and "Red" is not.
    for (const NamedColour& named : kNamedColours) {
        if (named.name == value) return named.rgb;
    }
    return std::nullopt;
}

std::string Foreground(const std::optional<Rgb>& colour) {
    // Code 39 restores the terminal's default text colour; 38;2 sets a 24-bit one.
    if (!colour) return "\x1b[39m";
    return "\x1b[38;2;" + std::to_string(colour->r) + ";" + std::to_string(colour->g) + ";" +
           std::to_string(colour->b) + "m";
}

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

bool ConsoleColour() {
    // The terminal is asked once, on first use, and the answer is kept; an earlier
    // SetConsoleColour makes the question unnecessary.
    if (!g_consoleColour) g_consoleColour = isatty(STDERR_FILENO) == 1;
    return *g_consoleColour;
}

}  // namespace

void SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}
LogLevel ConsoleLevel() {
    return g_consoleLevel;
}
void SetConsoleColour(bool colour) {
    g_consoleColour = colour;
}

std::string ConsoleText(std::string_view message, bool colour) {
    std::string out;
    out.reserve(message.size());
    std::vector<std::optional<Rgb>> open;  // colours of the tags not closed yet, innermost last
    std::size_t at = 0;
    while (at < message.size()) {
        if (message.substr(at).starts_with(kCloseTag)) {
            if (!open.empty()) open.pop_back();
            // Closing a tag returns to the colour around it: in
            // "<color=red>a<color=blue>b</color>c" the c is red again. A closing tag with nothing
            // open is still removed from the text.
            if (colour) out += Foreground(open.empty() ? std::nullopt : open.back());
            at += kCloseTag.size();
            continue;
        }
        const std::size_t end = message.find('>', at);
        // Without a '>' further on, an opening tag is not markup and is copied as plain text.
        if (message.substr(at).starts_with(kOpenTag) && end != std::string_view::npos) {
            // An unknown colour is pushed too, as an empty entry shown in the default colour, so
            // that its closing tag doesn't pop the colour outside it.
            open.push_back(ParseColour(message.substr(at + kOpenTag.size(), end - at - kOpenTag.size())));
            if (colour) out += Foreground(open.back());
            at = end + 1;
            continue;
        }
        out += message[at++];
    }
    // Tags left open must not colour what the terminal prints after this line.
    if (colour && !open.empty()) out += Foreground(std::nullopt);
    return out;
}

Capture::Capture() {
    g_captures.push_back(this);
}
Capture::~Capture() {
    // Removed by address, so captures may end in any order.
    std::erase(g_captures, this);
}

bool Capture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level >= level && e.message.find(text) != std::string::npos;
    });
}

int Capture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void Dispatch(const LogEntry& entry) {
    // Captures are served before the console filter, so they also receive lines that are not
    // printed.
    for (Capture* capture : g_captures)
        capture->entries_.push_back(entry);
    // With the console at Warning, an Error from LogPlay stays off stderr while one from LogError
    // is printed.
    const bool shown = entry.fromPlay ? g_consoleLevel == LogLevel::Info : entry.level >= g_consoleLevel;
    if (!shown) return;
    const std::string text = ConsoleText(entry.message, ConsoleColour());
    std::fprintf(stderr, "%s%.*s\n", Prefix(entry.level), static_cast<int>(text.size()), text.data());
}

}  // namespace logging

void Log(std::string_view message) {
    LogAt(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    LogAt(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    LogAt(LogLevel::Error, message);
}
void LogAt(LogLevel level, std::string_view message) {
    logging::Dispatch({level, std::string(message)});
}
void LogPlay(LogLevel level, std::string_view message) {
    logging::Dispatch({level, std::string(message), true});
}

}  // namespace engine
