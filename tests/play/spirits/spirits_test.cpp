/*
 * Pops a spirit bubble in the destruction scene and follows the three spirits it releases until
 * play resumes. Each spirit seeks a bubble of its own and blows it up, and a spirit that finds
 * none is removed. The templates are tagged with their own names, so the tests count spirits, hit
 * flashes and bursts by tag. The field has to be laid before the pop, and the round is over when
 * the status returns to Playing.
 */
#include <algorithm>
#include <ostream>
#include <vector>

#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

// Field rows use this code for the kind that SetUp appends to the table, so the value and the
// place of that entry have to agree.
constexpr int SPIRIT = destroykinds::COUNT + 4;  // a power-up bubble that releases three spirits

// The destruction scene with a spirit bubble in its kind table and tagged templates for the spirits
// and their effects.
class Spirits : public DestroyScene {
protected:
    // The base set-up runs first because it provides the settings and the controller that are
    // changed here.
    void SetUp() override {
        DestroyScene::SetUp();
        ItemKind spirit(SpriteAsset::FromPath("Balls/spirit"), BallColor::VIOLET, BallItemType::Extra);
        spirit.powerUp = PowerUpKind::SPIRITE;
        spirit.onDestroyEffect = "Spirit";
        settings_->items.push_back(spirit);
        for (const char* name : {"Spirit", "SpiritHit", "SpiritBurst"}) {
            engine::Resources::RegisterTemplate(
                name, engine::Template(name, [name](engine::GameObject& root) { root.SetTag(name); }));
        }
        controller_->spiriteHitEffect = "SpiritHit";
        controller_->spiriteExplosion = "SpiritBurst";
    }

    // Destroys the spirit bubble at (row, col) as a destroyed group does, while a shot's round is on.
    engine::Ref<Ball> PopSpiritAt(int row, int col) {
        const std::vector<engine::Ref<Ball>> group{At(row, col)};
        // Blocked before the burst, so that RoundOver has a real change to wait for. Were the
        // status still Playing, it would return at once.
        mainscript::ChangeStatus(GameState::BlockedGame);
        controller_->AbouteToDestroy(group, false);
        controller_->destroyBallsArray(group, 0.00001f, false, {});
        return group[0];
    }

    static std::vector<engine::GameObject*> Tagged(const char* tag) {
        return engine::GameObject::FindGameObjectsWithTag(tag);
    }

    bool RoundOver() {
        return StepUntil([] { return mainscript::CurrentStatus() == GameState::Playing; }, 4.0f);
    }
};

TEST_F(Spirits, ASpiritBubbleReleasesThreeSpiritsThatBlowUpABubbleEach) {
    Field({{BLUE, 0, 0, 0, GREEN, 0, 0, 0, RED, 0, SPIRIT}});
    // Read before the pop, because the bubble is gone by the time the spirits are measured against
    // it. The targets' x positions are saved for the same reason.
    const glm::vec3 from = At(0, 10)->transform()->position();
    const std::vector<engine::Ref<Ball>> targets{At(0, 0), At(0, 4), At(0, 8)};
    std::vector<float> targetX;
    for (const auto& target : targets)
        targetX.push_back(target->transform()->position().x);

    const engine::Ref<Ball> spiritBall = PopSpiritAt(0, 10);
    ASSERT_TRUE(StepUntil([&] { return !spiritBall; }, 1.0f));
    ASSERT_EQ(controller_->spirites.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const glm::vec3 at = controller_->spirites[i]->transform()->position();
        // The spirits start side by side, centred on the bubble: offsets -0.2, 0 and 0.2 for i =
        // 0, 1 and 2.
        EXPECT_NEAR(at.x - from.x, -0.2f + 0.2f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.y, from.y, 1e-4f);
    }
    EXPECT_EQ(Tagged("SpiritHit").size(), 1u);
    EXPECT_TRUE(log_.Contains("<color=green>生成精灵</color>"));
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::BlockedGame);

    ASSERT_TRUE(RoundOver());
    // A target counts as blown up whether its object is already gone or only marked as destroyed.
    for (const auto& target : targets)
        EXPECT_TRUE(!target || target->Destroyed());
    std::vector<float> burstX;
    for (engine::GameObject* burst : Tagged("SpiritBurst")) {
        EXPECT_EQ(burst->transform()->position().z, 0.0f);
        burstX.push_back(burst->transform()->position().x);
    }
    // Bursts may be found in any order, while the saved targets already run from left to right.
    // Sorting lets them be compared pair by pair, which also shows that no two spirits took the
    // same bubble.
    std::sort(burstX.begin(), burstX.end());
    ASSERT_EQ(burstX.size(), targetX.size()) << "one burst on each bubble";
    for (size_t i = 0; i < burstX.size(); ++i)
        EXPECT_NEAR(burstX[i], targetX[i], 1e-4f);
    EXPECT_TRUE(controller_->spirites.empty());
    EXPECT_TRUE(Tagged("Spirit").empty());
    StepSeconds(2.0f);
    EXPECT_TRUE(Tagged("SpiritHit").empty()) << "the hit flash goes after 2 s";
}

// Fewer visible bubbles than spirits: the spirits without one are removed and the round ends anyway.
struct FewTargets {
    std::vector<int> row;
    // Equals the number of ordinary bubbles in the row; the other 3 - bursts spirits are left
    // without a target.
    size_t bursts;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FewTargets. It
// gives a failed case a readable description instead of raw bytes.
void PrintTo(const FewTargets& c, std::ostream* os) {
    *os << c.bursts << " visible bubbles";
}

class SpiritsShortOfBubbles : public Spirits, public ::testing::WithParamInterface<FewTargets> {};

TEST_P(SpiritsShortOfBubbles, NeverKeepTheRoundWaiting) {
    Field({GetParam().row});
    PopSpiritAt(0, 10);
    ASSERT_TRUE(RoundOver());
    EXPECT_EQ(Tagged("SpiritBurst").size(), GetParam().bursts);
    EXPECT_TRUE(controller_->spirites.empty());
    EXPECT_TRUE(Tagged("Spirit").empty());
    EXPECT_TRUE(controller_->allToDestroyBalls.empty());
    // Waits on after the round has ended, to catch a leftover spirit that would block play late.
    StepSeconds(1.5f);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::Playing) << "nothing blocks play again";
}

// With 0, 1 and 2 bubbles to hit, 3, 2 and 1 spirits go without.
INSTANTIATE_TEST_SUITE_P(Visible, SpiritsShortOfBubbles,
                         ::testing::Values(FewTargets{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, SPIRIT}, 0},
                                           FewTargets{{BLUE, 0, 0, 0, 0, 0, 0, 0, 0, 0, SPIRIT}, 1},
                                           FewTargets{{BLUE, 0, 0, 0, 0, GREEN, 0, 0, 0, 0, SPIRIT}, 2}));

}  // namespace
