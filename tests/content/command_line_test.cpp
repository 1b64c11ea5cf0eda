/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its stderr
 * and the files it leaves. Runs with a frame limit go through a shell and end by themselves; the
 * signal test spawns the game directly and stops it. To see what a run stored, a test points Prefs
 * at the child's data folder after the child has ended.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "engine/io/Prefs.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using CommandLineTest = EngineTest;

// An exitCode of -1 means that the process did not exit normally.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs the game headless for a few frames with `arguments`, its data in `dataDir`.
Outcome RunGame(const fs::path& dataDir, const std::string& arguments, int frames = 3) {
    // The folder has to exist before the command runs, because the shell opens stderr.txt in it
    // for the redirection.
    fs::create_directories(dataDir);
    const fs::path errFile = dataDir / "stderr.txt";
    // The paths stand in single quotes so that spaces do not split them; the arguments stay
    // unquoted, so one string can carry several options.
    const std::string command = std::string(BUBBLES_PROGRAM) + " --headless --frames " +
                                std::to_string(frames) + " --data-dir '" + dataDir.string() + "' " +
                                arguments + " > /dev/null 2> '" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    Outcome run;
    // std::system returns a wait status, from which the exit code has to be extracted.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

TEST_F(CommandLineTest, LevelOptionStoresTheLevelToOpen) {
    const fs::path runData = dataDir() / "run";
    ASSERT_EQ(RunGame(runData, "--level 7").exitCode, 0);
    Prefs::Close();
    Prefs::Open(runData);
    // The default of 0 differs from 7, so a level that was never stored fails the test.
    EXPECT_EQ(Prefs::GetInt("OpenLevel", 0), 7);
}

struct OptionCase {
    const char* arguments;
    int exitCode;      // 2: a usage error; 1: the run failed
    const char* says;  // a part of what it prints on stderr
};

TEST_F(CommandLineTest, BadOptionsExitWithAClearMessage) {
    const std::string shot = (dataDir() / "shot.png").string();
    // An empty text is found in any output, so those rows check the exit code alone. The twenty
    // nines are too large for a 64-bit integer, and the shell turns '' into an empty argument.
    const OptionCase cases[] = {
        {"--level 0", 2, "--level: expected a level from 1 to 100"},
        {"--level 101", 2, "--level: expected a level from 1 to 100"},
        {"--level -1", 2, "--level: expected a level from 1 to 100"},
        {"--level abc", 2, "--level: expected a level from 1 to 100"},
        {"--level 99999999999999999999", 2, "--level: expected a level from 1 to 100"},
        {"--level 100", 0, ""},
        {"--frames -5", 2, "--frames: expected a number of frames, 0 or more"},
        {"--frames many", 2, "--frames: expected a number of frames, 0 or more"},
        {"--screenshot ''", 2, "--screenshot: expected the name of a PNG file"},
        {"--screenshot /no-such-folder/shot.png", 1, "cannot write /no-such-folder/shot.png"},
        {"--screenshot x.png --size 0x0", 2, "--size: expected WxH"},
        {"--social maybe", 2, "--social"},
        {"--social offline", 0, ""},
    };
    // Twelve digits let a 32-bit limit such as 2147483647 (ten digits) pass and catch a 64-bit one
    // such as 9223372036854775807 (nineteen).
    const std::regex longNumber("[0-9]{12,}");
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = RunGame(dataDir() / "options", c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::regex_search(run.err, longNumber)) << "a bound nobody can read: " << run.err;
    }
    const Outcome written = RunGame(dataDir() / "options", "--level 2 --screenshot '" + shot + "'");
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_GT(fs::file_size(shot), 0u);
}

// The first frame already shows the first scene (the level, or the title), not a black screen.
TEST_F(CommandLineTest, TheFirstFrameShowsTheFirstScene) {
    for (const char* scene : {"--level 1", ""}) {
        SCOPED_TRACE(scene);
        const fs::path shot = dataDir() / "first.png";
        const Outcome run =
            RunGame(dataDir() / "first",
                    std::string(scene) + " --screenshot '" + shot.string() + "' --size 90x160", 1);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::ifstream file(shot, std::ios::binary);
        const std::vector<std::uint8_t> png(std::istreambuf_iterator<char>(file), {});
        Texture2D picture(1, 1);
        ASSERT_TRUE(picture.LoadImage(png));
        // At 90x160 the picture has 14400 pixels, so fewer than 1440 may be pure black.
        int black = 0;
        for (const Color& pixel : picture.GetPixels())
            black += pixel == Color::black();
        EXPECT_LT(black, picture.width() * picture.height() / 10);
    }
}

// Starts the game headless without a frame limit and ends it with `signal` once its store is open.
int EndWithSignal(const fs::path& dataDir, int signal) {
    const std::string data = dataDir.string();
    const char* argv[] = {BUBBLES_PROGRAM, "--headless", "--level", "3", "--data-dir", data.c_str(), nullptr};
    // Without a shell in between, pid is the game's own, and the signal reaches the game itself.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, BUBBLES_PROGRAM, &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    // One limit of 20 seconds, counted from the start, covers both the wait for the store and the
    // wait for the exit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(dataDir / "prefs.db-wal") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The file only shows that the store is open; the pause gives the start-up time to go on
    // before the signal.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, signal);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so a game that ignores the signal
    // cannot block the test for good.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends and reaps the child.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A game that the signal itself killed gives -1; 0 takes a normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CommandLineTest, QuitSignalsEndTheGameWithItsStoreSaved) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        // A folder for each signal keeps a level stored in one round from passing the next.
        const fs::path runData = dataDir() / ("signal-" + std::to_string(signal));
        fs::create_directories(runData);
        EXPECT_EQ(EndWithSignal(runData, signal), 0) << "a clean exit, not a kill";
        // The journal is checked before Prefs opens the same store, since an open store can have
        // such a file again.
        const fs::path journal = runData / "prefs.db-wal";
        EXPECT_TRUE(!fs::exists(journal) || fs::file_size(journal) == 0) << "the store was closed";
        Prefs::Close();
        Prefs::Open(runData);
        EXPECT_EQ(Prefs::GetInt("OpenLevel", 0), 3);
    }
}

}  // namespace
}  // namespace engine::test
