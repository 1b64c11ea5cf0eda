/*
 * Queues raw mouse, finger and key events and turns them, once per frame, into the state that the
 * queries read. The Inject functions only append to the queue; BeginFrame clears last frame's
 * edges, applies events from the front until one would undo a change made in this frame, and
 * leaves that one and all behind it for the next frame. Two mirror steps then let the mouse and
 * the first finger stand in for each other. All of it lives in g_input, which Clear replaces with
 * a fresh state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;

struct RawEvent {
    enum Kind { MouseMove, MouseButton, TouchEvent, Key } kind;
    int code = 0;  // button, finger id or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.f};
};

struct InputState {
    std::deque<RawEvent> queue;
    std::array<bool, kMouseButtons> held{}, wentDown{}, wentUp{};
    glm::vec2 mouse{0.f};
    // In landing order; the front one drives the mouse. A lifted finger stays until the next frame
    // starts.
    std::vector<Touch> touches;
    // The mouse's button 0 as a finger, while no real finger is down.
    std::optional<Touch> mouseTouch;
    std::set<int> ignoredFingers;  // fingers beyond the first while multi-touch is off
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    bool multiTouch = true;
};

InputState g_input;
StaticReset g_reset([] { g_input = InputState{}; });

bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}

Touch* FindTouch(int fingerId) {
    auto it = std::find_if(g_input.touches.begin(), g_input.touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == g_input.touches.end() ? nullptr : &*it;
}

void StartFrame() {
    g_input.wentDown.fill(false);
    g_input.wentUp.fill(false);
    g_input.keysDown.clear();
    g_input.keysUp.clear();
    // Lifted and cancelled fingers have been reported for their frame and go now; the others start
    // as Stationary with no movement, until this frame's events say otherwise.
    std::erase_if(g_input.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : g_input.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.f);
    }
    if (g_input.mouseTouch && g_input.mouseTouch->phase == TouchPhase::Ended) g_input.mouseTouch.reset();
    if (g_input.mouseTouch) {
        g_input.mouseTouch->phase = TouchPhase::Stationary;
        g_input.mouseTouch->deltaPosition = glm::vec2(0.f);
    }
}

// Applies one event; false when it would undo a change already made this frame (it waits).
bool ApplyMouseButton(const RawEvent& e) {
    // An unknown button counts as applied: returning false would leave it at the front and block
    // the queue for good.
    if (!ValidButton(e.code)) return true;
    const auto b = static_cast<size_t>(e.code);
    // With press, release and press queued together, the first frame takes the press, the second
    // the release and the third the last press.
    if (e.down ? g_input.wentUp[b] : g_input.wentDown[b]) return false;
    g_input.mouse = e.position;
    if (e.down && !g_input.held[b]) g_input.wentDown[b] = true;
    if (!e.down && g_input.held[b]) g_input.wentUp[b] = true;
    g_input.held[b] = e.down;
    return true;
}

// Returns true when the event is used up, even if it had no effect, and false to keep it for the
// next frame.
bool ApplyTouch(const RawEvent& e) {
    if (g_input.ignoredFingers.count(e.code)) {
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
            g_input.ignoredFingers.erase(e.code);
        return true;
    }
    Touch* touch = FindTouch(e.code);
    if (e.phase == TouchPhase::Began) {
        // A finger that lifted this frame and lands again waits for the next frame; a repeated
        // landing of a finger that is down is ignored.
        if (touch) return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
        // The finger's id is remembered so that its later moves are swallowed too, until it lifts
        // or is cancelled.
        if (!g_input.multiTouch && !g_input.touches.empty()) {
            g_input.ignoredFingers.insert(e.code);
            return true;
        }
        g_input.touches.push_back({e.code, e.position, glm::vec2(0.f), TouchPhase::Began});
        return true;
    }
    if (!touch) return true;  // a finger we never saw go down
    if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return false;
        // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 4 + 6
        // = 10.
        touch->deltaPosition += e.position - touch->position;
        touch->position = e.position;
        // A finger that landed this frame stays Began even when it moves, so the landing is still
        // seen.
        if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != glm::vec2(0.f)) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began) return false;  // lifted in the frame it landed: next frame
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    touch->phase = e.phase;
    return true;
}

bool ApplyKey(const RawEvent& e) {
    const auto key = static_cast<KeyCode>(e.code);
    // The same rule as for mouse buttons: a key's press and release can't share a frame. Repeated
    // downs of a held key are used up without a new edge.
    if (e.down ? g_input.keysUp.count(key) : g_input.keysDown.count(key)) return false;
    if (e.down && !g_input.keysHeld.count(key)) {
        g_input.keysDown.insert(key);
        g_input.keysHeld.insert(key);
    } else if (!e.down && g_input.keysHeld.count(key)) {
        g_input.keysUp.insert(key);
        g_input.keysHeld.erase(key);
    }
    return true;
}

bool Apply(const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::MouseMove:
            g_input.mouse = e.position;
            return true;
        case RawEvent::MouseButton:
            return ApplyMouseButton(e);
        case RawEvent::TouchEvent:
            return ApplyTouch(e);
        case RawEvent::Key:
            return ApplyKey(e);
    }
    return true;
}

// On a desktop the mouse's button 0 is one finger (id kMouseFingerId): it lands when the button goes
// down, moves with the pointer while held and lifts with the button. A real finger takes its place.
void MirrorMouseAsTouch() {
    std::optional<Touch>& touch = g_input.mouseTouch;
    if (!g_input.touches.empty()) {
        // A real finger drops the mouse's one at once, with no Ended phase, so the two are never
        // reported together.
        touch.reset();
        return;
    }
    if (g_input.wentDown[0]) {
        touch = Touch{Input::kMouseFingerId, g_input.mouse, glm::vec2(0.f), TouchPhase::Began};
        return;
    }
    if (!touch) return;
    touch->deltaPosition = g_input.mouse - touch->position;
    touch->position = g_input.mouse;
    if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != glm::vec2(0.f)) touch->phase = TouchPhase::Moved;
    // Set last so that Ended wins over Moved; the lift still carries the final movement.
    if (g_input.wentUp[0]) touch->phase = TouchPhase::Ended;
}

// The first finger drives mouse button 0 and the pointer position.
void MirrorFirstTouch() {
    if (g_input.touches.empty()) return;
    // When the front finger goes while another stays down, that one takes over the pointer from
    // the next frame, without a new press of the button.
    const Touch& first = g_input.touches.front();
    g_input.mouse = first.position;
    if (first.phase == TouchPhase::Began) {
        g_input.wentDown[0] = !g_input.held[0];
        g_input.held[0] = true;
    } else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
        g_input.wentUp[0] = g_input.held[0];
        g_input.held[0] = false;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && g_input.wentDown[button];
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && g_input.held[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && g_input.wentUp[button];
}
glm::vec3 Input::mousePosition() {
    return glm::vec3(g_input.mouse, 0.f);
}

int Input::touchCount() {
    if (g_input.touches.empty()) return g_input.mouseTouch ? 1 : 0;
    return static_cast<int>(g_input.touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return Touch{};
    // An empty list past the range check means touchCount gave 1, so mouseTouch holds a value.
    if (g_input.touches.empty()) return *g_input.mouseTouch;
    return g_input.touches[static_cast<size_t>(index)];
}
bool Input::multiTouchEnabled() {
    return g_input.multiTouch;
}
// Fingers already down stay reported when this goes off, and ignored ones stay ignored until they
// lift when it goes on.
void Input::SetMultiTouchEnabled(bool enabled) {
    g_input.multiTouch = enabled;
}

bool Input::GetKeyDown(KeyCode key) {
    return g_input.keysDown.count(key) > 0;
}
bool Input::GetKey(KeyCode key) {
    return g_input.keysHeld.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return g_input.keysUp.count(key) > 0;
}

void Input::InjectMouseMove(glm::vec2 position) {
    g_input.queue.push_back({RawEvent::MouseMove, 0, false, TouchPhase::Began, position});
}
void Input::InjectMouseButton(int button, bool down, glm::vec2 position) {
    g_input.queue.push_back({RawEvent::MouseButton, button, down, TouchPhase::Began, position});
}
void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    g_input.queue.push_back({RawEvent::TouchEvent, fingerId, false, phase, position});
}
void Input::InjectKey(KeyCode key, bool down) {
    g_input.queue.push_back({RawEvent::Key, static_cast<int>(key), down, TouchPhase::Began, glm::vec2(0.f)});
}

void Input::BeginFrame() {
    StartFrame();
    while (!g_input.queue.empty() && Apply(g_input.queue.front()))
        g_input.queue.pop_front();
    MirrorMouseAsTouch();
    MirrorFirstTouch();
}

// Multi-touch goes back on as well.
void Input::Clear() {
    g_input = InputState{};
}

}  // namespace engine
