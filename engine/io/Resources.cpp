/*
 * Turns resource paths into files under one asset root and keeps the object templates registered
 * by path. The root is worked out on first use and then kept, unless SetRoot has already given
 * one. Text goes through the path check, then Find for each extension, then ReadFile. Templates
 * live only in memory: InstantiateTemplate can build only from what RegisterTemplate has stored.
 * Root and templates share the static reset, while Resources::Reset drops the root alone.
 */
#include "engine/io/Resources.h"

#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"

#ifndef BUBBLES_SOURCE_ASSETS
#define BUBBLES_SOURCE_ASSETS ""
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> g_root;
std::map<std::string, std::unique_ptr<Template>, std::less<>> g_templates;
// Clearing the map destroys the templates, so pointers obtained from RegisterTemplate or
// LoadTemplate must not be used after a static reset.
StaticReset g_reset([] {
    g_root.reset();
    g_templates.clear();
});

fs::path ExecutableDir() {
    std::array<char, 4096> buffer{};
    // readlink writes no terminating NUL, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return fs::current_path();
    return fs::path(std::string(buffer.data(), static_cast<size_t>(n))).parent_path();
}

fs::path FindRoot() {
    const fs::path exe = ExecutableDir();
    std::error_code ec;
    // Order matters: the first existing folder wins. An empty candidate is skipped, and an error
    // while looking counts as no folder.
    for (const fs::path& candidate :
         {exe / "assets", exe.parent_path() / "assets", fs::path(BUBBLES_SOURCE_ASSETS)}) {
        if (!candidate.empty() && fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    LogError("No asset folder found next to the executable or in the source tree; use --assets DIR");
    return fs::path("assets");
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    std::error_code ec;
    g_root = fs::weakly_canonical(root, ec);
    // The non-throwing weakly_canonical returns an empty path on failure, so the root falls back
    // to the path as given.
    if (ec) g_root = root;
}

const fs::path& Resources::Root() {
    if (!g_root) g_root = FindRoot();
    return *g_root;
}

void Resources::Reset() {
    g_root.reset();
}

bool Resources::IsSafePath(std::string_view path) {
    // The empty test must come first, because front() on an empty view is undefined.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole components are compared: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) {
    if (!IsSafePath(path)) {
        LogError("Refused resource path \"" + std::string(path) + "\": it must stay inside the asset folder");
        return std::nullopt;
    }
    // The extension is appended as text rather than swapped in, so a dot in the name survives:
    // "Levels/1.5" becomes "Levels/1.5.txt".
    fs::path file = Root() / (std::string(path) + std::string(extension));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Find checks the path too, but it runs once per extension; refusing here logs one error
    // instead of two.
    if (!IsSafePath(path)) {
        LogError("Refused resource path \"" + std::string(path) + "\": it must stay inside the asset folder");
        return std::nullopt;
    }
    for (std::string_view extension : {".txt", ".json"}) {
        if (auto file = Find(path, extension)) return ReadFile(*file);
    }
    return std::nullopt;
}

Template* Resources::RegisterTemplate(std::string path, Template original) {
    // A new path gets an empty slot and a known one gives its current slot. Assigning to it
    // destroys the template held before, so earlier pointers to that one dangle.
    auto& slot = g_templates[std::move(path)];
    slot = std::make_unique<Template>(std::move(original));
    return slot.get();
}

Template* Resources::LoadTemplate(std::string_view path) {
    auto found = g_templates.find(path);
    if (found == g_templates.end()) {
        LogError("No object template at resource path \"" + std::string(path) + "\"");
        return nullptr;
    }
    return found->second.get();
}

GameObject* Resources::InstantiateTemplate(std::string_view path, const glm::vec3& position,
                                           const glm::quat& rotation, Transform* parent) {
    if (path.empty()) return nullptr;
    const Template* original = LoadTemplate(path);
    return original ? Object::Instantiate(original, position, rotation, parent) : nullptr;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Opening does not wait for a writer (a FIFO), and anything but a regular file is refused before a
    // byte is read, so that a reader never blocks.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    // An engaged `text` means the read is still good: it drives the loop and is the result. An
    // empty regular file therefore gives an empty string, not none.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) text.emplace();
    std::array<char, 65536> buffer{};
    while (text) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got > 0) {
            // A read may return fewer bytes than asked for, so chunks are appended until a read
            // returns 0.
            text->append(buffer.data(), static_cast<size_t>(got));
        } else if (errno != EINTR) {
            // An interrupted read is tried again; any other error drops the part already read, so
            // callers never get a truncated file.
            text.reset();
        }
    }
    ::close(fd);
    return text;
}

}  // namespace engine
