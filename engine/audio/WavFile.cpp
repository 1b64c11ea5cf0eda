/*
 * Turns WAV bytes into float samples through SDL and hands them to AudioClip. Load reads the file
 * and passes its bytes to Decode, Decode calls Read, and Read does the SDL decoding, the rate
 * check and the conversion through ToFloat. Read puts a failure into its result and leaves the
 * logging to Decode.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// SDL's buffer of a decoded file, given back when the decoding ends.
struct WavBuffer {
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // The pointer is still null when no load succeeded; SDL_FreeWAV does nothing for null.
    ~WavBuffer() { SDL_FreeWAV(bytes); }
};

// The decoded samples as floats at the same rate; empty (and `error` set) when SDL cannot convert them.
std::vector<float> ToFloat(const SDL_AudioSpec& spec, const WavBuffer& wav, int channels,
                           std::string& error) {
    std::vector<float> samples;
    // Both rates are spec.freq, so the stream changes the sample format and the channel count but
    // never resamples.
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                                 static_cast<Uint8>(channels), spec.freq);
    if (!stream) {
        error = SDL_GetError();
        return samples;
    }
    // The flush tells the stream that no more input follows; without it the last samples could be
    // held back.
    if (SDL_AudioStreamPut(stream, wav.bytes, static_cast<int>(wav.length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        // SDL counts in bytes: 4096 available bytes make room for 1024 floats, which is 512 stereo
        // frames.
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got =
            SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        // Trims to the bytes really delivered. The clamp keeps a negative result from turning into
        // a huge unsigned size.
        samples.resize(static_cast<std::size_t>(std::max(got, 0)) / sizeof(float));
    } else {
        error = SDL_GetError();
    }
    SDL_FreeAudioStream(stream);
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Load(const std::filesystem::path& file, std::string name) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        LogError("sound file '" + file.string() + "' cannot be opened");
        return nullptr;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // The span points into the local `bytes`, which lives until Decode returns.
    return Decode({data, bytes->size()}, std::move(name), file.string());
}

std::shared_ptr<AudioClip> WavFile::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                           const std::string& origin) {
    Samples read = Read(bytes, origin);
    if (!read.error.empty()) {
        LogError(read.error);
        return nullptr;
    }
    return AudioClip::Create(std::move(name), std::move(read.samples), read.channels, read.frequency);
}

void WavFile::PrepareForThreads() {
    SDL_AudioCVT cvt;
    // The filled cvt is thrown away; the call is made for its side effect, and the two formats
    // differ so that a converter is really needed.
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kFrequency, AUDIO_F32SYS, 1, AudioClip::kFrequency);
}

WavFile::Samples WavFile::Read(std::span<const std::uint8_t> bytes, const std::string& origin) {
    Samples read;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    WavBuffer wav;
    // The 1 makes SDL close `source` itself, also when loading fails. Empty input gives a null
    // source and ends here too.
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &wav.bytes, &wav.length)) {
        read.error = "sound file '" + origin + "' is not a WAV file SDL can read: " + SDL_GetError();
        return read;
    }
    if (spec.freq < AudioClip::kMinFrequency || spec.freq > AudioClip::kMaxFrequency) {
        read.error = "sound file '" + origin + "' has a rate of " + std::to_string(spec.freq) +
                     " Hz; sounds are read at 8 to 192 kHz";
        return read;
    }
    // A 5.1 file with 6 channels becomes 2; ToFloat does the mixing.
    read.channels = spec.channels == 1 ? 1 : 2;
    read.frequency = spec.freq;
    std::string error;
    read.samples = ToFloat(spec, wav, read.channels, error);
    if (!error.empty()) read.error = "sound file '" + origin + "' cannot be converted: " + error;
    return read;
}

}  // namespace engine
