/*
 * Tests the sound registry by itself, on a bare object with a few silent clips instead of the play
 * scene. Requests go either through the registry object or through the static calls that look up
 * the current instance, and the silent backend's records show what got through. The limited play
 * also keeps a list of blocked clips, which empties as game time advances, so stepping frames is
 * part of several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineSystems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "play/SoundBase.h"
#include "play/SoundParticle.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The samples are all zero; the tests tell clips apart by name only.
SoundBase::Clip Clip(const std::string& name) {
    return engine::AudioClip::Create(name, std::vector<float>(2205));
}

// A registry on an object of its own with a handful of short clips, as the template makes it.
class SoundRegistry : public engine::test::EngineTest {
protected:
    // The registry is made last, once the engine systems are in place, so each test starts with
    // one already serving as the instance.
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        registry = Make();
    }

    // The audio source is added first, so it is already on the object when the registry joins it.
    // Fields left out here matter too: Boom stays null, and combo and hit stay empty, for the
    // tests of missing entries.
    static SoundBase* Make() {
        GameObject* object = GameObject::Create("SoundBase");
        object->AddComponent<engine::AudioSource>();
        auto* sound = object->AddComponent<SoundBase>();
        sound->bubble_cannon = Clip("bubble_cannon");
        sound->getStar = Clip("getStar");
        sound->hit0 = Clip("hit0");
        sound->swish = {Clip("swish1"), Clip("swish2")};
        sound->baby = {Clip("baby1")};
        return sound;
    }

    static engine::SilentAudioBackend& recorder() { return *engine::AudioOutput::recorder(); }
    static int Played(const char* clip) { return recorder().Count(clip); }

    SoundBase* registry = nullptr;
};

TEST_F(SoundRegistry, TheLimitedPlayDropsAClipStartedWithinTheLastHundredthOfASecond) {
    registry->PlayLimitSound(registry->bubble_cannon);
    registry->PlayLimitSound(registry->bubble_cannon);
    registry->PlayLimitSound(registry->getStar);
    EXPECT_EQ(Played("bubble_cannon"), 1) << "the second request of the frame is dropped, not queued";
    EXPECT_EQ(Played("getStar"), 1) << "another clip is not held up";
    EXPECT_EQ(recorder().records().front().source, "SoundBase");
    // Three requests leave two entries, since the dropped repeat adds none.
    EXPECT_EQ(registry->clipsPlaying.size(), 2u);

    StepFrames(1);
    EXPECT_TRUE(registry->clipsPlaying.empty());
    registry->PlayLimitSound(registry->bubble_cannon);
    EXPECT_EQ(Played("bubble_cannon"), 2) << "released a frame later";
}

// The block is released by game time, not by frames: thirty frames at time scale 0 release
// nothing, and one frame at scale 1 does.
TEST_F(SoundRegistry, WhileGameTimeStandsStillTheLimitedClipStaysBlocked) {
    registry->PlayLimitSound(registry->bubble_cannon);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(30);
    registry->PlayLimitSound(registry->bubble_cannon);
    EXPECT_EQ(Played("bubble_cannon"), 1);
    engine::Time::SetTimeScale(1.0f);
    StepFrames(1);
    registry->PlayLimitSound(registry->bubble_cannon);
    EXPECT_EQ(Played("bubble_cannon"), 2);
}

TEST_F(SoundRegistry, AMissingClipIsLimitedAndReleasedLikeAnyOther) {
    engine::logging::Capture log;
    registry->PlayLimitSound(registry->Boom);
    registry->PlayLimitSound(registry->Boom);
    registry->PlayLimitSound(registry->bubble_cannon);
    // The null clip takes an entry like a real one. That entry is what stops the second request
    // before it can log another warning.
    EXPECT_EQ(registry->clipsPlaying, (std::vector<SoundBase::Clip>{nullptr, registry->bubble_cannon}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "one missing one-shot, said once";
    StepFrames(1);
    EXPECT_TRUE(registry->clipsPlaying.empty());
}

TEST_F(SoundRegistry, ALaterRegistryDestroysItselfAndTheFirstServesOnAcrossScenes) {
    registry->PlayLimitSound(registry->bubble_cannon);
    SoundBase* second = Make();
    EXPECT_EQ(SoundBase::Instance.Get(), registry);
    EXPECT_EQ(registry->clipsPlaying.size(), 1u) << "the first one's plays are untouched";
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. It is
    // taken now, while the second registry can still be reached.
    const engine::Ref<GameObject> secondObject = second->gameObject();

    engine::SceneManager::RegisterScene("game", [] { GameObject::Create("Main Camera"); });
    engine::SceneManager::LoadScene("game");
    StepFrames(2);
    EXPECT_FALSE(secondObject);
    ASSERT_EQ(SoundBase::Instance.Get(), registry) << "the registry survives the scene load";
    SoundBase::Play(&SoundBase::getStar);
    EXPECT_EQ(Played("getStar"), 1);
}

TEST_F(SoundRegistry, ARandomPlayDrawsEveryEntryOfItsList) {
    // A fixed seed makes the draws repeatable, so the check that both swishes turn up cannot fail
    // by chance from run to run.
    engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i)
        SoundBase::PlayRandom(&SoundBase::baby);
    EXPECT_EQ(Played("baby1"), 20) << "a list of one always plays that one";

    for (int i = 0; i < 40; ++i)
        registry->PlaySoundsRandom(registry->swish);
    EXPECT_GT(Played("swish1"), 0);
    EXPECT_GT(Played("swish2"), 0);
    // All forty requests fall in one frame and all forty sound, so random plays do not pass
    // through the limit.
    EXPECT_EQ(Played("swish1") + Played("swish2"), 40);
}

TEST_F(SoundRegistry, EffectEventsPlayTheRegistrysClipsOnItsSource) {
    auto* effect = GameObject::Create("explosion")->AddComponent<SoundParticle>();
    // Stop here is an effect event that plays the first swish; it does not silence anything.
    effect->Stop();
    effect->Hit();
    ASSERT_EQ(recorder().records().size(), 2u);
    EXPECT_EQ(recorder().records()[0].clip, "swish1");
    EXPECT_EQ(recorder().records()[1].clip, "hit0");
    for (const auto& record : recorder().records()) {
        EXPECT_EQ(record.source, "SoundBase");
        EXPECT_TRUE(record.oneShot);
        EXPECT_FLOAT_EQ(record.volume, 1.0f);
    }
}

TEST_F(SoundRegistry, AnEntryBeyondItsListIsAnAssetFaultAndWithoutARegistryNothingPlays) {
    engine::logging::Capture log;
    // The fixture leaves both lists empty, so entry 4 and a random draw each log an error and play
    // nothing.
    SoundBase::Play(&SoundBase::combo, 4);
    registry->PlaySoundsRandom(registry->hit);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(recorder().records().empty());

    log.Clear();
    // From here on the registry pointer is stale, so the remaining requests use only the static
    // calls, which look up the instance themselves.
    engine::Object::DestroyImmediate(registry->gameObject());
    SoundBase::Play(&SoundBase::getStar);
    SoundBase::Play(&SoundBase::swish, 0);
    SoundBase::PlayRandom(&SoundBase::baby);
    SoundBase::PlayLimited(&SoundBase::bubble_cannon);
    EXPECT_TRUE(recorder().records().empty());
    EXPECT_TRUE(log.entries().empty()) << "a scene without a registry is quiet, not faulty";
}

}  // namespace
