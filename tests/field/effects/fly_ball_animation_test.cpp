#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "field/FlyBallAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The bat's idle routine, watched frame by frame: every time the armature switches animation, the time
// and the new animation are noted.
class FlyBallAnimationTest : public engine::test::EngineTest {
protected:
    static constexpr float kFrame = 0.01f;
    static constexpr std::uint32_t kSeed = 3;  // draws a look right, a look left, then a blink

    struct Switch {
        float time;
        std::string animation;
    };

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Armature");
        armature = object->AddComponent<engine::Armature>();
        for (const char* name : {"blink", "lookleft", "lookright", "stay"})
            armature->AddAnimation(name, 0.25f);
        armature->AddAnimation("fly", 0.5f, 0);
        bat = object->AddComponent<FlyBallAnimation>();
        draws = Predict(4);
        engine::Random::InitState(kSeed);
        StepFrames(1, kFrame);  // the bat starts
        started = engine::Time::time();
    }

    // Runs frames until `until` seconds after the start.
    void Watch(float until) {
        while (engine::Time::time() - started < until) {
            StepFrames(1, kFrame);
            if (armature->lastAnimationName() != last) {
                last = armature->lastAnimationName();
                switches.push_back({engine::Time::time() - started, last});
            }
        }
    }

    // What the routine will draw: the first wait, then one idle animation per pass.
    struct Draws {
        float firstWait;
        std::vector<std::string> idles;
    };
    static Draws Predict(int passes) {
        engine::Random::InitState(kSeed);
        Draws predicted{engine::Random::Float(3.0f, 6.5f), {}};
        for (int i = 0; i < passes; ++i) {
            predicted.idles.emplace_back(FlyBallAnimation::animations[engine::Random::Index(3)]);
        }
        return predicted;
    }

    // Waits resume on the first frame that reaches them, so a switch lands within a frame of its time.
    void ExpectSwitch(size_t i, const std::string& animation, float time) const {
        SCOPED_TRACE(i);
        ASSERT_LT(i, switches.size());
        EXPECT_EQ(switches[i].animation, animation);
        EXPECT_NEAR(switches[i].time, time, 0.015f);
    }

    engine::Armature* armature = nullptr;
    FlyBallAnimation* bat = nullptr;
    Draws draws;
    float started = 0.0f;
    std::string last;
    std::vector<Switch> switches;
};

TEST_F(FlyBallAnimationTest, RestingItPlaysAnIdleThenStaysFourSecondsEachPass) {
    Watch(draws.firstWait + 3 * 5.1f);
    float t = draws.firstWait;
    size_t i = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const std::string& idle = draws.idles[static_cast<size_t>(pass)];
        ExpectSwitch(i++, idle, t);
        t += idle == "blink" ? 0.3f : 1.04f;
        ExpectSwitch(i++, "stay", t);
        t += 4.0f;
    }
    EXPECT_GE(draws.firstWait, 3.0f);
    EXPECT_LE(draws.firstWait, 6.5f);
}

TEST_F(FlyBallAnimationTest, WhileFlyingNoIdlePlaysAndStopReturnsToStay) {
    bat->Fly();
    EXPECT_TRUE(bat->flying);
    EXPECT_EQ(armature->lastAnimationName(), "fly");
    last = "fly";
    Watch(20.0f);
    EXPECT_TRUE(switches.empty()) << switches.front().animation << " at " << switches.front().time;
    EXPECT_TRUE(armature->IsPlaying("fly"));

    bat->Stop();
    EXPECT_FALSE(bat->flying);
    EXPECT_EQ(armature->lastAnimationName(), "stay");
}

// Taking off while an idle animation plays keeps the flight: the routine's "stay" is skipped.
TEST_F(FlyBallAnimationTest, TakingOffDuringAnIdleIsNotUndoneByTheRoutine) {
    Watch(draws.firstWait + 0.1f);
    ASSERT_EQ(armature->lastAnimationName(), draws.idles[0]);
    bat->Fly();
    last = "fly";
    switches.clear();
    Watch(draws.firstWait + 12.0f);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(armature->lastAnimationName(), "fly");
}

}  // namespace
