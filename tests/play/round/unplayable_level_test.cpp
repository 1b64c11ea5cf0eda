#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/play/round/RoundScene.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

constexpr int kLevel = 5;
constexpr const char* kHeader = "MODE 0\nSIZE 11/9\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 10/20/30\nCOMPLETE 1\n";
constexpr const char* kRows = "1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1\n";

struct BadLevel {
    const char* name;
    // The level file's text; none puts a named pipe where the file should be.
    const char* text;
    const char* line;
};

// What a player would see of a level that cannot be played: the play scene without a field.
class UnplayableLevel : public RoundScene {
protected:
    fs::path LevelFile(int level) const { return assetRoot() / "Levels" / (std::to_string(level) + ".txt"); }

    void PutPipe(int level) {
        fs::remove(LevelFile(level));
        ASSERT_EQ(mkfifo(LevelFile(level).c_str(), 0600), 0);
    }

    // The shipped settings with an empty kind table.
    void UseNoKinds() {
        const fs::path file = assetRoot() / "LevelEditorBase.json";
        engine::Json settings = engine::Json::parse(*engine::ReadFile(file));
        settings["items"] = engine::Json::array();
        fs::remove(file);
        std::ofstream(file) << settings.dump();
    }

    static int FieldBubbles() { return engine::GameObject::Find("-Meshes/-Ball")->transform()->childCount(); }

    // An empty map, so that only the play scene's own lines are counted.
    void SetUp() override {
        RoundScene::SetUp();
        engine::SceneManager::RegisterScene("map", [] {});
    }

    // Nothing of the level is left waiting: the player is back on the map, with one error line naming
    // the level's file.
    void ExpectNoFieldAndOneLine(const engine::logging::Capture& log, const std::string& line, int level) {
        StepSeconds(3.0f);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "map");
        EXPECT_EQ(creatorBall::Instance(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(log.Contains("Level file \"Levels/" + std::to_string(level) + "\"", LogLevel::Error));
        EXPECT_TRUE(log.Contains(line, LogLevel::Error)) << line;
    }
};

class BadLevelFile : public UnplayableLevel, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelFile, BuildsNoFieldSaysSoOnceAndLeavesNothingWaiting) {
    const BadLevel& c = GetParam();
    engine::logging::Capture log;
    if (c.text) {
        PlayLevel(kLevel, c.text);
    } else {
        PutPipe(kLevel);
        PlayShippedLevel(kLevel);
    }
    ExpectNoFieldAndOneLine(log, c.line, kLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadLevelFile,
    ::testing::Values(
        BadLevel{"BadToken", "MODE 0\nSIZE 11/9\nLIMIT 0/20\n1 x 2\n",
                 "line 4 \"1 x 2\": \"x\" is not a 32-bit whole number"},
        BadLevel{"Empty", "", "has no bubble to play"},
        BadLevel{"HeaderOnly", kHeader, "has no bubble to play"},
        BadLevel{"ZeroRows", "MODE 0\nSIZE 11/9\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n",
                 "has no bubble to play"},
        BadLevel{"CodesBeyondTheKinds", "MODE 0\nSIZE 11/9\n900 901 902\n", "has no bubble to play"},
        BadLevel{"NoColumns", "MODE 0\nSIZE 0/22\n1 1 1\n", "SIZE 0/22 is not 1 to 11 columns"},
        BadLevel{"TooManyColumns", "MODE 0\nSIZE 12/9\n1 1 1\n", "SIZE 12/9 is not 1 to 11 columns"},
        BadLevel{"NegativeRows", "MODE 0\nSIZE 11/-2147483648\n1 1 1\n", "SIZE 11/-2147483648 is not"},
        BadLevel{"Pipe", nullptr, "is missing"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UnplayableLevel, ALevelPastTheLastFileIsMissing) {
    ASSERT_FALSE(fs::exists(LevelFile(101)));
    engine::logging::Capture log;
    PlayShippedLevel(101);
    ExpectNoFieldAndOneLine(log, "is missing; the level is not read", 101);
}

TEST_F(UnplayableLevel, SettingsWithoutKindsLeaveNothingToPlay) {
    UseNoKinds();
    engine::logging::Capture log;
    PlayLevel(kLevel, std::string(kHeader) + kRows);
    ExpectNoFieldAndOneLine(log, "has no bubble to play", kLevel);
}

// A missing level played after another one in the same run shows nothing of the level before.
TEST_F(UnplayableLevel, AMissingLevelAfterAnotherDoesNotRebuildTheOldField) {
    Play(std::string(kHeader) + kRows);
    ASSERT_GT(FieldBubbles(), 0);
    engine::logging::Capture log;
    PlayShippedLevel(101);
    ExpectNoFieldAndOneLine(log, "is missing", 101);
    // And the next good level plays as usual.
    Play(std::string(kHeader) + kRows);
    EXPECT_EQ(FieldBubbles(), 21);
}

TEST_F(UnplayableLevel, ThePlayerGoesBackToTheMapWhenTheGameHasOne) {
    int mapsBuilt = 0;
    engine::SceneManager::RegisterScene("map", [&mapsBuilt] { ++mapsBuilt; });
    PlayShippedLevel(101);
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "map");
    EXPECT_EQ(mapsBuilt, 1);
}

}  // namespace
