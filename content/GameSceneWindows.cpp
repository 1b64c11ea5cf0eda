// The play scene's controls around the field (the pause button, the in-play boosts, the lamp) and
// its windows.
#include "content/GameScene.h"
#include "content/GuidanceTemplates.h"
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/AnimationManager.h"
#include "meta/Lamp.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr float kBoostSize = 84.f;
constexpr glm::vec2 kLampSize{80.f, 100.f};

// The in-play boosts up the left wall, above the swap button and the target icon, the earliest to
// unlock lowest.
void BuildBoostColumn(RectTransform* column) {
    constexpr std::pair<const char*, BoostType> kBoosts[] = {{"BoostFire", BoostType::Fire},
                                                            {"BoostColor", BoostType::ColorBallBoost},
                                                            {"BoostMagic", BoostType::Magic},
                                                            {"BoostLightning", BoostType::Lightning}};
    float y = -135.f;
    for (const auto& [name, type] : kBoosts) {
        Windows::BoostButton(column, name, type, {0.f, y}, kBoostSize);
        y += 90.f;
    }
}

// A red lamp (the bubble's heart shows which colour fills it) that gives the fire power-up.
void BuildLamp(engine::Transform* canvas) {
    RectTransform* area = WidgetBuilder::Widget(canvas, "Lamp", {1.f, 0.f}, {-56.f, 430.f}, kLampSize);
    GameObject* object = area->gameObject();
    object->SetActive(false);
    RectTransform* glow = WindowKit::Icon(area, "Light", "Windows/lamp_light", {0.f, 8.f}, {140.f, 140.f});
    RectTransform* fill = WidgetBuilder::Widget(area, "Fill", {0.5f, 0.5f}, {0.f, 0.f}, kLampSize);
    engine::Image* fillImage = WidgetBuilder::AddImage(fill, "Windows/lamp_fill", engine::Color::FromBytes(255, 80, 80));
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Vertical);
    fillImage->SetFillOrigin(engine::Image::FillOrigin::Bottom);
    engine::Button* button = WindowKit::Button(area, "Frame", "Windows/lamp", "", {0.f, 0.f}, nullptr, kLampSize);
    WindowKit::Icon(area, "Bubble", "Balls/red", {0.f, 8.f}, {40.f, 40.f});
    RectTransform* flash = WindowKit::Icon(area, "Flash", "Decorations/light", {0.f, 8.f}, {160.f, 160.f});
    auto* lamp = object->AddComponent<Lamp>();
    lamp->fillRect = fillImage;
    lamp->colorLamp = BallColor::RED;
    lamp->powerup = PowerUpKind::FIRE;
    lamp->light = glow->gameObject();
    lamp->lightningEffect = flash->gameObject();
    button->onClick.AddListener(Windows::Call(lamp, &Lamp::OnClick));
    object->SetActive(true);
}

}  // namespace

void GameScene::BuildPlayControls() {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) {
        engine::LogError("The play controls need the \"Canvas\"");
        return;
    }
    // Under the top bar's right end. Pausing goes through the pause window's own operation, which
    // refuses while a shot is under way.
    RectTransform* pauseArea = WidgetBuilder::Widget(canvas->transform(), "PauseButton", {1.f, 1.f}, {-50.f, -168.f},
                                                     {76.f, 76.f});
    auto* pause = pauseArea->gameObject()->AddComponent<AnimationManager>();
    pause->PlayOnEnable = false;
    WindowKit::Button(pauseArea, "Button", "Windows/pause", "", {0.f, 0.f}, Windows::Call(pause, &AnimationManager::Pause),
                      {76.f, 76.f});
    BuildBoostColumn(WidgetBuilder::Widget(canvas->transform(), "Boosts", {0.f, 0.f}, {50.f, 445.f}, {90.f, 360.f}));
    BuildLamp(canvas->transform());
}

void GameScene::BuildWindows() {
    if (GameObject* canvas = GameObject::Find("Canvas")) Windows::BuildPlayWindows(canvas->transform());
    GuidanceTemplates::BuildSceneParts();
}
