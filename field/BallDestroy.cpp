// A bubble's destruction: it is hidden, the game is told, its effects are spawned and its object goes.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "play/mainscript.h"

namespace {

constexpr float kExplosionDepth = -20.0f;

void SpawnAt(const char* path, const glm::vec3& position) {
    if (const engine::Template* effect = engine::Resources::LoadTemplate(path))
        engine::Object::Instantiate(effect, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

bool IsUnbreakable(const ItemKind* kind) {
    return kind && kind->color == BallColor::Unbreakable;
}

// A multi-stage bubble that has a stage left: it spawns no destroy effect when it falls.
bool HasNextStage(const ItemKind* kind) {
    return kind && kind->itemType == BallItemType::Breakable && kind->appearBallAfterDestroyNum > 0;
}

}  // namespace

void Ball::destroy(bool destroyAnyway, [[maybe_unused]] std::vector<PowerUpKind> disablePower,
                   std::function<void()> callback) {
    // The energy meter is fed here (EnegyBall.OnDestroyBalls) once it exists.
    if (destroyStarted) return;
    // The field controller's destruction bookkeeping (BallDestroyed, RemoveDestroyedBall) goes here,
    // and a multi-stage bubble opens its next stage instead of going (OpenBreakableBall).
    if (IsUnbreakable(itemKind()) && !destroyAnyway) {
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
        if (callback) callback();
        return;
    }
    destroyStarted = true;
    Destroyed(true);
    // A rescued pet leaves its bubble here on rescue levels (the pet flight, FlyToTarget).
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    if (gameObject()->name().rfind("ball", 0) == 0) gameObject()->SetLayer(0);
    mainscript* controller = mainscript::Instance();
    if (controller) controller->bounceCounter = 0;
    OnDestroy.Invoke(itemKind() ? itemKind()->color : BallColor{});
    const glm::vec3 position = transform()->position();
    if (!disableBasicExplosion)
        SpawnAt("Particles/explosion", position + glm::vec3(0.0f, 0.0f, kExplosionDepth));
    if (controller) std::erase(controller->destroyingBalls, engine::Ref<Ball>(this));
    if (!(falling && HasNextStage(itemKind()))) SetOnDestroyEffectPrefab();
    if (isTarget && LevelData::GetTarget() == LevelTargetType::Top) SpawnAt("Prefabs/TargetStar", position);
    // The floating score (ShowPopupScore) is shown here when the settings ask for it.
    if (itemKind()) mainscript::Score(mainscript::Score() + scoreCombo * itemKind()->score);
    // The bubble's power-up runs here (ExecutePowerup) unless `disablePower` lists it.
    if (callback) callback();
    engine::Object::Destroy(gameObject());
}
