#pragma once

#include <string>

#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "play/DelayDestroy.h"
#include "tests/play/destroy/DestroyScene.h"

// Positions of the kinds the colour tests add to the destruction tests' kind table.
namespace colorkinds {
using namespace destroykinds;
constexpr int ABSORBER = destroykinds::BAT_RED + 1;  // a colour absorber with its cloud
constexpr int CHANGE_BLUE = ABSORBER + 1;            // colour-changing kinds BLUE, RED, VIOLET, ORANGE
constexpr int CHANGE_RED = ABSORBER + 2;
constexpr int CHANGE_VIOLET = ABSORBER + 3;
constexpr int CHANGE_ORANGE = ABSORBER + 4;
constexpr int CHANGE_GREEN = fieldkinds::GLOW_GREEN;
constexpr int CHANGE_YELLOW = fieldkinds::COVER_YELLOW;
}  // namespace colorkinds

// The destruction scene with colour absorbers and colour-changing kinds of every colour, and plain
// stand-ins for the colour flashes (removed after `kFlashDelay`) and the magic sparkle.
class ColorScene : public DestroyScene {
protected:
    static constexpr float kFlashDelay = 0.3f;

    void SetUp() override {
        DestroyScene::SetUp();
        auto& items = settings_->items;
        ItemKind absorber(SpriteAsset::FromPath("Balls/cloud"), BallColor::random, BallItemType::EffectColor);
        absorber.prefab = "Decor/Cloud";
        items.push_back(absorber);
        for (BallColor color : {BallColor::BLUE, BallColor::RED, BallColor::VIOLET, BallColor::ORANGE})
            items.push_back(
                ItemKind(SpriteAsset::FromPath("Balls/change"), color, BallItemType::ChangeColor));
        engine::Resources::RegisterTemplate("Decor/Cloud",
                                            engine::Template("Cloud", [](engine::GameObject& root) {
                                                engine::GameObject::Create("yun_rongse", root.transform());
                                            }));
        for (const char* path : mainscript::kEffectedColorFx) {
            engine::Resources::RegisterTemplate(path, engine::Template(path, [](engine::GameObject& root) {
                                                    root.AddComponent<DelayDestroy>()->delay = kFlashDelay;
                                                }));
        }
        engine::Resources::RegisterTemplate(
            mainscript::kChangeColorEffect,
            engine::Template("ChangeColorEffect", [](engine::GameObject&) {}));
    }

    BallColor ColourAt(int row, int col) const {
        const Ball* ball = At(row, col);
        return ball && ball->itemKind() ? ball->itemKind()->color : BallColor{};
    }
};
