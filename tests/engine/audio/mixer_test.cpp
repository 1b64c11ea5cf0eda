/*
 * Checks how the mixer turns decibel settings into the gain of its groups. Groups hang below a
 * built-in "Master", and a volume can be set by name once it has been exposed, so each group must
 * be added before its volume is exposed. Bad names are refused with a log line and change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        music = mixer.AddGroup("Music");
        sound = mixer.AddGroup("Sound");
        ASSERT_TRUE(mixer.ExposeVolume("soundVolume", "Sound"));
        ASSERT_TRUE(mixer.ExposeVolume("musicVolume", "Music"));
    }

    AudioMixer mixer{"Main"};
    std::shared_ptr<AudioMixerGroup> music, sound;
};

// The gain is 10^(dB / 20): -20 gives 0.1, -6.0206 gives 0.5 and +1 gives about 1.12. At -80 and
// below a group counts as silent, with gain 0.
TEST_F(MixerTest, ExposedVolumeScalesByDecibels) {
    struct Case {
        float dB;
        float gain;
    };
    for (Case c : {Case{-80.f, 0.f}, Case{-120.f, 0.f}, Case{0.f, 1.f}, Case{-6.0206f, 0.5f},
                   Case{-20.f, 0.1f}, Case{1.f, std::pow(10.f, 0.05f)}}) {
        SCOPED_TRACE(c.dB);
        ASSERT_TRUE(mixer.SetFloat("soundVolume", c.dB));
        EXPECT_NEAR(sound->gain(), c.gain, 1e-4f);
        EXPECT_FLOAT_EQ(music->gain(), 1.f) << "another group is untouched";
    }
}

TEST_F(MixerTest, GetFloatReadsBackTheClampedValue) {
    // A value no group has, so reading back 0 shows that the call wrote the default level.
    float dB = 99.f;
    ASSERT_TRUE(mixer.GetFloat("soundVolume", dB));
    EXPECT_EQ(dB, 0.f);
    mixer.SetFloat("soundVolume", -200.f);
    mixer.GetFloat("soundVolume", dB);
    EXPECT_EQ(dB, AudioMixerGroup::kSilentDb);
    mixer.SetFloat("soundVolume", NAN);
    mixer.GetFloat("soundVolume", dB);
    EXPECT_EQ(dB, AudioMixerGroup::kSilentDb) << "not a number leaves the value";
}

// Gains multiply up the chain of parents. "Effects" sits below "Sound", so it gets 0.5 * 0.5 =
// 0.25, while "Music" is scaled by the master alone.
TEST_F(MixerTest, MasterScalesEveryGroup) {
    auto effects = mixer.AddGroup("Effects", "Sound");
    ASSERT_TRUE(effects);
    mixer.ExposeVolume("masterVolume", "Master");
    mixer.SetFloat("masterVolume", -6.0206f);
    mixer.SetFloat("soundVolume", -6.0206f);
    EXPECT_NEAR(music->gain(), 0.5f, 1e-4f);
    EXPECT_NEAR(effects->gain(), 0.25f, 1e-4f);
}

TEST_F(MixerTest, UnknownNamesAreRefusedWithALogLine) {
    logging::Capture log;
    float dB = 5.f;
    EXPECT_FALSE(mixer.SetFloat("sfxVolume", -80.f));
    EXPECT_FALSE(mixer.GetFloat("sfxVolume", dB));
    EXPECT_EQ(dB, 5.f);
    EXPECT_FALSE(mixer.AddGroup("Sound")) << "duplicate group";
    EXPECT_FALSE(mixer.AddGroup("Voices", "Nowhere")) << "missing parent";
    EXPECT_FALSE(mixer.ExposeVolume("soundVolume", "Music")) << "duplicate parameter";
    EXPECT_FALSE(mixer.ExposeVolume("voiceVolume", "Voices")) << "missing group";
    EXPECT_TRUE(log.Contains("sfxVolume", LogLevel::Warning));
    // The two refused groups and the two refused parameters; reading or setting an unknown
    // parameter is a warning instead.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine
