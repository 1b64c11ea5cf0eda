/*
 * Keeps a simulated clock and a table of voices with end times in place of sound output. Play
 * stamps a record and an end time from the clock, IsPlaying compares that end with the clock, and
 * Advance moves the clock and drops the voices whose end it has reached. Records outlast their
 * voices.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Below this a pitch is taken as this, so that a clip never plays for ever by accident.
constexpr float kMinPitch = 0.01f;

double PlayLength(const AudioBackend::PlayRequest& request) {
    if (request.loop) return std::numeric_limits<double>::infinity();
    // The sign of the pitch is dropped: a 2 s clip lasts 4 s at pitch -0.5, and 200 s at pitch 0.
    return request.clip->length() / std::max(std::fabs(request.pitch), kMinPitch);
}

}  // namespace

AudioBackend::Voice SilentAudioBackend::Play(const PlayRequest& request) {
    if (!request.clip) return kNoVoice;
    const Voice voice = ++lastVoice_;
    records_.push_back(
        {request.clip->name(), request.sourceName, request.gain, now_, request.loop, request.oneShot, voice});
    playing_[voice] = {now_ + PlayLength(request), request.gain};
    return voice;
}

void SilentAudioBackend::Stop(Voice voice) {
    playing_.erase(voice);
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
    auto it = playing_.find(voice);
    return it != playing_.end() && now_ < it->second.end;
}

void SilentAudioBackend::SetGain(Voice voice, float gain) {
    auto it = playing_.find(voice);
    if (it != playing_.end()) it->second.gain = gain;
}

void SilentAudioBackend::Advance(double now) {
    if (now == now_) return;
    now_ = now;
    // A loop ends at infinity, so no finite time removes it; it stays until Stop.
    std::erase_if(playing_, [&](const auto& entry) { return now_ >= entry.second.end; });
}

int SilentAudioBackend::Count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [&](const Record& r) { return r.clip == clip; }));
}

float SilentAudioBackend::GainOf(Voice voice) const {
    auto it = playing_.find(voice);
    // The iterator is only read once IsPlaying has found the same voice in the map.
    return IsPlaying(voice) ? it->second.gain : 0.f;
}

}  // namespace engine
