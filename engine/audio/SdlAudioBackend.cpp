/*
 * Plays clips through SDL_mixer, giving each sound a channel and a voice number. Play converts a
 * clip to the device's format the first time and keeps the result as a chunk under the clip's id,
 * then takes a free channel. Channels are reused while voice numbers are not, so channelVoices_
 * records which voice had a channel last, and IsPlaying compares against it. Advance clears out
 * ended voices and chunks whose clips are gone.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kBufferFrames = 1024;

int MixerVolume(float gain) {
    // Written this way round so that a NaN gain is silent too. Gains above 1 are cut to full
    // volume, and 0.5 gives 64 of SDL_mixer's 128 steps.
    if (!(gain > 0.f)) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.f) * MIX_MAX_VOLUME));
}

// The clip's samples converted to the device's rate, sample format and channel count.
std::vector<unsigned char> Convert(const AudioClip& clip, int frequency, Uint16 format, int channels) {
    std::vector<unsigned char> bytes;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format,
                           static_cast<Uint8>(channels), frequency);
    if (!stream) {
        LogError("audio clip '" + clip.name() + "' cannot be converted: " + SDL_GetError());
        return bytes;
    }
    const auto& data = clip.data();
    SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size() * sizeof(float)));
    // The stream holds back some input while it waits for more; without the flush the end of the
    // sound would be missing.
    SDL_AudioStreamFlush(stream);
    bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, bytes.data(), static_cast<int>(bytes.size()));
    // A failed read returns a negative count, which leaves the result empty, and ChunkFor then
    // gives no chunk.
    bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    SDL_FreeAudioStream(stream);
    return bytes;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Undoes the SDL_InitSubSystem above, as SDL counts these calls and the destructor will
        // not run.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat device{};
    // The device may run at another rate or channel count than was asked for, so clips are
    // converted to what it reports.
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    Mix_AllocateChannels(kInitialChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::SdlAudioBackend(DeviceFormat device)
    : device_(device), channelVoices_(kInitialChannels, kNoVoice) {}

// The order matters: channels stop before the chunks they play are freed, and the chunks go before
// the mixer closes.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip->id());
    if (it != chunks_.end()) return it->second.chunk;
    Chunk made{clip, Convert(*clip, device_.frequency, device_.format, device_.channels), nullptr};
    if (made.bytes.empty()) return nullptr;
    // The chunk points into `bytes` without copying them, so both are kept in one entry. Moving
    // the entry into the map is fine, because a moved vector keeps its buffer.
    made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), static_cast<Uint32>(made.bytes.size()));
    if (!made.chunk) return nullptr;
    return chunks_.emplace(clip->id(), std::move(made)).first->second.chunk;
}

int SdlAudioBackend::FreeChannel() {
    const int count = channelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // With all 16 channels busy there are 32 afterwards, and the first new one, 16, is returned.
    // channelVoices_ must grow in step, since it is indexed by channel and its size is the channel
    // count.
    Mix_AllocateChannels(count * 2);
    channelVoices_.resize(static_cast<std::size_t>(count) * 2, kNoVoice);
    return count;
}

AudioBackend::Voice SdlAudioBackend::Play(const PlayRequest& request) {
    if (!request.clip) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(request.clip);
    if (!chunk) return kNoVoice;
    const int channel = FreeChannel();
    // Set before the start, because a channel keeps the volume of the sound it played before.
    Mix_Volume(channel, MixerVolume(request.gain));
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        LogWarning("sound '" + request.clip->name() + "' did not start: " + Mix_GetError());
        return kNoVoice;
    }
    const Voice voice = ++lastVoice_;
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    playing_[voice] = {channel, request.clip};
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    // The channel may have passed to a newer voice. If voice 5 ended on channel 2 and voice 9
    // plays there now, stopping 5 must not cut off 9.
    if (IsPlaying(voice)) Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return false;
    const int channel = it->second.channel;
    // Both checks are needed: the channel can be busy with another voice, or still carry this
    // voice's number after the sound has ended.
    return channelVoices_[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel);
}

void SdlAudioBackend::SetGain(Voice voice, float gain) {
    if (IsPlaying(voice)) Mix_Volume(playing_.at(voice).channel, MixerVolume(gain));
}

void SdlAudioBackend::Advance(double now) {
    // Several plays in one frame share the same time, so the clean-up runs once for them.
    if (now == lastAdvance_) return;
    lastAdvance_ = now;
    ForgetEndedVoices();
    FreeUnusedChunks();
}

int SdlAudioBackend::channelCount() const {
    return static_cast<int>(channelVoices_.size());
}

void SdlAudioBackend::ForgetEndedVoices() {
    std::erase_if(playing_, [&](const auto& entry) { return !IsPlaying(entry.first); });
}

void SdlAudioBackend::FreeUnusedChunks() {
    // The entry refers to its clip weakly, so the cache does not keep a clip alive. The chunk is
    // freed before the entry goes, while the bytes it points to still exist.
    std::erase_if(chunks_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

}  // namespace engine
