/*
 * Drives the event system with simulated mouse and touch input and checks which widgets react. The
 * fixture puts one button in the middle of the canvas and counts its clicks; tests add further
 * widgets, a PointerLog or listeners beside it. The Press, PointerTo and Release helpers take
 * canvas points and each run a frame, so the outcome can be checked straight after the call. A
 * bare Input::Inject call runs no frame, so those tests step one before they ask what lies under
 * the pointer.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// Writes down every pointer event it receives.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    // The delta is in screen pixels and is cut to a whole number, so a move of 10 canvas units is
    // written as "drag 5".
    void OnDrag(PointerEventData& data) override {
        events.push_back("drag " + std::to_string(int(data.delta.x)));
    }

    std::vector<std::string> events;
};

class UiEventTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // A 200 × 100 button in the middle of the canvas (canvas x 260..460, y 590..690).
        RectTransform* area = Widget("Button", {0.f, 0.f}, {200.f, 100.f});
        image = area->gameObject()->AddComponent<Image>();
        button = area->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    // Runs a frame first, so that a pointer move injected or a widget changed just before the call
    // counts in the answer.
    bool PointerOverUi() {
        StepFrames(1);
        return EventSystem::current()->IsPointerOverGameObject();
    }

    const glm::vec2 centre{360.f, 640.f};
    const glm::vec2 outside{100.f, 100.f};
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiEventTest, ButtonClickedByPressAndReleaseCallsItsListenerOnce) {
    Press(centre);
    EXPECT_EQ(clicks, 0);
    // Canvas point (410, 660) is still inside the button, so the release need not hit the same
    // point as the press.
    Release(centre + glm::vec2(50.f, 20.f));
    EXPECT_EQ(clicks, 1);
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    logging::Capture log;
    button->onClick.AddListener([] { throw std::runtime_error("the shop is closed"); });
    // With the listener from SetUp this makes two that count, one before the throwing listener and
    // one after it, hence 2 clicks from one press and release.
    button->onClick.AddListener([this] { ++clicks; });
    Press(centre);
    Release(centre);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Contains("the shop is closed", LogLevel::Error));
}

TEST_F(UiEventTest, PressOrReleaseOffTheButtonIsNoClick) {
    struct Case {
        const char* what;
        glm::vec2 press, release;
    };
    const Case cases[] = {
        {"the press leaves the button before the release", centre, outside},
        {"the press starts elsewhere and is released on the button", outside, centre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Press(c.press);
        // The midpoint (230, 370) lies off the button in both cases, so the held pointer spends a
        // frame outside it before the release.
        PointerTo((c.press + c.release) * 0.5f);
        Release(c.release);
        EXPECT_EQ(clicks, 0);
    }
    // A press that leaves and comes back before the release still clicks.
    Press(centre);
    PointerTo(outside);
    PointerTo(centre);
    Release(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, ButtonTintsWhilePressedAndIgnoresClicksWhenNotInteractable) {
    Press(centre);
    EXPECT_EQ(image->tint(), button->colors().pressedColor);
    // Moving off with the press still held takes the pressed tint away again; the release outside
    // then ends the press before the next part begins.
    PointerTo(outside);
    EXPECT_EQ(image->tint(), button->colors().normalColor);
    Release(outside);

    button->SetInteractable(false);
    // No frame runs in between, so the tint has to change within SetInteractable itself.
    EXPECT_EQ(image->tint(), button->colors().disabledColor);
    Press(centre);
    Release(centre);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Press(centre);
    Release(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, PointerIsOverTheUiOnlyOverActiveRaycastTargets) {
    Input::InjectMouseMove(ScreenOf(outside));
    EXPECT_FALSE(PointerOverUi());
    Input::InjectMouseMove(ScreenOf(centre));
    EXPECT_TRUE(PointerOverUi());

    // Each switch is put back before the next one is tried, so every false answer has a single
    // cause.
    image->SetRaycastTarget(false);
    EXPECT_FALSE(PointerOverUi()) << "not a raycast target";
    image->SetRaycastTarget(true);
    image->SetEnabled(false);
    EXPECT_FALSE(PointerOverUi()) << "the image disabled";
    image->SetEnabled(true);
    canvas->gameObject()->SetActive(false);
    EXPECT_FALSE(PointerOverUi()) << "the canvas inactive";
    canvas->gameObject()->SetActive(true);
    EXPECT_TRUE(PointerOverUi());

    // A finger by its id.
    Input::InjectTouch(3, TouchPhase::Began, ScreenOf(centre));
    Input::InjectTouch(4, TouchPhase::Began, ScreenOf(outside));
    StepFrames(1);
    // The mouse still rests on the button here, so a false answer for finger 4 or 5 shows that the
    // id is looked up and the mouse's answer isn't given instead.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(4));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(5)) << "no such finger";
}

// The widgets a canvas hit-tests follow every change of which ones take part, between frames in which
// nothing else changed: a group without a rectangle of its own switched off and on, a picture added
// in a corner and destroyed, and the canvas moved under a world object that goes inactive.
TEST_F(UiEventTest, TheWidgetsUnderThePointerFollowTheSceneFromFrameToFrame) {
    Input::InjectMouseMove(ScreenOf(centre));
    ASSERT_TRUE(PointerOverUi());
    GameObject* group = GameObject::Create("Group", canvas->transform());
    image->transform()->SetParent(group->transform());
    EXPECT_TRUE(PointerOverUi());
    group->SetActive(false);
    EXPECT_FALSE(PointerOverUi());
    group->SetActive(true);
    EXPECT_TRUE(PointerOverUi());

    Input::InjectMouseMove(ScreenOf(outside));
    EXPECT_FALSE(PointerOverUi());
    RectTransform* corner = Widget("Corner", {0.f, 0.f}, {100.f, 100.f}, {0.f, 0.f});
    corner->gameObject()->AddComponent<Image>();
    EXPECT_FALSE(PointerOverUi()) << "the corner picture covers 0..50";
    // Moved to the point (100, 100), the picture covers 50..150 on both axes and so lies under the
    // pointer.
    corner->SetAnchoredPosition({100.f, 100.f});
    EXPECT_TRUE(PointerOverUi());
    Object::Destroy(corner->gameObject());
    StepFrames(1);
    EXPECT_FALSE(PointerOverUi());

    Input::InjectMouseMove(ScreenOf(centre));
    GameObject* world = GameObject::Create("World");
    canvas->transform()->SetParent(world->transform());
    EXPECT_TRUE(PointerOverUi());
    world->SetActive(false);
    EXPECT_FALSE(PointerOverUi());
    world->SetActive(true);
    EXPECT_TRUE(PointerOverUi());
}

TEST_F(UiEventTest, EventsGoToTheTopmostWidgetAndUpToTheNearestHandler) {
    // A panel over the button's right half, with a picture child but its handler on the panel.
    RectTransform* panel = Widget("Panel", {100.f, 0.f}, {200.f, 100.f});
    auto* log = panel->gameObject()->AddComponent<PointerLog>();
    RectTransform* picture = Widget("Picture", {0.f, 0.f}, {100.f, 100.f}, {0.5f, 0.5f}, panel);
    // The panel has no picture of its own: the hit lands on this child, and the events climb from
    // it to the log on the panel.
    picture->gameObject()->AddComponent<Image>();

    const glm::vec2 onPicture = centre + glm::vec2(100.f, 0.f);
    PointerTo(onPicture);
    Press(onPicture);
    PointerTo(onPicture + glm::vec2(10.f, 0.f));
    Release(onPicture + glm::vec2(10.f, 0.f));
    PointerTo(outside);
    // PointerTo runs its own frame before Press, so "enter" comes ahead of "down"; the 10 canvas
    // units moved while held are 5 screen pixels.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "drag 5", "up", "click", "exit"}));
    EXPECT_EQ(clicks, 0) << "the button lies under the panel";

    Press(centre - glm::vec2(50.f, 0.f));
    Release(centre - glm::vec2(50.f, 0.f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, SliderFollowsPressAndDrag) {
    // A 400-unit track (canvas x 160..560) with a fill stretched from its left.
    RectTransform* track = Widget("Slider", {0.f, -300.f}, {400.f, 40.f});
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Widget("Fill", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, track);
    // Both anchors at x 0 give the fill no width at first; the slider then widens it by moving
    // anchorMax.x to the value's share of the track.
    fill->SetAnchorMax({0.f, 1.f});
    slider->SetFillRect(fill);
    slider->SetMaxValue(40.f);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });

    // The value is the pointer's share of the track times the maximum: (260 - 160) / 400 * 40 = 10
    // for the press, and 300 / 400 * 40 = 30 for the drag to 460.
    Press({260.f, 340.f});
    EXPECT_NEAR(slider->value(), 10.f, 0.1f);
    PointerTo({460.f, 350.f});
    EXPECT_NEAR(slider->value(), 30.f, 0.1f);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-3f);
    EXPECT_NEAR(fill->rect().width, 300.f, 0.5f);
    PointerTo({700.f, 350.f});
    EXPECT_EQ(slider->value(), 40.f) << "clamped to the maximum";
    Release({700.f, 350.f});
    // One call each for the press and the two moves; the release at the same clamped value adds
    // none.
    ASSERT_EQ(heard.size(), 3u);

    slider->SetValue(-5.f);
    EXPECT_EQ(slider->value(), 0.f);
    EXPECT_EQ(fill->rect().width, 0.f);
}

TEST_F(UiEventTest, ToggleFlipsOnClickAndShowsItsMark) {
    RectTransform* box = Widget("Toggle", {0.f, 300.f}, {100.f, 100.f});
    box->gameObject()->AddComponent<Image>();
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    auto* mark =
        Widget("Mark", {0.f, 0.f}, {50.f, 50.f}, {0.5f, 0.5f}, box)->gameObject()->AddComponent<Image>();
    toggle->SetGraphic(mark);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });

    // The first click is expected to give false, so the toggle must start switched on.
    Press({360.f, 940.f});
    Release({360.f, 940.f});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Press({360.f, 940.f});
    Release({360.f, 940.f});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Changes the state without a call to the listeners, so the two clicks remain the only
    // entries.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace engine::test
