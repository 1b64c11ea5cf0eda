/*
 * Keeps the application's process-wide state in one record and passes quit, focus and pause on to
 * Engine. OpenURL checks an address, records it, and starts the desktop's opener unless the run is
 * headless.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

#ifndef BUBBLES_VERSION
// Used only when the build does not define a version.
#define BUBBLES_VERSION "0.0.0"
#endif

// Handed to the opener so that it inherits the game's environment, including the desktop session's
// variables.
extern char** environ;

namespace engine {
namespace {

struct AppState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::filesystem::path dataPath;
    std::vector<std::string> openedUrls;
    bool headless = true;
    bool focused = true;
    bool paused = false;
};

AppState g_app;
StaticReset g_reset([] {
    // The data path and the headless flag belong to the process, set once by the command line.
    auto dataPath = g_app.dataPath;
    bool headless = g_app.headless;
    // Replacing the whole record also clears the opened addresses and returns platform, focus and
    // pause to their defaults. A new field is reset too, unless it is saved and restored here.
    g_app = AppState{};
    g_app.dataPath = dataPath;
    g_app.headless = headless;
    Application::targetFrameRate = -1;
});

bool HasOpenableScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

bool IsPrintable(std::string_view text) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass; as signed chars they would be negative
    // and fail the < 0x20 test. Spaces pass, control characters and DEL do not.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

int Application::targetFrameRate = -1;

RuntimePlatform Application::platform() {
    return g_app.platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    g_app.platform = platform;
}
bool Application::isMobilePlatform() {
    return g_app.platform == RuntimePlatform::IPhonePlayer || g_app.platform == RuntimePlatform::Android;
}

const std::filesystem::path& Application::persistentDataPath() {
    return g_app.dataPath;
}
void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    g_app.dataPath = path;
}

std::string Application::version() {
    return BUBBLES_VERSION;
}
std::string Application::identifier() {
    return "com.bubbles.game";
}

bool Application::OpenURL(std::string_view url) {
    if (!HasOpenableScheme(url) || !IsPrintable(url)) {
        LogError("Refused to open \"" + std::string(url) + "\": only http, https and market addresses open");
        return false;
    }
    // Recorded before the headless check and the launch, so the list also holds addresses whose
    // opener failed to start.
    g_app.openedUrls.emplace_back(url);
    if (g_app.headless) return true;

    // The address goes to the opener as one argument; no shell ever sees it.
    std::string address(url);
    char opener[] = "xdg-open";
    char* argv[] = {opener, address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number, with 0 for success. Success means the opener started,
    // not that a page was shown.
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        LogWarning("Could not start xdg-open to show " + address);
        return false;
    }
    // The opener hands the address to the browser and exits; reap it without blocking the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

const std::vector<std::string>& Application::openedUrls() {
    return g_app.openedUrls;
}

void Application::Quit() {
    Engine::RequestQuit();
}

bool Application::isHeadless() {
    return g_app.headless;
}
void Application::SetHeadless(bool headless) {
    g_app.headless = headless;
}
bool Application::isFocused() {
    return g_app.focused;
}
bool Application::isPaused() {
    return g_app.paused;
}

void Application::NotifyFocus(bool focused) {
    // Repeated reports are dropped, so Engine hears only changes. The flag is stored first, so
    // code called from the notification already reads the new state; NotifyPause works the same
    // way.
    if (g_app.focused == focused) return;
    g_app.focused = focused;
    Engine::NotifyApplicationFocus(focused);
}

void Application::NotifyPause(bool paused) {
    if (g_app.paused == paused) return;
    g_app.paused = paused;
    Engine::NotifyApplicationPause(paused);
}

}  // namespace engine
