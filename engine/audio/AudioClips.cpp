#include "engine/audio/AudioClips.h"

#include <map>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> g_clips;
StaticReset g_reset([] { g_clips.clear(); });

std::shared_ptr<AudioClip> ReadClipFile(std::string_view name) {
    const std::string path = std::string(AudioClips::kFolder) + "/" + std::string(name);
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
    const std::string name = clip->name();
    g_clips.insert_or_assign(name, std::move(clip));
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view name) {
    auto it = g_clips.find(name);
    if (it != g_clips.end()) return it->second;
    std::shared_ptr<AudioClip> read = ReadClipFile(name);
    Register(read);
    return read;
}

bool AudioClips::Has(std::string_view name) {
    return g_clips.contains(name);
}

}  // namespace engine
