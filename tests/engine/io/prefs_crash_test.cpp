#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/io/Prefs.h"
#include "tests/engine/io/CrashWrites.h"
#include "tests/engine/io/TempFolder.h"

extern char** environ;

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;

// The writer as a child process, its stdout on a pipe.
struct Writer {
    pid_t pid = 0;
    int output = -1;
};

Writer StartWriter(const fs::path& dataDir, int firstIndex) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = PREFS_CRASH_CHILD;
    std::string dir = dataDir.string();
    std::string first = std::to_string(firstIndex);
    char* args[] = {program.data(), dir.data(), first.data(), nullptr};
    Writer writer;
    const int spawned = posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return {};
    }
    writer.output = fds[0];
    return writer;
}

// Reads what the writer prints until `deadline`; once it has printed its first line, `sinceFirstLine` (when
// given) moves the deadline to that long after the line arrived.
void ReadUntil(const Writer& writer, std::string& output, std::chrono::steady_clock::time_point deadline,
               std::optional<std::chrono::milliseconds> sinceFirstLine) {
    char buffer[4096];
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        pollfd readable{writer.output, POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        if (poll(&readable, 1, static_cast<int>(wait) + 1) <= 0) continue;
        const ssize_t n = read(writer.output, buffer, sizeof buffer);
        if (n <= 0) return;
        output.append(buffer, static_cast<size_t>(n));
        if (sinceFirstLine && output.find('\n') != std::string::npos) {
            deadline = std::chrono::steady_clock::now() + *sinceFirstLine;
            sinceFirstLine.reset();
        }
    }
}

// Kills the writer and collects the rest of its output; only whole lines count, as a line cut off by the
// kill was not reported.
std::vector<int> KillAndCollect(const Writer& writer, std::string& output) {
    kill(writer.pid, SIGKILL);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own (exit code " << WEXITSTATUS(status) << ")";
    char buffer[4096];
    for (ssize_t n; (n = read(writer.output, buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
    }
    close(writer.output);
    std::vector<int> written;
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        written.push_back(std::stoi(output.substr(start, end - start)));
    }
    return written;
}

// One run of the writer, killed `delay` after it started or, when `afterFirstWrite`, after its first write.
std::vector<int> RunAndKill(const fs::path& dataDir, int firstIndex, std::chrono::milliseconds delay,
                            bool afterFirstWrite) {
    const Writer writer = StartWriter(dataDir, firstIndex);
    if (writer.pid == 0) {
        ADD_FAILURE() << "could not start " << PREFS_CRASH_CHILD;
        return {};
    }
    std::string output;
    const auto start = std::chrono::steady_clock::now();
    if (afterFirstWrite) {
        ReadUntil(writer, output, start + std::chrono::seconds(10), delay);
    } else {
        ReadUntil(writer, output, start + delay, std::nullopt);
    }
    return KillAndCollect(writer, output);
}

std::string IntegrityVerdict(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "could not open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

bool AnyDamagedCopy(const fs::path& dataDir) {
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// A writer killed at random moments leaves a store that passes its integrity check and holds every value it
// reported, from this run and all the runs before. Every other run is killed early (mostly while it starts
// and opens the store), the others while they write.
TEST(PrefsCrash, KilledWriterKeepsEveryReportedValue) {
    StaticReset::ResetAll();
    TempFolder folder;
    Random::InitState(20240305);
    std::set<int> reported;
    int next = 0;
    for (int run = 0; run < 50; ++run) {
        const auto delay = std::chrono::milliseconds(Random::Int(0, 20));
        const std::vector<int> written = RunAndKill(folder.path(), next, delay, run % 2 == 0);
        for (int index : written) {
            reported.insert(index);
            next = std::max(next, index + 1);
        }
        const fs::path file = folder / "prefs.db";
        if (!fs::exists(file)) continue;  // killed before it created the file
        ASSERT_EQ(IntegrityVerdict(file), "ok") << "after run " << run;

        logging::Capture log;
        ASSERT_TRUE(Prefs::Open(folder.path()));
        EXPECT_TRUE(log.entries().empty()) << log.entries().front().message << ", after run " << run;
        ASSERT_FALSE(AnyDamagedCopy(folder.path())) << "after run " << run;
        for (int index : reported)
            ASSERT_TRUE(testing::HoldsCrashValue(index)) << "k" << index << ", run " << run;
        Prefs::Close();
    }
    EXPECT_GT(reported.size(), 25u) << "the writer was killed before it wrote much";
}

}  // namespace
}  // namespace engine
