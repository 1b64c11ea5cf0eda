#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Files of another layout are drawn afresh.
constexpr std::uint32_t kLayout = 1;
constexpr char kMagic[4] = {'A', 'R', 'T', 'C'};
constexpr const char* kSuffix = ".art";

struct Header {
    char magic[4];
    std::uint32_t layout;
    std::uint32_t rasteriser;  // the rasterising library's version, major * 10000 + minor * 100 + patch
    std::int32_t width;  // the size asked of the rasteriser
    std::int32_t height;
    std::int32_t madeWidth;  // the size of the drawing it made
    std::int32_t madeHeight;
    std::uint64_t documentBytes;
    std::uint64_t documentHash;
    std::uint64_t pixelHash;
};

struct State {
    std::mutex lock;
    fs::path folder;  // empty: off
    std::atomic<bool> on{false};
    std::atomic<bool> toldUnwritable{false};
    std::atomic<unsigned> written{0};  // names the files being written
};

State g_state;
StaticReset g_reset([] { RasterCache::Use({}); });

fs::path Folder() {
    const std::lock_guard hold(g_state.lock);
    return g_state.folder;
}

// A quick 64-bit mix of whole words, good enough to tell one drawing or one damaged file from another.
std::uint64_t Hash(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

std::uint32_t RasteriserVersion() {
    const SDL_version* version = IMG_Linked_Version();
    return static_cast<std::uint32_t>(version->major * 10000 + version->minor * 100 + version->patch);
}

Header HeaderOf(std::span<const std::uint8_t> document, int width, int height) {
    Header header;
    std::memset(&header, 0, sizeof header);  // the padding too: the file holds the header as it is
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.layout = kLayout;
    header.rasteriser = RasteriserVersion();
    header.width = width;
    header.height = height;
    header.documentBytes = document.size();
    header.documentHash = Hash(document.data(), document.size());
    return header;
}

fs::path FileOf(const fs::path& folder, const Header& header) {
    char name[64];
    std::snprintf(name, sizeof name, "%016" PRIx64 "-%dx%d%s", header.documentHash, header.width, header.height,
                  kSuffix);
    return folder / name;
}

bool SameDrawing(const Header& a, const Header& b) {
    return std::memcmp(a.magic, b.magic, sizeof a.magic) == 0 && a.layout == b.layout &&
           a.rasteriser == b.rasteriser && a.width == b.width && a.height == b.height &&
           a.documentBytes == b.documentBytes && a.documentHash == b.documentHash;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void TellUnwritable(const fs::path& folder, const std::string& why) {
    if (g_state.toldUnwritable.exchange(true)) return;
    LogWarning("The art cache folder \"" + folder.string() + "\" cannot be written (" + why +
               "); the art is drawn afresh at every start");
}

// Over `limit`, removes the files used longest ago until the folder holds at most three quarters of it;
// and what a write cut short left behind.
void Trim(const fs::path& folder, std::uintmax_t limit) {
    struct Kept {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        if (path.extension() == ".tmp") {
            // Left by a write that was cut short; a fresh one may be another run's, still writing.
            const auto age = fs::file_time_type::clock::now() - it->last_write_time(entryError);
            if (!entryError && age > std::chrono::minutes(10)) fs::remove(path, entryError);
            continue;
        }
        if (path.extension() != kSuffix) continue;
        const std::uintmax_t bytes = it->file_size(entryError);
        const fs::file_time_type used = it->last_write_time(entryError);
        if (entryError) continue;
        kept.push_back({path, used, bytes});
        total += bytes;
    }
    if (total <= limit) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& file : kept) {
        if (total <= limit / 4 * 3) break;
        std::error_code removeError;
        if (fs::remove(file.path, removeError)) total -= file.bytes;
    }
}

}  // namespace

void RasterCache::Use(const fs::path& folder, std::uintmax_t limitBytes) {
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error || !fs::is_directory(folder, error)) {
            LogWarning("The art cache folder \"" + folder.string() + "\" cannot be made (" +
                       (error ? error.message() : std::string("not a folder")) +
                       "); the art is drawn afresh at every start");
            Use({});
            return;
        }
        Trim(folder, limitBytes);
    }
    const std::lock_guard hold(g_state.lock);
    g_state.folder = folder;
    g_state.on = !folder.empty();
    g_state.toldUnwritable = false;
}

bool RasterCache::enabled() {
    return g_state.on;
}

SurfacePtr RasterCache::Find(std::span<const std::uint8_t> document, int width, int height) {
    if (!g_state.on || width <= 0 || height <= 0) return nullptr;
    const Header wanted = HeaderOf(document, width, height);
    const fs::path path = FileOf(Folder(), wanted);
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    Header found;
    if (std::fread(&found, sizeof found, 1, file.get()) != 1 || !SameDrawing(found, wanted)) return nullptr;
    // The rasteriser fits the drawing within the size asked, rounding each side up.
    if (found.madeWidth <= 0 || found.madeHeight <= 0 || found.madeWidth > width + 1 || found.madeHeight > height + 1)
        return nullptr;
    SurfacePtr surface = ImageCodec::NewSurface(found.madeWidth, found.madeHeight);
    if (!surface || surface->pitch != found.madeWidth * 4) return nullptr;
    const std::size_t bytes =
        static_cast<std::size_t>(found.madeWidth) * 4 * static_cast<std::size_t>(found.madeHeight);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    if (std::fread(pixels, 1, bytes, file.get()) != bytes || std::fgetc(file.get()) != EOF) return nullptr;
    if (Hash(pixels, bytes) != found.pixelHash) return nullptr;
    // The time of last use orders the files for trimming.
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return surface;
}

void RasterCache::Keep(std::span<const std::uint8_t> document, int width, int height, const SDL_Surface& pixels) {
    // The rasteriser's RGBA rows follow one another with nothing between them, as the file keeps them.
    if (!g_state.on || pixels.format->format != SDL_PIXELFORMAT_RGBA32 || pixels.pitch != pixels.w * 4) return;
    const fs::path folder = Folder();
    Header header = HeaderOf(document, width, height);
    header.madeWidth = pixels.w;
    header.madeHeight = pixels.h;
    const std::span<const std::uint8_t> rows(static_cast<const std::uint8_t*>(pixels.pixels),
                                             static_cast<std::size_t>(pixels.pitch) * static_cast<std::size_t>(pixels.h));
    header.pixelHash = Hash(rows.data(), rows.size());
    const fs::path path = FileOf(folder, header);
    // Written whole under a name of its own, then put in place at once: a reader never meets half a file.
    fs::path partial = path;
    partial += "." + std::to_string(getpid()) + "-" + std::to_string(g_state.written++) + ".tmp";
    bool written = false;
    {
        File file(std::fopen(partial.c_str(), "wb"));
        if (!file) {
            TellUnwritable(folder, std::strerror(errno));
            return;
        }
        written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                  std::fwrite(rows.data(), 1, rows.size(), file.get()) == rows.size() && std::fflush(file.get()) == 0;
    }
    std::error_code error;
    if (written) fs::rename(partial, path, error);
    if (!written || error) {
        TellUnwritable(folder, written ? error.message() : std::string("the disk may be full"));
        fs::remove(partial, error);
    }
}

}  // namespace engine
