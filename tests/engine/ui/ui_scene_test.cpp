/*
 * Builds small widget trees on a canvas, captures a frame and compares single pixels with expected
 * colours, so layout, fill, masking, greyscale and draw order are judged by what reaches the
 * screen. Sample points are in canvas units, 720 × 1280 with y going up, so the centre is (360,
 * 640). A change to a component is seen only in a capture taken after it, so tests that alter a
 * widget capture again. The scaler test alone takes no capture and reads its numbers from the
 * canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GuidanceMask.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

using UiSceneTest = UiTestScene;

// With no sprite set, the image paints its whole rectangle in this colour, so pixels show the
// widget's extent directly.
Image* AddImage(RectTransform* area, Color color) {
    auto* image = area->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// A widget stretched over the whole of its parent.
RectTransform* Stretch(RectTransform* area) {
    area->SetAnchorMin({0.f, 0.f});
    area->SetAnchorMax({1.f, 1.f});
    // Size delta is added to the span between the anchors. That span is now the whole parent, so
    // zero leaves no margin.
    area->SetSizeDelta({0.f, 0.f});
    area->SetAnchoredPosition({0.f, 0.f});
    return area;
}

TEST_F(UiSceneTest, CanvasCoversTheCameraViewAndWidgetsLandWhereTheirAnchorsSay) {
    RectTransform* corner = Widget("BottomLeft", {0.f, 0.f}, {100.f, 100.f}, {0.f, 0.f});
    // The anchored position runs from anchor to pivot. With both in the lower left corner the
    // widget covers 0..100 on each axis, so (90, 90) is red and (110, 110) is black.
    corner->SetPivot({0.f, 0.f});
    corner->SetAnchoredPosition({0.f, 0.f});
    AddImage(corner, Color::red());
    RectTransform* far = Widget("TopRight", {0.f, 0.f}, {100.f, 100.f}, {1.f, 1.f});
    far->SetPivot({1.f, 1.f});
    far->SetAnchoredPosition({0.f, 0.f});
    AddImage(far, Color::blue());

    const auto frame = Capture();
    ExpectColorNear(PixelAt(*frame, {10.f, 10.f}), Color::red());
    ExpectColorNear(PixelAt(*frame, {90.f, 90.f}), Color::red());
    ExpectColorNear(PixelAt(*frame, {110.f, 110.f}), Color::black());
    ExpectColorNear(PixelAt(*frame, {710.f, 1270.f}), Color::blue());
    ExpectColorNear(PixelAt(*frame, {360.f, 640.f}), Color::black());

    // The same widgets in the world: the canvas sits 100 units in front of the camera, 10 units high.
    const glm::vec3 topRight = far->GetWorldCorners()[2];
    // 1280 canvas units span 10 world units, or 128 to the unit: x is 360 / 128 = 2.8125 and y is
    // 640 / 128 = 5.
    EXPECT_NEAR(topRight.x, 2.8125f, 1e-4f);
    EXPECT_NEAR(topRight.y, 5.f, 1e-4f);
    EXPECT_NEAR(topRight.z, 90.f, 1e-4f);
    // Canvas point (100, 100) lands on screen pixel (50, 50), as this view has half as many pixels
    // per axis as the canvas has units.
    const glm::vec3 screen = view.WorldToScreen(corner->GetWorldCorners()[2]);
    EXPECT_NEAR(screen.x, 50.f, 1e-3f);
    EXPECT_NEAR(screen.y, 50.f, 1e-3f);
}

TEST_F(UiSceneTest, ScalerMatchesWidthHeightOrABlend) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 gives width / 720 and match 1 gives height / 1280. The blend is geometric: 1080 ×
    // 1280 at 0.5 gives sqrt(1.5 × 1) = 1.2247, where a plain average would give 1.25.
    const Case cases[] = {
        {360, 640, 0.f, 0.5f},  {720, 1280, 1.f, 1.f},          {1080, 1280, 0.f, 1.5f},
        {1080, 1280, 1.f, 1.f}, {1080, 1280, 0.5f, 1.2247449f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        canvas->SetMatchWidthOrHeight(c.match);
        canvas->FitTo(
            OrthographicView({0.f, 0.f, -10.f}, glm::quat(1.f, 0.f, 0.f, 0.f), 5.f, c.width, c.height));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        const glm::vec2 size = canvas->GetComponent<RectTransform>()->rect().size();
        EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(UiSceneTest, FilledImageShowsOnlyItsFillAmount) {
    // A 400 × 400 white image in the middle of the canvas; points are fractions of it.
    struct Case {
        const char* what;
        Image::FillMethod method;
        Image::FillOrigin origin;
        bool clockwise;
        float amount;
        std::vector<glm::vec2> filled, empty;
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // Filled and empty points lie on either side of the fill's edge. The radial sweep starts at
    // the top: at 0.6 clockwise it ends at 216°, so (.4, .1), at about 194°, is white and (.25,
    // .25), at 225°, is black.
    const Case cases[] = {
        {"from the left", M::Horizontal, O::Left, true, .25f, {{.2f, .5f}}, {{.3f, .5f}, {.9f, .5f}}},
        {"from the right", M::Horizontal, O::Right, true, .25f, {{.8f, .5f}}, {{.7f, .5f}, {.1f, .5f}}},
        {"from the bottom", M::Vertical, O::Bottom, true, .5f, {{.5f, .4f}}, {{.5f, .6f}}},
        {"from the top", M::Vertical, O::Top, true, .5f, {{.5f, .6f}}, {{.5f, .4f}}},
        {"clockwise", M::Radial360, O::Left, true, .25f, {{.75f, .75f}}, {{.25f, .75f}, {.75f, .25f}}},
        {"counter-clockwise", M::Radial360, O::Left, false, .25f, {{.25f, .75f}}, {{.75f, .75f}}},
        {"past half clockwise", M::Radial360, O::Left, true, .6f, {{.75f, .25f}, {.4f, .1f}}, {{.25f, .25f}}},
        {"nothing at zero", M::Radial360, O::Left, true, 0.f, {}, {{.75f, .75f}, {.25f, .25f}}},
        {"everything at one", M::Radial360, O::Left, true, 1.f, {{.05f, .95f}, {.45f, .95f}}, {}},
    };
    RectTransform* area = Widget("Bar", {0.f, 0.f}, {400.f, 400.f});
    Image* image = AddImage(area, Color::white());
    image->SetType(Image::Type::Filled);
    // Lower left corner of the image: the centre less half of 400. The fraction (.2, .5) becomes
    // (160 + 80, 440 + 200) = (240, 640).
    const glm::vec2 origin{160.f, 440.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One image serves all cases, so each sets all four properties; one left out would carry
        // over from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const auto frame = Capture();
        for (glm::vec2 point : c.filled)
            ExpectColorNear(PixelAt(*frame, origin + point * 400.f), Color::white());
        for (glm::vec2 point : c.empty)
            ExpectColorNear(PixelAt(*frame, origin + point * 400.f), Color::black());
    }
}

class UiMaskTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        // The backdrop must be made before the mask, because later siblings draw on top; the other
        // way round the white would hide the mask.
        AddImage(Stretch(Widget("Backdrop", {0.f, 0.f}, {0.f, 0.f})), Color::white());
        mask = Stretch(Widget("Mask", {0.f, 0.f}, {0.f, 0.f}))->gameObject()->AddComponent<GuidanceMask>();
        mask->SetColor({0.f, 0.f, 0.f, 0.5f});
    }

    // A point of the mask's own space (the canvas centre is its origin) in the frame.
    static Color At(const Texture2D& frame, glm::vec2 local) {
        return PixelAt(frame, local + glm::vec2(360.f, 640.f));
    }

    GuidanceMask* mask = nullptr;
    // Black at alpha 0.5 over the white backdrop: 0 × 0.5 + 1 × 0.5 = 0.5 in each channel.
    const Color covered{0.5f, 0.5f, 0.5f, 1.f};
};

TEST_F(UiMaskTest, CircularHoleShowsWhatIsBelowAndFollowsItsCentre) {
    mask->SetHole(GuidanceMask::Hole::Circle);
    mask->SetHoleCenter({100.f, 200.f});
    mask->SetHoleRadius(150.f);
    auto frame = Capture();
    ExpectColorNear(At(*frame, {100.f, 200.f}), Color::white());
    // The samples close in on the radius of 150: 135 and 140 from the centre are open, 165 is
    // covered. (210, 310) is 110 away on each axis, about 155.6 in a straight line, so a square
    // hole would fail there.
    ExpectColorNear(At(*frame, {235.f, 200.f}), Color::white());
    ExpectColorNear(At(*frame, {100.f, 60.f}), Color::white());
    ExpectColorNear(At(*frame, {265.f, 200.f}), covered, 0.02f);
    ExpectColorNear(At(*frame, {210.f, 310.f}), covered, 0.02f);  // beyond the radius, inside its box
    ExpectColorNear(At(*frame, {-300.f, -500.f}), covered, 0.02f);

    // The next frame the hole is elsewhere and larger, partly off the screen.
    mask->SetHoleCenter({-300.f, -500.f});
    // In this space the canvas ends at x = -360 and y = -640, while the circle now reaches -500
    // and -700. (-350, -630) is about 139 from the new centre, so it is open right up to the
    // screen's corner.
    mask->SetHoleRadius(200.f);
    frame = Capture();
    ExpectColorNear(At(*frame, {100.f, 200.f}), covered, 0.02f);
    ExpectColorNear(At(*frame, {-300.f, -500.f}), Color::white());
    ExpectColorNear(At(*frame, {-350.f, -630.f}), Color::white());
    ExpectColorNear(At(*frame, {-300.f, -280.f}), covered, 0.02f);
}

TEST_F(UiMaskTest, RectangularHoleShowsWhatIsBelow) {
    mask->SetHole(GuidanceMask::Hole::Rectangle);
    mask->SetHoleCenter({0.f, 0.f});
    // Half sizes count from the centre, so the hole is 400 × 200. Each covered sample leaves it on
    // one axis only, which tests the two limits separately.
    mask->SetHoleHalfSize({200.f, 100.f});
    const auto frame = Capture();
    ExpectColorNear(At(*frame, {190.f, 90.f}), Color::white());
    ExpectColorNear(At(*frame, {-190.f, -90.f}), Color::white());
    ExpectColorNear(At(*frame, {210.f, 0.f}), covered, 0.02f);
    ExpectColorNear(At(*frame, {0.f, 110.f}), covered, 0.02f);
    ExpectColorNear(At(*frame, {0.f, -110.f}), covered, 0.02f);
}

TEST_F(UiSceneTest, GreyMaterialDrawsPictureAndColourInGreyscale) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, Color::red());
    // One widget gets its red from the texture, the other its green from the image colour, so grey
    // has to act on both sources.
    Image* picture = AddImage(Widget("Picture", {-200.f, 0.f}, {200.f, 200.f}), Color::white());
    picture->SetSprite(Sprite::Create(texture, Rect(0.f, 0.f, 4.f, 4.f), {0.5f, 0.5f}));
    Image* plain = AddImage(Widget("Plain", {200.f, 0.f}, {200.f, 200.f}), Color::green());
    const glm::vec2 pictureAt{160.f, 640.f}, plainAt{560.f, 640.f};

    auto frame = Capture();
    ExpectColorNear(PixelAt(*frame, pictureAt), Color::red());
    ExpectColorNear(PixelAt(*frame, plainAt), Color::green());

    picture->SetGrey(true);
    plain->SetGrey(true);
    frame = Capture();
    // Grey is a weighted sum: pure red gives 0.299 and pure green 0.587, where a plain average
    // would give a third for both.
    ExpectColorNear(PixelAt(*frame, pictureAt), {0.299f, 0.299f, 0.299f});
    ExpectColorNear(PixelAt(*frame, plainAt), {0.587f, 0.587f, 0.587f});

    picture->SetGrey(false);
    frame = Capture();
    ExpectColorNear(PixelAt(*frame, pictureAt), Color::red());
}

TEST_F(UiSceneTest, PreservedAspectFitsThePictureInsideTheRectangleByThePivot) {
    auto texture = std::make_shared<Texture2D>(2, 1);  // twice as wide as high
    texture->SetPixel(0, 0, Color::white());
    texture->SetPixel(1, 0, Color::white());
    RectTransform* area = Widget("Icon", {0.f, 0.f}, {200.f, 200.f});  // canvas 260..460, 540..740
    Image* image = AddImage(area, Color::white());
    image->SetSprite(Sprite::Create(texture, Rect(0.f, 0.f, 2.f, 1.f), {0.5f, 0.5f}));
    struct Case {
        bool preserve;
        float pivotY;
        float paintedFrom, paintedTo;  // canvas y of the picture
    };
    // The 2:1 picture fits as 200 × 100, and the pivot shares out the 100 left over: pivot 0.5
    // starts it at 540 + 0.5 × 100 = 590, pivot 0 at 540.
    for (const Case& c :
         {Case{false, 0.5f, 540.f, 740.f}, Case{true, 0.5f, 590.f, 690.f}, Case{true, 0.f, 540.f, 640.f}}) {
        SCOPED_TRACE(std::to_string(c.preserve) + " pivot " + std::to_string(c.pivotY));
        image->SetPreserveAspect(c.preserve);
        area->SetPivot({0.5f, c.pivotY});
        // Cancels the shift a new pivot would cause: pivot 0 sits at -100 and pivot 0.5 at 0, so
        // the rectangle stays at 540..740.
        area->SetAnchoredPosition({0.f, c.pivotY * 200.f - 100.f});
        const auto frame = Capture();
        ExpectColorNear(PixelAt(*frame, {360.f, c.paintedFrom + 4.f}), Color::white());
        ExpectColorNear(PixelAt(*frame, {360.f, c.paintedTo - 4.f}), Color::white());
        ExpectColorNear(PixelAt(*frame, {360.f, c.paintedFrom - 4.f}), Color::black());
        ExpectColorNear(PixelAt(*frame, {360.f, c.paintedTo + 4.f}), Color::black());
        // Four units inside the left edge, to show that the picture keeps its full width. With
        // pivot 0 it ends at 640, so this sample is black.
        ExpectColorNear(PixelAt(*frame, {264.f, 640.f}),
                        c.paintedTo > 640.f ? Color::white() : Color::black());
    }
}

TEST_F(UiSceneTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    AddImage(Widget("Under", {0.f, 0.f}, {200.f, 200.f}), Color::red());
    AddImage(Widget("Over", {100.f, 0.f}, {200.f, 200.f}), Color::blue());
    GameObject* second = GameObject::Create("Popup");
    second->AddComponent<RectTransform>();
    auto* popup = second->AddComponent<Canvas>();
    popup->SetSortingOrder(5);
    popup->FitTo(view);
    AddImage(Widget("Top", {-100.f, 0.f}, {200.f, 200.f}, {0.5f, 0.5f}, second->transform()), Color::green());
    // Sibling order alone would now draw the first canvas over the popup, so the green sample can
    // only come from the sorting order of 5.
    canvas->transform()->SetAsLastSibling();

    const auto frame = Capture();
    ExpectColorNear(PixelAt(*frame, {330.f, 640.f}), Color::green());  // the popup canvas over both
    ExpectColorNear(PixelAt(*frame, {410.f, 640.f}), Color::blue());   // the later sibling over the earlier
}

TEST_F(UiSceneTest, CanvasTakesItsPlaceAmongSpritesByItsSortingOrder) {
    // A white 1 × 1 unit sprite at the world origin, drawn at order 10; a red image over it on the canvas.
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color::white());
    auto* sprite = GameObject::Create("Bubble")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture, Rect(0.f, 0.f, 1.f, 1.f), {0.5f, 0.5f}, 1.f));
    sprite->SetSortingOrder(10);
    AddImage(Widget("Panel", {0.f, 0.f}, {200.f, 200.f}), Color::red());

    for (int order : {0, 20}) {
        SCOPED_TRACE(order);
        // The canvas is further from the camera than the sprite (z 90 against 0), so red at order
        // 20 shows that sorting order outranks distance.
        canvas->SetSortingOrder(order);
        ExpectColorNear(PixelAt(*Capture(), {360.f, 640.f}), order > 10 ? Color::red() : Color::white());
    }
}

}  // namespace
}  // namespace engine::test
