// The templates of the field itself: the grid cell, the bubble, the bat and the bubble decorations.
#include <cmath>
#include <iterator>
#include <numbers>

#include "content/GameLayers.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "content/TemplatesAreaEffects.h"
#include "content/TemplatesPets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/FlyBallAnimation.h"
#include "field/Square.h"
#include "field/bouncer.h"

namespace {

using engine::GameObject;

// Colliders of the field: nothing on it pushes anything, the shot passes through bubbles and is
// steered by its own flight code, so every collider only reports overlaps.
engine::CircleCollider2D* AddTriggerCircle(GameObject& object, float radius) {
    auto* collider = object.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    return collider;
}

// The cell: its scale (set by the field builder to the cell spacing) makes the unit circle one cell.
void BuildCell(GameObject& root) {
    root.SetTag("Mesh");
    root.SetLayer(GameLayers::kMesh);
    AddTriggerCircle(root, 0.5f);
    root.AddComponent<Square>();
}

// The pet's idle: the pet in the bubble looks up and sways once.
engine::Animation* AddPetIdle(GameObject& root) {
    auto* idle = root.AddComponent<engine::Animation>();
    engine::Transform* bubble = root.transform();
    idle->AddClip(engine::AnimationClip("animal_idle", 0.8f)).sample = [bubble](float time) {
        engine::Transform* pet = bubble->Find("PetInBubble");
        if (pet == nullptr) return;
        const float wave = std::sin(time / 0.8f * 2.f * std::numbers::pi_v<float>);
        pet->SetLocalEulerAngles({0.f, 0.f, 10.f * wave});
        pet->SetLocalPosition({0.f, 0.04f * std::abs(wave), 0.f});
    };
    return idle;
}

void BuildBall(GameObject& root) {
    root.SetTag("Ball");
    root.SetLayer(GameLayers::kBall);
    SpriteBuilder::AddSprite(root, "", GameSortingLayers::kBalls);
    AddTriggerCircle(root, 0.32f);
    auto* ball = root.AddComponent<Ball>();
    ball->boosts.assign(std::begin(Templates::kBoostSprites), std::end(Templates::kBoostSprites));
    ball->fireBall = false;
    ball->anim = AddPetIdle(root);
    ball->cubAnimObj = TemplatesPets::kFlyingPet;
    // --- area effects ---
    ball->waterEffect = TemplatesAreaEffects::kWaterEffect;
    root.AddComponent<bouncer>();
    root.AddComponent<ColorManager>();
}

// A pose sampler: over each pass the armature's object squashes by `squash` and turns by `turn`
// degrees, out and back.
void Pose(engine::AnimationClip& clip, engine::Transform* body, float length, glm::vec3 squash, float turn) {
    clip.sample = [body, length, squash, turn](float time) {
        const float wave = std::sin(time / length * 2.f * std::numbers::pi_v<float>);
        body->SetLocalScale(glm::vec3(1.f) + squash * wave);
        body->SetLocalEulerAngles({0.f, 0.f, turn * wave});
    };
}

void BuildBat(GameObject& root) {
    GameObject* body = SpriteBuilder::SpriteChild(root, "Armature", "Decorations/bat",
                                                  GameSortingLayers::kBalls, 30, 0.f, 0.2f);
    auto* armature = body->AddComponent<engine::Armature>();
    engine::Transform* pose = body->transform();
    Pose(armature->AddAnimation("blink", 0.3f), pose, 0.3f, {0.f, -0.12f, 0.f}, 0.f);
    Pose(armature->AddAnimation("lookleft", 1.04f), pose, 1.04f, {0.f, 0.f, 0.f}, 12.f);
    Pose(armature->AddAnimation("lookright", 1.04f), pose, 1.04f, {0.f, 0.f, 0.f}, -12.f);
    Pose(armature->AddAnimation("fly", 0.35f, 0), pose, 0.35f, {0.25f, -0.08f, 0.f}, 0.f);
    Pose(armature->AddAnimation("stay", 2.f, 0), pose, 2.f, {0.03f, 0.03f, 0.f}, 0.f);
    body->AddComponent<FlyBallAnimation>();
}

void BuildPetInBubble(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Decorations/pet", GameSortingLayers::kBalls);
}

// The colour absorber's cloud; its child "yun_rongse" is the part that takes the new colour.
void BuildColorCloud(GameObject& root) {
    SpriteBuilder::SpriteChild(root, "yun_rongse", "Decorations/color_cloud", GameSortingLayers::kBalls, 21,
                               0.f, 0.02f);
}

}  // namespace

void Templates::RegisterField() {
    const Entry field[] = {
        {kCell, "Mesh", BuildCell},
        {kBall, "ball_hd", BuildBall},
        {kBat, "Bat", BuildBat},
        {kPetInBubble, "PetInBubble", BuildPetInBubble},
        {kColorCloud, "ColorCloud", BuildColorCloud},
    };
    Add(field);
}
