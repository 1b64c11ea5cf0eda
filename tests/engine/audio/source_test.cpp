/*
 * Plays sounds through `AudioSource` components and checks what arrives at the silent backend. A
 * source combines its own volume, the scale of a one-shot and the gain of its mixer group, and the
 * backend records the result with a voice. Stepping frames moves the backend's clock and passes
 * new levels on to sounds that are already playing. Tests therefore play, step and then ask either
 * the source or the recorder, using the voice to follow one particular sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The samples are all zero, as the tests look at records, gains and times and not at what is
// heard.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds) {
    return AudioClip::Create(name,
                             std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kFrequency)));
}

// The sound registry's object with its source on the mixer's "Sound" group, and a looping music object
// on "Music", as the scenes set them up.
class AudioSourceTest : public test::EngineTest {
protected:
    // The groups have to be in the mixer before their volumes are exposed and before the sources
    // look them up by name.
    void SetUp() override {
        EngineTest::SetUp();
        InstallAudio();
        mixer.AddGroup("Music");
        mixer.AddGroup("Sound");
        mixer.ExposeVolume("soundVolume", "Sound");
        mixer.ExposeVolume("musicVolume", "Music");
        effects = GameObject::Create("SoundBase")->AddComponent<AudioSource>();
        effects->outputAudioMixerGroup = mixer.FindGroup("Sound");
        music = GameObject::Create("Music")->AddComponent<AudioSource>();
        music->outputAudioMixerGroup = mixer.FindGroup("Music");
        music->clip = Silence("theme", 30.f);
        music->loop = true;
    }

    // Dereferences without a check, so it is for use while the silent backend is active.
    SilentAudioBackend& recorder() { return *AudioOutput::recorder(); }
    // Needs at least one recorded sound. It names the newest one, so a test that follows a sound
    // past further plays copies its voice first.
    const SilentAudioBackend::Record& last() { return recorder().records().back(); }

    AudioMixer mixer{"Main"};
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    std::shared_ptr<AudioClip> getStar = Silence("getStar", 0.5f);
    std::shared_ptr<AudioClip> swish = Silence("swish1", 0.2f);
};

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAndAreRecorded) {
    effects->volume = 0.8f;
    // Moves the clock on from the start, so that the recorded time is checked against more than
    // zero.
    StepFrames(6);
    effects->PlayOneShot(getStar);
    effects->PlayOneShot(getStar, 0.5f);
    effects->PlayOneShot(swish);

    ASSERT_EQ(recorder().records().size(), 3u);
    EXPECT_EQ(recorder().Count("getStar"), 2);
    const auto& first = recorder().records()[0];
    EXPECT_EQ(first.source, "SoundBase");
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    // The source's volume times the scale of this one-shot: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(recorder().records()[1].volume, 0.4f);
    EXPECT_NEAR(first.time, Time::realtimeSinceStartup(), 1e-6);
    EXPECT_TRUE(first.oneShot);
    for (const auto& record : recorder().records())
        EXPECT_TRUE(recorder().IsPlaying(record.voice)) << record.clip << " plays over the others";

    // After 0.3 s the 0.2 s swish is over and the 0.5 s clips are not, so the source still counts
    // as playing. Another 0.3 s ends those as well.
    StepSeconds(0.3f);
    EXPECT_FALSE(recorder().IsPlaying(last().voice)) << "the swish is over";
    EXPECT_TRUE(effects->isPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, MixerDecibelsLevelNewAndPlayingSounds) {
    music->Play();
    const auto theme = last().voice;
    struct Case {
        float dB;
        float gain;
    };
    for (Case c : {Case{-80.f, 0.f}, Case{-6.0206f, 0.5f}, Case{0.f, 1.f}}) {
        SCOPED_TRACE(c.dB);
        ASSERT_TRUE(mixer.SetFloat("soundVolume", c.dB));
        ASSERT_TRUE(mixer.SetFloat("musicVolume", c.dB));
        effects->PlayOneShot(getStar);
        EXPECT_NEAR(last().volume, c.gain, 1e-4f) << "a new one-shot";
        // A new sound takes the mixer's gain as it starts, but one already playing gets the new
        // gain in the next frame.
        StepFrames(1);
        EXPECT_NEAR(recorder().GainOf(theme), c.gain, 1e-4f) << "the music that plays on";
        float dB = 1.f;
        ASSERT_TRUE(mixer.GetFloat("soundVolume", dB));
        EXPECT_FLOAT_EQ(dB, c.dB);
    }
    EXPECT_EQ(recorder().Count("getStar"), 3) << "a silent group still plays, at gain 0";
}

TEST_F(AudioSourceTest, MusicLoopsRestartsAndStops) {
    music->Play();
    // Twice the length of the 30 s theme.
    StepSeconds(60.f, 0.25f);
    EXPECT_TRUE(music->isPlaying()) << "it loops past its length";

    music->Play();
    EXPECT_EQ(recorder().Count("theme"), 2);
    // The first record's voice has ended, so the second `Play` took its place.
    EXPECT_FALSE(recorder().IsPlaying(recorder().records()[0].voice))
        << "playing again restarts, not doubles";

    music->mute = true;
    // Muting is passed on with the frame, as a gain of 0, and the voice keeps running.
    StepFrames(1);
    EXPECT_EQ(recorder().GainOf(last().voice), 0.f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source still plays";

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

// Tries both ways of switching a source off, through its object and through the component itself.
// Either one stops the sounds it has.
TEST_F(AudioSourceTest, DeactivatingStopsAndAnInactiveSourcePlaysNothing) {
    music->Play();
    effects->PlayOneShot(getStar);
    music->gameObject()->SetActive(false);
    effects->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying());

    logging::Capture log;
    music->Play();
    effects->PlayOneShot(getStar);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Still the two plays from before: the refused ones leave a warning but no record.
    EXPECT_EQ(recorder().records().size(), 2u);

    music->gameObject()->SetActive(true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipsWarnAndPlayNothing) {
    logging::Capture log;
    effects->Play();
    effects->PlayOneShot(nullptr);
    effects->PlayOneShot(AudioClips::Load("combo9"));
    // The unknown name counts twice, once when `Load` finds nothing and once when the resulting
    // null is played.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << "no clip, a null one-shot, an unknown name and its null";
    EXPECT_TRUE(log.Contains("combo9", LogLevel::Warning));
    EXPECT_TRUE(recorder().records().empty());
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsSounds) {
    music->Play();
    // Copied now, because the source must not be used once its object is destroyed; the recorder
    // can still be asked about the voice.
    const auto theme = last().voice;
    Object::Destroy(music->gameObject());
    StepFrames(2);
    EXPECT_FALSE(recorder().IsPlaying(theme));
}

TEST(AudioClips, RegistersByNameUntilTheNextReset) {
    // This test has no fixture to prepare the registry, so it clears the static state itself.
    StaticReset::ResetAll();
    AudioClips::Register(Silence("chime", 0.1f));
    auto louder = Silence("chime", 0.2f);
    AudioClips::Register(louder);
    // A null clip is ignored and leaves the registered one in place.
    AudioClips::Register(nullptr);
    EXPECT_EQ(AudioClips::Load("chime"), louder) << "the later clip of a name wins";
    StaticReset::ResetAll();
    logging::Capture log;
    EXPECT_FALSE(AudioClips::Has("chime"));
    EXPECT_FALSE(AudioClips::Load("chime")) << "a name with neither a clip nor a file";
    // `Has` only asks and logs nothing, so the one warning comes from `Load`.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
