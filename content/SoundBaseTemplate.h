#pragma once

namespace engine {
class Template;
}

// The object template "SoundBase": the sound registry with its audio source on the mixer's "Sound"
// group, the mixer exposing that group's volume as "soundVolume", and every clip of the registry read
// from assets/Sounds by the clip's name (a list's entries are numbered from 1: "combo1" ... "combo5").
class SoundBaseTemplate {
public:
    static constexpr const char* kPath = "SoundBase";

    // Registers the template at its resource path; call after the engine has booted.
    static engine::Template* Register();
};
