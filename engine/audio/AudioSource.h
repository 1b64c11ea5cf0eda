#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays sounds from an object: its own clip (Play, Stop, looping for music) and any number of
// one-shots on top (PlayOneShot), which overlap each other and the clip. What it plays goes through
// its mixer group, so the group's decibels (and its parents') scale it.
//
// Volume and mute apply to what is already playing as well, from the audio system's next pass. A
// source that is disabled or on an inactive object plays nothing, and stops when it becomes so.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    // 0 ... 1.
    float volume = 1.f;
    bool loop = false;
    bool mute = false;
    // None plays straight to the output.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip from its beginning (again, when it plays already). Without a clip, or on a
    // source that cannot play now, nothing starts and a warning says why.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Whether the clip or a one-shot of this source is still sounding.
    bool isPlaying() const;
    // Plays `clip` once at `volumeScale` × volume, over whatever plays already. A null clip plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);

protected:
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Sounding {
        AudioBackend::Voice voice;
        float scale;  // 1 for the clip, the one-shot's volume scale otherwise
    };

    bool CanPlay(const char* what) const;
    AudioBackend::Voice Start(std::shared_ptr<const AudioClip> sound, float scale, bool oneShot);
    float Gain(float scale) const;
    // Forgets voices that ended and gives the others the current volume; false when none is left.
    bool Refresh();
    // Every source that has started a voice since the audio system last found it silent.
    static void RefreshSounding();

    std::vector<Sounding> sounding_;
    AudioBackend::Voice clipVoice_ = AudioBackend::kNoVoice;
    // In the list of sounding sources that the audio system refreshes.
    bool listed_ = false;
};

}  // namespace engine
