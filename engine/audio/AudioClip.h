#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved samples, mono or stereo, at the clip's own rate (44.1 kHz unless
// said otherwise; the sound device converts at the first play). Clips are shared by the objects that
// play them (a missing clip is a null pointer); the samples never change once made.
class AudioClip {
public:
    static constexpr int kFrequency = 44100;
    // The sample rates a clip may have.
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 192000;

    // A clip from float samples in [-1, 1], or from 16-bit samples. A channel count other than 1 or 2,
    // or a rate outside [8 kHz, 192 kHz], gives no clip (with an error); a stereo clip with an odd
    // sample count drops the last sample.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                             int frequency = kFrequency);
    static std::shared_ptr<AudioClip> Create(std::string name, std::span<const std::int16_t> samples,
                                             int channels = 1, int frequency = kFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames a second.
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    std::size_t samples() const { return data_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    // Interleaved samples (left, right, left, ... for stereo).
    const std::vector<float>& data() const { return data_; }
    // Unique among the clips of this run, so that backends can cache what they make of a clip.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    std::uint64_t id_;
};

}  // namespace engine
