// The game's command line: picks the backend (window or headless), the data and asset folders, the
// random seed and the log level, then runs the frame loop until the game quits.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/GameScene.h"
#include "content/GuidanceTemplates.h"
#include "content/StartScene.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/Screen.h"
#include "engine/app/SdlWindow.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderSystem.h"
#include "platform/ads/OfflineAdLayer.h"
#include "platform/social/OfflineSocialClient.h"

namespace {

struct CommandLine {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string assets;
    std::optional<unsigned> seed;
    bool verbose = false;
    bool version = false;
    std::string screenshot;
    std::string size = "540x960";
    std::optional<std::string>
        level;  // as given; checked against the shipped levels once the assets are known
    std::string ads = "ready";
    std::string social = "ready";
};

// The whole of `text` as a number, when it is one.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// A check for a whole number of at least 0 (CLI11's own would name its largest double in the message).
CLI::Validator NotNegative(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) {
            const std::optional<int> number = WholeNumber(text);
            return number && *number >= 0 ? std::string() : "expected " + what + ", 0 or more";
        },
        "NONNEGATIVE");
}

// The levels that ship are Levels/1 … Levels/N with no gap; N (0 when there are none).
int LastShippedLevel() {
    int last = 0;
    while (engine::Resources::Find("Levels/" + std::to_string(last + 1), ".txt"))
        ++last;
    return last;
}

// The offline social network of the run: "ready", "cancel" (logins are cancelled), "fail" (logins
// fail) or "offline" (graph requests fail).
OfflineSocialSettings SocialSettings(const std::string& script) {
    OfflineSocialSettings settings;
    if (script == "cancel") settings.login = SocialOutcome::Cancel;
    if (script == "fail") settings.login = SocialOutcome::Fail;
    settings.online = script != "offline";
    return settings;
}

// A usage error found after parsing: printed like CLI11's own, the exit code of a usage error.
int UsageError(const std::string& message) {
    std::cerr << "bubbles: " << message << "\nRun with --help for the options.\n";
    return 2;
}

// The checks CLI11 cannot make on its own; the exit code when one fails.
std::optional<int> CheckOptions(CommandLine& options, const CLI::App& cli) {
    if (cli.count("--screenshot") > 0 && options.screenshot.empty()) {
        return UsageError("--screenshot: expected the name of a PNG file");
    }
    if (!options.level) return std::nullopt;
    if (!options.assets.empty()) engine::Resources::SetRoot(options.assets);
    const int last = LastShippedLevel();
    if (last == 0) {
        std::fprintf(stderr, "bubbles: --level: no levels in %s\n",
                     (engine::Resources::Root() / "Levels").c_str());
        return 1;
    }
    const std::optional<int> level = WholeNumber(*options.level);
    if (!level || *level < 1 || *level > last) {
        return UsageError("--level: expected a level from 1 to " + std::to_string(last));
    }
    return std::nullopt;
}

// "WxH" with both sides between 16 and 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

std::filesystem::path DefaultDataDir() {
    char* path = SDL_GetPrefPath("Bubbles", "bubbles");
    if (!path) return std::filesystem::current_path() / "bubbles-data";
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "bubbles: cannot use the data folder %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return false;
    }
    engine::Application::SetPersistentDataPath(dir);
    return true;
}

int RunFrames(bool headless, int frames) {
    return headless ? engine::HeadlessBackend::Run({.frames = frames})
                    : engine::SdlWindow::Run({.frames = frames});
}

// The first frame drawn again once the first scene is built at its end: the first picture (a screenshot
// of frame 1 too) shows the scene instead of the empty screen before it. Its objects start in the next
// frame, as they would without it.
void ShowFirstScene(bool headless) {
    using namespace engine;
    RenderSystem* render = Engine::GetSystem<RenderSystem>();
    if (!render) return;
    render->OnDraw();
    if (!headless && RenderSystem::windowFrameDrawn()) SDL_RenderPresent(SdlWindow::renderer());
}

