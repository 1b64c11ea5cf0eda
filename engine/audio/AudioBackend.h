#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: the sound device, or a silent recorder. A play gives a voice, which the caller
// stops, queries and re-levels; voices end by themselves when a clip that does not loop has played.
class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0 is no voice
    static constexpr Voice kNoVoice = 0;

    struct PlayRequest {
        std::shared_ptr<const AudioClip> clip;
        std::string sourceName;  // the object of the playing source, for the record
        float gain = 1.f;        // linear, after the source, the one-shot scale and the mixer
        float pitch = 1.f;
        bool loop = false;
        bool oneShot = false;
    };

    virtual ~AudioBackend() = default;

    virtual Voice Play(const PlayRequest& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    // The backend's clock in seconds of real (unscaled) time; sounds do not follow the game's time scale.
    // It tidies up what ended; a call at the time of the last one does nothing (plays call it too).
    virtual void Advance(double now) = 0;
};

}  // namespace engine
