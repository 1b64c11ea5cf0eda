/*
 * Turns a source's settings into backend voices and keeps track of them. Play and PlayOneShot both
 * go through Start, which records the voice in the source and puts the source in the shared list.
 * RefreshSounding walks that list, drops ended voices and sends the current gain to the rest. A
 * voice's scale is stored with it, so that its gain can be worked out afresh at each pass.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// Sources with voices, in the order they started sounding; each is listed once.
std::vector<Ref<AudioSource>> g_sounding;
StaticReset g_reset([] { g_sounding.clear(); });

}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    LogWarning(ToString() + " is disabled or inactive and cannot " + what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip) {
        LogWarning(ToString() + " has no clip to play");
        return;
    }
    // Only the clip's own voice stops; one-shots go on. The clip may have ended long ago, as
    // Refresh does not clear clipVoice_, so a backend can be asked to stop a voice it has already
    // forgotten.
    if (clipVoice_ != AudioBackend::kNoVoice) AudioOutput::backend().Stop(clipVoice_);
    std::erase_if(sounding_, [&](const Sounding& s) { return s.voice == clipVoice_; });
    clipVoice_ = Start(clip, 1.f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        LogWarning(ToString() + " was asked to play a missing one-shot clip");
        return;
    }
    // A negative scale counts as 0: the one-shot starts, but silently.
    if (CanPlay("play a one-shot")) Start(std::move(oneShot), std::max(volumeScale, 0.f), true);
}

AudioBackend::Voice AudioSource::Start(std::shared_ptr<const AudioClip> sound, float scale, bool oneShot) {
    AudioBackend::PlayRequest request;
    request.clip = std::move(sound);
    request.sourceName = gameObject()->name();
    request.gain = Gain(scale);
    // One-shots ignore the source's loop flag, or they would go on until the source stops.
    request.loop = loop && !oneShot;
    request.oneShot = oneShot;
    const AudioBackend::Voice voice = AudioOutput::Play(request);
    // Nothing is recorded for a sound that did not start, so `sounding_` holds no kNoVoice entry.
    if (voice == AudioBackend::kNoVoice) return voice;
    // After Stop the source stays listed until the next pass. The flag keeps a Play in between
    // from listing it twice.
    if (!listed_) g_sounding.emplace_back(this);
    listed_ = true;
    sounding_.push_back({voice, scale});
    return voice;
}

void AudioSource::Stop() {
    for (const Sounding& s : sounding_)
        AudioOutput::backend().Stop(s.voice);
    sounding_.clear();
    clipVoice_ = AudioBackend::kNoVoice;
}

bool AudioSource::isPlaying() const {
    // Brings the backend up to date first, so a sound that ended since the last pass does not
    // count.
    AudioOutput::SyncClock();
    const AudioBackend& backend = AudioOutput::backend();
    return std::any_of(sounding_.begin(), sounding_.end(),
                       [&](const Sounding& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::OnDisable() {
    Stop();
}

// Volume 0.5, scale 0.8 and a group at -20 dB (0.1) give 0.04. Only the volume is clamped here;
// the product can exceed 1 when the scale or the group is above 1.
float AudioSource::Gain(float scale) const {
    if (mute) return 0.f;
    const float group = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.f;
    return std::clamp(volume, 0.f, 1.f) * scale * group;
}

bool AudioSource::Refresh() {
    AudioBackend& backend = AudioOutput::backend();
    std::erase_if(sounding_, [&](const Sounding& s) { return !backend.IsPlaying(s.voice); });
    for (const Sounding& s : sounding_)
        backend.SetGain(s.voice, Gain(s.scale));
    return !sounding_.empty();
}

void AudioSource::RefreshSounding() {
    // A source leaves the list once it is silent; its next sound lists it again.
    std::erase_if(g_sounding, [](const Ref<AudioSource>& source) {
        AudioSource* alive = source.Get();
        // The source is gone, so its entry goes too.
        if (!alive) return true;
        alive->listed_ = alive->Refresh();
        return !alive->listed_;
    });
}

}  // namespace engine
