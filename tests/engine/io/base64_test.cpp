#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Base64.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The standard's own examples, each way.
TEST(Base64Test, EncodesAndDecodesTheStandardExamples) {
    const std::pair<const char*, const char*> examples[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : examples) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, EveryByteValueSurvivesTheRoundTrip) {
    std::vector<std::uint8_t> all;
    for (int value = 255; value >= 0; --value)
        all.push_back(static_cast<std::uint8_t>(value));
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// A stored text that is not exactly what Encode writes gives nothing, never a part of it.
TEST(Base64Test, RefusesMalformedText) {
    const char* malformed[] = {
        "Zg",        // not a multiple of four
        "Zg=",       // padding short
        "Z===",      // too much padding
        "Zg==Zm8=",  // padding in the middle
        "Zh==",      // bits left over past the last byte
        "Zm8?",      // outside the alphabet
        "Zm 9",      // white space
        "Zm9v\n",    // a line end
        "====",
        "Zm9v-_8=",  // the URL alphabet is another one
    };
    for (const char* text : malformed)
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
}  // namespace engine
