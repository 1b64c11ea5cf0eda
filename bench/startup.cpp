// Start-up to the first drawn frame: the game's own program run as a child process, headless, on level 1
// with a fresh data folder, drawing its first frame (or its second) into a PNG of the screen's size, at
// 540 × 960 and 1080 × 1920. Each run is a new process: the time is from the spawn to the child's exit,
// the shot written. "art_cache" 0 is the very first start (an empty data folder: every picture is drawn);
// 1 a new player's start on a machine where the game ran before at that size (the data folder holds the
// art cache of an earlier run and nothing else). The counter "shows_level" says whether the frame drawn shows
// more than one flat colour (a black first frame, before the scene was built, counts 0).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game's exit code, or -1 when it could not be run.
int RunGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The picture holds more than one colour.
bool ShowsSomething(const fs::path& png) {
    std::ifstream file(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    engine::Texture2D picture(1, 1);
    if (bytes.empty() || !picture.LoadImage(bytes)) return false;
    const engine::Color first = picture.GetPixel(0, 0);
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            if (picture.GetPixel(x, y) != first) return true;
        }
    }
    return false;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    const std::string frames = std::to_string(state.range(2));
    const bool artCache = state.range(3) != 0;
    const fs::path scratch = fs::temp_directory_path() / ("startup_bench_" + std::to_string(getpid()));
    const fs::path shot = scratch / "shot.png";
    const fs::path data = scratch / "data";
    const std::vector<std::string> arguments{BUBBLES_GAME_PROGRAM, "--headless", "--level",    "1",
                                             "--frames",           frames,       "--screenshot", shot.string(),
                                             "--size",             size,         "--data-dir", data.string()};
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    if (artCache && RunGame(arguments) != 0) {
        state.SkipWithError("the game did not run to its screenshot");
        return;
    }
    bool shows = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Everything but the art cache goes: the player is new each time.
        for (fs::directory_iterator it(data, ignored), end; !ignored && it != end; it.increment(ignored))
            if (!artCache || it->path().filename() != "cache") fs::remove_all(it->path(), ignored);
        ignored.clear();
        fs::remove(shot, ignored);
        fs::create_directories(scratch);
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = RunGame(arguments);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (exitCode != 0) {
            state.SkipWithError("the game did not run to its screenshot");
            break;
        }
        shows = ShowsSomething(shot);
        state.ResumeTiming();
    }
    state.counters["shows_level"] = shows ? 1.0 : 0.0;
    fs::remove_all(scratch, ignored);
}
BENCHMARK(BM_StartToFirstFrame)
    ->ArgNames({"width", "height", "frames", "art_cache"})
    ->Args({540, 960, 1, 0})
    ->Args({540, 960, 2, 0})
    ->Args({1080, 1920, 1, 0})
    ->Args({1080, 1920, 2, 0})
    ->Args({540, 960, 1, 1})
    ->Args({1080, 1920, 1, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
