/*
 * Tests the clip player frame by frame: when events fire, how clips end, loop or replace each
 * other, and what happens while the player is off or an event throws. The fixture builds one
 * player with two clips, and the pulse's events write their name and time into a shared list that
 * the tests read back. Time moves only when a test steps it, in steps of kFrame wherever timing
 * matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Frames of 1/8 s, so that the sums of frame times are exact.
constexpr float kFrame = 0.125f;

// The "Moves" alert of the play screen: a one-second pulse with events bound by the scene builder.
class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallAnimation();
        alert = GameObject::Create("Moves")->AddComponent<Animation>();
        // Added first, which makes it the clip that Play() without a name starts.
        AnimationClip& pulse = alert->AddClip(AnimationClip("pulse", 1.f));
        pulse.AddEvent(0.5f, "Half", [this] { fired.push_back({"Half", Time::time()}); });
        pulse.AddEvent(1.f, "Done", [this] { fired.push_back({"Done", Time::time()}); });
        // The scale gives away the clip time: at 0.5 s it is 1.5.
        pulse.sample = [this](float t) { alert->transform()->SetLocalScale(glm::vec3(1.f + t)); };
        alert->AddClip(AnimationClip("glow", 0.25f, true));
    }

    struct Fired {
        std::string name;
        float time;
    };

    Animation* alert = nullptr;
    std::vector<Fired> fired;
};

TEST_F(AnimationTest, EventsFireAtTheirTimesAndTheClipEnds) {
    // Moves the clock on before playing, so the checks must measure from the start of the clip and
    // not from time zero.
    StepFrames(2);
    ASSERT_TRUE(alert->Play());
    EXPECT_TRUE(alert->IsPlaying("pulse")) << "the first clip is the default";
    const float start = Time::time();

    // Four frames of 0.125 s land exactly on the event at 0.5 s.
    StepSeconds(0.5f, kFrame);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].name, "Half");
    EXPECT_FLOAT_EQ(fired[0].time - start, 0.5f);
    EXPECT_FLOAT_EQ(alert->transform()->localScale().x, 1.5f) << "the sampler posed the object";

    StepSeconds(0.5f, kFrame);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].name, "Done");
    EXPECT_FLOAT_EQ(fired[1].time - start, 1.f);
    EXPECT_FALSE(alert->isPlaying()) << "a clip that does not loop plays once";
    StepSeconds(2.f, kFrame);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(AnimationTest, PlayByNameLoopsAndStops) {
    ASSERT_TRUE(alert->Play("glow"));
    // Twelve passes of the 0.25 s clip; without its loop flag it would have ended after the first.
    StepSeconds(3.f, kFrame);
    EXPECT_TRUE(alert->IsPlaying("glow"));
    EXPECT_FALSE(alert->IsPlaying("pulse"));
    alert->Play("pulse");
    EXPECT_TRUE(alert->IsPlaying("pulse")) << "another clip takes over";
    alert->Stop();
    EXPECT_FALSE(alert->isPlaying());

    logging::Capture log;
    EXPECT_FALSE(alert->Play("shake"));
    EXPECT_TRUE(log.Contains("shake", LogLevel::Warning));
}

TEST_F(AnimationTest, OnlyAnEnabledPlayerOnAnActiveObjectMovesOn) {
    alert->Play();
    alert->SetEnabled(false);
    StepSeconds(2.f, kFrame);
    EXPECT_TRUE(fired.empty());
    alert->SetEnabled(true);
    alert->gameObject()->SetActive(false);
    StepSeconds(2.f, kFrame);
    EXPECT_TRUE(fired.empty());
    alert->gameObject()->SetActive(true);
    // One event and not two: the four seconds spent disabled or inactive do not count towards the
    // clip's time, so only the event at 0.5 s is reached.
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(fired.size(), 1u) << "it goes on where it was";
}

TEST_F(AnimationTest, AFailingEventIsLoggedAndTheRestGoOn) {
    // Placed ahead of both fixture events, so they are recorded only if the player carries on
    // after the exception.
    alert->GetClip("pulse")->AddEvent(0.25f, "Broken", [] { throw std::runtime_error("no banner"); });
    logging::Capture log;
    alert->Play();
    StepSeconds(1.f, kFrame);
    EXPECT_TRUE(log.Contains("Broken", LogLevel::Error));
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(AnimationTest, AnEventMayReplayItsOwnClip) {
    // The alert replays each time it finishes, never twice in one frame.
    alert->GetClip("pulse")->AddEvent(1.f, "Again", [this] { alert->Play(); });
    // The passes start at 0, 1 and 2 s, giving halves at 0.5, 1.5 and 2.5 s. At 3 s the clip has
    // just been started again, so it still counts as playing.
    alert->Play();
    StepSeconds(3.f, kFrame);
    int halves = 0;
    for (const auto& f : fired)
        halves += f.name == "Half";
    EXPECT_EQ(halves, 3);
    EXPECT_TRUE(alert->isPlaying());
}

}  // namespace
}  // namespace engine
