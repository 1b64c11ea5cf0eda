#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (the alphabet A–Z a–z 0–9 + /, padded with '=' to a multiple of four characters).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of a well-formed text; none for anything else (a length that is not a multiple of four,
    // a character outside the alphabet, padding anywhere but at the end, stray bits in the last group).
    // The empty text gives no bytes.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
