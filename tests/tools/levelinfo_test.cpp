/*
 * Runs the level viewer as a separate process and checks its exit code, its standard output and
 * its error text. Each test writes its level files into a folder of its own, passes their paths on
 * the command line and gets the results back in one struct. On success the output is parsed as a
 * JSON record; on failure the error text is searched for a telling phrase. Exit code 1 stands for
 * a level that could not be read, 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Json.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

struct Outcome {
    // Stays -1 when the process could not be started or did not exit normally, so it equals none
    // of the codes the tests expect.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the level viewer on the shipped assets with `arguments`.
class LevelInfo : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("levelinfo_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the viewer is started.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }

    Outcome Run(const std::string& arguments) const {
        const fs::path errFile = dir_ / "stderr.txt";
        // The pipe carries standard output only, so the error text goes to a file. The arguments
        // reach the shell unquoted, which lets one string hold several of them.
        const std::string command = std::string(LEVELINFO_PROGRAM) + " --assets " + SHIPPED_ASSETS + " " +
                                    arguments + " 2>" + errFile.string();
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return outcome;
        char buffer[4096];
        size_t got = 0;
        // The pipe is drained to its end before the process is waited for; a long record could
        // otherwise fill it and block the writer.
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            outcome.out.append(buffer, got);
        const int status = pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after the process has ended, when its error text is complete.
        std::ifstream err(errFile);
        outcome.err.assign(std::istreambuf_iterator<char>(err), {});
        return outcome;
    }

    // A FIFO that nothing writes to: reading it would wait for good.
    std::string Fifo(const std::string& name) const {
        mkfifo((dir_ / name).c_str(), 0600);
        return (dir_ / name).string();
    }

    fs::path dir_;
};

TEST_F(LevelInfo, PrintsTheRecordOfAShippedLevel) {
    const Outcome outcome = Run("2");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Json record = Json::parse(outcome.out);
    for (const char* key :
         {"map", "limitAmount", "levelType", "targetType", "targetTotal", "colors", "colorsDict", "star1",
          "star2", "star3", "maxCols", "maxRows", "randomColors", "powerups", "log"}) {
        EXPECT_TRUE(record.contains(key)) << key;
    }
    // One map row is expected per counted row, and each row must have the full 11 cells.
    ASSERT_EQ(record["map"].size(), record["maxRows"].get<size_t>());
    for (const Json& row : record["map"])
        EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(record["maxCols"], 11);
    EXPECT_EQ(record["colorsDict"].size(), record["colors"].get<size_t>());
    EXPECT_EQ(record["powerups"], Json::parse("[0,0,0,0]"));
}

TEST_F(LevelInfo, ShowsWhatALevelKeepsOfTheLevelBefore) {
    const std::string first =
        Write("first.txt", "MODE 2\nSIZE 11/4\nLIMIT 0/33\nRANDOMCOLOR 3/1\nSTARS 1/2/3\n1 1 45\n2 2\n");
    // This level gives only a size and one cell, so the limit, random colours, stars and target
    // type checked below can come only from the first level.
    const std::string second = Write("second.txt", "SIZE 11/2\n5\n");
    const Outcome outcome = Run("--after " + first + " " + second);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Json record = Json::parse(outcome.out);
    EXPECT_EQ(record["limitAmount"], 33.0);
    EXPECT_EQ(record["randomColors"], Json::parse("[3,1]"));
    EXPECT_EQ(record["star3"], 3);
    EXPECT_EQ(record["targetType"], 2);
    EXPECT_EQ(record["targetTotal"], 0) << "the second level's field holds no pet";
    // Of the 11 by 2 cells only the first is given, as 5; the rest must be 0 and not the 45 or 2
    // of the first level.
    EXPECT_EQ(record["map"], Json::parse("[[5,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0]]"))
        << "the map starts empty on each read";
    EXPECT_EQ(record["colorsDict"], Json::parse("[5]"));
    EXPECT_EQ(record["log"], Json::array());
}

TEST_F(LevelInfo, TheLogHoldsTheLinesWrittenWhileReading) {
    const Outcome outcome = Run(Write("top.txt", "MODE 0\nSIZE 11/1\nCOLOR LIMIT 7\n7\n"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Json record = Json::parse(outcome.out);
    ASSERT_EQ(record["log"].size(), 2u);
    // The first entry is matched by a part of its text, the second as a whole, and their order
    // counts.
    EXPECT_NE(record["log"][0].get<std::string>().find("warning: COLOR LIMIT 7"), std::string::npos);
    EXPECT_EQ(record["log"][1], "设置目标个数6 (已修改)");
    EXPECT_EQ(record["colorsDict"].size(), 5u);
}

TEST_F(LevelInfo, AFailedReadPrintsItsErrorAndExitsWithOne) {
    struct Case {
        std::string arguments;
        std::string error;
    };
    // Built inside the test because several entries create their files in the test's folder as the
    // table is filled. In the `--after` entry the broken file is the earlier level, so a failure
    // there must stop the run even though level 1 follows.
    const Case cases[] = {
        {Write("bad.txt", "SIZE 11/3\n1 2 -4\n"), "cell code -4 is negative"},
        {(dir_ / "missing.txt").string(), "Cannot read the level file"},
        {"0", "is not a positive whole number"},
        {"100000", "Level file \"Levels/100000\" is missing"},
        {"--after " + Write("broken.txt", "STARS 1/2\n") + " 1", "expected STARS one/two/three"},
        {dir_.string(), "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {Fifo("level.txt"), "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        // A failed read must leave no partial record on standard output.
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find(c.error), std::string::npos) << outcome.err;
    }
}

TEST_F(LevelInfo, AUsageErrorExitsWithTwo) {
    // No level at all, an unknown option, and two levels where one is taken.
    for (const char* arguments : {"", "--bogus 1", "1 2"}) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("--help"), std::string::npos) << outcome.err;
    }
}

}  // namespace
