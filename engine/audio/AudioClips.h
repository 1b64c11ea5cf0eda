#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds by name. Content makes the clips when the game starts and registers them here;
// scene builders and code look them up by the names the sound registry uses ("getStar", "swish1").
class AudioClips {
public:
    // Adds a clip under its own name, replacing a clip of that name. A null clip is ignored.
    static void Register(std::shared_ptr<AudioClip> clip);
    // The clip of that name, or none (with a warning) when nothing is registered so.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    static bool Has(std::string_view name);
};

}  // namespace engine
