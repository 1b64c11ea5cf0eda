/*
 * Owns the one backend that sounds go to and swaps it between the silent recorder and the device.
 * Install puts a silent backend in place of a null one, so there is a backend to play through
 * after each swap.
 */
#include "engine/audio/AudioOutput.h"

#include <string>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Made at the first call, so it is ready even for code that runs during static initialisation.
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> current = std::make_unique<SilentAudioBackend>();
    return current;
}

StaticReset g_reset([] { AudioOutput::UseSilent(); });

}  // namespace

AudioBackend& AudioOutput::backend() {
    return *Current();
}

bool AudioOutput::OpenDevice() {
    // Any backend that is not the silent recorder counts as an open device, so a second call
    // changes nothing.
    if (!recorder()) return true;
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    if (!device) {
        // The silent backend stays in place, with the plays it has recorded so far.
        LogWarning("no sound device (" + error + "); the game runs silent");
        return false;
    }
    Install(std::move(device));
    return true;
}

void AudioOutput::UseSilent() {
    Install(std::make_unique<SilentAudioBackend>());
}

void AudioOutput::Install(std::unique_ptr<AudioBackend> backend) {
    Current().reset();  // a device closes before the next one opens
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioOutput::SyncClock() {
    backend().Advance(Time::realtimeSinceStartup());
}

AudioBackend::Voice AudioOutput::Play(const AudioBackend::PlayRequest& request) {
    SyncClock();
    return backend().Play(request);
}

SilentAudioBackend* AudioOutput::recorder() {
    return dynamic_cast<SilentAudioBackend*>(Current().get());
}

}  // namespace engine
