#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through the sound device with SDL_mixer. Each clip becomes a chunk in the device's format the
// first time it plays (kept while the clip lives); each play takes a free mixer channel, and the
// channel count grows when all are busy, so that any number of sounds overlap. Pitch is not applied.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device; none (and the reason in `error`) when there is no device.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetGain(Voice voice, float gain) override;
    void Advance(double now) override;

    int channelCount() const;

private:
    struct DeviceFormat {
        int frequency;
        unsigned short format;
        int channels;
    };
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel;
        std::shared_ptr<const AudioClip> clip;  // keeps the chunk in use alive
    };

    explicit SdlAudioBackend(DeviceFormat device);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    void ForgetEndedVoices();
    void FreeUnusedChunks();

    DeviceFormat device_;
    std::unordered_map<std::uint64_t, Chunk> chunks_;  // by clip id
    std::unordered_map<Voice, Playing> playing_;
    std::vector<Voice> channelVoices_;  // the voice each channel plays or last played
    Voice lastVoice_ = kNoVoice;
    double lastAdvance_ = -1.0;
};

}  // namespace engine
