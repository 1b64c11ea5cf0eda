/*
 * Builds the pieces that the guidance and the tutorial use: the touch mask as a template, the
 * canvas above the windows, the hidden launcher marker, the tutorial's pages and the manager. The
 * mask is only registered here, and its parts are made when BuildMask runs on a new root. The
 * launcher marker is placed on \"Canvas\", which is found by name, so the play scene's canvas must
 * exist before BuildSceneParts runs. FillTutorial works on a window that already has its picture
 * and label children.
 */
#include "content/GuidanceTemplates.h"

#include <array>
#include <string>
#include <string_view>

#include "content/GameSortingLayers.h"
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuidanceMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/CircleGuidance.h"
#include "meta/GuidanceEventPenetrate.h"
#include "meta/GuideManagers.h"
#include "meta/Tutorial.h"
#include "meta/UiObjects.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Over the windows of "Canvas", under the loading screen.
constexpr int kMenuCanvasOrder = 20;
constexpr glm::vec2 kTipSize{600.f, 150.f};

// The caption of each tutorial picture, in the order of the pictures.
constexpr std::array<std::string_view, 13> kCaptions{
    "Drag to aim, let go to shoot. Three of a colour burst!",
    "Free the pets: burst the bubbles that hold them.",
    "Bounce off the walls to reach bubbles behind others.",
    "Clear the bubbles around the middle to win.",
    "Tap the round button to swap the bubble you shoot.",
    "Bubbles that hang from nothing fall and score.",
    "Fill the meter with falling bubbles for a bomb.",
    "Boosts help on hard levels; pick them before you play.",
    "A rainbow bubble takes the colour of what it hits.",
    "Stone bubbles only fall; they never burst.",
    "A black hole swallows the bubbles that touch it.",
    "Leaf bubbles clear the column above them.",
    "Colour clouds copy a burst neighbour's colour.",
};

// The mask's parts: the tip box with its text, the arrow and the finger; none takes touches.
void BuildMaskParts(RectTransform& root) {
    RectTransform* tip = WidgetBuilder::Widget(&root, "bg", {0.5f, 0.5f}, {0.f, 0.f}, kTipSize);
    WidgetBuilder::AddImage(tip, "Tutorial/tip")->SetRaycastTarget(false);
    // The text area is the tip box less a margin: 600 by 150 minus 60 by 30 gives 540 by 120.
    // Changing kTipSize resizes both together.
    WindowKit::Label(tip, "Text", "", {0.f, 0.f}, kTipSize - glm::vec2(60.f, 30.f), 32)->SetRaycastTarget(false);
    RectTransform* arrow = WidgetBuilder::Widget(&root, "Arrow", {0.5f, 0.5f}, {0.f, 0.f}, {70.f, 90.f});
    WidgetBuilder::AddImage(arrow, "Tutorial/arrow")->SetRaycastTarget(false);
    RectTransform* finger = WidgetBuilder::Widget(&root, "Finger", {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 130.f});
    WidgetBuilder::AddImage(finger, "Tutorial/finger")->SetRaycastTarget(false);
}

// The order matters at the end: CircleGuidance is added after the parts, so the tip, the arrow and
// the finger exist by the time it wakes.
void BuildMask(GameObject& root) {
    auto* area = root.AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the mask over its whole parent,
    // whatever the window's shape.
    area->SetAnchorMin({0.f, 0.f});
    area->SetAnchorMax({1.f, 1.f});
    area->SetSizeDelta({0.f, 0.f});
    root.AddComponent<engine::GuidanceMask>();
    root.AddComponent<GuidanceEventPenetrate>();
    BuildMaskParts(*area);
    root.AddComponent<CircleGuidance>();
}

// Entries count from 0 but the picture files from 1: entry 0 gives Tutorial/picture_1 and entry 12
// gives Tutorial/picture_13.
std::string PictureName(size_t entry) {
    return "Tutorial/picture_" + std::to_string(entry + 1);
}

}  // namespace

void GuidanceTemplates::Register() {
    engine::Resources::RegisterTemplate(std::string(GuideManagers::kMaskTemplate),
                                        engine::Template(std::string(GuideManagers::kMaskTemplate), BuildMask));
}

// Order 20 puts this canvas over the play scene's \"Canvas\" at 0 and its score canvas at 5.
void GuidanceTemplates::BuildMenuCanvas() {
    SceneParts::InterfaceCanvas("CanvasMenu", kMenuCanvasOrder);
}

// The menu canvas is made before the lookup, so it exists even when \"Canvas\" is missing and only
// the marker is left out.
void GuidanceTemplates::BuildSceneParts() {
    BuildMenuCanvas();
    GameObject* play = GameObject::Find("Canvas");
    if (!play) {
        engine::LogError("The guidance's launcher marker needs the \"Canvas\"");
        return;
    }
    RectTransform* marker = WidgetBuilder::Widget(play->transform(), "BallPosition", {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
    // It takes the press that ends a step pointing at the launcher.
    WidgetBuilder::AddImage(marker, "Tutorial/ring")->SetRaycastTarget(true);
    marker->gameObject()->SetActive(false);
}

// The child paths are relative to the window. A child that is not found leaves its pointer null,
// and the pages are still loaded.
void GuidanceTemplates::FillTutorial(GameObject& window) {
    auto* tutorial = window.AddComponent<Tutorial>();
    GameObject* picture = UiObjects::Child(window, "Image/Picture");
    GameObject* label = UiObjects::Child(window, "Image/Label");
    tutorial->picture = picture ? picture->GetComponent<engine::Image>() : nullptr;
    tutorial->label = label ? label->GetComponent<engine::Text>() : nullptr;
    // One pass fills both lists, so a picture and its caption share an index. The captions set the
    // number of pages: adding one also calls for a picture file with the next number.
    for (size_t entry = 0; entry < kCaptions.size(); ++entry) {
        tutorial->pictures.push_back(engine::Resources::LoadSprite(PictureName(entry)));
        tutorial->labels.emplace_back(kCaptions[entry]);
    }
}

void GuidanceTemplates::EnsureManager() {
    // Makes repeated calls harmless: once the manager has set its instance, nothing more is
    // created.
    if (GuideManagers::instance) return;
    GameObject::Create("GuideManagers")->AddComponent<GuideManagers>();
}
