/*
 * Builds the pieces that scenes share, each as a fresh root object: the camera, the music, an
 * interface canvas and a backdrop sprite. The functions keep no state between calls and don't look
 * for an earlier object, so a second call makes a second one.
 */
#include "content/SceneParts.h"

#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/BackgroundMusic.h"
#include "play/CameraSize.h"

namespace {

constexpr const char* kMusicClip = "music";

}  // namespace

engine::GameObject* SceneParts::MainCamera(engine::Color sky) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // Set back along z from the plane z = 0, on which the map's points are laid out.
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(GameScene::kCameraSize);
    camera->SetBackgroundColor(sky);
    return eye;
}

void SceneParts::Music() {
    engine::GameObject* music = engine::GameObject::Create("Music");
    auto* source = music->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClips::Load(kMusicClip);
    source->loop = true;
    // The source is assigned once AddComponent has returned, so code that runs inside that call
    // can't see it yet.
    music->AddComponent<BackgroundMusic>()->audioSource = source;
}

engine::RectTransform* SceneParts::InterfaceCanvas(const char* name, int order) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* area = root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameSortingLayers::kUi);
    canvas->SetSortingOrder(order);
    const glm::vec2 shapes = CameraSize::InterfaceAspects();
    canvas->SetAspectRange(shapes.x, shapes.y);
    return area;
}

void SceneParts::Background() {
    engine::GameObject* background = engine::GameObject::Create("Background");
    // Order -100 matches the map's sections; higher orders on this layer, such as the path's -50,
    // are drawn over it.
    SpriteBuilder::AddSprite(*background, "Background/play_01", GameSortingLayers::kBackground, -100);
}
