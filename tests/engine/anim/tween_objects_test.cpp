/*
 * Exercises the tween helpers on real game objects, with frames stepped through the engine. Each
 * test gets a fresh engine with tweens installed and one object, ball; callbacks append to a
 * shared event list that shows what ran and in what order. The first tests check the values
 * written to transforms and widgets. The rest check the place of tweens in the frame and how they
 * end: by completion, by the destruction of their target, by a kill, or with the engine itself.
 * Time scaling is covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

// Frames of 1/8 s, exact in binary.
constexpr float kStep = 0.125f;

// Frame times are exact, but positions pass through parent transforms and angles through
// rotations, so results are compared with a small margin.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LE(glm::distance(actual, expected), 1e-4f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A widget stand-in: a behaviour with an alpha, a colour, a fill amount and an anchored position.
class Dial : public Behaviour {
public:
    float alpha = 1.0f;
    float fill = 0.0f;
    glm::vec4 colour{1.0f};
    glm::vec2 anchored{0.0f};
};

// Reads the object's x in Update and LateUpdate, around the tweens' turn of the frame.
class Watcher : public Behaviour {
public:
    // Called at the start of Update, before x is read, so a test can create a tween at that point
    // of the frame.
    std::function<void()> onUpdate;
    float inUpdate = 0.0f;
    float inLateUpdate = 0.0f;
    void Update() override {
        if (onUpdate) onUpdate();
        inUpdate = transform()->position().x;
    }
    // Tweens step between Update and LateUpdate, so this differs from inUpdate in a frame where a
    // tween moves the object.
    void LateUpdate() override { inLateUpdate = transform()->position().x; }
};

class TweenObjects : public EngineTest {
protected:
    // Also called by hand in the last test, so it must leave a complete fresh state each time,
    // including a new ball.
    void SetUp() override {
        EngineTest::SetUp();
        InstallTweens();
        ball = GameObject::Create("Ball");
    }
    void Run(float seconds) { StepSeconds(seconds, kStep); }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }

    GameObject* ball = nullptr;
    std::vector<std::string> events;
};

// One row of the transform table. make builds the tween with its target value and duration; the
// test adds the ease and the completion callback, and read picks the property to compare.
struct TransformCase {
    const char* name;
    std::function<TweenHandle(Transform*)> make;
    std::function<glm::vec3(const Transform&)> read;
    glm::vec3 halfway;
    glm::vec3 end;
};

TEST_F(TweenObjects, TransformTweensReachHalfwayAndTheirEnd) {
    // From position (1, 2, 3) under a parent at (10, 0, 0), scale 1, no rotation; 1 s, linear.
    const std::vector<TransformCase> cases = {
        {"move",
         [](Transform* t) {
             // The target is in world space. The object starts at 10 + 1 = 11 on x, so half-way to
             // 13 is 12.
             return Tweens::Move(t, {13, 4, 3}, 1.0f);
         },
         [](const Transform& t) { return t.position(); },
         {12, 3, 3},
         {13, 4, 3}},
        {"move x",
         [](Transform* t) { return Tweens::MoveX(t, 15.0f, 1.0f); },
         [](const Transform& t) { return t.position(); },
         {13, 2, 3},
         {15, 2, 3}},
        {"move y",
         [](Transform* t) { return Tweens::MoveY(t, 0.0f, 1.0f); },
         [](const Transform& t) { return t.position(); },
         {11, 1, 3},
         {11, 0, 3}},
        {"move z",
         [](Transform* t) { return Tweens::MoveZ(t, 5.0f, 1.0f); },
         [](const Transform& t) { return t.position(); },
         {11, 2, 4},
         {11, 2, 5}},
        {"local move",
         [](Transform* t) {
             // Here the target is relative to the parent, so the start is (1, 2, 3) and the
             // parent's offset of 10 plays no part.
             return Tweens::LocalMove(t, {3, 2, 1}, 1.0f);
         },
         [](const Transform& t) { return t.localPosition(); },
         {2, 2, 2},
         {3, 2, 1}},
        {"local move x",
         [](Transform* t) { return Tweens::LocalMoveX(t, -1.0f, 1.0f); },
         [](const Transform& t) { return t.localPosition(); },
         {0, 2, 3},
         {-1, 2, 3}},
        {"local move y",
         [](Transform* t) { return Tweens::LocalMoveY(t, 4.0f, 1.0f); },
         [](const Transform& t) { return t.localPosition(); },
         {1, 3, 3},
         {1, 4, 3}},
        {"local move z",
         [](Transform* t) { return Tweens::LocalMoveZ(t, 0.0f, 1.0f); },
         [](const Transform& t) { return t.localPosition(); },
         {1, 2, 1.5f},
         {1, 2, 0}},
        {"scale",
         [](Transform* t) {
             return Tweens::Scale(t, {3, 2, 1}, 1.0f);
         },
         [](const Transform& t) { return t.localScale(); },
         {2, 1.5f, 1},
         {3, 2, 1}},
        {"uniform scale",
         [](Transform* t) { return Tweens::Scale(t, 0.0f, 1.0f); },
         [](const Transform& t) { return t.localScale(); },
         {0.5f, 0.5f, 0.5f},
         {0, 0, 0}},
        {"scale x",
         [](Transform* t) { return Tweens::ScaleX(t, -1.0f, 1.0f); },
         [](const Transform& t) { return t.localScale(); },
         {0, 1, 1},
         {-1, 1, 1}},
        {"scale y",
         [](Transform* t) { return Tweens::ScaleY(t, 2.0f, 1.0f); },
         [](const Transform& t) { return t.localScale(); },
         {1, 1.5f, 1},
         {1, 2, 1}},
        {"scale z",
         [](Transform* t) { return Tweens::ScaleZ(t, 3.0f, 1.0f); },
         [](const Transform& t) { return t.localScale(); },
         {1, 1, 2},
         {1, 1, 3}},
        {"rotate",
         [](Transform* t) {
             return Tweens::Rotate(t, {0, 0, 90}, 1.0f);
         },
         [](const Transform& t) { return t.eulerAngles(); },
         {0, 0, 45},
         {0, 0, 90}},
        {"local rotate",
         [](Transform* t) {
             return Tweens::LocalRotate(t, {0, 60, 0}, 1.0f);
         },
         [](const Transform& t) { return t.localEulerAngles(); },
         {0, 30, 0},
         {0, 60, 0}},
        {"path",
         [](Transform* t) {
             // The path begins at the object's world position (11, 2, 3). Both legs are 4 long, so
             // half the time ends exactly at the corner.
             return Tweens::Path(t, {{11, 6, 3}, {15, 6, 3}}, 1.0f, TweenPath::Kind::Linear);
         },
         [](const Transform& t) { return t.position(); },
         {11, 6, 3},
         {15, 6, 3}},
    };
    GameObject* parent = GameObject::Create("Parent");
    // The offset makes world and local positions differ, so a helper that used the wrong space
    // would miss its expected values.
    parent->transform()->SetPosition({10, 0, 0});
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own object, so no change left by an earlier row reaches the next.
        GameObject* object = GameObject::Create(c.name, parent->transform());
        object->transform()->SetLocalPosition({1, 2, 3});
        const TweenHandle tween = c.make(object->transform()).SetEase(Ease::Linear).OnComplete(Note(c.name));
        Run(0.5f);
        ExpectNear(c.read(*object->transform()), c.halfway);
        Run(0.5f);
        ExpectNear(c.read(*object->transform()), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
    // Each tween completes exactly once; a second completion or a missing one would change the
    // count.
    EXPECT_EQ(events.size(), cases.size());
}

TEST_F(TweenObjects, RotationTurnsPast360AndIncrementalLoopsKeepTurning) {
    Transform* wheel = ball->transform();
    int updates = 0;
    Tweens::Rotate(wheel, {0, 0, -720}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, TweenLoop::Incremental)
        .OnUpdate([&] { ++updates; });
    // At 0.125 s an eighth of two turns (-90°), at 0.375 s three eighths (-270°): the turn goes the
    // long way round, not by the shortest angle.
    Run(0.125f);
    EXPECT_NEAR(wheel->eulerAngles().z, 270.0f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(wheel->eulerAngles().z, 90.0f, 1e-3f);
    Run(1.0f + 0.125f);  // half-way through the second loop, which continues from -720°
    EXPECT_NEAR(wheel->eulerAngles().z, 0.0f, 1e-3f);
    // The frames so far add up to 0.125 + 0.25 + 1.125 = 1.5 s, which is 12 frames of 1/8 s with
    // one update each, across the loop change too.
    EXPECT_EQ(updates, 12);
    // At 1.625 s the wheel has turned -720 - 450 = -1170°, which reads as 270° after four full
    // turns are added.
    Run(0.125f);
    EXPECT_NEAR(wheel->eulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TweenObjects, WidgetTweensGoThroughTheirGetterAndSetter) {
    Dial* dial = ball->AddComponent<Dial>();
    Tweens::Fade(
        dial, [dial] { return dial->alpha; }, [dial](float a) { dial->alpha = a; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    // An overshooting ease is held inside 0 … 1.
    Tweens::Fill(
        dial, [dial] { return dial->fill; }, [dial](float f) { dial->fill = f; }, 1.0f, 1.0f)
        .SetEase(Ease::OutBack);
    // The four channels move independently from 1: red reaches 0.5 half-way, green 0.75, blue
    // stays at 1 and alpha reaches 0.5.
    Tweens::Colour(
        dial, [dial] { return dial->colour; }, [dial](glm::vec4 c) { dial->colour = c; },
        glm::vec4(0, 0.5f, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::AnchorPos(
        dial, [dial] { return dial->anchored; }, [dial](glm::vec2 p) { dial->anchored = p; },
        glm::vec2(100, -40), 1.0f)
        .SetEase(Ease::Linear);
    float value = 0.0f;
    // This tween has no object and no getter: the start value is given, and the callback receives
    // each new value. The local variable has to outlive the tween, which it does as the tween ends
    // within the test.
    Tweens::Value(2.0f, 4.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(dial->alpha, 0.5f);
    // OutBack is about 1.088 at half time, so without the limit the fill would already be above 1.
    EXPECT_EQ(dial->fill, 1.0f);
    EXPECT_EQ(dial->colour, glm::vec4(0.5f, 0.75f, 1.0f, 0.5f));
    EXPECT_EQ(dial->anchored, glm::vec2(50, -20));
    EXPECT_EQ(value, 3.0f);
    Run(0.5f);
    EXPECT_EQ(dial->alpha, 0.0f);
    EXPECT_EQ(dial->fill, 1.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenObjects, TweensRunAfterUpdateAndBeforeLateUpdate) {
    Watcher* watcher = ball->AddComponent<Watcher>();
    StepFrames(1, kStep);  // Start
    watcher->onUpdate = [&] {
        watcher->onUpdate = nullptr;
        Tweens::MoveX(ball->transform(), 1.0f, 0.5f).SetEase(Ease::Linear);
    };
    // The tween covers 0.125 of its 0.5 s in this frame, a quarter of the way to 1. Update has
    // read x before that step and LateUpdate reads it after.
    StepFrames(1, kStep);
    EXPECT_EQ(watcher->inUpdate, 0.0f);
    EXPECT_EQ(watcher->inLateUpdate, 0.25f) << "made in Update, first step in the same frame";
}

TEST_F(TweenObjects, DestroyedTargetEndsItsTweensSilently) {
    GameObject* other = GameObject::Create("Other");
    Dial* dial = ball->AddComponent<Dial>();
    Tweens::Move(ball->transform(), {4, 0, 0}, 1.0f)
        .OnComplete(Note("move complete"))
        .OnKill(Note("move kill"));
    // The getter and setter hold a bare pointer. Passing dial as the first argument is what ties
    // the tween to the widget, so that it stops when the widget goes.
    Tweens::Fade(
        dial, [dial] { return dial->alpha; }, [dial](float a) { dial->alpha = a; }, 0.0f, 1.0f)
        .OnUpdate(Note("fade update"))
        // These reach into the widget: were they run after it is freed, the address sanitizer would stop
        // the test.
        .OnComplete([dial] { dial->alpha = -1.0f; })
        .OnKill([dial] { dial->alpha = -1.0f; });
    // This sequence holds tweens of two objects, one of which is destroyed below. Losing the first
    // must not stop the second.
    Tweens::Sequence()
        .Append(Tweens::Scale(ball->transform(), 2.0f, 1.0f))
        .Join(Tweens::Scale(other->transform(), 2.0f, 1.0f))
        .OnComplete(Note("sequence complete"));
    Run(0.25f);
    // Drops the fade updates of the first two frames, so the next check sees just the frame in
    // which ball is destroyed.
    events.clear();
    Object::Destroy(ball);  // goes at the end of this frame; its tweens still step in it
    Run(kStep);
    // The fade still steps once in that frame. The move was cut short, yet neither its completion
    // nor its kill callback runs: the end of a target is silent, unlike a kill.
    EXPECT_EQ(events, std::vector<std::string>{"fade update"});
    events.clear();
    Run(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"sequence complete"}) << "the sequence goes on for the other";
    ExpectNear(other->transform()->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(Tweens::RunningCount(), 0);
    // The sequence has finished, so other has no tween left to kill.
    EXPECT_EQ(Tweens::Kill(other), 0);
}

TEST_F(TweenObjects, KillByTargetEndsTheTweensOfTheObjectAndItsWidgets) {
    GameObject* other = GameObject::Create("Other");
    Dial* dial = ball->AddComponent<Dial>();
    Tweens::Move(ball->transform(), {4, 0, 0}, 1.0f).OnKill(Note("move kill"));
    Tweens::Fade(
        dial, [dial] { return dial->alpha; }, [dial](float a) { dial->alpha = a; }, 0.0f, 1.0f)
        .OnKill(Note("fade kill"));
    const TweenHandle kept = Tweens::Move(other->transform(), {4, 0, 0}, 1.0f);
    // The move targets ball's transform and the fade targets dial. Both belong to ball, so naming
    // either one ends both, in the order they were made, while the tween of other goes on.
    EXPECT_EQ(Tweens::Kill(dial), 2) << "a widget counts as its object";
    EXPECT_EQ(events, (std::vector<std::string>{"move kill", "fade kill"}));
    EXPECT_TRUE(kept.IsActive());
    // No target means no match, even though kept is still running.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenObjects, KillAllStopsEveryTweenIncludingEndlessLoopsElsewhere) {
    GameObject* hint = GameObject::Create("Hint");
    Tweens::Scale(hint->transform(), 1.2f, 0.6f).SetLoops(-1, TweenLoop::Yoyo);
    Tweens::Rotate(ball->transform(), {0, 0, -720}, 5.0f).SetLoops(-1, TweenLoop::Incremental);
    Tweens::MoveY(ball->transform(), -5.0f, 0.8f).OnKill(Note("move kill"));
    Run(0.25f);
    Tweens::KillAll();
    // Taken after the kill, half-way through the tween. The value must stay as it is, since a
    // killed tween neither finishes nor returns to its start.
    const glm::vec3 scale = hint->transform()->localScale();
    Run(1.0f);
    EXPECT_EQ(hint->transform()->localScale(), scale);
    // The kill callback runs once, at the kill, and the second that follows adds nothing.
    EXPECT_EQ(events, std::vector<std::string>{"move kill"});
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenObjects, TimeScaleSpeedsUpGameTimeTweensOnly) {
    GameObject* popup = GameObject::Create("Popup");
    Tweens::MoveY(ball->transform(), -5.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("move"));
    // SetUpdate(true) puts this tween on real time; the move above stays on game time.
    Tweens::ScaleX(popup->transform(), 3.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(5.0f);
    Run(0.125f);
    // One frame of 0.125 s counts as 0.625 s of game time, so y is at -5 * 0.625 = -3.125. The
    // popup sees 0.125 s: 1 + 2 * 0.125 = 1.25.
    EXPECT_FLOAT_EQ(ball->transform()->position().y, -3.125f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.25f) << "real time is not scaled";
    Run(0.125f);
    // Game time is now 1.25 s, past the tween's end, and the value stops at the target without
    // overshooting.
    EXPECT_EQ(ball->transform()->position().y, -5.0f);
    EXPECT_EQ(events, std::vector<std::string>{"move"}) << "a 1 s tween is done after 0.25 s of real time";

    Time::SetTimeScale(0.0f);
    Run(0.25f);
    // Real time has reached 0.5 s, half-way from 1 to 3, although these last frames added no game
    // time.
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 2.0f) << "runs on while the game is paused";
}

TEST_F(TweenObjects, AFreshEngineStartsWithoutTweens) {
    // Neither tween would be over by itself at the check below: one loops without end and the
    // other has run no frame. The second has no target either, so destroying objects alone would
    // not remove it.
    Tweens::MoveX(ball->transform(), 1.0f, 1.0f).SetLoops(-1);
    Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    // Takes the engine down and builds a new one inside the same test. The framework's own
    // TearDown then closes the second engine, so the calls stay paired.
    TearDown();
    SetUp();
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

}  // namespace
}  // namespace engine::test
