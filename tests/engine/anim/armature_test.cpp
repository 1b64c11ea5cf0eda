/*
 * Tests the armature player: play counts, the events sent at the end of each pass, its track and
 * animation views, and sprite frames used as a pose. The fixture's listener records every event
 * with its time since the last Play, and most tests compare that record with pass lengths worked
 * out by hand. All animation lengths are multiples of kFrame, so passes end exactly on a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SpriteFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Frames of 1/8 s, so that the sums of frame times are exact.
constexpr float kFrame = 0.125f;

// A chick of the play screen: it pecks three times by default, jumps once, and rests for ever.
class ArmatureTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallAnimation();
        chick = GameObject::Create("Armature")->AddComponent<Armature>();
        // Its own play count is 3, used whenever Play is given the default count.
        chick->AddAnimation("pichai", 0.5f, 3);
        chick->AddAnimation("jump", 0.25f);
        // A count of 0 repeats without end. The sampler draws nothing and only records the pose
        // times it is given.
        chick->AddAnimation("xiuxi", 1.f, 0).sample = [this](float t) { restPose.push_back(t); };
        // The type and name are copied into strings, so the entries do not depend on the event
        // after the call.
        chick->AddListener([this](const ArmatureEvent& e) {
            heard.push_back({std::string(e.type), e.animationState.name, e.animationState.currentPlayTimes,
                             Time::time() - start});
        });
    }

    // Sets the time base for the record first, so use this helper and not the armature's own Play
    // where times are checked. The assertion inside it leaves only the helper, not the calling
    // test.
    void Play(const std::string& name, int times = Armature::kDefaultPlayTimes) {
        start = Time::time();
        ASSERT_TRUE(chick->Play(name, times));
    }

    struct Heard {
        std::string type;
        std::string name;
        // Passes completed so far, counted from 1.
        int pass;
        float at;
    };

    Armature* chick = nullptr;
    float start = 0.f;
    std::vector<Heard> heard;
    std::vector<float> restPose;
};

TEST_F(ArmatureTest, CompletesAfterItsDurationTimesItsPlayCount) {
    struct Case {
        const char* name;
        int times;
        int passes;  // what the play count comes to
    };
    for (Case c : {Case{"pichai", Armature::kDefaultPlayTimes, 3}, Case{"pichai", 2, 2}, Case{"jump", 5, 5},
                   Case{"jump", Armature::kDefaultPlayTimes, 1}}) {
        SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.times));
        heard.clear();
        Play(c.name, c.times);
        const float duration = c.name == std::string("pichai") ? 0.5f : 0.25f;
        // Stops one frame short of the end. For three passes of 0.5 s that is 1.375 s: the passes
        // ending at 0.5 s and 1 s have been heard, the last has not.
        StepSeconds(duration * static_cast<float>(c.passes) - kFrame, kFrame);
        EXPECT_TRUE(chick->isPlaying());
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(c.passes - 1))
            << "a loop completion per pass before";
        StepFrames(1, kFrame);
        // The final pass adds exactly one event, so it reports completion in place of a loop
        // completion, not both.
        ASSERT_EQ(heard.size(), static_cast<std::size_t>(c.passes));
        EXPECT_EQ(heard.back().type, ArmatureEvent::kComplete);
        EXPECT_EQ(heard.back().name, c.name);
        EXPECT_EQ(heard.back().pass, c.passes);
        EXPECT_FLOAT_EQ(heard.back().at, duration * static_cast<float>(c.passes));
        EXPECT_FALSE(chick->isPlaying());
        EXPECT_EQ(chick->lastAnimationName(), c.name);
    }
}

TEST_F(ArmatureTest, PlayCountZeroLoopsAndStopTellsNothing) {
    Play("xiuxi");
    StepSeconds(10.f, kFrame);
    EXPECT_TRUE(chick->IsPlaying("xiuxi"));
    // Ten passes of 1 s, each with one loop completion, and no final completion as the count never
    // runs out.
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_EQ(heard.back().type, ArmatureEvent::kLoopComplete);
    EXPECT_FLOAT_EQ(restPose.back(), 0.f) << "the pose starts each pass over";
    // The frame before the wrap is posed at 7/8 s. The frame that ends a pass is posed at 0 and
    // not at 1, so the full length is never sampled here.
    EXPECT_FLOAT_EQ(restPose[restPose.size() - 2], 0.875f);

    chick->Stop();
    StepSeconds(2.f, kFrame);
    EXPECT_FALSE(chick->isPlaying());
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_EQ(chick->lastAnimationName(), "xiuxi");
}

TEST_F(ArmatureTest, ACompletionListenerMayPlayTheNextAnimation) {
    // The name is checked as well as the type, so only the end of the jump starts the rest. The
    // jump ends at 0.25 s, which leaves 0.25 s for the next animation to run.
    chick->AddListener([this](const ArmatureEvent& e) {
        if (e.type == ArmatureEvent::kComplete && e.animationState.name == "jump") e.armature->Play("xiuxi");
    });
    Play("jump");
    StepSeconds(0.5f, kFrame);
    EXPECT_TRUE(chick->IsPlaying("xiuxi"));
}

TEST_F(ArmatureTest, TrackViewPlaysLoopingOrOnceAndHearsEachPass) {
    ArmatureTracks& tracks = chick->AnimationState();
    std::vector<std::string> completed;
    const int id = tracks.AddCompleteListener([&](const ArmatureAnimationState& entry) {
        completed.push_back(entry.name + "#" + std::to_string(entry.currentPlayTimes));
    });
    // False means a single pass, overriding the animation's own count of 3. The 2 s stepped below
    // would have held all three passes.
    ASSERT_TRUE(tracks.SetAnimation(0, "pichai", false));
    StepSeconds(2.f, kFrame);
    EXPECT_EQ(completed, std::vector<std::string>{"pichai#1"}) << "once means once, whatever its own count";

    tracks.SetAnimation(0, "jump", true);
    // Two passes of 0.25 s. This listener hears the end of every pass, also while looping, unlike
    // a listener for the complete event alone.
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(completed, (std::vector<std::string>{"pichai#1", "jump#1", "jump#2"}));
    tracks.RemoveCompleteListener(id);
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(completed.size(), 3u);
}

TEST_F(ArmatureTest, AnimationViewListensByEventType) {
    ArmatureAnimation& animation = chick->animation();
    std::vector<std::string> completes;
    animation.AddEventListener(ArmatureEvent::kComplete,
                               [&](std::string_view type, const ArmatureEvent& event) {
                                   EXPECT_EQ(type, ArmatureEvent::kComplete);
                                   completes.push_back(event.animationState.name);
                               });
    ASSERT_TRUE(animation.Play("pichai"));
    // Three passes of 0.5 s. The fixture's listener hears all three, while the one added here is
    // called only for the type it asked for.
    StepSeconds(1.5f, kFrame);
    EXPECT_EQ(completes, std::vector<std::string>{"pichai"}) << "only the last of three passes";
    EXPECT_EQ(heard.size(), 3u);

    animation.Play("xiuxi");
    EXPECT_TRUE(animation.isPlaying());
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.lastAnimationName(), "xiuxi");
}

TEST_F(ArmatureTest, UnknownNamesAndFailingListenersAreLogged) {
    logging::Capture log;
    EXPECT_FALSE(chick->Play("fly"));
    EXPECT_FALSE(chick->AnimationState().SetAnimation(0, "fly", true));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FALSE(chick->isPlaying());

    // Sits between the fixture's listener and the counting one, so the count shows whether a throw
    // stops those added later.
    chick->AddListener([](const ArmatureEvent&) { throw std::runtime_error("no mascot"); });
    int after = 0;
    chick->AddListener([&](const ArmatureEvent&) { ++after; });
    Play("jump");
    // One pass of the jump means one event, hence a single error.
    StepSeconds(0.25f, kFrame);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("complete listener of 'jump'", LogLevel::Error));
    EXPECT_EQ(after, 1) << "the next listener still hears it";

    // A pose that throws is reported separately from a listener, under the name of its animation.
    chick->AddAnimation("fall", 0.25f).sample = [](float) { throw std::runtime_error("no pose"); };
    Play("fall");
    StepSeconds(0.125f, kFrame);
    EXPECT_TRUE(log.Contains("pose of 'fall'", LogLevel::Error));
}

// A listener may remove itself and add another while a pass ends: it is heard out this time, and the new
// one hears from the next pass on.
TEST_F(ArmatureTest, ListenersChangedWhileAPassEndsTakeEffectFromTheNext) {
    std::vector<std::string> calls;
    int first = 0;
    // The variable exists before the call because the lambda needs its own id to remove itself; it
    // is captured by reference and filled in before any event can arrive.
    first = chick->AddListener([&](const ArmatureEvent& e) {
        calls.push_back("first " + std::string(e.type));
        chick->RemoveListener(first);
        chick->AddListener([&](const ArmatureEvent& e2) { calls.push_back("second " + std::string(e2.type)); });
    });
    Play("pichai", 2);
    // Two passes of 0.5 s. The first ends with a loop completion heard by the old listener alone,
    // the second with the completion heard by the new one alone.
    StepSeconds(1.f, kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first loopComplete", "second complete"}));
}

TEST_F(ArmatureTest, DrawsAsSpriteFramesSpreadOverEachPass) {
    auto sheet = std::make_shared<Texture2D>(64, 16);
    std::vector<std::shared_ptr<Sprite>> frames;
    // Cuts the 64-pixel sheet into four 16-pixel frames, at x = 0, 16, 32 and 48.
    for (int i = 0; i < 4; ++i)
        frames.push_back(
            Sprite::Create(sheet, Rect(16.f * static_cast<float>(i), 0.f, 16.f, 16.f), {0.5f, 0.5f}));
    auto* renderer = chick->gameObject()->AddComponent<SpriteRenderer>();
    // Four frames over 0.5 s give each 0.125 s, the same as one step of kFrame, so every step
    // shows the next sprite.
    chick->AddAnimation("fly", 0.5f, 2).sample = SpriteFrames(renderer, frames, 0.5f);

    Play("fly");
    // After each 1/8 s: a new pass starts on the first frame, and the last pass rests on the last one.
    const std::size_t shown[] = {1, 2, 3, 0, 1, 2, 3, 3};
    // Eight steps cover both passes. The fourth ends the first pass and shows frame 0 again, while
    // the eighth ends the last one and stays on frame 3.
    for (std::size_t frame : shown) {
        StepFrames(1, kFrame);
        EXPECT_EQ(renderer->sprite(), frames[frame]) << "at " << Time::time() - start << " s";
    }

    const SpriteFrames pose(renderer, frames, 0.5f);
    // Times outside the pass are held to its ends and do not wrap: below zero gives frame 0, and 7
    // s gives frame 3. Inside, 0.49 / 0.125 is 3.92, which is cut down to 3.
    EXPECT_EQ(pose.FrameAt(-1.f), 0u);
    EXPECT_EQ(pose.FrameAt(0.49f), 3u);
    EXPECT_EQ(pose.FrameAt(7.f), 3u);
    // Destroyed at once and not at the end of a frame, so the next call already meets a renderer
    // that is gone.
    Object::DestroyImmediate(renderer);
    pose(0.2f);  // a renderer that is gone draws nothing
}

}  // namespace
}  // namespace engine
