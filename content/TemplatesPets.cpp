/*
 * Registers the pet templates and builds their object trees. Cub and CubInBubble share one idle
 * animator, which moves a child of the root and leaves the root's own transform alone; the flying
 * pet is a bare sprite. The Cub and cub_in_bubble components receive the animator in their `anim`
 * field.
 */
#include "content/TemplatesPets.h"

#include <cmath>
#include <numbers>

#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "field/Cub.h"
#include "field/cub_in_bubble.h"

namespace {

using engine::GameObject;

constexpr const char* kPetSprite = "Decorations/pet_sitting";

// An animator that rests in "wait" and plays "idle" once on the trigger "idle": the pet bobs and
// squashes a little, then rests again.
engine::Animator* AddIdleAnimator(GameObject& root, engine::Transform* body) {
    // The animator sits on the root but poses `body`, which the clip holds as a plain pointer, so
    // `body` must live as long as the animator can play.
    auto* animator = root.AddComponent<engine::Animator>();
    engine::AnimatorStateMachine& machine = animator->controller();
    machine.parameters().Add("idle", engine::AnimatorParameterType::Trigger);
    machine.AddState("wait");
    constexpr float kIdleSeconds = 0.6f;
    // Half a sine wave: 0 at the start, 1 at 0.3 s and 0 again at 0.6 s, so the clip ends in the
    // pose it began with. At the peak the body is 0.12 up, 1.06 wide and 0.94 high. These values
    // are absolute, so `body` must rest at local position zero and scale one or it would jump when
    // the clip starts.
    machine.AddState("idle", kIdleSeconds).clip.sample = [body](float time) {
        const float wave = std::sin(time / kIdleSeconds * std::numbers::pi_v<float>);
        body->SetLocalPosition({0.f, 0.12f * wave, 0.f});
        body->SetLocalScale({1.f + 0.06f * wave, 1.f - 0.06f * wave, 1.f});
    };
    machine.AddTransition(
        {.from = "", .to = "idle", .conditions = {engine::AnimatorCondition::If("idle")}, .exitTime = {}});
    // No condition is needed: an exit time of 1 is the end of the clip, after which the pet
    // returns to "wait".
    machine.AddTransition({.from = "idle", .to = "wait", .conditions = {}, .exitTime = 1.f});
    return animator;
}

// The sorting orders of the body are set where the pet lands; the shadow stays behind every pet and
// the parachute in front while it falls.
void BuildCub(GameObject& root) {
    // Body is created first because it has to be the root's first child. It also separates the
    // idle from its siblings: the bob moves the pet, while shadow and parachute keep their places.
    GameObject* body = GameObject::Create("Body", root.transform());
    SpriteBuilder::SpriteChild(*body, "Pet", kPetSprite, GameSortingLayers::kParticles, 40);
    auto* cub = root.AddComponent<Cub>();
    cub->shadow = SpriteBuilder::SpriteChild(root, "shadow", "Decorations/pet_shadow",
                                             GameSortingLayers::kParticles, 30, 0.f, -0.3f);
    // Only the shadow starts hidden; the parachute is visible from the start.
    cub->shadow->SetActive(false);
    cub->parachute = SpriteBuilder::SpriteChild(root, "parachute", "Decorations/parachute",
                                                GameSortingLayers::kParticles, 70, 0.f, 0.62f);
    cub->anim = AddIdleAnimator(root, body->transform());
}

void BuildFlyingPet(GameObject& root) {
    SpriteBuilder::AddSprite(root, kPetSprite, GameSortingLayers::kParticles, 40);
}

void BuildCubInBubble(GameObject& root) {
    GameObject* body =
        SpriteBuilder::SpriteChild(root, "Pet", "Decorations/pet", GameSortingLayers::kBalls, 10);
    // The sprite object itself is animated here, with no Body between; it is created at the local
    // origin, as the idle clip requires.
    root.AddComponent<cub_in_bubble>()->anim = AddIdleAnimator(root, body->transform());
}

void Add(const char* path, const char* name, void (*build)(GameObject&)) {
    engine::Resources::RegisterTemplate(path, engine::Template(name, build));
}

}  // namespace

void TemplatesPets::Register() {
    Add(kCub, "Cub", BuildCub);
    Add(kFlyingPet, "FlyingPet", BuildFlyingPet);
    Add(kCubInBubble, "CubInBubble", BuildCubInBubble);
}
