/*
 * Builds tweens and keeps them on one static list that lives as long as the process. The transform
 * helpers pick a getter and setter pair, wrap it in closures through Whole or Axis, and go on
 * through the To template; widget helpers pass the caller's own closures to it. To, Path, Value
 * and Sequence all finish in Add, which puts the tween on the list that Advance steps. TargetOf
 * gives a tween its key and liveness check, and Kill builds its key the same way, so the two must
 * stay in agreement.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>

#include "engine/anim/TweenList.h"
#include "engine/anim/TweenPathMove.h"
#include "engine/anim/TweenSequence.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Created at the first call, so a tween made while other statics are still being constructed finds
// a working list.
TweenList& Running() {
    static TweenList list;
    return list;
}

// A static reset empties the list, so tweens from before it do not carry on into the next run.
const StaticReset kReset([] { Running().Clear(); });

// A vector property of a transform.
struct Vec3Property {
    // Plain function pointers: the lambdas below capture nothing, which lets the constants be
    // constexpr and lets closures hold a pair by value.
    glm::vec3 (*get)(const Transform&);
    void (*set)(Transform&, const glm::vec3&);
};

constexpr Vec3Property kPosition{[](const Transform& t) { return t.position(); },
                                 [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }};
constexpr Vec3Property kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                                      [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }};
constexpr Vec3Property kEuler{[](const Transform& t) { return t.eulerAngles(); },
                              [](Transform& t, const glm::vec3& v) { t.SetEulerAngles(v); }};
constexpr Vec3Property kLocalEuler{[](const Transform& t) { return t.localEulerAngles(); },
                                   [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); }};
constexpr Vec3Property kLocalScale{[](const Transform& t) { return t.localScale(); },
                                   [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }};

// The getter and setter run only while the target is alive (the tween checks before each step), so
// they may hold the transform itself.
TweenHandle Whole(Transform* transform, Vec3Property property, const glm::vec3& end, float duration) {
    // The transform is also passed as the owner. That binds the tween to the transform's life, on
    // which the raw pointer in both closures depends.
    return Tweens::To<glm::vec3>(
        transform, [transform, property] { return property.get(*transform); },
        [transform, property](glm::vec3 v) { property.set(*transform, v); }, end, duration);
}

// Tweens one component of the vector; `axis` is 0, 1 or 2 for x, y or z and is not checked.
TweenHandle Axis(Transform* transform, Vec3Property property, int axis, float end, float duration) {
    return Tweens::To<float>(
        transform, [transform, property, axis] { return property.get(*transform)[axis]; },
        [transform, property, axis](float v) {
            // The whole vector is read again at each step, not kept from the start, so that axis
            // tweens can overlap. From (1, 2, 3), an x step to 5 writes (5, 2, 3), and a y step to
            // 7 then writes (5, 7, 3). A stored vector would undo the x step.
            glm::vec3 value = property.get(*transform);
            value[axis] = v;
            property.set(*transform, value);
        },
        end, duration);
}

// Wraps a setter so that an eased value of 1.1 arrives as 1 and -0.05 as 0. Only writes are
// limited; the start value comes from the getter as it is.
std::function<void(float)> Clamped01(std::function<void(float)> set) {
    return [set = std::move(set)](float v) { set(std::clamp(v, 0.0f, 1.0f)); };
}

}  // namespace

TweenHandle Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
    return Whole(transform, kPosition, end, duration);
}
TweenHandle Tweens::MoveX(Transform* transform, float end, float duration) {
    return Axis(transform, kPosition, 0, end, duration);
}
TweenHandle Tweens::MoveY(Transform* transform, float end, float duration) {
    return Axis(transform, kPosition, 1, end, duration);
}
TweenHandle Tweens::MoveZ(Transform* transform, float end, float duration) {
    return Axis(transform, kPosition, 2, end, duration);
}

TweenHandle Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
    return Whole(transform, kLocalPosition, end, duration);
}
TweenHandle Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalPosition, 0, end, duration);
}
TweenHandle Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalPosition, 1, end, duration);
}
TweenHandle Tweens::LocalMoveZ(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalPosition, 2, end, duration);
}

TweenHandle Tweens::Rotate(Transform* transform, const glm::vec3& end, float duration) {
    return Whole(transform, kEuler, end, duration);
}
TweenHandle Tweens::LocalRotate(Transform* transform, const glm::vec3& end, float duration) {
    return Whole(transform, kLocalEuler, end, duration);
}

TweenHandle Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
    return Whole(transform, kLocalScale, end, duration);
}
// One factor fills all three components: an end of 2 becomes (2, 2, 2), even if the scale was
// uneven at the start.
TweenHandle Tweens::Scale(Transform* transform, float end, float duration) {
    return Whole(transform, kLocalScale, glm::vec3(end), duration);
}
TweenHandle Tweens::ScaleX(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalScale, 0, end, duration);
}
TweenHandle Tweens::ScaleY(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalScale, 1, end, duration);
}
TweenHandle Tweens::ScaleZ(Transform* transform, float end, float duration) {
    return Axis(transform, kLocalScale, 2, end, duration);
}

TweenHandle Tweens::Path(Transform* transform, std::vector<glm::vec3> points, float duration,
                         TweenPath::Kind kind) {
    // Path has its own tween type and does not pass through To, so it must bind itself with
    // TargetOf; without that the closures could use a destroyed transform.
    return Add(std::make_shared<TweenPathMove>([transform] { return transform->position(); },
                                               [transform](glm::vec3 p) { transform->SetPosition(p); },
                                               std::move(points), kind, duration, TargetOf(transform)));
}

TweenHandle Tweens::Fade(Component* widget, std::function<float()> get, std::function<void(float)> set,
                         float end, float duration) {
    return To<float>(widget, std::move(get), Clamped01(std::move(set)), end, duration);
}

// Unlike Fade and Fill, the setter is not wrapped, so an ease that overshoots can hand it channels
// outside 0 … 1.
TweenHandle Tweens::Colour(Component* widget, std::function<glm::vec4()> get,
                           std::function<void(glm::vec4)> set, const glm::vec4& end, float duration) {
    return To<glm::vec4>(widget, std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::AnchorPos(Component* widget, std::function<glm::vec2()> get,
                              std::function<void(glm::vec2)> set, const glm::vec2& end, float duration) {
    return To<glm::vec2>(widget, std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::Fill(Component* widget, std::function<float()> get, std::function<void(float)> set,
                         float end, float duration) {
    return To<float>(widget, std::move(get), Clamped01(std::move(set)), end, duration);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no getter to read a start from, so From must supply it before the tween joins the
    // list. There is no owner either: Kill on an object does not reach this tween, and whatever
    // `onValue` captures must last until it ends or is stopped.
    auto tween = std::make_shared<TweenProperty<float>>(nullptr, std::move(onValue), to, duration);
    tween->From(from);
    return Add(std::move(tween));
}

// The return type is qualified because inside Tweens the plain name means this function.
engine::Sequence Tweens::Sequence() {
    auto sequence = std::make_shared<TweenSequence>();
    // The list and the returned handle share the same sequence, so what the caller appends
    // afterwards goes into the one already on the list.
    Add(sequence);
    return engine::Sequence(sequence);
}

TweenHandle Tweens::Add(std::shared_ptr<Tween> tween) {
    return Running().Add(std::move(tween));
}

TweenTarget Tweens::TargetOf(Object* owner) {
    if (owner == nullptr) return {};
    auto* component = dynamic_cast<Component*>(owner);
    // The key is the game object, while the liveness check below follows the owner itself. Kill on
    // one component therefore finds tweens made on its siblings, yet destroying a single component
    // ends only the tweens bound to it.
    const void* key = component != nullptr ? component->gameObject() : owner;
    return TweenTarget(key, [ref = Ref<Object>(owner)] { return static_cast<bool>(ref); });
}

int Tweens::Kill(Object* target, bool complete) {
    // A null target would otherwise give the same empty binding as tweens made without an owner.
    if (target == nullptr) return 0;
    return Running().KillTarget(TargetOf(target).Key(), complete);
}

void Tweens::KillAll(bool complete) {
    Running().KillAll(complete);
}

int Tweens::RunningCount() {
    return Running().RunningCount();
}

// Each call moves the tweens on by the given times, so a second call in one frame would run them
// at double pace.
void Tweens::Advance(float deltaTime, float unscaledDeltaTime) {
    Running().Advance(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
