#pragma once

#include <memory>
#include <string>

namespace engine {

// A bus of the mixer: sources that output to it are scaled by its volume and by its parents' volumes.
// Volumes are in decibels: 0 dB is full volume, -80 dB and below is silent, and a value in between
// scales the signal by 10^(dB / 20).
class AudioMixerGroup {
public:
    static constexpr float kSilentDb = -80.f;
    static constexpr float kMaxDb = 20.f;

    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    const std::string& name() const { return name_; }
    const AudioMixerGroup* parent() const { return parent_.get(); }

    float volumeDb() const { return volumeDb_; }
    // Clamped to [-80, 20] dB; a value that is not a number is refused (with a warning).
    void SetVolumeDb(float dB);

    // The linear factor this group and all its parents apply.
    float gain() const;

    static float DecibelsToGain(float dB);

private:
    std::string name_;
    std::shared_ptr<const AudioMixerGroup> parent_;
    float volumeDb_ = 0.f;
};

}  // namespace engine
