// The templates of effects and small windows: the Top target's star, the particle bursts and the
// bubble information window.
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "field/AutoDestroy.h"

namespace {

using engine::GameObject;

void BuildTargetStar(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Decorations/star", GameSortingLayers::kParticles, 10);
}

// A burst that removes itself once its sparks have faded.
void RemoveAfter(GameObject& root, float seconds) {
    root.AddComponent<AutoDestroy>()->sec = seconds;
}

// A burst of sparks where a bubble pops.
void AddBurst(GameObject& root) {
    SpriteBuilder::AddSparks(root, "Particles/spark",
                             {.duration = 0.5f,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 14,
                              .startLifetime = 0.45f,
                              .startSpeed = 2.2f,
                              .startSize = 0.22f,
                              .startColor = engine::Color::FromBytes(255, 250, 220),
                              .endColor = engine::Color::FromBytes(255, 200, 80, 0)});
}

// A one-off burst that removes itself once its sparks have faded.
void BuildExplosion(GameObject& root) {
    RemoveAfter(root, 1.f);
    AddBurst(root);
}

// The fire bubble's flash: the same burst, kept by the field controller's pool and shown again.
void BuildBombFlash(GameObject& root) {
    AddBurst(root);
}

// The flame around a bubble that carries a boost: a steady, looping trickle.
void BuildFireOn(GameObject& root) {
    SpriteBuilder::AddSparks(root, "Particles/flame",
                             {.rateOverTime = 18.f,
                              .startLifetime = 0.5f,
                              .startSpeed = 0.5f,
                              .startSize = 0.25f,
                              .startColor = engine::Color::FromBytes(255, 230, 120),
                              .endColor = engine::Color::FromBytes(255, 90, 30, 0)});
}

// The sparkle when an extra-moves bubble pops.
void BuildExtraMoves(GameObject& root) {
    RemoveAfter(root, 1.2f);
    SpriteBuilder::AddSparks(root, "Decorations/light",
                             {.duration = 0.6f,
                              .loop = false,
                              .rateOverTime = 0.f,
                              .burstCount = 8,
                              .startLifetime = 0.6f,
                              .startSpeed = 1.4f,
                              .startSize = 0.3f});
}

void BuildSpirit(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Balls/extra_spirite", GameSortingLayers::kParticles, 5);
}

// The window that tells what a bubble kind does: a panel "Image" with the kind's picture
// "Image/Image" above its description "Image/Text".
void BuildBubbleInfoWin(GameObject& root) {
    auto* area = root.AddComponent<engine::RectTransform>();
    area->SetSizeDelta({560.f, 380.f});
    engine::RectTransform* panel =
        WidgetBuilder::Widget(area, "Image", {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 380.f});
    WidgetBuilder::AddImage(panel, "Field/notice_cleared");
    WidgetBuilder::AddImage(WidgetBuilder::Widget(panel, "Image", {0.5f, 1.f}, {0.f, -110.f}, {150.f, 150.f}),
                            "");
    WidgetBuilder::AddText(WidgetBuilder::Widget(panel, "Text", {0.5f, 0.f}, {0.f, 110.f}, {500.f, 150.f}),
                           "", 30);
}

}  // namespace

void Templates::RegisterEffects() {
    const Entry effects[] = {
        {kTargetStar, "TargetStar", BuildTargetStar},
        {kExplosion, "explosion", BuildExplosion},
        {kBombFlash, "bombFlash", BuildBombFlash},
        {kFireOn, "FireOn", BuildFireOn},
        {kExtraMoves, "ExtraMoves", BuildExtraMoves},
        {kSpirit, "Spirit", BuildSpirit},
        {kBubbleInfoWin, "BubbleInfoWin", BuildBubbleInfoWin},
    };
    Add(effects);
}
