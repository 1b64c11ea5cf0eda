#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// Turns the pointer (the mouse, or the first finger, which drives the mouse queries) into UI events:
// each frame, after input, it finds the topmost raycast-target widget under the pointer and sends
// enter and exit as that changes, down when the pointer goes down, drag while it is held and moves,
// and on release up and, when the release is over the same clickable object as the press, click.
// The first one enabled is the current one.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    // Whether the mouse pointer (or the first finger) is over a raycast-target widget of an active
    // canvas.
    bool IsPointerOverGameObject() const;
    // The same for a finger by its id (-1 is the mouse).
    bool IsPointerOverGameObject(int pointerId) const;

    // The topmost raycast-target widget of any active canvas under a screen point, and its canvas.
    static Graphic* Raycast(glm::vec2 screenPoint, Canvas** canvas = nullptr);

    // One frame of pointer events (the UI system runs it in the input phase, after input).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHover(GameObject* over);
    void Press(GameObject* over);
    void Release(GameObject* over);

    PointerEventData data_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Ref<Canvas> pressCanvas_;
    bool held_ = false;
};

}  // namespace engine
