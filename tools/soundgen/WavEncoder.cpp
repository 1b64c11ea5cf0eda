/*
 * Builds the whole file in one string, a 44-byte header and then the samples, with sizes worked
 * out beforehand.
 */
#include "WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBits = 16;
constexpr std::uint32_t kFormatSize = 16;
constexpr std::uint32_t kHeaderRest = 36;  // the RIFF size counts the header after its own field

// Lowest byte first, as WAV requires: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WavEncoder::Encode(const Sound& sound) {
    constexpr std::uint32_t kBlock = kChannels * kBits / 8;
    // For 4410 samples this is 8820, and the RIFF size 8856.
    const auto dataSize = static_cast<std::uint32_t>(sound.size() * kBlock);
    std::string bytes = "RIFF";
    Put(bytes, kHeaderRest + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, kFormatSize, 4);
    Put(bytes, kPcm, 2);
    Put(bytes, kChannels, 2);
    Put(bytes, Sound::kRate, 4);
    Put(bytes, Sound::kRate * kBlock, 4);
    Put(bytes, kBlock, 2);
    Put(bytes, kBits, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (float sample : sound.samples()) {
        // Clamping must precede the 16-bit cast, or 1.5 would wrap to a negative level. Full scale
        // is symmetric, -32767 to 32767.
        const long level = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
        Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(level)) & 0xFFFF, 2);
    }
    return bytes;
}
