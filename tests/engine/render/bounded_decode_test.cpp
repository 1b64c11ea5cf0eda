/*
 * Checks that decoding a PNG under byte, width and height limits accepts an image exactly at the
 * size limits and refuses larger or malformed input with a message. The inputs are encoded in
 * memory by the engine's own texture class, then resized or altered byte by byte. Each refusal
 * must yield no surface and a non-empty error containing the expected text.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr ImageLimits kLimits{.maxBytes = 64u << 10, .maxWidth = 64, .maxHeight = 32};

std::vector<std::uint8_t> Png(int width, int height) {
    Texture2D texture(width, height);
    texture.SetPixel(0, 0, Color::red());
    return texture.EncodeToPNG();
}

class BoundedDecodeTest : public ::testing::Test {
protected:
    void SetUp() override { StaticReset::ResetAll(); }
};

TEST_F(BoundedDecodeTest, AnImageAtTheLimitsIsDecodedWithItsOwnSize) {
    std::string error;
    const SurfacePtr image = ImageCodec::DecodeWithin(Png(64, 32), kLimits, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 32);
}

struct Refused {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> png) {
    // Dropping the second half loses the closing chunk, while the PNG signature at the front
    // stays.
    png.resize(png.size() / 2);
    return png;
}

// The header says one size, the image data another: the header's checksum no longer holds.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> png, std::uint8_t width) {
    // A PNG stores its width big-endian in bytes 16 to 19, so this sets the low byte: 16 becomes
    // 8. The input needs at least 20 bytes.
    png[19] = width;
    return png;
}

TEST_F(BoundedDecodeTest, RefusesWhatIsOverTheLimitsOrNotAWholePng) {
    std::vector<std::uint8_t> padded = Png(8, 8);
    // One byte over, 65537 against 65536; at 8 x 8 the picture itself is well within the side
    // limits.
    padded.resize(kLimits.maxBytes + 1);
    const Refused cases[] = {
        {"too wide", Png(65, 8), "65 x 8 pixels"},
        {"too high", Png(8, 33), "8 x 33 pixels"},
        {"too many bytes", padded, "over the limit of 65536"},
        {"empty", {}, "not a PNG"},
        {"not a PNG",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "not a PNG"},
        {"truncated", Truncated(Png(16, 16)), ""},
        {"header altered", WithHeaderSize(Png(16, 16), 8), ""},
    };
    for (const Refused& refused : cases) {
        std::string error;
        EXPECT_FALSE(ImageCodec::DecodeWithin(refused.bytes, kLimits, error)) << refused.name;
        EXPECT_FALSE(error.empty()) << refused.name;
        EXPECT_NE(error.find(refused.reason), std::string::npos) << refused.name << ": " << error;
    }
}

}  // namespace
}  // namespace engine
