/*
 * Checks how a level is chosen by its stored or given number, read from a file and handed on to
 * the code that builds the field. Each test gets its own asset folder with level 4 in it, stores a
 * level number or passes one, and then looks at the return value, the callback, the log and the
 * static level data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "KindTableFixture.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "play/mainscript.h"

namespace {

using engine::LogLevel;
namespace fs = std::filesystem;

// Level files in a temporary asset folder.
class LevelLoading : public KindTableTest {
protected:
    void SetUp() override {
        KindTableTest::SetUp();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        root_ = fs::temp_directory_path() / ("level_loading_" + std::to_string(getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "Levels");
        engine::Resources::SetRoot(root_);
        WriteLevel(4, "MODE 2\nSIZE 11/12\nLIMIT 0/21\n6 6 1\n");
    }
    void TearDown() override {
        KindTableTest::TearDown();
        fs::remove_all(root_);
    }
    void WriteLevel(int n, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read straight afterwards.
        std::ofstream(root_ / "Levels" / (std::to_string(n) + ".txt")) << text;
    }
    static void StoreOpenLevel(int level) { engine::Prefs::SetInt("OpenLevel", level); }

    fs::path root_;
};

TEST_F(LevelLoading, TheStoredLevelIsReadAndItsSizeHandedOn) {
    StoreOpenLevel(4);
    int calls = 0;
    // The callback takes rows first, while the SIZE line gives columns first: 11/12 arrives as 12
    // and 11.
    LevelData::LoadLevel([&](int rows, int cols) {
        ++calls;
        EXPECT_EQ(rows, 12);
        EXPECT_EQ(cols, 11);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mainscript::currentLevel, 4);
    EXPECT_EQ(LevelData::LimitAmount(), 21.0f);
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2);
}

TEST_F(LevelLoading, NoStoredLevelMeansLevelOne) {
    WriteLevel(1, "SIZE 11/9\n1\n");
    // A stored 0 counts as no level and becomes 1; a negative number, as in the next test, is kept
    // and fails.
    StoreOpenLevel(0);
    int rows = 0;
    LevelData::LoadLevel([&](int r, int) { rows = r; });
    EXPECT_EQ(mainscript::currentLevel, 1);
    EXPECT_EQ(rows, 9);
}

TEST_F(LevelLoading, AFailedReadDoesNotBuildTheField) {
    // Level 5 has no file and -2 is no valid number. In both cases currentLevel has taken the
    // stored number although the read failed.
    for (int stored : {5, -2}) {
        SCOPED_TRACE(stored);
        StoreOpenLevel(stored);
        bool called = false;
        LevelData::LoadLevel([&](int, int) { called = true; });
        EXPECT_FALSE(called);
        EXPECT_EQ(mainscript::currentLevel, stored);
    }
    WriteLevel(6, "SIZE 11/9\n1 -1\n");
    StoreOpenLevel(6);
    bool called = false;
    LevelData::LoadLevel([&](int, int) { called = true; });
    EXPECT_FALSE(called) << "a malformed file does not build the field either";
}

TEST_F(LevelLoading, ReadsByNumberReportFailures) {
    EXPECT_TRUE(LevelData::LoadDataFromLocal(4));
    EXPECT_FALSE(LevelData::LoadDataFromLocal(5));
    EXPECT_TRUE(log_.Contains("Level file \"Levels/5\" is missing", LogLevel::Error));
    for (int level : {0, -1}) {
        // Clearing the log makes each number produce its own message.
        log_.Clear();
        EXPECT_FALSE(LevelData::LoadDataFromLocal(level));
        EXPECT_FALSE(LevelData::LoadLevel(level));
        EXPECT_TRUE(log_.Contains("is not a positive whole number", LogLevel::Error));
    }
    EXPECT_FALSE(LevelData::LoadLevel(5));
}

TEST_F(LevelLoading, TheTargetOfALevelComesFromItsModeLine) {
    LevelData::ProcessGameDataFromString("SIZE 11/9\n1 2\n");
    // Without colours in the table beforehand, finding it empty after the target-only read would
    // prove nothing.
    ASSERT_FALSE(LevelData::colorsDict.empty());
    EXPECT_EQ(LevelData::GetTargetOnLevel(4), LevelTargetType::RescuePets);
    EXPECT_TRUE(LevelData::colorsDict.empty()) << "the target-only read empties the colour table";
    EXPECT_EQ(LevelData::map[0], 1) << "and keeps the map";
    // A file with nothing but a MODE line is enough for this read.
    WriteLevel(7, "MODE 1\n");
    EXPECT_EQ(LevelData::GetTargetOnLevel(7), LevelTargetType::Round);
}

}  // namespace
