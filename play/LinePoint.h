#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
class DrawLine;

// One dot of the aiming line. While the line is drawn it runs from its own place towards the next
// dot's place and starts over, so the line seems to flow; a dot with nowhere to run stays dark.
class LinePoint : public engine::Behaviour {
public:
    void SetDraw(DrawLine* owner) { drawLine = owner; }
    // Puts the dot at `position` (it runs on from there to `nextPoint`), lit, with or without glow.
    void Place(glm::vec2 position, bool glow);
    // Switches the picture and the glow off.
    void Hide();
    bool shown() const;

    glm::vec2 startPoint{0.0f};
    glm::vec2 nextPoint{0.0f};
    // Units per second.
    float speed = 1.5f;
    // The glow child shown on a boosted line.
    engine::Ref<engine::GameObject> light;
    engine::Ref<DrawLine> drawLine;
    float timeToLerp = 0.0f;
    float timeLerped = 0.0f;
    int nextWayPoint = 0;

protected:
    void Update() override;

private:
    void SetPictureOn(bool on);
};
