/*
 * Builds small WAV files in memory and checks how they become clips, both by decoding the bytes
 * directly and by loading them by name. Put, Samples16 and Wav assemble the bytes. The WavFile
 * tests hand them to the decoder through DecodeText, while the AudioClipFiles tests write them
 * below a test's own asset root and go through AudioClips. Failures show up as an empty clip
 * pointer plus a log line, so a log capture is set up before the calls it has to watch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Appends the low `size` bytes of the value, lowest byte first, as RIFF wants whatever the host's
// byte order: 22050 (0x5622) in 4 bytes becomes 22 56 00 00. The size must not exceed 4, because
// shifting a 32-bit value by 32 or more is undefined.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file with the given shape around the raw sample bytes.
std::string Wav(int channels, int rate, int bits, const std::string& data) {
    // Bytes per frame, one sample for each channel: stereo at 8 bits gives 2 * 8 / 8 = 2.
    const int block = channels * bits / 8;
    std::string bytes = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of fmt chunk, 8 of data
    // header, then the samples. Four 16-bit samples give 36 + 8 = 44.
    Put(bytes, static_cast<std::uint32_t>(36 + data.size()), 4);
    bytes += "WAVEfmt ";
    // The fmt body is 16 bytes long, and the format tag 1 after it means plain PCM.
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, static_cast<std::uint32_t>(channels), 2);
    Put(bytes, static_cast<std::uint32_t>(rate), 4);
    Put(bytes, static_cast<std::uint32_t>(rate * block), 4);
    Put(bytes, static_cast<std::uint32_t>(block), 2);
    Put(bytes, static_cast<std::uint32_t>(bits), 2);
    bytes += "data";
    Put(bytes, static_cast<std::uint32_t>(data.size()), 4);
    // RIFF pads chunks of odd length, and no pad byte is added here, so the data should have an
    // even byte count, as it does in the calls below.
    return bytes + data;
}

std::string Samples16(const std::vector<std::int16_t>& samples) {
    std::string data;
    // Going through the unsigned type keeps the two's complement bits: -32768 becomes 0x8000 and
    // is written as 00 80.
    for (std::int16_t sample : samples)
        Put(data, static_cast<std::uint16_t>(sample), 2);
    return data;
}

std::shared_ptr<AudioClip> DecodeText(const std::string& bytes, const std::string& name) {
    // A view of the string's bytes, not a copy, so the string has to outlive the decoding.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return WavFile::Decode({data, bytes.size()}, name, name + ".wav");
}

TEST(WavFile, ReadsSamplesAtTheFilesOwnRateAndShape) {
    const auto mono = DecodeText(Wav(1, 22050, 16, Samples16({0, 16384, -32768, 32767})), "pops");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->name(), "pops");
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 22050);
    ASSERT_EQ(mono->samples(), 4u);
    // 16-bit samples are scaled by 1/32768, so 16384 reads 0.5 and -32768 reads exactly -1.
    EXPECT_FLOAT_EQ(mono->data()[1], 0.5f);
    EXPECT_FLOAT_EQ(mono->data()[2], -1.0f);

    // Unsigned 8-bit stereo: 128 is silence.
    const auto stereo = DecodeText(Wav(2, 44100, 8, std::string("\x80\xC0\x80\x40", 4)), "swish1");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    // samples() counts frames, not single values: four bytes over two channels make 2, and the
    // length follows from that count.
    EXPECT_EQ(stereo->samples(), 2u);
    EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 44100.0f);
    EXPECT_FLOAT_EQ(stereo->data()[0], 0.0f);
    // 0xC0 is 192, 64 above silence, so about 0.5; 0x40 is 64 below it, about -0.5.
    EXPECT_GT(stereo->data()[1], 0.4f);
    EXPECT_LT(stereo->data()[3], -0.4f);
}

TEST(WavFile, ABrokenFileGivesAnErrorNamingItAndNoClip) {
    const std::string good = Wav(1, 22050, 16, Samples16({1, 2, 3}));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Twenty bytes end right after the fmt chunk's size field, so the 16 bytes it promises are
    // absent. The last case is well formed apart from its rate.
    const Case cases[] = {
        {"not a sound", "just some text, no RIFF header"},
        {"cut short", good.substr(0, 20)},
        {"no bytes", ""},
        {"a rate too low", Wav(1, 2000, 16, Samples16({1, 2, 3}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        logging::Capture log;
        EXPECT_FALSE(DecodeText(c.bytes, "broken"));
        EXPECT_TRUE(log.Contains("broken.wav", LogLevel::Error));
    }
}

// The sound files of a test's own asset folder.
class AudioClipFiles : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder must exist before Write runs, since std::ofstream creates files but no
        // directories.
        std::filesystem::create_directories(dataDir() / "assets" / "Sounds");
        Resources::SetRoot(dataDir() / "assets");
    }

    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file is complete when Write returns.
        std::ofstream(dataDir() / "assets" / "Sounds" / (name + ".wav"), std::ios::binary) << bytes;
    }
};

TEST_F(AudioClipFiles, ANameIsReadFromItsFileOnceAndKept) {
    Write("getStar", Wav(1, 22050, 16, Samples16(std::vector<std::int16_t>(2205, 1000))));
    logging::Capture log;
    const auto first = AudioClips::Load("getStar");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->length(), 0.1f);
    EXPECT_TRUE(AudioClips::Has("getStar"));
    // With the file gone, the second Load can only answer from memory; the comparison is of
    // pointers, so it must be the same clip.
    std::filesystem::remove(dataDir() / "assets" / "Sounds" / "getStar.wav");
    EXPECT_EQ(AudioClips::Load("getStar"), first) << "read once, then kept";
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioClipFiles, AMissingOrDamagedFileGivesNoClipAndALogLine) {
    Write("aplauds", "RIFF, then nothing a sound is made of");
    logging::Capture log;
    EXPECT_FALSE(AudioClips::Load("aplauds"));
    EXPECT_TRUE(log.Contains("Sounds/aplauds.wav", LogLevel::Error));
    EXPECT_FALSE(AudioClips::Load("Boom"));
    EXPECT_TRUE(log.Contains("Boom", LogLevel::Warning));
    EXPECT_FALSE(AudioClips::Load("../prefs"));
    EXPECT_TRUE(log.Contains("Refused", LogLevel::Error)) << "a name never reaches outside the asset folder";
}

// Reading ahead side by side gives the clips one Load after another would, in the same order, and leaves
// what cannot be read to Load, which says so then.
TEST_F(AudioClipFiles, PreloadingKeepsTheClipsLoadWouldMakeAndLeavesTheFaultsToIt) {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) {
        names.push_back("swish" + std::to_string(i));
        // Channel count, length and sample value all depend on i, so a clip stored under the wrong
        // name is noticed: swish3 is stereo with 300 values of 300.
        Write(names.back(), Wav(1 + i % 2, 22050, 16, Samples16(std::vector<std::int16_t>(100 * i, 100 * i))));
    }
    Write("aplauds", "RIFF, then nothing a sound is made of");
    // The faulty names and a repeated swish2 go in after swish3, so good names still follow them.
    names.insert(names.begin() + 3, {"aplauds", "Boom", "../prefs", "swish2"});
    logging::Capture log;
    AudioClips::Preload(names);
    EXPECT_TRUE(log.entries().empty()) << "faults are told by Load";
    std::uint64_t lastId = 0;
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "swish" + std::to_string(i);
        // Asked before Load, which could otherwise bring in the clip itself.
        ASSERT_TRUE(AudioClips::Has(name)) << name;
        const auto clip = AudioClips::Load(name);
        EXPECT_EQ(clip->channels(), 1 + i % 2) << name;
        EXPECT_EQ(clip->data().size(), static_cast<std::size_t>(100 * i)) << name;
        EXPECT_FLOAT_EQ(clip->data().back(), 100.f * i / 32768.f) << name;
        EXPECT_GT(clip->id(), lastId) << "kept in the order of the names";
        lastId = clip->id();
    }
    EXPECT_FALSE(AudioClips::Has("aplauds"));
    EXPECT_FALSE(AudioClips::Load("aplauds"));
    EXPECT_FALSE(AudioClips::Load("Boom"));
    EXPECT_FALSE(AudioClips::Load("../prefs"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);    // the damaged file, the refused name
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // no file for the missing and the refused name
}

}  // namespace
}  // namespace engine
