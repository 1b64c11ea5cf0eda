/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle and a local
 * position, and how the result follows when something above it in the tree changes size. The
 * widgets are mostly built with Widget from UiTestScene, then changed through setters and read
 * back at once, without running a frame. The last test builds its objects by hand, to see that a
 * canvas or an image brings its own RectTransform.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

using UiRectTransformTest = UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiRectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndItsPlace) {
    // A 400 × 200 panel at the canvas centre; a child in it, by its anchors and pivot.
    RectTransform* panel = Widget("Panel", {0.f, 0.f}, {400.f, 200.f});
    // The rectangle is relative to the child's pivot, so its x is -pivot.x * width; local is the
    // anchor point plus the anchored offset, counted from the panel's centre.
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        glm::vec2 local;  // the pivot's place in the panel
    };
    // In the last case the anchors span the full width and half the height of the 400 × 200 panel,
    // which gives 400 × 100 as sizeDelta is zero; the pivot sits at the panel's lower left corner
    // (-200, -100) moved by (5, 0), so local is (-195, -100). A negative sizeDelta shrinks a
    // stretched child: 400 - 20 = 380.
    const Case cases[] = {
        {"pinned at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10.f, 20.f},
         {50.f, 30.f},
         {-25.f, -15.f, 50.f, 30.f},
         {10.f, 20.f}},
        {"pinned at the top right by its top right",
         {1.f, 1.f},
         {1.f, 1.f},
         {1.f, 1.f},
         {0.f, 0.f},
         {50.f, 30.f},
         {-50.f, -30.f, 50.f, 30.f},
         {200.f, 100.f}},
        {"stretched with a margin",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {-20.f, -40.f},
         {-190.f, -80.f, 380.f, 160.f},
         {0.f, 0.f}},
        {"stretched across the bottom half",
         {0.f, 0.f},
         {1.f, 0.5f},
         {0.f, 0.f},
         {5.f, 0.f},
         {0.f, 0.f},
         {0.f, 0.f, 400.f, 100.f},
         {-195.f, -100.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = Widget("Child", {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, panel);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        ExpectRect(child->rect(), c.rect);
        EXPECT_NEAR(child->localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(child->localPosition().y, c.local.y, 1e-3f);
        EXPECT_EQ(child->anchoredPosition(), c.anchored);
    }
}

TEST_F(UiRectTransformTest, ChildrenFollowWhenTheirParentResizes) {
    RectTransform* panel = Widget("Panel", {0.f, 0.f}, {400.f, 200.f});
    RectTransform* fill = Widget("Fill", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, panel);
    fill->SetAnchorMax({1.f, 1.f});
    RectTransform* corner = Widget("Corner", {-10.f, -10.f}, {20.f, 20.f}, {1.f, 1.f}, fill);

    panel->SetSizeDelta({600.f, 300.f});
    ExpectRect(fill->rect(), {-300.f, -150.f, 600.f, 300.f});
    // The corner is pinned to the fill's top right, now at (300, 150), so its offset stays -10
    // while its local position becomes 300 - 10 = 290 and 150 - 10 = 140.
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10.f, -10.f));
    EXPECT_NEAR(corner->localPosition().x, 290.f, 1e-3f);
    EXPECT_NEAR(corner->localPosition().y, 140.f, 1e-3f);

    // A canvas on a screen of another shape resizes its whole tree the same way.
    RectTransform* stretched = Widget("Screen", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    stretched->SetAnchorMax({1.f, 1.f});
    // The canvas keeps its width of 720 units and takes its height from the screen's shape: 720 *
    // 720 / 360 = 1440.
    canvas->FitTo(OrthographicView({0.f, 0.f, -10.f}, glm::quat(1.f, 0.f, 0.f, 0.f), 5.f, 360, 720));
    ExpectRect(stretched->rect(), {-360.f, -720.f, 720.f, 1440.f});
    const auto corners = stretched->GetWorldCorners();
    const glm::vec3 topRight =
        OrthographicView({0.f, 0.f, -10.f}, glm::quat(1.f, 0.f, 0.f, 0.f), 5.f, 360, 720)
            .WorldToScreen(corners[2]);
    EXPECT_NEAR(topRight.x, 360.f, 1e-2f);
    EXPECT_NEAR(topRight.y, 720.f, 1e-2f);
}

TEST_F(UiRectTransformTest, CanvasesAndWidgetsGetARectTransformOfTheirOwn) {
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<Canvas>();
    GameObject* icon = GameObject::Create("Icon", popup->transform());
    // Set before the Image is added, so the check further down shows that gaining a RectTransform
    // keeps the position.
    icon->transform()->SetLocalPosition({5.f, 6.f, 0.f});
    auto* image = icon->AddComponent<Image>();
    ASSERT_NE(dynamic_cast<RectTransform*>(popup->transform()), nullptr);
    ASSERT_NE(image->rectTransform(), nullptr);
    EXPECT_EQ(image->rectTransform(), icon->transform());
    EXPECT_EQ(icon->transform()->localPosition(), glm::vec3(5.f, 6.f, 0.f));
    EXPECT_EQ(image->canvas(), popup->GetComponent<Canvas>());
}

}  // namespace
}  // namespace engine::test
