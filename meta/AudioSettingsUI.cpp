/*
 * Reads the stored state each time the switch is enabled and shows it on the two markers; the
 * object's name picks the pref, and any other name changes nothing.
 */
#include "meta/AudioSettingsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioMixer.h"
#include "engine/io/Prefs.h"
#include "play/SoundBase.h"

namespace {

// The effects' mixer volume in decibels, on and off.
constexpr float kSoundOnDb = 1.f;
constexpr float kSoundOffDb = -80.f;

void SetSoundVolume(float dB) {
    if (SoundBase* registry = SoundBase::Instance.Get(); registry && registry->mixer)
        registry->mixer->SetFloat("soundVolume", dB);
}

}  // namespace

void AudioSettingsUI::OnEnable() {
    engine::Transform* self = transform();
    // The off marker is child 1, so there must be at least two children.
    if (self->childCount() < 2) return;
    engine::Transform* marker = self->GetChild(1);
    bool on = false;
    const std::string& name = gameObject()->name();
    if (name == "MusicOn") {
        on = engine::Prefs::GetFloat("Music", 0.f) != 0.f;
    } else if (name == "SoundOn") {
        // A pref that was never written counts as off, and the mixer is then set to -80.
        on = engine::Prefs::GetInt("Sound", 0) != 0;
        SetSoundVolume(on ? kSoundOnDb : kSoundOffDb);
    } else {
        return;
    }
    marker->gameObject()->SetActive(!on);
    if (engine::Transform* onMark = marker->parent()->Find("On")) onMark->gameObject()->SetActive(on);
}
