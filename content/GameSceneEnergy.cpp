/*
 * Registers two spark templates, then builds a button with a fill bar under "Canvas" and an
 * EnegyBall component wired to them. It finds "Canvas" and "boxCatapult" by name, so
 * GameScene::Build must create both beforehand.
 */
#include "content/GameSceneEnergy.h"

#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/EnegyBall.h"

namespace {

constexpr glm::vec2 kButtonSize{120.f, 120.f};
constexpr glm::vec2 kBarSize{28.f, 96.f};
constexpr int kEffectOrder = 30;

void BuildSpark(engine::GameObject& root) {
    SpriteBuilder::AddSprite(root, "Field/energy_spark", GameSortingLayers::kBalls, kEffectOrder);
}

}  // namespace

void GameSceneEnergy::Build() {
    // Both keys share one builder, so the two effects look alike; they are registered even when
    // the canvas is missing.
    engine::Resources::RegisterTemplate(kBombEffect, engine::Template(kBombEffect, BuildSpark));
    engine::Resources::RegisterTemplate(kRecycleEffect, engine::Template(kRecycleEffect, BuildSpark));
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) {
        engine::LogError("the energy meter needs the \"Canvas\"");
        return;
    }
    engine::RectTransform* button =
        WidgetBuilder::Widget(canvas->transform(), "EnegyBall", {1.f, 0.f}, {-90.f, 140.f}, kButtonSize);
    WidgetBuilder::AddImage(button, "Field/energy_button");
    engine::RectTransform* bar =
        WidgetBuilder::Widget(button, "Progress", {0.5f, 0.f}, {0.f, 12.f}, kBarSize);
    // With anchor and pivot both at the bottom, a change of height moves only the top edge. At
    // full size the bar spans 12 to 108 of the button's 120 units.
    bar->SetPivot({0.5f, 0.f});
    WidgetBuilder::AddImage(bar, "Field/energy_bar");
    // The meter sits on its own holder so that hiding the button leaves the component running.
    engine::GameObject* holder = engine::GameObject::Create("EnegyMeter", canvas->transform());
    // Kept inactive until every field is set, so the component is not enabled half wired.
    holder->SetActive(false);
    auto* meter = holder->AddComponent<EnegyBall>();
    meter->btnEnegyBomb = button->gameObject()->AddComponent<engine::Button>();
    meter->enegyBombProgress = bar;
    meter->effectObj = kBombEffect;
    meter->recycleEffect = kRecycleEffect;
    meter->explosionEffect = Templates::kExplosion;
    // Without the launcher cell the meter is still built, but launchingBall stays unassigned.
    if (engine::GameObject* catapult = engine::GameObject::Find("boxCatapult"))
        meter->launchingBall = catapult->transform();
    holder->SetActive(true);
}
