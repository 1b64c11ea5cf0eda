#include "content/GameScene.h"

#include <string>

#include "content/GameLayers.h"
#include "content/GameSceneAim.h"
#include "content/GameSceneEnergy.h"
#include "content/GameSortingLayers.h"
#include "content/LevelEditorBaseTemplate.h"
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "content/TemplatesAreaEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "field/LevelBackground.h"
#include "field/LevelEditorBase.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Place(const char* name, Transform* parent, float x, float y) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0.f});
    return object;
}

// A border the shot and the aim line meet: a box that only reports overlaps.
GameObject* Border(const char* name, Transform* parent, int layer, float x, float y, float width,
                   float height) {
    GameObject* border = Place(name, parent, x, y);
    border->SetLayer(layer);
    auto* box = border->AddComponent<engine::BoxCollider2D>();
    box->SetSize({width, height});
    box->SetIsTrigger(true);
    return border;
}

// A launcher cell: a cell that holds one bubble, on the cells' layer. It is not tagged as a grid
// cell, so the field's own searches over its cells pass it by.
Square* LauncherCell(const char* name, float x, float y) {
    GameObject* cell = Place(name, nullptr, x, y);
    cell->SetLayer(GameLayers::kMesh);
    auto* collider = cell->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.33f);
    collider->SetIsTrigger(true);
    return cell->AddComponent<Square>();
}

// The settings record lives across scenes. The play scene makes it when it starts without one, as
// when a level is opened straight from the command line.
void EnsureSettings() {
    if (LevelEditorBase::THIS == nullptr) LevelEditorBaseTemplate::Instantiate();
}

}  // namespace

void GameScene::Register() {
    engine::SceneManager::RegisterScene(kName, Build);
}

void GameScene::Build() {
    EnsureSettings();
    // The field controller comes first, so that it starts before the field builder: the builder's
    // start may already move the status on from the controller's first one.
    auto* controller = BuildCamera()->AddComponent<mainscript>();
    GameObject::Create("GameEvent")->AddComponent<GameEvent>();
    BuildBackground();
    BuildParents();
    GameObject* field = BuildField();
    BuildLauncher();
    BuildCanvas();
    BuildScoreCanvas();
    WireController(*controller, *field);
    BuildScorePopups(*controller);
    GameSceneAim::Build(*controller);
    // --- pets ---
    // Where the rescued pets fly to: the top left corner, above the field.
    Place("Target_Icon", nullptr, -2.9f, 6.1f);
    // --- energy meter ---
    GameSceneEnergy::Build();
    // --- area effects ---
    controller->LeafEffect = TemplatesAreaEffects::kLeafEffect;
    controller->LeafEffect2 = TemplatesAreaEffects::kLeafEffect2;
    // --- bats and spirits ---
    controller->spiriteHitEffect = Templates::kSpiriteHitEffect;
    controller->spiriteExplosion = Templates::kSpiriteExplosion;
    // --- windows ---
    BuildPlayControls();
    BuildWindows();
}

void GameScene::WireController(mainscript& controller, GameObject& field) {
    controller.Balls = field.transform()->Find("-Ball")->gameObject();
    controller.TopBorder = field.transform()->Find("TopBorder")->gameObject();
    controller.boxCatapult = GameObject::Find("boxCatapult");
    controller.boxSecond = GameObject::Find("boxSecond");
    controller.boxFirst = GameObject::Find("boxFirst");
    controller.leftBorder = kLeftBorder;
    controller.rightBorder = kRightBorder;
    controller.topBorder = kTopLimit;
    controller.bottomBorder = kBottomBorder;
    controller.gameOverBorder = kGameOverBorder;
}

GameObject* GameScene::BuildCamera() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    camera->SetBackgroundColor(engine::Color::FromBytes(120, 190, 245));
    return eye;
}

void GameScene::BuildBackground() {
    GameObject* background = Place("Background", nullptr, 0.f, 0.f);
    SpriteBuilder::AddSprite(*background, "Background/play_01", GameSortingLayers::kBackground, -100);
    background->AddComponent<LevelBackground>()->imageName = "play_01";
}

