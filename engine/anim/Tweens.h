#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/TweenProperty.h"
#include "engine/anim/TweenTarget.h"

namespace engine {

class Component;
class Object;
class Transform;

// Making and stopping tweens. Every tween made here joins the game's one list of running tweens,
// which the tween system advances once a frame after Update and its routines (see TweenSystem). A
// tween made during Update therefore takes its first step in the same frame; one made by a tween's
// callback takes it in the next frame.
//
// A tween on a transform or a widget belongs to that object: it ends silently once the object is
// destroyed (no value is set, no callback runs), and `Kill(object)` ends it. Defaults: the out-quad
// ease, no delay, one cycle, game time (scaled by Time's time scale). A duration of 0 or less lands
// on the end value at the first step and completes there.
//
//     Tweens::LocalMoveY(icon, 0.03f, 0.8f).SetEase(Ease::Linear).SetLoops(-1, TweenLoop::Yoyo);
namespace Tweens {

// World position, as a whole and by axis (the other axes are left alone, so that two axis tweens of
// one object run side by side).
TweenHandle Move(Transform* transform, const glm::vec3& end, float duration);
TweenHandle MoveX(Transform* transform, float end, float duration);
TweenHandle MoveY(Transform* transform, float end, float duration);
TweenHandle MoveZ(Transform* transform, float end, float duration);
// Position in the parent's space.
TweenHandle LocalMove(Transform* transform, const glm::vec3& end, float duration);
TweenHandle LocalMoveX(Transform* transform, float end, float duration);
TweenHandle LocalMoveY(Transform* transform, float end, float duration);
TweenHandle LocalMoveZ(Transform* transform, float end, float duration);

// Euler angles in degrees (world, or relative to the parent), turned from the angles the object has
// at the start to exactly `end`, without wrapping: a turn to (0, 0, -720) makes two whole turns.
TweenHandle Rotate(Transform* transform, const glm::vec3& end, float duration);
TweenHandle LocalRotate(Transform* transform, const glm::vec3& end, float duration);

// Local scale: all three axes, the same factor on each, or one axis.
TweenHandle Scale(Transform* transform, const glm::vec3& end, float duration);
TweenHandle Scale(Transform* transform, float end, float duration);
TweenHandle ScaleX(Transform* transform, float end, float duration);
TweenHandle ScaleY(Transform* transform, float end, float duration);
TweenHandle ScaleZ(Transform* transform, float end, float duration);

// World position along a path from where the object is at the start through `points`, at an even
// speed (the ease bends the fraction of the path's length).
TweenHandle Path(Transform* transform, std::vector<glm::vec3> points, float duration,
                 TweenPath::Kind kind = TweenPath::Kind::Smooth);

// Widget properties, reached through a getter and a setter so that any widget can take part. The
// tween belongs to `widget` (destroying it ends the tween). Alpha and fill stay within 0 … 1 even
// where the ease overshoots; colours are (r, g, b, a).
TweenHandle Fade(Component* widget, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration);
TweenHandle Colour(Component* widget, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                   const glm::vec4& end, float duration);
TweenHandle AnchorPos(Component* widget, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                      const glm::vec2& end, float duration);
TweenHandle Fill(Component* widget, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration);

// A plain number from `from` to `to`, handed to `onValue` at every step.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

// Any value with + and × float (numbers, vectors): read by `get` at the start, eased to `end`, written
// by `set`. With an `owner` the tween belongs to that object, else it lives until it ends.
template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, const T& end, float duration);
template <class T>
TweenHandle To(Object* owner, std::function<T()> get, std::function<void(T)> set, const T& end,
               float duration);

// An empty sequence to fill with Append, Join, Insert and the rest.
engine::Sequence Sequence();

// Runs a tween of any kind on the game's list.
TweenHandle Add(std::shared_ptr<Tween> tween);
// What a tween on `owner` is bound to: the object's key for Kill, and whether it still exists.
// A component counts as its game object.
TweenTarget TargetOf(Object* owner);

// Ends the tweens of this object (of the game object, its transform or its widgets), and sequences
// holding one. With `complete` each first jumps to its end. Returns how many were ended.
int Kill(Object* target, bool complete = false);
// Ends every running tween, endless loops included.
void KillAll(bool complete = false);
// Running tweens; a sequence counts once with what it holds.
int RunningCount();

// One step of every running tween: game time for most, real time for those set to it. The tween
// system calls this once a frame.
void Advance(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweens

template <class T>
TweenHandle Tweens::To(std::function<T()> get, std::function<void(T)> set, const T& end, float duration) {
    return To<T>(nullptr, std::move(get), std::move(set), end, duration);
}

template <class T>
TweenHandle Tweens::To(Object* owner, std::function<T()> get, std::function<void(T)> set, const T& end,
                       float duration) {
    return Add(
        std::make_shared<TweenProperty<T>>(std::move(get), std::move(set), end, duration, TargetOf(owner)));
}

}  // namespace engine
