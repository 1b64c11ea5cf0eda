#pragma once

#include <memory>
#include <span>
#include <string>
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
    // Reads the files of the named clips that are not known yet side by side on other threads, and
    // keeps the clips in the order of the names, as Load after Load would. A file that is missing or
    // cannot be read is left to Load, which says so.
    static void Preload(std::span<const std::string> names);
    // Whether a clip of that name is registered or has been read already.
    static bool Has(std::string_view name);
};

}  // namespace engine
