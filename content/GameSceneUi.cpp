// The play scene's interface: the canvas with the bar of counters across the top, the play line under
// it and the two notices, and the canvas that parents the score popups.
#include "content/GameScene.h"
#include "content/GameSceneHud.h"
#include "content/GameSortingLayers.h"
#include "content/SceneParts.h"
#include "content/SpriteBuilder.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "play/CameraSize.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kHudHeight = 120.f;

// A notice shown over the field, hidden until play calls for it.
RectTransform* Notice(RectTransform* canvas, const char* name, const char* art, const char* text) {
    RectTransform* notice = WidgetBuilder::Widget(canvas, name, {0.5f, 0.5f}, {0.f, 80.f}, {560.f, 150.f});
    WidgetBuilder::AddImage(notice, art);
    WidgetBuilder::AddText(WidgetBuilder::Widget(notice, "Text", {0.5f, 0.5f}, {0.f, -4.f}, {520.f, 120.f}),
                           text, 52);
    notice->gameObject()->SetActive(false);
    return notice;
}

// Sparkles around the cleared notice; they are the notice's first child, which play looks for.
// They live in the canvas's space, so their size and speed are in canvas units, and they draw over it.
void AddSparkles(RectTransform* notice) {
    GameObject* sparkles = GameObject::Create("Sparkles", notice);
    sparkles->AddComponent<RectTransform>();
    engine::ParticleSystem* particles = SpriteBuilder::AddSparks(
        *sparkles, "Decorations/light",
        {.rateOverTime = 24.f, .startLifetime = 1.2f, .startSpeed = 260.f, .startSize = 44.f});
    particles->SetSortingLayerName(GameSortingLayers::kUi);
    particles->SetSortingOrder(1);
    sparkles->transform()->SetAsFirstSibling();
}

}  // namespace

void GameScene::BuildCanvas() {
    RectTransform* canvas = SceneParts::InterfaceCanvas("Canvas", 0);
    RectTransform* bar = WidgetBuilder::Band(canvas, "TopBar", 1.f, -kHudHeight / 2.f, kHudHeight);
    WidgetBuilder::AddImage(bar, "Field/hud_bar");
    // Over the bar, its two panels: the score with its bar, and a pet level's target; the target
    // banner shows the one the level's kind needs.
    RectTransform* score = WidgetBuilder::Band(canvas, "ScoreBg", 1.f, -kHudHeight / 2.f, kHudHeight);
    RectTransform* target = WidgetBuilder::Band(canvas, "Target", 1.f, -kHudHeight / 2.f, kHudHeight);
    GameSceneHud::Build(bar, score, target);
    // The play line of the field move lies 7 units below this line at the bar's lower edge.
    WidgetBuilder::Band(canvas, "TopLine", 1.f, -kHudHeight + 2.f, 4.f);
    Notice(canvas, "OutOfMoves", "Field/notice_moves", "Out of moves!");
    AddSparkles(Notice(canvas, "LevelCleared", "Field/notice_cleared", "Level cleared!"));
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void GameScene::BuildScoreCanvas() {
    SceneParts::InterfaceCanvas("CanvasScore", 5);
}
