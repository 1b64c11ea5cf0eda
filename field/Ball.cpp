// The bubble's kind and look: its picture, decorations, power-up kind, role and boosts.
#include "field/Ball.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "field/Square.h"
#include "field/common/EventCenter.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Renderer;
using engine::SpriteRenderer;

namespace {

constexpr int kDecorationSortingStep = 20;
constexpr const char* kBoostEffect = "Particles/FireOn";

void SetRendererEnabled(const engine::Component& owner, bool enabled) {
    if (auto* renderer = owner.GetComponent<SpriteRenderer>()) renderer->SetEnabled(enabled);
}

void SetColliderEnabled(const engine::Component& owner, bool enabled) {
    if (auto* collider = owner.GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(enabled);
}

void ShowSprite(const engine::Component& owner, const std::string& path) {
    if (auto* renderer = owner.GetComponent<SpriteRenderer>())
        renderer->SetSprite(engine::Resources::LoadSprite(path));
}

// A template by resource path; an empty path means none (a missing template is logged by the lookup).
const engine::Template* FindTemplate(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
}

}  // namespace

void Ball::itemKind(const ItemKind* kind) {
    if (!kind) return;
    // The effect must be spawned while ItemKind_ still holds the old kind, since
    // SetOnDestroyEffectPrefab reads it. A bubble's first kind spawns none.
    if (ItemKind_) SetOnDestroyEffectPrefab();
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(engine::Resources::LoadSprite(kind->sprite.path));
        // A picture hidden by an earlier Replace decoration comes back here for a kind without a
        // decoration; Destroyed(false) below would leave it hidden when prefabList is empty.
        if (!renderer->enabled() && kind->prefab.empty()) renderer->SetEnabled(true);
    }
    ItemKind_ = kind;
    if (kind->itemType == BallItemType::Cub) StartRoutine(PetIdle());
    // The decoration has to be in prefabList before Destroyed(false) runs, which looks at the list
    // and the kind's mode to decide whether the picture shows.
    AddPrefab();
    Destroyed(false);
}

void Ball::PowerUp(PowerUpKind power) {
    // Stored before the kind changes, so SetOnDestroyEffectPrefab already sees the new power: a
    // switch to SPIRITE or MOVES skips the old kind's effect. Without LevelEditorBase::THIS only
    // the power is stored.
    powerUp_ = power;
    if (!LevelEditorBase::THIS) return;
    for (const ItemKind& kind : LevelEditorBase::THIS->items) {
        if (kind.itemType == BallItemType::Extra && kind.powerUp == power) {
            itemKind(&kind);
            break;
        }
    }
    // After a match, itemKind has already added the decoration and the name check turns this call
    // into a no-op; without a match it covers the kind the bubble already has.
    AddPrefab();
}

Square* Ball::square() const {
    return square_.Get();
}

void Ball::square(Square* cell) {
    square_ = cell;
}

void Ball::Destroyed(bool value) {
    if (value) {
        SetColliderEnabled(*this, false);
        SetRendererEnabled(*this, false);
        DestroyPrefabs();
    } else {
        SetColliderEnabled(*this, true);
        if (!prefabList.empty() && ItemKind_ && ItemKind_->applyingPrefab != PrefabApplyMode::Replace)
            SetRendererEnabled(*this, true);
    }
    destroyed_ = value;
}

void Ball::AddPrefab() {
    if (!ItemKind_) return;
    const engine::Template* decorationTemplate = FindTemplate(ItemKind_->prefab);
    if (!decorationTemplate || IsPrefabExist(decorationTemplate->name())) return;
    GameObject* decoration = engine::Object::Instantiate(decorationTemplate, transform());
    // IsPrefabExist compares names, so the copy must carry its template's name or the next
    // AddPrefab could add a second one.
    decoration->SetName(decorationTemplate->name());
    decoration->transform()->SetLocalPosition(glm::vec3(0.0f));
    decoration->transform()->SetLocalScale(glm::vec3(1.0f));
    prefabList.emplace_back(decoration);
    ApplyPrefabMode(*decoration);
}

void Ball::ApplyPrefabMode(GameObject& decoration) {
    if (ItemKind_->applyingPrefab == PrefabApplyMode::Replace) {
        SetRendererEnabled(*this, false);
        return;
    }
    auto* own = GetComponent<SpriteRenderer>();
    auto* decorationRenderer = decoration.GetComponent<Renderer>();
    if (!own || !decorationRenderer) return;
    // With the bubble at order 5, Apply gives the decoration 25 and the remaining mode gives it
    // -15. The layer is copied as well because orders are compared only within one sorting layer.
    const int step = ItemKind_->applyingPrefab == PrefabApplyMode::Apply ? kDecorationSortingStep
                                                                         : -kDecorationSortingStep;
    decorationRenderer->SetSortingLayerName(own->sortingLayerName());
    decorationRenderer->SetSortingOrder(own->sortingOrder() + step);
}

bool Ball::IsPrefabExist(std::string_view name) const {
    for (const auto& decoration : prefabList) {
        if (decoration && decoration->name() == name) return true;
    }
    return false;
}

void Ball::DestroyPrefabs() {
    for (const auto& decoration : prefabList)
        engine::Object::Destroy(decoration);
    prefabList.clear();
}

