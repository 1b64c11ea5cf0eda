/*
 * Each pass moves the backend's clock first and then refreshes the sounding sources, so voices
 * that ended are dropped before gains are set.
 */
#include "engine/audio/AudioSystem.h"

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSystem::OnAnimate() {
    AudioOutput::SyncClock();
    AudioSource::RefreshSounding();
}

void InstallAudio() {
    if (!Engine::GetSystem<AudioSystem>())
        Engine::AddSystem(std::make_unique<AudioSystem>(), AudioSystem::kOrder);
}

}  // namespace engine
