#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/Prefs.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using CommandLineTest = EngineTest;

// Runs the game headless for a few frames with `arguments`, its data in `dataDir`; the exit code.
int RunGame(const std::filesystem::path& dataDir, const std::string& arguments) {
    const std::string command = std::string(BUBBLES_PROGRAM) + " --headless --frames 3 --data-dir '" +
                                dataDir.string() + "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CommandLineTest, LevelOptionStoresTheLevelToOpen) {
    const std::filesystem::path runData = dataDir() / "run";
    ASSERT_EQ(RunGame(runData, "--level 7"), 0);
    Prefs::Close();
    Prefs::Open(runData);
    EXPECT_EQ(Prefs::GetInt("OpenLevel", 0), 7);
}

// A level that does not ship is reported and the scene still runs, with an empty field.
TEST_F(CommandLineTest, LevelOptionWithAMissingLevelStillRuns) {
    EXPECT_EQ(RunGame(dataDir() / "missing", "--level 9999"), 0);
}

TEST_F(CommandLineTest, LevelOptionRefusesLevelsBelowOne) {
    for (const char* level : {"0", "-3", "x"}) {
        SCOPED_TRACE(level);
        EXPECT_NE(RunGame(dataDir() / "refused", std::string("--level ") + level), 0);
    }
}

}  // namespace
}  // namespace engine::test
