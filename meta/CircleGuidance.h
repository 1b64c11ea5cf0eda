#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
class GuidanceMask;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class GuidanceEventPenetrate;
struct GuideData;

// The guidance mask: a dark cover over the whole screen with a round hole over the target, a tip
// box, and an optional finger and bouncing arrow. Its children are "bg" (the tip box, with its
// "bg/Text"), "Arrow" and "Finger".
class CircleGuidance : public engine::Behaviour {
public:
    // A hole wider than this (in canvas units) is drawn a little tighter than the target.
    static constexpr float kTightenAbove = 120.f;
    static constexpr float kTightenBy = 30.f;

    static inline engine::Ref<CircleGuidance> instance;

    engine::Ref<engine::Image> target;
    std::array<glm::vec3, 4> corners{};
    // The hole's radius in canvas units.
    float radius = 0.f;
    engine::Ref<engine::GuidanceMask> material;
    engine::Ref<GuidanceEventPenetrate> eventPenetrate;
    engine::Ref<engine::Text> context;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> goTip;

    // Points the mask at `targetImage` with the step's tip, finger and arrow.
    void Init(engine::Image* targetImage, const GuideData& guideData);
    void SetArrow(const GuideData& guideData);
    // A world point as a local point of a canvas's rectangle (canvas units).
    static glm::vec2 WorldToCanvasPos(const engine::RectTransform& canvas, const glm::vec3& world);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Cuts the hole over the target, in the mask's own canvas units.
    void PlaceHole();

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
