#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

    // The samples a file's bytes hold, or the error line that says why there are none. It touches
    // nothing shared, so that several files can be read at once on other threads.
    struct Samples {
        std::vector<float> samples;
        int channels = 0;
        int frequency = 0;
        std::string error;
    };
    static Samples Read(std::span<const std::uint8_t> bytes, const std::string& origin);
    // SDL picks its sample converters, unguarded, on the first conversion of the process: called on one
    // thread before Read runs on several.
    static void PrepareForThreads();
};

}  // namespace engine
