#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player does with the mouse, fingers and keys, as seen in this frame. Positions are screen
// pixels with the origin at the bottom left. On a touch screen the first finger also answers the
// mouse queries (button 0 and the pointer position), so aiming works the same with either; and with
// no finger down, mouse button 0 is reported as one touch (finger id kMouseFingerId), so dragging
// works the same with either too.
//
// Events arrive between frames (from the window, or injected by tests and tools) and are applied at
// the start of the frame's input phase. A press and its release never land in the same frame: the
// release waits for the next one, so every press is seen going down, then going up.
class Input {
public:
    // The finger id of the mouse's touch; pointer queries with a negative id read the mouse.
    static constexpr int kMouseFingerId = -1;

    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // went up this frame
    static glm::vec3 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index);  // index below touchCount()
    // Off: only the first finger is reported; other fingers are ignored until they lift.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Feeding: the window backend, and tests and tools driving the game headless.
    static void InjectMouseMove(glm::vec2 position);
    static void InjectMouseButton(int button, bool down, glm::vec2 position);
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void InjectKey(KeyCode key, bool down);

    // Applies the events queued since the last frame (the input phase of the frame).
    static void BeginFrame();
    // Forgets every event and all state.
    static void Clear();
};

}  // namespace engine