// The lift is relative and adds up: a decoration at 25 goes to 45 on the first call and 65 on the
// second. The bubble's own renderer and deeper descendants keep their order.
void Ball::SetOrderPrefabs() {
    for (const auto& decoration : prefabList) {
        if (!decoration) continue;
        if (auto* renderer = decoration->GetComponent<Renderer>())
            renderer->SetSortingOrder(renderer->sortingOrder() + kDecorationSortingStep);
        engine::Transform* parent = decoration->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            if (auto* renderer = parent->GetChild(i)->gameObject()->GetComponent<Renderer>())
                renderer->SetSortingOrder(renderer->sortingOrder() + kDecorationSortingStep);
        }
    }
}

// Unlike Destroyed(true), this keeps the decorations in prefabList and leaves the destroyed flag
// alone.
void Ball::HideBallAndPrefabs() {
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true))
        renderer->SetEnabled(false);
    SetColliderEnabled(*this, false);
}

void Ball::SetOnDestroyEffectPrefab() {
    if (!ItemKind_ || powerUp_ == PowerUpKind::SPIRITE || powerUp_ == PowerUpKind::MOVES) return;
    engine::Resources::InstantiateTemplate(ItemKind_->onDestroyEffect, transform()->position(),
                                           transform()->rotation());
}

bool Ball::SameColor(const ItemKind& item0, const ItemKind& item1) {
    return item0.color == item1.color;
}

void Ball::SetupBall(bool newball, int row, const ItemKind* kind) {
    if (!kind) kind = ItemKind_;
    if (newball) {
        gameObject()->SetLayer(kLayerLauncher);
        SetEnabled(true);
        if (engine::Camera* camera = engine::Camera::main()) transform()->SetParent(camera->transform());
        auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
        body->SetGravityScale(0.0f);
        rb = body;
        SetColliderEnabled(*this, false);
        // The launcher setup ends here, so row and kind play no part in it and isTarget stays as
        // it was.
        return;
    }
    SetEnabled(false);
    // In a Top level a bubble in row 0 is a target and one in row 1 is not, unless it is a pet;
    // pets count whatever the level's target. This method only raises the flag and does not lower
    // it.
    const bool topRow = row == 0 && LevelData::GetTarget() == LevelTargetType::Top;
    if (topRow || (kind && kind->itemType == BallItemType::Cub)) isTarget = true;
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetOffset(glm::vec2(0.0f));
}

void Ball::ShowBoostPicture(size_t index) {
    if (index >= boosts.size()) {
        engine::LogWarning("The bubble has no boost picture " + std::to_string(index));
        return;
    }
    ShowSprite(*this, boosts[index]);
}

void Ball::SetBoost(BoostType boostType) {
    gameObject()->SetTag("Ball");
    switch (boostType) {
        case BoostType::ColorBallBoost:
            colorBoost = true;
            ShowBoostPicture(0);
            transform()->SetLocalScale(glm::vec3(0.5f));
            break;
        case BoostType::Grow:
            growBoost = true;
            ShowBoostPicture(3);
            break;
        case BoostType::Lightning:
            lightningBoost = true;
            ShowBoostPicture(4);
            break;
        case BoostType::Magic:
            magicBoost = true;
            ShowBoostPicture(5);
            break;
        case BoostType::Fire:
            ShowBoostPicture(6);
            // Set directly rather than through PowerUp(), which could switch the bubble's kind and
            // so replace the boost picture just shown.
            powerUp_ = PowerUpKind::FIRE;
            fireBoost = true;
            break;
        // Other boost types change no flag or picture here but still get the tag above and the
        // glow and event below.
        default:
            break;
    }
    if (const engine::Template* effect = FindTemplate(kBoostEffect)) {
        GameObject* glow = engine::Object::Instantiate(effect, transform());
        glow->transform()->SetLocalPosition(glm::vec3(0.0f));
    }
    EventCenter::sendEvent(GameEventId::LaunchBoost, boostType, 0);
}

void Ball::Start() {
    if (GameObject* characterObject = GameObject::Find("Character"))
        character = characterObject->GetComponent<engine::Animation>();
    meshPos = glm::vec3(-1000.0f, -1000.0f, -10.0f);
    dropTarget = transform()->position();
    Meshes = GameObject::Find("-Ball");
    engine::Camera* camera = engine::Camera::main();
    // These are one-time copies: a later change of the controller's gameOver or isPaused does not
    // reach the bubble through them. Without a main camera, or a mainscript on it, the fields keep
    // the values they had.
    if (mainscript* controller = camera ? camera->GetComponent<mainscript>() : nullptr) {
        bottomBorder = controller->bottomBorder;
        topBorder = controller->topBorder;
        leftBorder = controller->leftBorder;
        rightBorder = controller->rightBorder;
        gameOverBorder = controller->gameOverBorder;
        gameOver = controller->gameOver;
        isPaused = controller->isPaused;
    }
    rb = GetComponent<engine::Rigidbody2D>();
}

void Ball::LateUpdate() {
    // Taken late in the frame, so during the next frame's Update prevPos still holds the position
    // recorded at the end of this one.
    prevPos = transform()->position();
}

engine::Routine Ball::PetIdle() {
    while (true) {
        // The wait comes first and is drawn anew each round, so pets set up together tend to play
        // at different times.
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Int(10, 29)));
        // Checked only after the wait, so a destroyed pet's routine can live on for the rest of
        // that wait, and a bubble restored in the meantime carries on with it.
        if (Destroyed()) co_return;
        if (engine::Animation* idle = anim.Get()) idle->Play("animal_idle");
    }
}
