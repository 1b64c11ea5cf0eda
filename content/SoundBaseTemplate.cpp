/*
 * Registers a builder that gives an object its audio source and a SoundBase filled with clips. The
 * mixer is made once, at registration, and the builder's capture keeps it alive, so every object
 * built from the template shares it.
 */
#include "content/SoundBaseTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "play/SoundBase.h"

namespace {

std::shared_ptr<engine::AudioMixer> MakeMixer() {
    auto mixer = std::make_shared<engine::AudioMixer>("Effects");
    mixer->AddGroup("Sound");
    // Refers to the group by name, so it follows AddGroup.
    mixer->ExposeVolume("soundVolume", "Sound");
    return mixer;
}

void LoadClips(SoundBase& sound) {
    std::vector<std::string> names;
    for (const SoundBase::NamedClip& clip : SoundBase::NamedClips()) names.emplace_back(clip.name);
    for (const SoundBase::NamedList& list : SoundBase::NamedLists()) {
        for (int entry = 1; entry <= list.entries; ++entry) names.push_back(list.name + std::to_string(entry));
    }
    engine::AudioClips::Preload(names);
    // The names carry no link to their fields, so these loops must visit clips and lists exactly
    // as the gathering loops did. With two clips and a list of five, names 0 and 1 go to the clips
    // and 2 to 6 to the list.
    auto name = names.begin();
    for (const SoundBase::NamedClip& clip : SoundBase::NamedClips())
        sound.*clip.field = engine::AudioClips::Load(*name++);
    for (const SoundBase::NamedList& list : SoundBase::NamedLists()) {
        for (int entry = 1; entry <= list.entries; ++entry)
            (sound.*list.field).push_back(engine::AudioClips::Load(*name++));
    }
}

}  // namespace

engine::Template* SoundBaseTemplate::Register() {
    std::shared_ptr<engine::AudioMixer> mixer = MakeMixer();
    return engine::Resources::RegisterTemplate(
        kPath, engine::Template(kPath, [mixer](engine::GameObject& root) {
            root.AddComponent<engine::AudioSource>()->outputAudioMixerGroup = mixer->FindGroup("Sound");
            SoundBase* sound = root.AddComponent<SoundBase>();
            sound->mixer = mixer;
            LoadClips(*sound);
        }));
}
