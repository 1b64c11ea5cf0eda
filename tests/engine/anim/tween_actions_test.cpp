/*
 * Runs tween actions from argument tables on a real object and checks where the transform is
 * half-way and at the end. SetUp installs the tween system after the base engine setup, then
 * creates one object that each test moves by stepping frames of 1/8 s. The main test walks a table
 * with a row per action, putting the object back to its start before each. The others cover delays
 * and loops, the names accepted for eases and loops, and the fallbacks for bad or missing
 * arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/TweenActions.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

constexpr float kStep = 0.125f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LE(glm::distance(actual, expected), 1e-3f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TweenActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallTweens();
        transform = GameObject::Create("Cloud")->transform();
        PlaceAtStart();
    }
    // The expected values in the action table are worked out from these numbers, so the two must
    // change together.
    void PlaceAtStart() {
        transform->SetPosition({1, 2, 3});
        transform->SetEulerAngles({0, 0, 10});
        transform->SetLocalScale({1, 2, 1});
    }
    void Run(float seconds) { StepSeconds(seconds, kStep); }

    Transform* transform = nullptr;
};

struct ActionCase {
    TweenAction action;
    TweenArgs args;
    glm::vec3 halfway;
    glm::vec3 end;
};

glm::vec3 Position(const Transform& t) {
    return t.position();
}
glm::vec3 Euler(const Transform& t) {
    return t.eulerAngles();
}
glm::vec3 Scale(const Transform& t) {
    return t.localScale();
}

TEST_F(TweenActionsTest, EveryActionReachesItsEnd) {
    // Start: position (1, 2, 3), angles (0, 0, 10), scale (1, 2, 1). Linear, 1 s unless the table
    // says otherwise; rotations are read back as angles in 0 … 360.
    const TweenArgs linear = {{"easetype", std::string("linear")}};
    auto with = [&](TweenArgs args) {
        // merge adds the entries whose keys args lacks, so a row that names its own ease would
        // keep it. It moves entries out of its source, hence the copy of linear.
        args.merge(TweenArgs(linear));
        return args;
    };
    // Axes left out keep their value. Add and move-by offsets are summed; a From action starts at
    // the given value and ends at the present one. RotateBy counts whole turns: -1 goes from 10 to
    // -350, passing -170, read back as 190. ScaleBy multiplies: y goes from 2 to 2 * 2 = 4, with 3
    // half-way.
    const std::vector<ActionCase> cases = {
        {TweenAction::MoveAdd, with({{"x", 2.0f}}), {2, 2, 3}, {3, 2, 3}},
        {TweenAction::MoveBy, with({{"y", -2.0f}, {"z", 1.0f}}), {1, 1, 3.5f}, {1, 0, 4}},
        {TweenAction::MoveFrom, with({{"x", 5.0f}}), {3, 2, 3}, {1, 2, 3}},
        {TweenAction::MoveTo, with({{"x", 0.0f}, {"y", 0.0f}}), {0.5f, 1, 3}, {0, 0, 3}},
        {TweenAction::MoveUpdate, with({{"z", 0.0f}}), {1, 2, 1.5f}, {1, 2, 0}},
        {TweenAction::RotateAdd, with({{"z", 40.0f}}), {0, 0, 30}, {0, 0, 50}},
        {TweenAction::RotateBy, with({{"z", -1.0f}}), {0, 0, 190}, {0, 0, 10}},
        {TweenAction::RotateFrom, with({{"z", 90.0f}}), {0, 0, 50}, {0, 0, 10}},
        {TweenAction::RotateTo, with({{"z", 30.0f}}), {0, 0, 20}, {0, 0, 30}},
        {TweenAction::RotateUpdate, with({{"z", 0.0f}}), {0, 0, 5}, {0, 0, 0}},
        {TweenAction::ScaleAdd, with({{"x", 1.0f}}), {1.5f, 2, 1}, {2, 2, 1}},
        {TweenAction::ScaleBy, with({{"y", 2.0f}, {"z", 3.0f}}), {1, 3, 2}, {1, 4, 3}},
        {TweenAction::ScaleFrom, with({{"x", 0.0f}}), {0.5f, 2, 1}, {1, 2, 1}},
        {TweenAction::ScaleTo, with({{"x", 2.0f}, {"y", 2.0f}, {"z", 2.0f}}), {1.5f, 2, 1.5f}, {2, 2, 2}},
        {TweenAction::ScaleUpdate, with({{"x", 3.0f}}), {2, 2, 1}, {3, 2, 1}},
    };
    ASSERT_EQ(cases.size(), static_cast<size_t>(TweenAction::ScaleUpdate) + 1)
        << "every action is in the table";
    const std::vector<std::function<glm::vec3(const Transform&)>> reads = {Position, Euler, Scale};
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // The object is shared by all rows, and the last row left it at its own end.
        PlaceAtStart();
        // The actions come in groups of five: moves, rotations, then scales. Index 7 / 5 = 1 picks
        // Euler, for example, so a new action or another order in the enum needs a change here.
        const auto& read = reads[static_cast<size_t>(c.action) / 5];
        const TweenHandle tween = TweenActions::Run(transform, c.action, c.args);
        Run(0.5f);
        ExpectNear(read(*transform), c.halfway);
        Run(0.5f);
        ExpectNear(read(*transform), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenActionsTest, DelayLoopsAndTheFromStartShownAtOnce) {
    TweenActions::Run(transform, TweenAction::MoveFrom,
                      {{"y", 0.0f},
                       {"time", 0.5f},
                       {"delay", 0.5f},
                       {"looptype", std::string("pingPong")},
                       {"easetype", std::string("EASEINQUAD")}});
    // No frame has run yet: a From action puts the object at its start value at once, even with a
    // delay, so it does not show at its old place while waiting.
    ExpectNear(transform->position(), {1, 0, 3});
    Run(0.5f);
    ExpectNear(transform->position(), {1, 0, 3});
    Run(0.25f);
    // In-quad: a quarter of the way at half time; then on the way back, at a quarter of that cycle.
    ExpectNear(transform->position(), {1, 0.5f, 3});
    // This brings the tween to 0.625 s after its delay, a quarter into the way back. The curve is
    // replayed backwards, so it is read at 0.75: 0.75 squared is 0.5625, and of the 2 units that
    // is 1.125.
    Run(0.375f);
    ExpectNear(transform->position(), {1, 1.125f, 3});
    Run(10.0f);
    EXPECT_EQ(Tweens::RunningCount(), 1) << "ping-pong runs without end";
}

TEST_F(TweenActionsTest, NamesOfEasesAndLoops) {
    EXPECT_EQ(TweenActions::EaseNamed("linear"), Ease::Linear);
    EXPECT_EQ(TweenActions::EaseNamed("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(TweenActions::EaseNamed("easeInOutElastic"), Ease::InOutElastic);
    EXPECT_EQ(TweenActions::EaseNamed("easeInQuart"), Ease::InQuart);
    EXPECT_EQ(TweenActions::EaseNamed("easeOutBounce"), Ease::OutBounce);
    EXPECT_EQ(TweenActions::EaseNamed("easeInOutSine"), Ease::InOutSine);
    // A name needs its "ease" prefix, and an unknown one gives no value rather than a default. The
    // caller can then log it, as the next test shows.
    EXPECT_EQ(TweenActions::EaseNamed("outBack"), std::nullopt);
    EXPECT_EQ(TweenActions::EaseNamed("spring"), std::nullopt);
    EXPECT_EQ(TweenActions::LoopNamed("loop")->loops, -1);
    EXPECT_EQ(TweenActions::LoopNamed("loop")->type, TweenLoop::Restart);
    EXPECT_EQ(TweenActions::LoopNamed("pingPong")->type, TweenLoop::Yoyo);
    EXPECT_EQ(TweenActions::LoopNamed("none")->loops, 1);
    EXPECT_EQ(TweenActions::LoopNamed("bounce"), std::nullopt);
}

TEST_F(TweenActionsTest, BadTablesAreLoggedAndFallBackToDefaults) {
    logging::Capture log;
    // Three entries are bad: text for x, an unknown ease, and a number for the loop type. Each
    // costs one warning and is ignored on its own, so the valid time still counts and the object
    // stays in place.
    const TweenHandle tween = TweenActions::Run(
        transform, TweenAction::MoveTo,
        {{"x", std::string("far")}, {"time", 0.5f}, {"easetype", std::string("wobble")}, {"looptype", 2.0f}});
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("wobble", LogLevel::Warning));
    Run(0.5f);
    ExpectNear(transform->position(), {1, 2, 3});
    EXPECT_FALSE(tween.IsActive()) << "once, in the given time";
    // Without an object there is nothing to run, and the caller still gets a handle it can ask.
    EXPECT_FALSE(TweenActions::Run(nullptr, TweenAction::MoveTo, {}).IsActive());
    EXPECT_TRUE(log.Contains("no object", LogLevel::Warning));
}

TEST_F(TweenActionsTest, DefaultsAreOneSecondOutExpo) {
    TweenActions::Run(transform, TweenAction::MoveTo, {{"x", 2.0f}});
    Run(0.5f);
    // The ease is 0.96875 at half time, so x is close to 1.96875 there already.
    EXPECT_NEAR(transform->position().x, 1.0f + EaseValue(Ease::OutExpo, 0.5f), 1e-4f);
    Run(0.5f);
    EXPECT_EQ(transform->position().x, 2.0f);
}

}  // namespace
}  // namespace engine::test
