/*
 * Stores a group's volume in decibels and works out its linear gain on demand, so a change to a
 * parent counts at the next call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDb(float dB) {
    // Clamping would let a NaN through, since its comparisons are all false.
    if (std::isnan(dB)) {
        LogWarning("mixer group '" + name_ + "': a volume that is not a number is ignored");
        return;
    }
    volumeDb_ = std::clamp(dB, kSilentDb, kMaxDb);
}

// -20 dB under a parent at -20 dB gives 0.1 × 0.1 = 0.01.
float AudioMixerGroup::gain() const {
    const float own = DecibelsToGain(volumeDb_);
    return parent_ ? own * parent_->gain() : own;
}

float AudioMixerGroup::DecibelsToGain(float dB) {
    // The formula would still give 0.0001 at -80 dB, not silence.
    if (dB <= kSilentDb) return 0.f;
    return std::pow(10.f, std::min(dB, kMaxDb) / 20.f);
}

}  // namespace engine
