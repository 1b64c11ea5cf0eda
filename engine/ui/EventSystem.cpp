/*
 * Turns the polled pointer into handler calls on UI objects. Process runs one frame in a fixed
 * order: raycast, hover changes, then press or drag, then release. Raycast finds the topmost
 * widget, HandlerObject climbs from it to the nearest object that handles the event, and Send
 * calls the enabled handlers there. The handlers share one data_, so its fields must be filled
 * before the Send that needs them.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
namespace {

EventSystem* g_current = nullptr;
// The active canvases of the last raycast (kept to reuse their memory).
std::vector<Canvas*> g_canvases;
StaticReset g_reset([] {
    g_current = nullptr;
    g_canvases = {};
});

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        if (behaviour->isActiveAndEnabled() && ComponentType::Cast<Handler>(behaviour)) return true;
    }
    return false;
}

// The object that takes a kind of event: the nearest one from `start` up through its parents with
// an enabled handler of that kind.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
    // Each kind of event climbs on its own, so a button can take the click while an object further
    // up takes the drag.
    for (Transform* at = start ? start->transform() : nullptr; at; at = at->parent()) {
        if (HasHandler<Handler>(*at->gameObject())) return at->gameObject();
    }
    return nullptr;
}

// Sends an event to every enabled handler of its kind on `target`, each under the callback guard.
template <class Handler, class Call>
void Send(GameObject* target, const char* callback, Call call) {
    if (!target) return;
    for (Behaviour* behaviour : target->GetComponents<Behaviour>()) {
        auto* handler = ComponentType::Cast<Handler>(behaviour);
        // The enabled check comes right before each call, so a handler that an earlier one
        // disabled is skipped.
        if (handler && behaviour->isActiveAndEnabled()) Guarded(behaviour, callback, [&] { call(*handler); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    return g_current;
}

void EventSystem::OnEnable() {
    if (!g_current) g_current = this;
}

void EventSystem::OnDisable() {
    if (g_current == this) g_current = nullptr;
}

// The raycast borrows the kept list (a raycast made by a widget during this one makes its own).
Graphic* EventSystem::Raycast(glm::vec2 screenPoint, Canvas** canvas) {
    std::vector<Canvas*> canvases = std::move(g_canvases);
    Canvas::ActiveCanvases(canvases);
    Graphic* hit = nullptr;
    Canvas* on = nullptr;
    for (Canvas* candidate : canvases | std::views::reverse) {
        hit = candidate->Raycast(screenPoint);
        if (hit) {
            on = candidate;
            break;
        }
    }
    if (canvas) *canvas = on;
    g_canvases = std::move(canvases);
    return hit;
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycast(glm::vec2(Input::mousePosition())) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) return IsPointerOverGameObject();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == pointerId) return Raycast(touch.position) != nullptr;
    }
    return false;
}

void EventSystem::Process() {
    const glm::vec2 position(Input::mousePosition());
    // Taken before the position is overwritten: moving from (100, 50) to (103, 50) gives a delta
    // of (3, 0).
    data_.delta = position - data_.position;
    data_.position = position;
    Canvas* canvas = nullptr;
    Graphic* hit = Raycast(position, &canvas);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    // While the pointer is held, world positions stay on the plane of the canvas where the press
    // began, even when the drag crosses another canvas or leaves the UI.
    if (held_ && pressCanvas_) canvas = pressCanvas_.Get();
    data_.worldPosition = canvas ? canvas->ScreenToWorld(position) : glm::vec3(position, 0.f);
    data_.pointerEnter = over;

    UpdateHover(over);
    if (Input::GetMouseButtonDown(0)) {
        pressCanvas_ = canvas;
        Press(over);
    } else if (held_ && data_.delta != glm::vec2(0.f)) {
        // The frame of the press sends no drag. The search starts at the pressed object, so drags
        // keep reaching it after the pointer has moved off.
        Send<IDragHandler>(HandlerObject<IDragHandler>(pressed_.Get()), "OnDrag",
                           [this](IDragHandler& handler) { handler.OnDrag(data_); });
    }
    // A separate test, so a press and a release seen in one frame still give both down and up.
    if (Input::GetMouseButtonUp(0) && held_) Release(over);
}

void EventSystem::UpdateHover(GameObject* over) {
    GameObject* before = hovered_.Get();
    if (over == before) return;
    GameObject* leaving = HandlerObject<IPointerExitHandler>(before);
    GameObject* entering = HandlerObject<IPointerEnterHandler>(over);
    hovered_ = over;
    // Moving from a button's icon to its label finds the same handler object from both ends, so
    // neither exit nor enter is sent.
    if (leaving && leaving != HandlerObject<IPointerExitHandler>(over))
        Send<IPointerExitHandler>(leaving, "OnPointerExit",
                                  [this](auto& handler) { handler.OnPointerExit(data_); });
    if (entering && entering != HandlerObject<IPointerEnterHandler>(before))
        Send<IPointerEnterHandler>(entering, "OnPointerEnter",
                                   [this](auto& handler) { handler.OnPointerEnter(data_); });
}

void EventSystem::Press(GameObject* over) {
    held_ = true;
    // Null for a press on empty screen: held_ is set all the same, but the drag, up and click
    // lookups then find no handler.
    pressed_ = over;
    data_.pressPosition = data_.position;
    data_.pointerPress = over;
    Send<IPointerDownHandler>(HandlerObject<IPointerDownHandler>(over), "OnPointerDown",
                              [this](auto& handler) { handler.OnPointerDown(data_); });
}

void EventSystem::Release(GameObject* over) {
    held_ = false;
    GameObject* pressed = pressed_.Get();
    data_.pointerPress = pressed;
    Send<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(pressed), "OnPointerUp",
                            [this](auto& handler) { handler.OnPointerUp(data_); });
    GameObject* clicked = HandlerObject<IPointerClickHandler>(pressed);
    // Compares handler objects rather than widgets, so a press on a button's icon released on its
    // label still clicks.
    if (clicked && clicked == HandlerObject<IPointerClickHandler>(over))
        Send<IPointerClickHandler>(clicked, "OnPointerClick",
                                   [this](auto& handler) { handler.OnPointerClick(data_); });
    // Cleared last, so that up and click handlers can still read pointerPress.
    pressed_ = nullptr;
    pressCanvas_ = nullptr;
    data_.pointerPress = nullptr;
}

}  // namespace engine
