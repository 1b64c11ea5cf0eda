/*
 * Holds the groups by name and, separately, the parameters that lead to them. A group has to exist
 * before it can be a parent or be exposed, so the set-up runs from the top of the tree down.
 * SetFloat and GetFloat both go through Exposed, which warns about an unknown parameter.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name)
    : name_(std::move(name)), master_(std::make_shared<AudioMixerGroup>("Master", nullptr)) {
    // Listed like any other group, so it can be found as a parent and its name counts as taken.
    groups_.emplace("Master", master_);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
    const std::string_view parentName = parent.empty() ? std::string_view("Master") : parent;
    auto parentGroup = FindGroup(parentName);
    if (!parentGroup || groups_.contains(name)) {
        LogError("mixer '" + name_ + "': group '" + name + "' cannot be added under '" +
                 std::string(parentName) + "'");
        return nullptr;
    }
    // The parent is fixed here and was made earlier, so the groups cannot form a loop and the walk
    // up in AudioMixerGroup::gain ends.
    auto group = std::make_shared<AudioMixerGroup>(name, parentGroup);
    groups_.emplace(std::move(name), group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
    auto found = FindGroup(group);
    // Only the parameter name has to be new. Two parameters may expose the same group, and then
    // the last one set decides its volume.
    if (!found || exposed_.contains(parameter)) {
        LogError("mixer '" + name_ + "': parameter '" + parameter + "' cannot expose group '" +
                 std::string(group) + "'");
        return false;
    }
    exposed_.emplace(std::move(parameter), std::move(found));
    return true;
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
    auto it = exposed_.find(parameter);
    if (it != exposed_.end()) return it->second.get();
    LogWarning("mixer '" + name_ + "' has no exposed parameter '" + std::string(parameter) + "'");
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    AudioMixerGroup* group = Exposed(parameter);
    if (group) group->SetVolumeDb(dB);
    return group != nullptr;
}

// On an unknown parameter `dB` keeps the value the caller gave it.
bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    const AudioMixerGroup* group = Exposed(parameter);
    if (group) dB = group->volumeDb();
    return group != nullptr;
}

}  // namespace engine
