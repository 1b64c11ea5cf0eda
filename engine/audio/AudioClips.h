#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds by name ("getStar", "swish1"). A name that nothing registered is read from the
// file Sounds/<name>.wav under the asset root the first time it is asked for, and kept from then on;
// code can also register clips it makes itself.
class AudioClips {
public:
    // The folder of the sound files under the asset root.
    static constexpr std::string_view kFolder = "Sounds";

    // Adds a clip under its own name, replacing a clip of that name. A null clip is ignored.
    static void Register(std::shared_ptr<AudioClip> clip);
    // The clip of that name, from the registered clips or else from its file; none (with a warning)
    // when there is neither, and none (with an error) when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // Whether a clip of that name is registered or has been read already.
    static bool Has(std::string_view name);
};

}  // namespace engine
