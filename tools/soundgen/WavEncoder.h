#pragma once

#include <string>

#include "Sound.h"

// The bytes of a 16-bit mono PCM WAV file of a sound; samples beyond full scale are clipped.
class WavEncoder {
public:
    static std::string Encode(const Sound& sound);
};