int RunGame(const CommandLine& options) {
    using namespace engine;
    if (!options.headless) {
        std::string error;
        if (!SdlWindow::Open({}, error)) {
            std::fprintf(stderr,
                         "bubbles: no display to open the window on (%s); to run without one: "
                         "bubbles --headless --frames 60\n",
                         error.c_str());
            return 1;
        }
    }
    // A fresh engine resets every static, so the run's settings come after it.
    Engine::Boot();
    InstallEngineSystems();
    if (!options.assets.empty()) Resources::SetRoot(options.assets);
    if (options.seed) Random::InitState(*options.seed);
    OfflineAdLayer::Configure({.script = ParseAdScript(options.ads).value_or(AdScript::Ready)});
    OfflineSocialClient::Configure(SocialSettings(options.social));
    Prefs::Open(Application::persistentDataPath());
    // Art drawn in an earlier run is read back instead of drawn again.
    if (!Application::persistentDataPath().empty())
        RasterCache::Use(Application::persistentDataPath() / "cache" / "art");
    if (!options.headless) AudioOutput::OpenDevice();  // no device: the game runs silent, with one warning
    content::RegisterContent();
    // The start-up objects that live through every scene.
    GuidanceTemplates::EnsureManager();
    if (options.level) {
        // The play scene reads the level to play from the store, as it does when the map opens it.
        Prefs::SetInt("OpenLevel", *WholeNumber(*options.level));
        SceneManager::LoadScene(GameScene::kName);
    } else {
        SceneManager::LoadScene(StartScene::kName);
    }

    int width = 0, height = 0;
    if (!options.screenshot.empty()) {
        ParseSize(options.size, width, height);
        Screen::SetSize(width, height);
    }

    // The first frame builds the first scene at its end, so the shot is counted from the picture
    // drawn once the scene is there.
    int frames = options.frames == 0 ? 0 : RunFrames(options.headless, 1);
    if (!options.screenshot.empty() &&
        !FrameCapture::ScheduleShot(options.screenshot, std::max(options.frames, 1), width, height)) {
        Engine::Shutdown();
        Prefs::Close();
        return 1;
    }
    if (frames == 1 && !Engine::QuitRequested()) {
        ShowFirstScene(options.headless);
        if (options.frames != 1) frames += RunFrames(options.headless, std::max(options.frames - 1, -1));
    }
    const bool shotMissing = !options.screenshot.empty() && FrameCapture::shotPending();
    const bool shotFailed = !options.screenshot.empty() && !FrameCapture::shotSaved();
    Engine::Shutdown();
    Prefs::Close();
    SdlWindow::Close();
    Log("Ran " + std::to_string(frames) + " frames");
    if (shotMissing) std::fprintf(stderr, "bubbles: the run ended before the screenshot's frame\n");
    return shotFailed ? 1 : 0;  // a shot that could not be written has said why
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    CLI::App cli{"Bubbles: a bubble shooter. Aim with the mouse or a finger, release to shoot.", "bubbles"};
    cli.add_flag("--headless", options.headless, "Run without a window (fixed frame time)");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit")
        ->check(NotNegative("a number of frames"));
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the player's data (default: the user's data folder)");
    cli.add_option("--assets", options.assets, "Folder of the game's assets")->check(CLI::ExistingDirectory);
    cli.add_option("--seed", options.seed, "Seed of the random generator, for a repeatable run");
    CLI::Option* headless = cli.get_option("--headless");
    cli.add_option("--screenshot", options.screenshot, "Draw the last frame (--frames N) into this PNG file")
        ->needs(headless);
    cli.add_option("--size", options.size, "Size of the screenshot, WxH (default 540x960)")
        ->check([](const std::string& text) {
            int width = 0, height = 0;
            return ParseSize(text, width, height) ? std::string() : std::string("expected WxH, e.g. 540x960");
        });
    cli.add_option("--level", options.level, "Play this level (1 to the last shipped level)");
    cli.add_option("--ads", options.ads,
                   "How the offline ad network behaves: ready, none (nothing loads), fail (loads fail), "
                   "skip (rewarded videos are skipped), duplicate (a watched video reports twice)")
        ->check(CLI::IsMember({"ready", "none", "fail", "skip", "duplicate"}));
    cli.add_option(
           "--social", options.social,
           "How the offline social network behaves: ready, cancel (logins are cancelled), fail (logins "
           "fail), offline (the profile picture cannot be fetched)")
        ->check(CLI::IsMember({"ready", "cancel", "fail", "offline"}));
    cli.add_flag("--verbose", options.verbose, "Print every log line, not only warnings and errors");
    cli.add_flag("--version", options.version, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "bubbles: " << e.what() << "\n\n" << cli.help();
        return 2;
    }
    if (options.version) {
        std::printf("bubbles %s\n", engine::Application::version().c_str());
        return 0;
    }
    if (const std::optional<int> refused = CheckOptions(options, cli)) return *refused;

    engine::logging::SetConsoleLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::QuitSignals::Install();
    engine::Application::SetHeadless(options.headless);
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    if (!PrepareDataDir(dataDir)) return 1;

    const int result = RunGame(options);
    SDL_Quit();
    return result;
}
