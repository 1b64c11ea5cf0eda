/*
 * Builds the scene shared by the field tests from code: a table of bubble kinds, a set of
 * templates and the objects that the builder, the bubbles and the controller work on. SetUp points
 * the resources at a private temporary folder, installs the table, registers the templates and
 * creates the objects. A test then calls LoadLevel, which writes the level text, adds the builder
 * and runs one frame in which the field is laid out. builder_ is null until a level is loaded or a
 * test assigns it, so helpers such as MakeBall come after that. TearDown closes the engine test
 * before it deletes the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/field/KindTableFixture.h"
#include "tests/support/EngineTest.h"

// Positions in the kind table of the field tests.
namespace fieldkinds {
// Each constant is an index into the vector from FieldKindTable, and level texts use the same
// numbers as their codes, so "1 3" means a blue and a red bubble. Inserting a kind in the middle
// shifts the ones behind it and changes the meaning of level texts in the tests.
constexpr int BLUE = 1, GREEN = 2, RED = 3, VIOLET = 4, YELLOW = 5;
constexpr int RANDOM_TWO = 6;
constexpr int RANDOM = 7;
constexpr int STONE = 8;
constexpr int TWO_FIRST = 9;  // 9 … 18: the Simple two-colour kinds BlueGreen … YellowViolet
constexpr int FIRE = 19;
constexpr int ICE_BLUE = 20;
constexpr int ICE_RED = 21;
constexpr int PET_RED = 22;
constexpr int GLOW_GREEN = 23;    // a Simple-looking ChangeColor kind with a decoration drawn above it
constexpr int SHADOW_GREEN = 24;  // the same with its decoration drawn behind
constexpr int COVER_YELLOW = 25;  // a decoration that replaces the picture
constexpr int BAT_BLUE = 26;
constexpr int CENTRE = 27;
// Equals the length of the table: positions 0 to 27.
constexpr int COUNT = 28;
}  // namespace fieldkinds

// The order of the entries has to match the constants in fieldkinds, because the assignments at
// the end index by those names. The initial list fills positions 0 to 8, the loop fills 9 to 18,
// and the nine entries pushed after it fill 19 to 27. Position 0 is a default kind that stands for
// an empty cell.
inline std::vector<ItemKind> FieldKindTable() {
    using C = BallColor;
    using T = BallItemType;
    auto kind = [](C color, T type, BreakType cover = BreakType{}) {
        return TestKind("Balls/kind", color, type, cover);
    };
    std::vector<ItemKind> table = {
        ItemKind(),
        kind(C::BLUE, T::Simple),
        kind(C::GREEN, T::Simple),
        kind(C::RED, T::Simple),
        kind(C::VIOLET, T::Simple),
        kind(C::YELLOW, T::Simple),
        kind(C::RandomTwo, T::Simple),
        kind(C::random, T::Simple),
        kind(C::Unbreakable, T::Simple),
    };
    // The loop number serves both as the colour value and as the position, so colour 12 is found
    // at position 12. The random-kind test depends on this when it looks up Kind(colour).
    for (int two = 9; two <= 18; ++two)
        table.push_back(kind(static_cast<C>(two), T::Simple));
    table.push_back(kind(C::RED, T::Extra));
    table.push_back(kind(C::BLUE, T::Breakable, BreakType::Ice));
    table.push_back(kind(C::RED, T::Breakable, BreakType::Ice));
    table.push_back(kind(C::RED, T::Cub));
    table.push_back(kind(C::GREEN, T::ChangeColor));
    table.push_back(kind(C::GREEN, T::ChangeColor, BreakType::Frog));
    table.push_back(kind(C::YELLOW, T::ChangeColor));
    table.push_back(kind(C::BLUE, T::FlyBall));
    table.push_back(kind(C::BLUE, T::Rotation));
    // The extras are set once all entries exist, since operator[] does not check the position. The
    // template names used here have to be registered in RegisterTemplates.
    table[fieldkinds::FIRE].powerUp = PowerUpKind::FIRE;
    table[fieldkinds::ICE_BLUE].prefab = "Decor/Ice";
    table[fieldkinds::ICE_RED].prefab = "Decor/Ice";
    table[fieldkinds::GLOW_GREEN].prefab = "Decor/Glow";
    table[fieldkinds::GLOW_GREEN].applyingPrefab = PrefabApplyMode::Apply;
    table[fieldkinds::SHADOW_GREEN].prefab = "Decor/Glow";
    table[fieldkinds::SHADOW_GREEN].applyingPrefab = PrefabApplyMode::Behind;
    table[fieldkinds::COVER_YELLOW].prefab = "Decor/Cover";
    table[fieldkinds::COVER_YELLOW].applyingPrefab = PrefabApplyMode::Replace;
    table[fieldkinds::STONE].onDestroyEffect = "Effects/Pop";
    table[fieldkinds::RED].onDestroyEffect = "Effects/Pop";
    return table;
}

// A play scene cut down to what the field builder, the bubbles and the field controller use: the
// settings with the kind table, the templates, the field parents, the play line, the top border, the
// main camera with the field controller and the status holder. The builder is added by LoadLevel.
class FieldScene : public engine::test::EngineTest {
protected:
    // With columns 0.67 apart, the eleven columns of an even row run from -3.35 to -3.35 + 10 ×
    // 0.67 = 3.35, which centres the field on x = 0.
    static constexpr glm::vec3 kBuilderAt{-3.35f, 4.0f, 0.0f};
    static constexpr float kTopLineY = 6.0f;  // play line at -1

    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        // Read before SetRoot replaces it below, so that UseShippedAssets can switch back.
        shippedRoot_ = engine::Resources::Root();
        // The process id and the test name keep tests that run at the same time in separate
        // folders. The name of a parameterised test contains a slash, which simply makes the
        // folder a nested one.
        root_ = std::filesystem::temp_directory_path() /
                ("field_scene_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "Levels");
        engine::Resources::SetRoot(root_);
        engine::LayerMask::SetLayerName(Ball::kLayerFieldBall, "Ball");
        engine::LayerMask::SetLayerName(Ball::kLayerMesh, "Mesh");
        engine::LayerMask::SetLayerName(Ball::kLayerLauncher, "NewBall");
        settings_ = engine::GameObject::Create("LevelEditorBase")->AddComponent<LevelEditorBase>();
        settings_->items = FieldKindTable();
        RegisterTemplates();
        BuildScene();
    }

    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(root_);
    }

    // Each template is a function that fills a new root object, so these prefabs need no asset
    // files. The name appears twice: once as the key for the lookup and once as the name of the
    // template itself.
    static void RegisterTemplates() {
        using engine::GameObject;
        engine::Resources::RegisterTemplate(
            "Cell", engine::Template("Cell", [](GameObject& root) {
                root.SetLayer(Ball::kLayerMesh);
                root.SetTag("Mesh");
                root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
                root.AddComponent<Square>();
            }));
        engine::Resources::RegisterTemplate(
            "ball_hd", engine::Template("ball_hd", [](GameObject& root) {
                root.SetLayer(Ball::kLayerFieldBall);
                root.SetTag("Ball");
                root.AddComponent<engine::SpriteRenderer>()->SetSortingOrder(5);
                root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
                Ball* ball = root.AddComponent<Ball>();
                ball->boosts = {"Boosts/colour", "",           "", "Boosts/grow", "Boosts/lightning",
                                "Boosts/magic",  "Boosts/fire"};
                root.AddComponent<bouncer>();
                root.AddComponent<ColorManager>();
            }));
        engine::Resources::RegisterTemplate(
            "Prefabs/TargetStar",
            engine::Template("Prefabs/TargetStar", [](GameObject& root) { root.SetTag("TargetStar"); }));
        // These need only to be found by name, so their functions add nothing to the root object.
        for (const char* plain : {"Bat", "Particles/FireOn", "Particles/explosion", "Effects/Pop"}) {
            engine::Resources::RegisterTemplate(plain, engine::Template(plain, [](GameObject&) {}));
        }
        for (const char* decoration : {"Decor/Ice", "Decor/Glow", "Decor/Cover"}) {
            engine::Resources::RegisterTemplate(
                decoration, engine::Template(decoration, [](GameObject& root) {
                    // The root and its child start at different sorting orders, 1 and 3, and both
                    // lie below the bubble's own 5.
                    root.AddComponent<engine::SpriteRenderer>()->SetSortingOrder(1);
                    GameObject* spark = GameObject::Create("Spark", root.transform());
                    spark->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(3);
                }));
        }
    }

    void BuildScene() {
        using engine::GameObject;
        // The bubbles' parent and the top border hang under this object, so moving it moves the
        // whole field. The tests therefore read the height of the field from meshes_.
        meshes_ = GameObject::Create("-Meshes");
        ballsParent_ = GameObject::Create("-Ball", meshes_->transform());
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject::Create("TopLine", canvas->transform())->transform()->SetPosition({0.0f, kTopLineY, 0.0f});
        topBorder_ = GameObject::Create("TopBorder", meshes_->transform());
        topBorder_->AddComponent<engine::SpriteRenderer>();
        topBorder_->transform()->SetPosition({0.0f, 4.5f, 0.0f});
        // These three objects are not kept in members because the tests reach them, if at all, by
        // name.
        GameObject::Create("-Destroy");
        GameObject::Create("-Fall");
        GameObject::Create("-Rotating");
        creator_ = GameObject::Create("Creator");
        creator_->transform()->SetPosition(kBuilderAt);
        holder_ = GameObject::Create("GameEvent")->AddComponent<GameEvent>();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        controller_ = cameraObject->AddComponent<mainscript>();
        // The controller's references are wired by hand; its link to the builder follows in
        // AddBuilder.
        controller_->Balls = ballsParent_;
        controller_->TopBorder = topBorder_;
    }

    // Plays with the shipped assets: the shipped kind table and level files.
    void UseShippedAssets() {
        // Call this before loading a level, so that both the kind table and the level file come
        // from the shipped folder.
        engine::Resources::SetRoot(shippedRoot_);
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(settings_->LoadFromAsset());
    }

    // Adds the builder for the stored level `level` and runs the first frame.
    void LoadShippedLevel(int level) {
        // The level number reaches the builder through this preference, so it must be stored
        // before the frame that starts the builder.
        engine::Prefs::SetInt("OpenLevel", level);
        builder_ = AddBuilder();
        StepFrames(1);
    }

    // Stores the level text as level 900, adds the builder and runs the first frame (the builder lays
    // the field out in its start).
    void LoadLevel(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the builder reads it.
        std::ofstream(root_ / "Levels" / "900.txt") << text;
        engine::Prefs::SetInt("OpenLevel", 900);
        builder_ = AddBuilder();
        StepFrames(1);
    }

    // Adds the builder without running it: no cells exist until a frame has been stepped. The
    // prefab names are filled in here because the start of the builder, in that first frame, needs
    // them. The caller has to store the result in builder_.
    creatorBall* AddBuilder() {
        creatorBall* builder = creator_->AddComponent<creatorBall>();
        builder->thePrefab = "Cell";
        builder->ball_hd = "ball_hd";
        builder->bat = "Bat";
        controller_->creatorBall = builder;
        return builder;
    }

    // The bubbles under "-Ball".
    std::vector<Ball*> FieldBalls() const { return ballsParent_->GetComponentsInChildren<Ball>(true); }

    // Returns a pointer into settings_->items, so tests can compare kinds by address. It stays
    // valid only while that vector is neither resized nor replaced, and the position must lie
    // within the table.
    const ItemKind* Kind(int position) const { return &settings_->items[static_cast<size_t>(position)]; }

    // A bubble on the field, made through the builder (which must exist).
    Ball* MakeBall(int kind, glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
        // The kind is passed along with its colour because a colour alone is ambiguous here: RED,
        // FIRE, ICE_RED and PET_RED are all red.
        return builder_->createBall(at, Kind(kind)->color, false, 3, Kind(kind));
    }

    std::filesystem::path root_;
    std::filesystem::path shippedRoot_;
    // The pointers below refer to objects in the scene and own nothing, so the fixture never
    // deletes them.
    LevelEditorBase* settings_ = nullptr;
    engine::GameObject* meshes_ = nullptr;
    engine::GameObject* ballsParent_ = nullptr;
    engine::GameObject* topBorder_ = nullptr;
    engine::GameObject* creator_ = nullptr;
    GameEvent* holder_ = nullptr;
    mainscript* controller_ = nullptr;
    creatorBall* builder_ = nullptr;
    engine::logging::Capture log_;
};
