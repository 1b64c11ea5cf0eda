/*
 * Checks what a clip is to be made from and then builds it, so that a finished clip has one or two
 * channels, a rate in range and whole frames. The 16-bit overload converts its samples and hands
 * them to the float overload, where the checks are.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Atomic, so clips made on different threads still get different ids.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      id_(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels != 1 && channels != 2) {
        LogError("audio clip '" + name + "' has " + std::to_string(channels) +
                 " channels; only mono and stereo clips are made");
        return nullptr;
    }
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        LogError("audio clip '" + name + "' has a rate of " + std::to_string(frequency) +
                 " Hz; clips are made at 8 to 192 kHz");
        return nullptr;
    }
    // The channel count is already known to be 1 or 2 here, so the division is defined and one
    // sample is the most that can be left over: 5 stereo values become 4, two whole frames.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        LogWarning("audio clip '" + name + "' ends in half a stereo frame; the last sample is dropped");
        samples.pop_back();
    }
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::span<const std::int16_t> samples,
                                             int channels, int frequency) {
    std::vector<float> converted;
    converted.reserve(samples.size());
    // -32768 becomes exactly -1, and 32767 ends just below 1.
    for (std::int16_t sample : samples)
        converted.push_back(static_cast<float>(sample) / 32768.f);
    return Create(std::move(name), std::move(converted), channels, frequency);
}

}  // namespace engine
