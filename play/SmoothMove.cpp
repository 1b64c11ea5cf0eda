/*
 * Moves the object along two curves, one for x and one for y, then destroys it. The target count
 * goes up at take-off, not on arrival.
 */
#include "play/SmoothMove.h"

#include "engine/anim/TweenCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "field/LevelData.h"
#include "play/mainscript.h"

void SmoothMove::Start() {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* container = engine::GameObject::Find(kContainer);
    if (parent && container) parent->SetParent(container->transform(), true);
    // In any other state the item is neither counted nor flown nor destroyed here.
    if (mainscript::CurrentStatus() == GameState::Playing) StartRoutine(Fly());
}

engine::Routine SmoothMove::Fly() {
    LevelData::AddTargetCount(1);
    const glm::vec3 from = transform()->position();
    const engine::TweenCurve x{{0.f, from.x}, {1.f, targetPos.x}};
    const engine::TweenCurve y{{0.f, from.y}, {kDipTime, from.y - kDip}, {1.f, targetPos.y}};
    const float start = engine::Time::time();
    const float speed = engine::Random::Float(kSlowest, kFastest);
    // speed is the share of the flight covered per second, so 0.4 to 0.6 gives flights of 2.5 down
    // to about 1.67 seconds.
    for (float done = 0.f; done < 1.f; done = (engine::Time::time() - start) * speed) {
        transform()->SetPosition({x.Evaluate(done), y.Evaluate(done), 0.f});
        co_await engine::EndOfFrame();
    }
    Destroy(gameObject());
}
