/*
 * Keeps one map from names to clips, which lives until the static state is reset. Load looks in
 * the map first and falls back to the file; Preload fills the same map ahead of time, so that a
 * later Load finds the clip there. Preload works in three steps: it picks the files on the calling
 * thread, reads them on several threads, and registers the results back on the calling thread. The
 * map has no lock, so the helper threads must keep away from it.
 */
#include "engine/audio/AudioClips.h"

#include <SDL_thread.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/SideBySide.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> g_clips;
StaticReset g_reset([] { g_clips.clear(); });

// More threads than this gain little for the few dozen sounds of a scene.
constexpr unsigned kMostReadThreads = 8;

std::string PathOf(std::string_view name) {
    return std::string(AudioClips::kFolder) + "/" + std::string(name);
}

std::shared_ptr<AudioClip> ReadClipFile(std::string_view name) {
    const std::string path = PathOf(name);
    const std::optional<std::filesystem::path> file = Resources::Find(path, ".wav");
    if (!file) {
        LogWarning("no sound is registered as '" + std::string(name) + "' and there is no file " + path +
                   ".wav");
        return nullptr;
    }
    return WavFile::Load(*file, std::string(name));
}

}  // namespace

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Copied first, because the clip itself is moved away in the call that needs the name.
    const std::string name = clip->name();
    g_clips.insert_or_assign(name, std::move(clip));
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view name) {
    auto it = g_clips.find(name);
    if (it != g_clips.end()) return it->second;
    // A failed read gives null, which Register ignores. Nothing is remembered about the failure,
    // so the next Load of that name tries the file again and reports again.
    std::shared_ptr<AudioClip> read = ReadClipFile(name);
    Register(read);
    return read;
}

void AudioClips::Preload(std::span<const std::string> names) {
    struct Job {
        std::string name;
        std::filesystem::path file;
        WavFile::Samples read;
    };
    std::vector<Job> jobs;
    for (const std::string& name : names) {
        if (g_clips.contains(name)) continue;
        // A name given twice gets one job, so its file is read once.
        if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.name == name; })) continue;
        const std::string path = PathOf(name);
        if (!Resources::IsSafePath(path)) continue;  // Load refuses it, with the error
        if (std::optional<std::filesystem::path> file = Resources::Find(path, ".wav"))
            jobs.push_back({name, std::move(*file), {}});
    }
    if (jobs.empty()) return;
    // Runs on several threads at once. Each call touches just the job of its own index, and the
    // list does not grow or move meanwhile, so no lock is needed.
    const auto read = [&jobs](std::size_t i) {
        const std::optional<std::string> bytes = ReadFile(jobs[i].file);
        if (!bytes) return;  // Load says so
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        jobs[i].read = WavFile::Read({data, bytes->size()}, jobs[i].file.string());
    };
    WavFile::PrepareForThreads();
    // What SDL keeps for a helper thread (its error text) goes with the thread.
    RunSideBySide(jobs.size(), kMostReadThreads, read, SDL_TLSCleanup);
    // The jobs stand in the order of the names, whichever thread finished first. Create may still
    // refuse a clip, and Register then ignores the null.
    for (Job& job : jobs) {
        if (!job.read.error.empty() || job.read.channels == 0) continue;  // Load says why
        Register(AudioClip::Create(job.name, std::move(job.read.samples), job.read.channels, job.read.frequency));
    }
}

bool AudioClips::Has(std::string_view name) {
    return g_clips.contains(name);
}

}  // namespace engine