void GameScene::BuildParents() {
    Place("-Destroy", nullptr, 0.f, 0.f);
    Place("-Fall", nullptr, 0.f, 0.f);
    Place("-Rotating", nullptr, 0.f, 0.f);
    GameObject* pot = Place("Pot", nullptr, 0.06f, kPotY);
    // Over the bubbles, so that those dropped in sink behind its front.
    SpriteBuilder::AddSprite(*pot, "Field/pot", GameSortingLayers::kBalls, 200);
}

GameObject* GameScene::BuildField() {
    auto* builder = Place("Creator", nullptr, kFieldLeft, kFieldTop)->AddComponent<creatorBall>();
    builder->thePrefab = Templates::kCell;
    builder->ball_hd = Templates::kBall;
    builder->bat = Templates::kBat;
    GameObject* meshes = Place("-Meshes", nullptr, 0.f, 0.f);
    Place("-Ball", meshes->transform(), 0.f, 0.f);
    BuildBorders(meshes->transform());
    return meshes;
}

void GameScene::BuildBorders(Transform* field) {
    GameObject* top = Border("TopBorder", field, GameLayers::kBorder, 0.f, kTopBorderY, 2.f * kWallX, 0.3f);
    top->GetComponent<engine::BoxCollider2D>()->SetOffset({0.f, kTopStopY - kTopBorderY});
    SpriteBuilder::AddSprite(*top, "Field/top_border", GameSortingLayers::kField, 10);
    for (const auto& [name, side] : {std::pair{"LeftLine", -1.f}, std::pair{"RightLine", 1.f}}) {
        GameObject* wall = Border(name, nullptr, GameLayers::kBorder, side * kWallX, 0.f, 0.2f, 15.f);
        SpriteBuilder::SpriteChild(*wall, "Rail", "Field/wall", GameSortingLayers::kField, 0, side * 0.32f,
                                   0.f);
    }
    Border("GameOverBorder", nullptr, GameLayers::kLineBorder, 0.f, kGameOverBorder, 2.f * kWallX, 0.1f);
    Border("borderForRoundedLevels", nullptr, GameLayers::kLineBorder, 0.f, kTopLimit - 0.6f, 2.f * kWallX,
           0.2f);
    Border("RemoveLine", nullptr, GameLayers::kRemoving, 0.f, kRemoveLineY, 2.f * kWallX, 0.1f);
}

void GameScene::BuildLauncher() {
    Square* catapult = LauncherCell("boxCatapult", kCatapultX, kCatapultY);
    SpriteBuilder::SpriteChild(*catapult->gameObject(), "Ring", "Field/launcher", GameSortingLayers::kField,
                               20);
    GameObject* glow = SpriteBuilder::SpriteChild(*catapult->gameObject(), "AimBoostEffect",
                                                  "Decorations/light", GameSortingLayers::kField, 21);
    glow->transform()->SetLocalScale({2.2f, 2.2f, 1.f});
    glow->SetActive(false);
    catapult->aim_boost_effect = glow;

    Square* second = LauncherCell("boxSecond", kSecondX, kSecondY);
    SpriteBuilder::SpriteChild(*second->gameObject(), "Dish", "Field/slot", GameSortingLayers::kField, 20);
    catapult->boxSecond = second->gameObject();

    Square* firstCell = LauncherCell("boxFirst", kFirstX, kFirstY);
    second->boxFirst = firstCell->gameObject();
    GameObject* first = firstCell->gameObject();
    // Its first child is the wheel, shown once the extra-switch boost brings the third bubble.
    GameObject* wheel = SpriteBuilder::SpriteChild(*first, "Wheel", "Field/wheel", GameSortingLayers::kField,
                                                   19, -0.45f, -0.25f);
    wheel->SetActive(false);
    SpriteBuilder::SpriteChild(*first, "Dish", "Field/slot", GameSortingLayers::kField, 20);
}
