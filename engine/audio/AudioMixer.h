#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A tree of groups under "Master", and named parameters that expose a group's volume in decibels.
// Both are content: the sound set-up adds the groups ("Music", "Sound") and exposes the parameters
// ("soundVolume") that the game then sets.
//
//     auto mixer = std::make_shared<AudioMixer>("Main");
//     mixer->AddGroup("Sound");
//     mixer->ExposeVolume("soundVolume", "Sound");
//     mixer->SetFloat("soundVolume", -80.f);  // effects off
class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return master_; }

    // Adds a group under `parent` ("Master" when empty). A duplicate name or a missing parent gives
    // none, with an error.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Makes a group's volume settable as `parameter`. False (with an error) when the group is missing
    // or the parameter name is taken.
    bool ExposeVolume(std::string parameter, std::string_view group);

    // Sets or reads an exposed parameter in decibels; false (and nothing changes) when it is not exposed.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;

private:
    AudioMixerGroup* Exposed(std::string_view parameter) const;

    std::string name_;
    std::shared_ptr<AudioMixerGroup> master_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposed_;
};

}  // namespace engine
