/*
 * Converts bytes to padded Base64 text and back, three bytes to four characters at a time through
 * a 24-bit group. Decode is strict: a wrong length, a character outside the alphabet, misplaced
 * padding or non-zero leftover bits give nullopt, never a partial result.
 */
#include "engine/io/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// The inverse of kAlphabet, worked out at compile time: 'A' gives 0, 'a' gives 26 and '=' gives
// kNotInAlphabet.
constexpr std::array<std::uint8_t, 256> ValueTable() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> kValues = ValueTable();

// The 6-bit values of one group of four characters, of which the last `padding` are '='.
bool GroupValues(std::string_view group, std::size_t padding, std::array<std::uint32_t, 4>& values) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= 4 - padding) {
            values[i] = 0;
            continue;
        }
        const std::uint8_t value = kValues[static_cast<unsigned char>(group[i])];
        if (value == kNotInAlphabet) return false;
        values[i] = value;
    }
    return true;
}

// At most two count; in "A===" the first '=' is then looked up as a character and rejected.
std::size_t PaddingOf(std::string_view text) {
    if (text.ends_with("==")) return 2;
    return text.ends_with('=') ? 1 : 0;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (count > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (count > 2) group |= bytes[i + 2];
        // One leftover byte 0x4D makes the group 0x4D0000 with count 1, so c 0 and 1 yield 'T' and
        // 'Q' and the rest is padding: "TQ==".
        for (std::size_t c = 0; c < 4; ++c)
            text += c <= count ? kAlphabet[(group >> (18 - 6 * c)) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = PaddingOf(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        // An '=' in an earlier group is looked up as an ordinary character and so fails.
        const std::size_t groupPadding = last ? padding : 0;
        std::array<std::uint32_t, 4> v{};
        if (!GroupValues(text.substr(at, 4), groupPadding, v)) return std::nullopt;
        const std::uint32_t group = v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3];
        const std::size_t count = 3 - groupPadding;
        // The bits past the last byte must be zero, so that each byte string has one text.
        if ((group & ((1u << (8 * (3 - count))) - 1)) != 0) return std::nullopt;
        // Takes the bytes from the top: "TQ==" gives back 0x4D0000 with count 1, and the shift by
        // 16 leaves 0x4D.
        for (std::size_t b = 0; b < count; ++b)
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * b)));
    }
    return bytes;
}

}  // namespace engine
