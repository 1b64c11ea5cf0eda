/*
 * Tests how Input turns injected events into the state a frame sees. The Inject calls only queue
 * events; BeginFrame takes them in, and the getters then answer for that frame until the next
 * BeginFrame. Mouse and touch feed each other: a first finger drives mouse button 0 and the mouse
 * position, and a held button 0 shows as a touch while no finger is down.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Input keeps its state in statics shared by the whole test program, so it is cleared on both
    // sides of each test.
    void SetUp() override { Input::Clear(); }
    void TearDown() override { Input::Clear(); }
};

struct MouseFrame {
    bool down, held, up;
};

// Takes the frame number only for the failure message, since one test calls this for several
// frames.
void ExpectMouse(const MouseFrame& expected, int frame) {
    EXPECT_EQ(Input::GetMouseButtonDown(0), expected.down) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButton(0), expected.held) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButtonUp(0), expected.up) << "frame " << frame;
}

TEST_F(InputTest, MouseButtonGoesDownHeldThenUpFrameByFrame) {
    Input::InjectMouseButton(0, true, {10, 20});
    Input::BeginFrame();
    ExpectMouse({true, true, false}, 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0));

    Input::InjectMouseMove({30, 40});
    Input::BeginFrame();
    ExpectMouse({false, true, false}, 1);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(30, 40, 0));

    Input::InjectMouseButton(0, false, {35, 45});
    Input::BeginFrame();
    // In the frame of the release the button already counts as not held, so up and held are never
    // expected together, while down and held are.
    ExpectMouse({false, false, true}, 2);

    // No event was queued, yet the frame matters: it is what ends the up state.
    Input::BeginFrame();
    ExpectMouse({false, false, false}, 3);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
    Input::InjectMouseButton(0, true, {1, 1});
    // Both events are queued before a frame begins. The first frame takes the press alone and
    // leaves the release for the next; taking both at once would hide a quick click from code that
    // asks whether the button is held.
    Input::InjectMouseButton(0, false, {1, 1});
    Input::BeginFrame();
    ExpectMouse({true, true, false}, 0);
    Input::BeginFrame();
    ExpectMouse({false, false, true}, 1);
}

TEST_F(InputTest, TouchPhasesFrameByFrameAndTheMouseFollowsTheFirstFinger) {
    struct Step {
        TouchPhase inject;
        // False for a frame without an event; the step's inject and at are then ignored. Likewise
        // phase is not checked when count is 0.
        bool injectSomething;
        glm::vec2 at;
        int count;
        TouchPhase phase;
        MouseFrame mouse;
    };
    const Step steps[] = {
        {TouchPhase::Began, true, {100, 200}, 1, TouchPhase::Began, {true, true, false}},
        {TouchPhase::Began, false, {}, 1, TouchPhase::Stationary, {false, true, false}},
        {TouchPhase::Moved, true, {110, 190}, 1, TouchPhase::Moved, {false, true, false}},
        {TouchPhase::Ended, true, {110, 190}, 1, TouchPhase::Ended, {false, false, true}},
        {TouchPhase::Began, false, {}, 0, TouchPhase::Began, {false, false, false}},
    };
    int frame = 0;
    for (const Step& step : steps) {
        if (step.injectSomething) Input::InjectTouch(7, step.inject, step.at);
        Input::BeginFrame();
        // Stops the test on a wrong count, so that GetTouch(0) is not asked for a touch that is
        // not there.
        ASSERT_EQ(Input::touchCount(), step.count) << "frame " << frame;
        if (step.count > 0) {
            EXPECT_EQ(Input::GetTouch(0).phase, step.phase) << "frame " << frame;
            EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
            EXPECT_EQ(Input::mousePosition(), glm::vec3(Input::GetTouch(0).position, 0));
        }
        ExpectMouse(step.mouse, frame);
        ++frame;
    }
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 2 was never reported, so its end must neither remove finger 1 nor show up as a touch.
    Input::InjectTouch(2, TouchPhase::Ended, {50, 50});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::SetMultiTouchEnabled(true);
    Input::InjectTouch(3, TouchPhase::Began, {70, 70});
    Input::BeginFrame();
    // Fingers 1 and 3. Finger 2 has ended and does not come back when multi-touch is switched on.
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, MouseButtonZeroIsOneTouchWhileNoFingerIsDown) {
    struct Step {
        enum { Press, Move, Nothing, Release } action;
        glm::vec2 at;
        int count;
        TouchPhase phase;
        // Movement since the previous frame, not since the press: the release at (90,250) after
        // the move to (100,260) gives (-10,-10).
        glm::vec2 delta;
    };
    const Step steps[] = {
        {Step::Press, {100, 200}, 1, TouchPhase::Began, {0, 0}},
        {Step::Move, {100, 260}, 1, TouchPhase::Moved, {0, 60}},
        {Step::Nothing, {}, 1, TouchPhase::Stationary, {0, 0}},
        {Step::Release, {90, 250}, 1, TouchPhase::Ended, {-10, -10}},
        {Step::Nothing, {}, 0, TouchPhase::Began, {0, 0}},
        {Step::Move, {5, 5}, 0, TouchPhase::Began, {0, 0}},
    };
    int frame = 0;
    for (const Step& step : steps) {
        if (step.action == Step::Press) Input::InjectMouseButton(0, true, step.at);
        // The last step moves the mouse with no button down, which must move no touch into being:
        // the count stays 0.
        if (step.action == Step::Move) Input::InjectMouseMove(step.at);
        if (step.action == Step::Release) Input::InjectMouseButton(0, false, step.at);
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), step.count) << "frame " << frame;
        if (step.count > 0) {
            const Touch touch = Input::GetTouch(0);
            EXPECT_EQ(touch.fingerId, Input::kMouseFingerId);
            EXPECT_EQ(touch.phase, step.phase) << "frame " << frame;
            EXPECT_EQ(touch.deltaPosition, step.delta) << "frame " << frame;
            EXPECT_EQ(touch.position, glm::vec2(Input::mousePosition())) << "frame " << frame;
        }
        ++frame;
    }
}

TEST_F(InputTest, ARealFingerTakesThePlaceOfTheMouseTouch) {
    Input::InjectMouseButton(0, true, {10, 10});
    Input::BeginFrame();
    Input::InjectTouch(4, TouchPhase::Began, {50, 50});
    Input::BeginFrame();
    // The mouse button was never released, yet only one touch is reported: the finger replaces the
    // mouse's touch rather than joining it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
}

TEST_F(InputTest, KeysGoDownHeldAndUp) {
    Input::InjectKey(KeyCode::W, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // A frame without a new event: the key is still held, but its down state lasted for one frame
    // only.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::InjectKey(KeyCode::W, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

}  // namespace
}  // namespace engine
