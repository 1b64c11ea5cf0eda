#include "content/SceneParts.h"

#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

engine::GameObject* SceneParts::MainCamera(engine::Color sky) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(GameScene::kCameraSize);
    camera->SetBackgroundColor(sky);
    return eye;
}

void SceneParts::Background() {
    engine::GameObject* background = engine::GameObject::Create("Background");
    SpriteBuilder::AddSprite(*background, "Background/play_01", GameSortingLayers::kBackground, -100);
}
