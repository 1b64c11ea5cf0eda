// Plays levels headless the way a player does, through injected pointer input, and prints one JSON
// line per level.
//
//     autoplay --level N [--seed S] [--max-shots K] [--aim-error DEG] [--assets DIR] [--data-dir DIR]
//     autoplay --all [--seed S] [--max-shots K] [--aim-error DEG] [--assets DIR] [--data-dir DIR]
//     autoplay --monkey SECONDS [--seed S] [--data-dir DIR] [--assets DIR]
//
// --monkey taps, drags and presses keys at random from the first scene on for that many simulated
// seconds, and ends non-zero when an exception escapes or a screen stops responding.
// --all plays every shipped level from 1 up. With --max-shots the play of a level ends once the round
// of its last shot is over, "stuck" unless that brought a result. The same level and seed always give the
// same line, but for its "wallMs". --aim-error gives the player an unsteady hand: each release misses
// its aim by an angle of that standard deviation, drawn from the seed.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/Monkey.h"

namespace {

// The shipped levels 1, 2, ... up to the first missing one.
std::vector<int> ShippedLevels(const std::filesystem::path& assets) {
    const std::filesystem::path levels = (assets.empty() ? engine::Resources::Root() : assets) / "Levels";
    std::vector<int> found;
    for (int level = 1; std::filesystem::exists(levels / (std::to_string(level) + ".txt")); ++level)
        found.push_back(level);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays levels headless through pointer input and prints one JSON line per level");
    int level = 0;
    bool all = false;
    unsigned seed = 1;
    int maxShots = -1;
    float aimError = 0.0f;
    std::string assets;
    std::string dataDir;
    CLI::Option* levelOption =
        app.add_option("--level", level, "the level to play (from 1)")->check(CLI::PositiveNumber);
    CLI::Option* allOption = app.add_flag("--all", all, "play every shipped level");
    levelOption->excludes(allOption);
    double monkeySeconds = 0.0;
    CLI::Option* monkeyOption =
        app.add_option("--monkey", monkeySeconds, "tap at random from the first scene for this many simulated seconds")
            ->check(CLI::PositiveNumber);
    monkeyOption->excludes(levelOption)->excludes(allOption);
    app.add_option("--seed", seed, "seed of the random generator (default 1)");
    app.add_option("--max-shots", maxShots,
                   "fire at most this many shots per level; the play ends when their last round is over")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--aim-error", aimError,
                   "standard deviation in degrees of the angle each release misses its aim by (default 0)")
        ->check(CLI::Range(0.0f, 45.0f));
    app.add_option("--assets", assets, "asset folder of the game")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", dataDir,
                   "keep the player's data (the store, analytics.jsonl) in this folder; default: a throw-away one");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);  // prints the help, or the error and a hint
        return code == 0 ? 0 : 2;      // a usage error exits with 2
    }
    if (monkeySeconds > 0.0) {
        engine::logging::SetConsoleLevel(engine::LogLevel::Error);
        std::cerr << "autoplay: monkey with seed " << seed << std::endl;
        const Monkey::Report report =
            Monkey({.seconds = monkeySeconds, .seed = seed, .dataDir = dataDir, .assets = assets}).Run();
        std::cout << report.ToJsonLine(seed) << std::endl;
        return report.result == "clean" ? 0 : 1;
    }
    if (!all && level == 0) {
        std::cerr << "autoplay: give --level N or --all\n" << app.help();
        return 2;
    }

    engine::logging::SetConsoleLevel(engine::LogLevel::Error);
    const std::vector<int> levels = all ? ShippedLevels(assets) : std::vector<int>{level};
    for (int played : levels) {
        AutoPlayer player({.level = played,
                           .seed = seed,
                           .maxShots = maxShots,
                           .assets = assets,
                           .dataDir = dataDir,
                           .aimErrorDegrees = aimError});
        std::cout << player.Play().ToJsonLine() << std::endl;
    }
    return 0;
}
