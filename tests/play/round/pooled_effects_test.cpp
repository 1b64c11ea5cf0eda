#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/play/round/RoundScene.h"

namespace {

constexpr float kCellWidth = 0.67f;

// The score popups and bomb flashes of the play scene, taken from the field controller's pools.
class PooledEffects : public RoundScene {
protected:
    void SetUp() override {
        RoundScene::SetUp();
        Play(Level(0, 0, 10, kBlueRed));
    }

    const std::vector<mainscript::PooledEffect>& Popups() const { return controller->popupScoreList; }

    static engine::Text* TextOf(const mainscript::PooledEffect& popup) {
        return popup.obj->GetComponentInChildren<engine::Text>(true);
    }

    // The height of the popups' font in world units.
    float FontHeight() const {
        const engine::Text* text = TextOf(Popups().front());
        const auto* area = dynamic_cast<const engine::RectTransform*>(text->transform());
        const auto corners = area->GetWorldCorners();
        return static_cast<float>(text->fontSize()) * glm::distance(corners[0], corners[1]) /
               area->rect().height;
    }

    // Every two popups shown at once are apart by at least a line, or side by side by more than their
    // digits (at 0.6 of the font size a digit).
    void ExpectReadable() const {
        const float font = FontHeight();
        for (size_t a = 0; a < Popups().size(); ++a) {
            for (size_t b = a + 1; b < Popups().size(); ++b) {
                if (Popups()[a].isAvailable || Popups()[b].isAvailable) continue;
                const glm::vec3 pa = Popups()[a].obj->transform()->position();
                const glm::vec3 pb = Popups()[b].obj->transform()->position();
                const float digits = static_cast<float>(TextOf(Popups()[a])->text().size() +
                                                        TextOf(Popups()[b])->text().size());
                const bool sideBySide = std::abs(pa.x - pb.x) >= digits * 0.5f * 0.6f * font;
                EXPECT_TRUE(sideBySide || std::abs(pa.y - pb.y) >= font)
                    << TextOf(Popups()[a])->text() << " runs into " << TextOf(Popups()[b])->text();
            }
        }
    }
};

// A row of eleven bubbles bursting one per physics step: each popup shows its own score, readable.
TEST_F(PooledEffects, ABurstRowShowsEveryScoreReadably) {
    std::vector<int32_t> values;
    for (int i = 0; i < 11; ++i) {
        values.push_back(10 * (i + 1));
        controller->ShowPopupScore(values.back(), {-3.35f + kCellWidth * static_cast<float>(i), 2.f, 0.f},
                                   engine::Color::white());
        StepFrames(1, 0.02f);
    }
    ASSERT_EQ(Popups().size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(TextOf(Popups()[i])->text(), std::to_string(values[i]));
        EXPECT_NEAR(Popups()[i].obj->transform()->position().x, -3.35f + kCellWidth * static_cast<float>(i),
                    1e-4f)
            << "a popup stays over its bubble";
    }
    ExpectReadable();
}

// The bubbles that reach the pot pop one after another at the same place.
TEST_F(PooledEffects, ScoresPoppingAtOnePlaceStackUp) {
    for (int i = 0; i < 5; ++i) {
        controller->ShowPopupScore(100 + i, {0.f, -5.f, 0.f}, engine::Color::white());
        StepFrames(1);
    }
    ExpectReadable();
    EXPECT_FLOAT_EQ(Popups().front().obj->transform()->position().y, -5.f)
        << "the first stays where it popped";
}

// The fire bubble's flash lasts 1.5 s and the same flash is shown again for the next fire bubble.
TEST_F(PooledEffects, TheBombFlashLastsItsTimeAndIsReused) {
    controller->ShowBombEffect({0.f, 1.f, 0.f});
    ASSERT_EQ(controller->bomEffectList.size(), 1u);
    const engine::Ref<engine::GameObject> flash = controller->bomEffectList.front().obj;
    StepSeconds(1.4f);
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->activeSelf());
    StepSeconds(0.2f);
    ASSERT_TRUE(flash);
    EXPECT_FALSE(flash->activeSelf());
    StepSeconds(1.0f);
    controller->ShowBombEffect({1.f, 2.f, 0.f});
    ASSERT_EQ(controller->bomEffectList.size(), 1u);
    EXPECT_EQ(controller->bomEffectList.front().obj, flash);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->transform()->position(), glm::vec3(1.f, 2.f, 0.f));
}

}  // namespace
