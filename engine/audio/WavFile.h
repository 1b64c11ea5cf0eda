#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads WAV sound files (PCM of 8 to 32 bits, float, and the compressed kinds SDL knows) into clips
// at the file's own rate. Mono stays mono; more than two channels are mixed down to stereo.
class WavFile {
public:
    // The clip named `name` from the file; none, with an error naming the file, when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);
    // The same from the bytes of a file; `origin` names it in the error line.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             const std::string& origin);
};

}  // namespace engine
