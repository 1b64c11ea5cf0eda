#include "content/GameSceneAim.h"

#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "play/DrawLine.h"
#include "play/LinePoint.h"
#include "play/mainscript.h"

namespace {

using engine::GameObject;

// How fast a dot runs on to the next dot's place, in units per second.
constexpr float kDotSpeed = 1.5f;
// The ghost bubble is drawn faint, over the field's bubbles: a solid ring with a cross, unlike the
// dashed rings of a level's empty cells.
constexpr float kGhostAlpha = 0.8f;

// One dot: a small disc tinted like the launcher bubble, with a glow shown on a boosted line.
void BuildDot(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Field/aim_dot", GameSortingLayers::kBalls, 50);
    GameObject* light =
        SpriteBuilder::SpriteChild(root, "light", "Decorations/light", GameSortingLayers::kBalls, 49);
    light->transform()->SetLocalScale({0.8f, 0.8f, 1.f});
    light->SetActive(false);
    auto* dot = root.AddComponent<LinePoint>();
    dot->speed = kDotSpeed;
    dot->light = light;
}

GameObject* BuildGhost() {
    GameObject* ghost = GameObject::Create("TargetPositionBall");
    ghost->transform()->SetPosition({GameScene::kCatapultX, GameScene::kCatapultY, 0.f});
    engine::SpriteRenderer* renderer =
        SpriteBuilder::AddSprite(*ghost, "Field/landing", GameSortingLayers::kBalls, 40);
    renderer->SetColor({1.f, 1.f, 1.f, kGhostAlpha});
    ghost->SetActive(false);
    return ghost;
}

}  // namespace

void GameSceneAim::Build(mainscript& controller) {
    engine::Resources::RegisterTemplate(kDot, engine::Template("LinePoint", BuildDot));
    GameObject* line = GameObject::Create("DrawLine");
    line->transform()->SetPosition({GameScene::kCatapultX, GameScene::kCatapultY, 0.f});
    line->AddComponent<DrawLine>()->pointer = kDot;
    controller.targetPositionBall = BuildGhost();
}
