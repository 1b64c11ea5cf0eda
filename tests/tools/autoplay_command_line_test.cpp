/*
 * Runs the autoplayer as a separate process through the shell and checks that bad arguments give
 * exit code 2 while asking for help gives 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

// The autoplayer's exit code for `arguments` (its output thrown away).
int Autoplay(const std::string& arguments) {
    const std::string command = std::string(AUTOPLAY_PROGRAM) + " " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code is unpacked from the shell's wait status; -1 matches neither expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AutoplayCommandLine, UsageErrorsExitWithTwo) {
    for (const char* arguments : {"", "--level 0", "--level x", "--level 1 --all", "--max-shots -1",
                                  "--bogus", "--assets /no-such-folder"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Autoplay(arguments), 2);
    }
    EXPECT_EQ(Autoplay("--help"), 0);
}

}  // namespace
