/*
 * Loads the real play scene and checks its audio: which clips the registry holds, how they are
 * shaped, and what is played when bubbles burst or reach the pot. Nothing is heard, since the
 * silent backend records each play by clip name and the tests count those records. Stored
 * preferences are written before a level is loaded, and the tests then read the source, the mixer
 * or the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "play/SoundBase.h"
#include "tests/play/round/RoundScene.h"

namespace {

using engine::GameObject;

// The largest distance from zero, so a negative swing counts as much as a positive one. A clip
// without samples gives 0.
double Peak(const engine::AudioClip& clip) {
    double peak = 0.0;
    for (float sample : clip.data())
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    return peak;
}

// A shipped sound: short, mono at 22050 Hz, its peak at about -1 dB of full scale.
void ExpectShippedEffect(const SoundBase::Clip& clip, const std::string& name) {
    // An ASSERT in a helper leaves only the helper, so the caller's loop goes on and one run names
    // each clip that is not loaded.
    ASSERT_TRUE(clip) << name << " is not loaded";
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->channels(), 1) << name;
    EXPECT_EQ(clip->frequency(), 22050) << name;
    EXPECT_GT(clip->length(), 0.03f) << name;
    EXPECT_LT(clip->length(), 2.5f) << name;
    // -1 dB is 10^(-1/20), about 0.891. The tolerance admits peaks from 0.881 to 0.901, roughly
    // -1.1 to -0.9 dB.
    EXPECT_NEAR(Peak(*clip), 0.891, 0.01) << name;
}

class SoundInPlay : public RoundScene {
protected:
    static engine::SilentAudioBackend& recorder() { return *engine::AudioOutput::recorder(); }
    static int Played(const char* clip) { return recorder().Count(clip); }
};

TEST_F(SoundInPlay, ThePlaySceneMakesTheRegistryWithEveryClipOfItsTemplate) {
    // Opened before the level loads, because the warnings of interest are logged while the scene
    // is built.
    engine::logging::Capture log;
    PlayShippedLevel(1);
    SoundBase* sound = SoundBase::Instance.Get();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->gameObject()->name(), "SoundBase");
    // Both totals are fixed here, so a clip or list added to the registry's tables has to be
    // counted here too.
    EXPECT_EQ(SoundBase::NamedClips().size(), 42u) << "every clip field is named";
    EXPECT_EQ(SoundBase::NamedLists().size(), 6u) << "every list is named";
    for (const SoundBase::NamedClip& clip : SoundBase::NamedClips())
        ExpectShippedEffect(sound->*clip.field, clip.name);
    for (const SoundBase::NamedList& list : SoundBase::NamedLists()) {
        const SoundBase::ClipList& clips = sound->*list.field;
        ASSERT_EQ(clips.size(), static_cast<std::size_t>(list.entries)) << list.name;
        // Entries are named from 1 while the index starts at 0: swish[0] must be the clip "swish1"
        // and swish[1] "swish2".
        for (std::size_t i = 0; i < clips.size(); ++i)
            ExpectShippedEffect(clips[i], list.name + std::to_string(i + 1));
    }
    // The lists the game's code indexes have at least the entries it reaches for.
    EXPECT_GE(sound->combo.size(), 5u);
    EXPECT_GE(sound->swish.size(), 2u);
    EXPECT_GE(sound->hit.size(), 3u);
    EXPECT_GE(sound->baby.size(), 1u);
    EXPECT_FALSE(log.Contains("", engine::LogLevel::Warning)) << "no clip is missing";
}

TEST_F(SoundInPlay, TheMusicLoopsWithoutASeam) {
    const auto music = engine::AudioClips::Load("music");
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->length(), 16.0f);
    const auto& samples = music->data();
    // The music's own steepest move between neighbouring samples is the yardstick for the seam. If
    // that were 0.2, the jump from the last sample back to the first would have to stay below
    // 0.05.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    EXPECT_LT(std::fabs(samples.front() - samples.back()), largestStep / 4.0f)
        << "the end runs on into the start";
}

// The stored "Sound" switch on every load of the play scene, which keeps the one registry.
TEST_F(SoundInPlay, TheSoundSwitchSetsTheSourceVolumeAndTheMixerOnEveryLoad) {
    struct Case {
        const char* what;
        int stored;  // -1: never stored
        float volume;
        float dB;
    };
    // The never-stored case has to come first, because the later cases write the preference. Off
    // is 0 for the source's volume but -80 for the mixer's parameter.
    const Case cases[] = {
        {"first run: the progress store turns the effects on", -1, 1.0f, 1.0f},
        {"sound on", 1, 1.0f, 1.0f},
        {"sound off", 0, 0.0f, -80.0f},
    };
    engine::Ref<SoundBase> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored >= 0) engine::Prefs::SetInt("Sound", c.stored);
        PlayShippedLevel(1);
        SoundBase* sound = SoundBase::Instance.Get();
        ASSERT_TRUE(sound);
        // Holds trivially on the first pass; the two later loads are what show that the same
        // object is kept.
        if (!first) first = sound;
        EXPECT_EQ(first.Get(), sound) << "one registry serves every load";
        EXPECT_FLOAT_EQ(sound->audioSource->volume, c.volume);
        // Starts at a value that no case expects, so a GetFloat that reported success without
        // writing would still be noticed.
        float dB = 0.0f;
        ASSERT_TRUE(sound->mixer->GetFloat("soundVolume", dB));
        EXPECT_FLOAT_EQ(dB, c.dB);
    }
}

TEST_F(SoundInPlay, TwoBubblesReachingThePotInOneFrameMakeOneCannon) {
    Play(Level(0, 0, 10, kBlueRed));
    const engine::Ref<Ball> a = controller->BallsInScreen().at(0);
    const engine::Ref<Ball> b = controller->BallsInScreen().at(1);
    const engine::Ref<Ball> c = controller->BallsInScreen().at(2);
    for (const engine::Ref<Ball>& ball : {a, b}) {
        // Both bubbles start from the same spot in the same frame, so they arrive together and ask
        // for the cannon clip at the same moment.
        ball->transform()->SetPosition({1.0f, -4.0f, 0.0f});
        controller->StartRotate(ball->gameObject());
    }
    const int before = controller->fallballCount;
    ASSERT_TRUE(StepUntil([&] { return controller->fallballCount == before + 2; }, 5.0f));
    EXPECT_EQ(Played("bubble_cannon"), 1);

    // The third bubble sets off only after the first two have been counted, so its request falls
    // in a later frame and is not swallowed with theirs.
    c->transform()->SetPosition({1.0f, -4.0f, 0.0f});
    controller->StartRotate(c->gameObject());
    ASSERT_TRUE(StepUntil([&] { return controller->fallballCount == before + 3; }, 5.0f));
    EXPECT_EQ(Played("bubble_cannon"), 2) << "a later arrival sounds again";
}

TEST_F(SoundInPlay, ABurstGroupPlaysItsComboClipThroughTheRegistry) {
    engine::Prefs::SetInt("Sound", 1);
    Play(Level(0, 0, 10, "1 1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1\n"));
    // The field is one colour throughout, so the shot bursts a group only if the launcher holds
    // that colour as well.
    ASSERT_EQ(ColorOf(Catapult()->Busy()), BallColor::BLUE);
    // Drops what was played while the level opened, so the counts below belong to the shot alone.
    recorder().ClearRecords();
    const glm::vec2 screen = ToScreen({0.1f, 0.5f, 0.f});
    PointerDown(screen);
    StepFrames(1);
    PointerUp(screen);
    ASSERT_TRUE(StepUntil([] { return Played("combo1") > 0; }, 5.0f));
    const auto& records = recorder().records();
    // The wait above has seen a "combo1" record, so the search finds one and the iterator can be
    // dereferenced.
    const auto combo =
        std::find_if(records.begin(), records.end(), [](const auto& r) { return r.clip == "combo1"; });
    EXPECT_EQ(combo->source, "SoundBase");
    EXPECT_TRUE(combo->oneShot);
    EXPECT_GT(combo->volume, 0.9f) << "heard with the sound on";
    EXPECT_EQ(Played("swish1"), 1) << "the shot's swish";
    EXPECT_EQ(Played("ballStop"), 0) << "a shot that destroyed makes no stop sound";
}

}  // namespace

namespace {

// The play scene's music loops from its start, at the volume of the player's music switch.
TEST_F(SoundInPlay, TheMusicLoopsAtTheStoredVolume) {
    for (const float stored : {1.0f, 0.0f}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetInt("Lauched", 1);
        engine::Prefs::SetFloat("Music", stored);
        PlayShippedLevel(1);
        GameObject* music = GameObject::Find("Music");
        ASSERT_TRUE(music);
        auto* source = music->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(source && source->clip);
        EXPECT_EQ(source->clip->name(), "music");
        EXPECT_TRUE(source->loop);
        // Expected at volume 0 too: switching the music off mutes the source but leaves it
        // running.
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->volume, stored);
    }
}

}  // namespace
