/*
 * Aims a full-screen mask at one UI image. Awake finds the widgets by child name; Init then places
 * the finger, tip box, arrow and hole for one guide step. Init stores the target early because
 * SetArrow and PlaceHole both read it. The finger and arrow are placed in world space, while the
 * hole is converted to the mask's local space. Widgets that were not found are skipped, but the
 * image passed to Init must not be null.
 */
#include "meta/CircleGuidance.h"

#include <glm/geometric.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/GuidanceMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/GuideData.h"
#include "meta/GuidanceEventPenetrate.h"
#include "meta/UiObjects.h"

namespace {

constexpr glm::vec3 kFingerOffset{1.f, -1.2f, 0.f};
constexpr float kArrowScale = 1.5f;
constexpr float kArrowBounceSeconds = 0.5f;

glm::vec3 PositionOf(const engine::GameObject& object) {
    return object.transform()->position();
}

// Moves a part of the mask to a world point, keeping it on the canvas's plane.
void PlaceAt(engine::GameObject& part, glm::vec2 world) {
    engine::Transform* at = part.transform();
    at->SetPosition({world.x, world.y, at->position().z});
}

}  // namespace

void CircleGuidance::Awake() {
    instance = this;
    material = GetComponent<engine::GuidanceMask>();
    eventPenetrate = GetComponent<GuidanceEventPenetrate>();
    engine::GameObject* text = UiObjects::Child(*gameObject(), "bg/Text");
    context = text ? text->GetComponent<engine::Text>() : nullptr;
    arrow = UiObjects::Child(*gameObject(), "Arrow");
    finger = UiObjects::Child(*gameObject(), "Finger");
    goTip = UiObjects::Child(*gameObject(), "bg");
}

void CircleGuidance::OnDestroy() {
    // A newer mask may already have registered itself, so the instance is cleared only when it is
    // still this one.
    if (instance.Get() == this) instance = nullptr;
}

void CircleGuidance::Init(engine::Image* targetImage, const GuideData& guideData) {
    if (engine::Text* tip = context.Get()) tip->SetText(guideData.context);
    target = targetImage;
    const glm::vec3 at = PositionOf(*targetImage->gameObject());
    if (engine::GameObject* pointer = finger.Get()) {
        pointer->SetActive(guideData.showFinger == 1);
        PlaceAt(*pointer, glm::vec2(at + kFingerOffset));
    }
    if (engine::GameObject* tip = goTip.Get())
        tip->transform()->SetLocalPosition({0.f, static_cast<float>(guideData.bgPos), 0.f});
    if (GuidanceEventPenetrate* penetrate = eventPenetrate.Get()) penetrate->SetTargetImage(targetImage);
    SetArrow(guideData);
    PlaceHole();
}

// The hole is worked out in the mask's own space, whichever canvas the target lies on: the mask
// covers its canvas, so a target's world corners land where the player sees them.
void CircleGuidance::PlaceHole() {
    engine::GuidanceMask* mask = material.Get();
    const engine::RectTransform* area = mask ? mask->rectTransform() : nullptr;
    const engine::RectTransform* aim = target ? target->rectTransform() : nullptr;
    if (!area || !aim) return;
    corners = aim->GetWorldCorners();
    const glm::vec2 bottomLeft = WorldToCanvasPos(*area, corners[0]);
    const glm::vec2 topLeft = WorldToCanvasPos(*area, corners[1]);
    const glm::vec2 topRight = WorldToCanvasPos(*area, corners[2]);
    const glm::vec2 bottomRight = WorldToCanvasPos(*area, corners[3]);
    // Half the diagonal, so the circle passes through the target's corners: a 60 by 80 target
    // gives a radius of 50.
    radius = glm::distance(bottomLeft, topRight) * 0.5f;
    const glm::vec2 centre{bottomLeft.x + (bottomRight.x - bottomLeft.x) * 0.5f,
                           bottomLeft.y + (topLeft.y - bottomLeft.y) * 0.5f};
    // This is a step, not a blend: a radius of 120 stays 120, while 130 shrinks to 100.
    if (radius > kTightenAbove) radius -= kTightenBy;
    mask->SetHole(engine::GuidanceMask::Hole::Circle);
    mask->SetHoleCenter(centre);
    mask->SetHoleRadius(radius);
}

glm::vec2 CircleGuidance::WorldToCanvasPos(const engine::RectTransform& canvas, const glm::vec3& world) {
    return glm::vec2(canvas.InverseTransformPoint(world));
}

void CircleGuidance::SetArrow(const GuideData& guideData) {
    engine::GameObject* pointer = arrow.Get();
    if (!pointer) return;
    if (guideData.showArrow != 1) {
        pointer->SetActive(false);
        return;
    }
    pointer->SetActive(true);
    engine::Transform* shape = pointer->transform();
    const float up = guideData.arrowUp == 1 ? 1.f : -1.f;
    // The bounce below loops without end, so one left from an earlier step must be stopped or it
    // would go on driving the same scale.
    engine::Tweens::Kill(shape);
    shape->SetLocalScale({kArrowScale, kArrowScale * up, 1.f});
    // The Y scale swings between 1.5 and 1 and keeps its sign: with arrowUp other than 1 it runs
    // from -1.5 to -1, so the arrow never flips while bouncing.
    engine::Tweens::ScaleY(shape, up, kArrowBounceSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Yoyo);

    const glm::vec3 at = target ? PositionOf(*target->gameObject()) : glm::vec3(0.f);
    // By default arrowPos is the arrow's world height. Guide types 2 to 4 replace it with an
    // offset from the target: for a target at y 3, type 4 gives 4, type 3 gives 2.5, and type 2
    // gives 1 in the "game" scene or 0.5 elsewhere.
    glm::vec2 place{at.x, guideData.arrowPos};
    if (guideData.guideType == 4) {
        place = {at.x, at.y + 1.f};
    } else if (guideData.guideType == 3) {
        // Type 3 also moves the tip box to 1.5 above the marker, replacing the height Init set
        // from bgPos. Without the marker the bgPos height stays.
        engine::GameObject* marker = engine::GameObject::Find("Canvas/BallPosition");
        if (engine::GameObject* tip = goTip.Get(); tip && marker)
            PlaceAt(*tip, {0.f, PositionOf(*marker).y + 1.5f});
        place = {at.x, at.y - 0.5f};
    } else if (guideData.guideType == 2) {
        const bool inPlay = engine::SceneManager::activeSceneName() == "game";
        place = {at.x, at.y - (inPlay ? 2.f : 2.5f)};
    }
    PlaceAt(*pointer, place);
}
