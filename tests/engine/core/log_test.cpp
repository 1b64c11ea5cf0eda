/*
 * Pins down how a log line travels to two places: to the live logging::Capture objects, which keep
 * its text and level, and to stderr, where level, kind and markup decide what is printed. Each
 * capture is opened before the code under test and read after it. The Console helper changes the
 * shared console level around a call, so that the printed text can be compared with what the
 * captures kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, CapturesNestAndKeepLevels) {
    logging::Capture outer;
    {
        logging::Capture inner;
        LogWarning("low on moves");
        EXPECT_TRUE(inner.Contains("low on moves", LogLevel::Warning));
        EXPECT_FALSE(inner.Contains("low on moves", LogLevel::Error));
    }
    // The inner capture is gone here. The outer one must hold the warning logged while both were
    // open as well as this error, which makes two entries.
    LogError("level file broken");
    ASSERT_EQ(outer.entries().size(), 2u);
    EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
}

// What reaches stderr while `write` runs with the console at `level`, colour off.
template <typename Write>
std::string Console(LogLevel level, Write write) {
    const LogLevel before = logging::ConsoleLevel();
    logging::SetConsoleLevel(level);
    logging::SetConsoleColour(false);
    ::testing::internal::CaptureStderr();
    write();
    std::string printed = ::testing::internal::GetCapturedStderr();
    // The level is shared state, so the old value goes back before the text is returned.
    logging::SetConsoleLevel(before);
    return printed;
}

TEST(Log, LinesOfOrdinaryPlayKeepTheirLevelButReachTheConsoleOnlyWhenVerbose) {
    logging::Capture log;
    const auto write = [] {
        LogPlay(LogLevel::Error, "Could not found target ball");
        LogError("Level file \"Levels/7\" is missing");
    };
    EXPECT_EQ(Console(LogLevel::Warning, write), "error: Level file \"Levels/7\" is missing\n");
    EXPECT_EQ(Console(LogLevel::Error, write), "error: Level file \"Levels/7\" is missing\n");
    EXPECT_EQ(Console(LogLevel::Info, write),
              "error: Could not found target ball\nerror: Level file \"Levels/7\" is missing\n");
    // Console ran the two-line lambda three times, so 3 x 2 = 6 errors are kept although 1 + 1 + 2
    // = 4 lines were printed.
    EXPECT_EQ(log.Count(LogLevel::Error), 6) << "the log keeps every line at its level";
    EXPECT_TRUE(log.Contains("Could not found target ball", LogLevel::Error));
}

TEST(Log, TheConsoleStripsColourMarkupButTheLogKeepsIt) {
    logging::Capture log;
    EXPECT_EQ(Console(LogLevel::Info, [] { Log("<color=#00ff00>MoveUpDownCor</color> done"); }),
              "MoveUpDownCor done\n");
    EXPECT_EQ(log.entries().at(0).message, "<color=#00ff00>MoveUpDownCor</color> done");
}

struct MarkupCase {
    const char* written;
    const char* plain;
    const char* coloured;
};

TEST(Log, ColourMarkupBecomesTerminalColourOrNothing) {
    // A nested close returns to the enclosing colour: after the blue c, red is written again for
    // d, and the last close writes 39, the default foreground. An unknown colour name still counts
    // as markup, while a tag with no closing bracket stays as text.
    const MarkupCase cases[] = {
        {"<color=#00ff00>Map</color>", "Map", "\x1b[38;2;0;255;0mMap\x1b[39m"},
        {"<color=#ff00ff80>Fly Ball </color>2", "Fly Ball 2", "\x1b[38;2;255;0;255mFly Ball \x1b[39m2"},
        {"<color=green>生成精灵</color>", "生成精灵", "\x1b[38;2;0;128;0m生成精灵\x1b[39m"},
        {"a<color=red>b<color=blue>c</color>d</color>e", "abcde",
         "a\x1b[38;2;255;0;0mb\x1b[38;2;0;0;255mc\x1b[38;2;255;0;0md\x1b[39me"},
        {"<color=nonsense>x</color>", "x", "\x1b[39mx\x1b[39m"},
        {"<color=#00ff00>never closed", "never closed", "\x1b[38;2;0;255;0mnever closed\x1b[39m"},
        {"3 < 4 and <b>bold</b>", "3 < 4 and <b>bold</b>", "3 < 4 and <b>bold</b>"},
        {"<color=#00ff00 no end", "<color=#00ff00 no end", "<color=#00ff00 no end"},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(logging::ConsoleText(c.written, false), c.plain);
        EXPECT_EQ(logging::ConsoleText(c.written, true), c.coloured);
    }
}

}  // namespace
}  // namespace engine
