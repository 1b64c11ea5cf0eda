/*
 * Covers clips, the two backends that play them and `AudioOutput`, which picks the backend. The
 * silent backend keeps a record of each sound and works out from the time it is given what is
 * still playing; the SDL backend runs on a real device interface with the dummy driver. The driver
 * is chosen through an environment variable, which is shared by the whole process, so tests that
 * set it put it back. `AudioOutput` also holds static state, cleared through `StaticReset`.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// A square wave of 100 samples, half at 0.25 and half at -0.25. `seconds` is turned into frames
// and then multiplied by `channels`, because the samples of the channels are interleaved.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kFrequency);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i % 100 < 50) ? 0.25f : -0.25f;
    return AudioClip::Create(name, std::move(samples), channels);
}

// Sets the SDL audio driver while it lives. The tests play into SDL's dummy driver (no sound card
// needed, nothing heard), or into a driver that does not exist.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        // Copied into a string, since the pointer from `getenv` may no longer hold after `setenv`.
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) saved_ = previous;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        // An unset variable and an empty one are different things, so an empty optional leads to
        // `unsetenv`.
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> saved_;
};

TEST(AudioClip, MeasuresFramesAndConvertsShortSamples) {
    auto stereo = Tone("chord", 0.5f, 2);
    ASSERT_TRUE(stereo);
    // `samples()` counts per channel: the clip holds 44100 floats but 22050 frames.
    EXPECT_EQ(stereo->samples(), 22050u);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);

    const std::int16_t raw[] = {-32768, 0, 16384};
    auto mono = AudioClip::Create("click", raw);
    ASSERT_TRUE(mono);
    // Short samples are divided by 32768, so -32768 becomes exactly -1 and 16384 becomes 0.5.
    EXPECT_EQ(mono->data(), (std::vector<float>{-1.f, 0.f, 0.5f}));
    EXPECT_NE(mono->id(), stereo->id());
}

// Six channels or a rate of 1000 are refused with an error and no clip. Five floats in two
// channels still make a clip: two whole frames are kept, the odd float is dropped, and a warning
// says so.
TEST(AudioClip, BadShapesGiveALogLineAndASafeClip) {
    logging::Capture log;
    EXPECT_FALSE(AudioClip::Create("surround", std::vector<float>(12), 6));
    EXPECT_FALSE(AudioClip::Create("drone", std::vector<float>(12), 1, 1000));
    auto odd = AudioClip::Create("odd", std::vector<float>(5), 2);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->samples(), 2u);
    EXPECT_TRUE(log.Contains("surround", LogLevel::Error));
    EXPECT_TRUE(log.Contains("drone", LogLevel::Error));
    EXPECT_TRUE(log.Contains("odd", LogLevel::Warning));
}

// `Advance` takes the current time, not a step. Started at 10.0, the half-second clip is over at
// 10.5 and at double pitch already at 10.25, so a check at 10.3 tells them apart. The looping
// voice goes on until it is stopped.
TEST(SilentAudioBackend, RecordsPlaysAndPlaysForTheClipLength) {
    SilentAudioBackend silent;
    auto clip = Tone("getStar", 0.5f);
    silent.Advance(10.0);
    const auto voice = silent.Play({clip, "SoundBase", 0.8f, 1.f, false, true});
    const auto fast = silent.Play({clip, "SoundBase", 0.8f, 2.f, false, true});
    const auto loop = silent.Play({clip, "Music", 1.f, 1.f, true, false});
    // No clip means no voice and no record either, as the count of three below shows.
    EXPECT_EQ(silent.Play({nullptr, "SoundBase", 1.f, 1.f, false, true}), AudioBackend::kNoVoice);

    ASSERT_EQ(silent.records().size(), 3u);
    EXPECT_EQ(silent.Count("getStar"), 3);
    const auto& first = silent.records()[0];
    EXPECT_EQ(first.source, "SoundBase");
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_EQ(first.time, 10.0);
    EXPECT_TRUE(first.oneShot);

    silent.Advance(10.3);
    EXPECT_TRUE(silent.IsPlaying(voice));
    EXPECT_FALSE(silent.IsPlaying(fast)) << "twice the pitch, half the time";
    silent.Advance(10.5);
    EXPECT_FALSE(silent.IsPlaying(voice));
    silent.Advance(1000.0);
    EXPECT_TRUE(silent.IsPlaying(loop));
    silent.SetGain(loop, 0.f);
    EXPECT_EQ(silent.GainOf(loop), 0.f);
    silent.Stop(loop);
    EXPECT_FALSE(silent.IsPlaying(loop));
}

TEST(SdlAudioBackend, OverlappingPlaysTakeMoreChannels) {
    // Declared before the device, so it is destroyed after it and the driver setting outlasts the
    // open device.
    ScopedAudioDriver dummy("dummy");
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    ASSERT_TRUE(device) << error;
    // Five seconds, so that no voice runs out by itself while the test is still checking.
    auto clip = Tone("music", 5.f, 2);
    const int channels = device->channelCount();
    std::vector<AudioBackend::Voice> voices;
    // `<=` asks for one voice more than there are channels, which forces the backend to add some.
    for (int i = 0; i <= channels; ++i)
        voices.push_back(device->Play({clip, "", 0.5f, 1.f, false, true}));
    EXPECT_GT(device->channelCount(), channels);
    for (auto voice : voices)
        EXPECT_TRUE(device->IsPlaying(voice));

    device->Stop(voices.front());
    EXPECT_FALSE(device->IsPlaying(voices.front()));
    EXPECT_TRUE(device->IsPlaying(voices.back()));
    // Takes a channel while the handle of the stopped voice is still around; that old handle must
    // not now answer for the new sound.
    const auto reused = device->Play({clip, "", 1.f, 1.f, true, false});
    EXPECT_TRUE(device->IsPlaying(reused));
    EXPECT_FALSE(device->IsPlaying(voices.front())) << "a stopped voice stays stopped on a reused channel";
    device->Advance(0.0);
}

TEST(SdlAudioBackend, PlaysAClipOfAnotherRateThanTheDevices) {
    ScopedAudioDriver dummy("dummy");
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    ASSERT_TRUE(device) << error;
    auto clip = AudioClip::Create("pops", std::vector<float>(22050, 0.25f), 1, 22050);
    ASSERT_TRUE(clip);
    // The length follows the clip's own rate, 22050 / 22050 = 1 s; measured at `kFrequency` it
    // would be half that.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_TRUE(device->IsPlaying(device->Play({clip, "SoundBase", 1.f, 1.f, false, true})));
}

TEST(AudioOutput, WithoutADeviceRunsSilentAfterOneWarning) {
    // Starts from the state without a device, whatever an earlier test in the process left open.
    StaticReset::ResetAll();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    logging::Capture log;
    EXPECT_FALSE(AudioOutput::OpenDevice());
    // Restored before the checks below, so a failed assertion cannot leave the missing driver set
    // for later tests.
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // A recorder exists while the silent backend is in use, so this shows that it took over.
    ASSERT_TRUE(AudioOutput::recorder());
    EXPECT_TRUE(AudioOutput::recorder()->records().empty());
}

TEST(AudioOutput, OpensTheDeviceAndResetsToSilent) {
    ScopedAudioDriver dummy("dummy");
    ASSERT_TRUE(AudioOutput::OpenDevice());
    // With a device open there is no recorder, and callers have to allow for null.
    EXPECT_FALSE(AudioOutput::recorder());
    StaticReset::ResetAll();
    ASSERT_TRUE(AudioOutput::recorder());
}

}  // namespace
}  // namespace engine
