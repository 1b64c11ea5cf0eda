// The score popups over the field: their template and the controller's pools of popups and bomb
// flashes.
#include "content/GameScene.h"
#include "content/Templates.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "play/mainscript.h"

namespace {

constexpr const char* kPopupScore = "Prefabs/PopupScore";
constexpr int kPopupTextSize = 44;

// A floating score: a widget with a text child that shows the value.
void BuildPopupScore(engine::GameObject& root) {
    auto* area = root.AddComponent<engine::RectTransform>();
    area->SetSizeDelta({160.f, 60.f});
    WidgetBuilder::AddText(WidgetBuilder::Widget(area, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 60.f}), "0",
                           kPopupTextSize);
}

}  // namespace

void GameScene::BuildScorePopups(mainscript& controller) {
    engine::Resources::RegisterTemplate(kPopupScore, engine::Template(kPopupScore, BuildPopupScore));
    controller.popupScore = kPopupScore;
    controller.fireEffect = Templates::kBombFlash;
}
