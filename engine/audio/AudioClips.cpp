#include "engine/audio/AudioClips.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> g_clips;
StaticReset g_reset([] { g_clips.clear(); });

}  // namespace

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    const std::string name = clip->name();
    g_clips.insert_or_assign(name, std::move(clip));
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view name) {
    auto it = g_clips.find(name);
    if (it != g_clips.end()) return it->second;
    LogWarning("no sound is registered as '" + std::string(name) + "'");
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    return g_clips.contains(name);
}

}  // namespace engine
