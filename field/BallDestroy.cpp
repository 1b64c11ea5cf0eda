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

}  // namespace

void Ball::destroy(bool destroyAnyway, std::vector<PowerUpKind> disablePower,
                   std::function<void()> callback) {
    if (destroyStarted) return;
    if (IsUnbreakable(itemKind()) && !destroyAnyway) {
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
        if (callback) callback();
        return;
    }
    destroyStarted = true;
    Destroyed(true);
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    if (gameObject()->name().rfind("ball", 0) == 0) gameObject()->SetLayer(0);
    mainscript* controller = mainscript::Instance();
    if (controller) controller->bounceCounter = 0;
    OnDestroy.Invoke(itemKind() ? itemKind()->color : BallColor{});
    const glm::vec3 position = transform()->position();
    if (!disableBasicExplosion)
        SpawnAt("Particles/explosion", position + glm::vec3(0.0f, 0.0f, kExplosionDepth));
    if (controller) std::erase(controller->destroyingBalls, engine::Ref<Ball>(this));
    SetOnDestroyEffectPrefab();
    if (isTarget && LevelData::GetTarget() == LevelTargetType::Top) SpawnAt("Prefabs/TargetStar", position);
    if (itemKind()) mainscript::Score(mainscript::Score() + scoreCombo * itemKind()->score);
    FinishDestroy(disablePower, callback);
}

void Ball::FinishDestroy(const std::vector<PowerUpKind>& /*disablePower*/,
                         const std::function<void()>& callback) {
    // The bubble's power-up runs here before its object goes, once the power-up effects exist.
    if (callback) callback();
    engine::Object::Destroy(gameObject());
}
