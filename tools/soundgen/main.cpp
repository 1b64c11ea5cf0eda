// Makes every sound the game ships, assets/Sounds/<name>.wav, from the recipes of ClipBook (16-bit mono
// at 22050 Hz, each normalised to a peak of -1 dB of full scale), or checks that the files on disk are
// exactly what the recipes give and that no other sound file lies beside them.
//
//     soundgen [--assets DIR] [--out DIR] [--check] [--quiet]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "ClipBook.h"
#include "Sound.h"
#include "WavEncoder.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPeakDb = -1.0;

struct Options {
    std::string assets;
    std::string out;
    bool check = false;
    bool quiet = false;
};

// Writes the file, or in check mode compares it; false on a difference or a write failure.
bool Deliver(const fs::path& file, const std::string& bytes, bool check) {
    if (check) {
        const std::optional<std::string> onDisk = engine::ReadFile(file);
        if (onDisk && *onDisk == bytes) return true;
        std::cerr << file.string() << (onDisk ? " differs from what its recipe gives\n" : " is missing\n");
        return false;
    }
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    if (stream) return true;
    std::cerr << "cannot write " << file.string() << "\n";
    return false;
}

// Sound files in the folder that no recipe makes.
bool NoStrayFiles(const fs::path& folder, const std::set<std::string>& made) {
    bool clean = true;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".wav" && file.extension() != ".ogg") continue;
        if (made.contains(file.filename().string())) continue;
        std::cerr << file.string() << " is made by no recipe\n";
        clean = false;
    }
    return clean;
}

int Run(const Options& options) {
    engine::Engine::Boot();
    if (!options.assets.empty()) engine::Resources::SetRoot(options.assets);
    const fs::path out = options.out.empty() ? engine::Resources::Root() / "Sounds" : fs::path(options.out);
    if (!options.check) fs::create_directories(out);
    bool ok = true;
    std::set<std::string> made;
    std::size_t total = 0;
    for (const ClipBook::Recipe& recipe : ClipBook::All()) {
        Sound sound = recipe.make();
        sound.Normalise(kPeakDb);
        const std::string bytes = WavEncoder::Encode(sound);
        const std::string file = recipe.name + ".wav";
        made.insert(file);
        total += bytes.size();
        ok = Deliver(out / file, bytes, options.check) && ok;
        if (!options.quiet)
            std::printf("%-18s %6.2f s %8zu bytes\n", recipe.name.c_str(), sound.seconds(), bytes.size());
    }
    if (options.check) ok = NoStrayFiles(out, made) && ok;
    if (!options.quiet) std::printf("%zu sounds, %zu bytes\n", made.size(), total);
    engine::Engine::Shutdown();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes the game's sound files from their recipes");
    Options options;
    app.add_option("--assets", options.assets, "asset folder (default: the game's)");
    app.add_option("--out", options.out, "folder for the sound files (default: <assets>/Sounds)");
    app.add_flag("--check", options.check, "compare with the files on disk instead of writing them");
    app.add_flag("--quiet", options.quiet, "print no summary");
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
