// Writes the shipped level files assets/Levels/1.txt ... 100.txt from one fixed seed and the
// calibration table (the moves and star scores measured for each level), or checks that the files on
// disk are exactly what they give.
//
//     levelgen [--assets DIR] [--out DIR] [--seed N] [--calibration FILE] [--check] [--quiet]
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Calibration.h"
#include "KindCodes.h"
#include "LevelBuilder.h"
#include "LevelCheck.h"
#include "LevelCurve.h"
#include "content/LevelEditorBaseTemplate.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "field/LevelEditorBase.h"

namespace fs = std::filesystem;

namespace {

// Used when --seed is absent. Changing it changes the random layouts, so files written earlier
// would no longer match under --check.
constexpr uint64_t kShippedSeed = 20261231;

struct Options {
    std::string assets;
    std::string out;
    std::string calibration = LEVELGEN_CALIBRATION;
    uint64_t seed = kShippedSeed;
    bool check = false;
    bool quiet = false;
};

std::string Summary(const BuiltLevel& level) {
    // The labels are indexed by the numeric value of the target, so their order has to follow the
    // enum's.
    static const char* kTargets[] = {"top", "round", "pets"};
    std::string line = std::to_string(level.number) + "\t" + kTargets[static_cast<int>(level.target)] +
                       "\tcolours " + std::to_string(level.colours.size()) + "\tmoves " +
                       std::to_string(level.moves) + "\tstars " + std::to_string(level.stars[0]) + "/" +
                       std::to_string(level.stars[1]) + "/" + std::to_string(level.stars[2]) + "\trows " +
                       std::to_string(level.rows);
    if (level.pets > 0) line += "\tpets " + std::to_string(level.pets);
    for (const std::string& name : level.introduced)
        line += "\tnew: " + name;
    return line;
}

// Every kind of the table has shown up in some level by the level that closes the introductions.
bool EveryKindIntroduced(const LevelBuilder& builder, int kindCount) {
    bool all = true;
    // Code 0 is left out of the test. The loop goes on after a failure so that each absent or late
    // kind gets its own message.
    for (int code = 1; code < kindCount; ++code) {
        const auto first = builder.FirstLevels().find(code);
        // The end test comes first because the iterator may not be read when the code was not
        // found. A kind first seen in level 41 fails just as a kind never seen does.
        if (first == builder.FirstLevels().end() || first->second > LevelCurve::kAllSpecialsBy) {
            std::cerr << "kind " << code << " does not appear by level " << LevelCurve::kAllSpecialsBy
                      << "\n";
            all = false;
        }
    }
    return all;
}

// Writes the file, or in check mode compares it; false on a difference or a write failure.
bool Deliver(const fs::path& file, const std::string& text, bool check) {
    if (check) {
        const std::optional<std::string> onDisk = engine::ReadFile(file);
        // The comparison is exact, so even a differing line ending counts as a difference.
        if (onDisk && *onDisk == text) return true;
        std::cerr << file.string() << (onDisk ? " differs from what the seed gives\n" : " is missing\n");
        return false;
    }
    // Binary mode stops the platform from translating line endings, so the text has the same bytes
    // everywhere.
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    // A stream that failed to open stays failed through the output above, so this test also
    // catches a file that could not be opened.
    if (stream) return true;
    std::cerr << "cannot write " << file.string() << "\n";
    return false;
}

// The table the moves and stars come from; none when it cannot be read (every level estimated).
std::optional<Calibration> LoadCalibration(const std::string& file) {
    std::string error;
    std::optional<Calibration> table = Calibration::Read(file, error);
    if (!table) std::cerr << error << "; the moves and stars of every level are estimated\n";
    return table;
}

int Run(const Options& options) {
    engine::Engine::Boot();
    // The root is set before the settings are instantiated because their file lies in the asset
    // folder, and before the default output folder is derived from it below.
    if (!options.assets.empty()) engine::Resources::SetRoot(options.assets);
    LevelEditorBaseTemplate::Register();
    const LevelEditorBase* settings = LevelEditorBaseTemplate::Instantiate();
    if (settings == nullptr || settings->items.empty()) {
        std::cerr << "no bubble kind table to build levels with\n";
        return 1;
    }

    const fs::path out = options.out.empty() ? engine::Resources::Root() / "Levels" : fs::path(options.out);
    // Check mode only compares, so it creates no folder.
    if (!options.check) fs::create_directories(out);
    const std::optional<Calibration> calibration = LoadCalibration(options.calibration);
    // An unreadable table becomes an empty one. It needs a named variable, as does the codes
    // object below, because the builder keeps references to both and they must outlive it.
    const Calibration table = calibration.value_or(Calibration{});
    // Without a table the levels are still built and delivered, but the run ends with exit code 1.
    bool ok = calibration.has_value();
    const KindCodes codes(settings->items);
    LevelBuilder builder(codes, options.seed, table);
    for (int number = 1; number <= LevelCurve::kLevels; ++number) {
        const BuiltLevel level = builder.Build(number);
        std::string problems = CheckBuiltLevel(level);
        // Reported per level only when a table was read; otherwise the single message from
        // LoadCalibration already covers all levels.
        if (calibration && !level.measured)
            problems += "no line in the calibration table: moves and stars estimated\n";
        if (!problems.empty()) {
            std::cerr << "level " << number << ":\n" << problems;
            ok = false;
        }
        // Deliver stands left of && so that it runs even after an earlier failure. If level 3 has
        // problems, its file and those of levels 4 to 100 are still written or compared, and the
        // exit code is 1.
        ok = Deliver(out / (std::to_string(number) + ".txt"), level.text, options.check) && ok;
        if (!options.quiet) std::cout << Summary(level) << "\n";
    }
    // Asked only after the last level, when the builder's record of first appearances is full; the
    // call again comes before ok so that it is not skipped.
    ok = EveryKindIntroduced(builder, codes.Size()) && ok;
    if (!options.quiet) {
        // The map is ordered by key, so the kinds are listed by rising code.
        for (const auto& [code, first] : builder.FirstLevels())
            std::cout << "kind " << code << " " << codes.At(code).sprite.name << ": first in level " << first
                      << "\n";
    }
    engine::Engine::Shutdown();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes the shipped level files from a fixed seed");
    Options options;
    app.add_option("--assets", options.assets, "asset folder holding LevelEditorBase.json");
    app.add_option("--out", options.out, "folder for the level files (default: <assets>/Levels)");
    app.add_option("--seed", options.seed, "seed of the level layouts");
    app.add_option("--calibration", options.calibration,
                   "table of the moves and star scores measured per level (default: the committed one)");
    app.add_flag("--check", options.check, "compare with the files on disk instead of writing them");
    app.add_flag("--quiet", options.quiet, "print no summary");
    // On a bad argument or --help this macro returns from main with the parser's exit code, so Run
    // is not reached. Options not given keep the defaults set in Options.
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
