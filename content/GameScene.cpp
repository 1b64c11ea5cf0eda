#include "content/GameScene.h"

#include <string>

#include "content/GameLayers.h"
#include "content/GameSceneAim.h"
#include "content/GameSceneEnergy.h"
#include "content/GameSortingLayers.h"
#include "content/LevelEditorBaseTemplate.h"
#include "content/SoundBaseTemplate.h"
#include "content/SceneParts.h"
#include "content/ServicesTemplate.h"
#include "content/SpriteBuilder.h"
#include "content/Templates.h"
#include "content/TemplatesAreaEffects.h"
#include "content/ViewCover.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "field/LevelEditorBase.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/Background.h"
#include "play/CameraSize.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The length of one piece of the wall's rail art.
constexpr float kRailLength = 14.f;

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

// So does the sound registry, made here too when no earlier scene has made it.
void EnsureSoundRegistry() {
    if (SoundBase::Instance) return;
    if (GameObject* registry = engine::Resources::InstantiateTemplate(SoundBaseTemplate::kPath, glm::vec3(0.f)))
        registry->SetName("SoundBase");
}

}  // namespace

void GameScene::Register() {
    engine::SceneManager::RegisterScene(kName, Build);
}

void GameScene::Build() {
    EnsureSettings();
    EnsureSoundRegistry();
    ServicesTemplate::Ensure();
    // The field controller comes first, so that it starts before the field builder: the builder's
    // start may already move the status on from the controller's first one.
    auto* controller = BuildCamera()->AddComponent<mainscript>();
    GameObject::Create("GameEvent")->AddComponent<GameEvent>();
    SceneParts::Music();
    BuildBackground();
    BuildParents();
    GameObject* field = BuildField();
    BuildLauncher();
    BuildCanvas();
    BuildScoreCanvas();
    WireController(*controller, *field);
    BuildScorePopups(*controller);
    GameSceneAim::Build(*controller);
    BuildAimAids();
    BuildCharacter();
    BuildNotices(*controller);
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
    eye->AddComponent<CameraSize>();
    return eye;
}

void GameScene::BuildBackground() {
    GameObject* background = Place("Background", nullptr, 0.f, 0.f);
    // It picks its picture when it is enabled, so it is given the pictures first.
    background->SetActive(false);
    SpriteBuilder::AddSprite(*background, "Background/play_01", GameSortingLayers::kBackground, -100);
    background->AddComponent<ViewCover>();
    auto* pictures = background->AddComponent<Background>();
    for (int i = 1; i <= Background::kPictureCount; ++i)
        pictures->pictures.push_back("Background/play_0" + std::to_string(i));
    background->SetActive(true);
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
        // The rail runs on above and below the field, for tall windows.
        for (const float y : {0.f, kRailLength, -kRailLength})
            SpriteBuilder::SpriteChild(*wall, "Rail", "Field/wall", GameSortingLayers::kField, 0, side * 0.32f, y);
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
