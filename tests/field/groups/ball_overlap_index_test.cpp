#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "field/Ball.h"
#include "field/BallOverlapIndex.h"
#include "field/LockLevelRounded.h"
#include "field/creatorBall.h"
#include "tests/play/round/RoundScene.h"

namespace {

// The circles the field asks about: a cell's probe, a shove, a bubble's neighbours, a group's flood.
constexpr float kRadii[] = {0.1f, 0.15f, 0.5f, 0.6f, 0.7f};
constexpr int kBallMask = 1 << Ball::kLayerFieldBall;

// The index of the field's bubbles against the physics, on the play scene: every circle the field
// asks, around every bubble and every cell, must give the same colliders in the same order.
class BallOverlapIndexTest : public RoundScene {
protected:
    struct Tally {
        int asked = 0;
        int byIndex = 0;
    };

    // Asks every circle around every field bubble and every cell, first taking the index anew.
    Tally CompareEverywhere() {
        BallOverlapIndex::Refresh();
        Tally tally;
        std::vector<glm::vec2> centres;
        for (const char* tag : {"Ball", "Mesh"}) {
            for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag))
                centres.emplace_back(object->transform()->position());
        }
        for (const glm::vec2 centre : centres) {
            for (const float radius : kRadii) {
                ++tally.asked;
                std::vector<BallOverlapIndex::Hit> hits;
                if (!BallOverlapIndex::Answer(centre, radius, hits)) continue;
                ++tally.byIndex;
                ExpectSame(centre, radius, hits);
            }
        }
        return tally;
    }

    static void ExpectSame(glm::vec2 centre, float radius, const std::vector<BallOverlapIndex::Hit>& hits) {
        const std::vector<engine::Collider2D*> physics =
            engine::Physics2D::OverlapCircleAll(centre, radius, kBallMask);
        std::vector<engine::Collider2D*> indexed;
        for (const BallOverlapIndex::Hit& hit : hits) {
            indexed.push_back(hit.collider);
            EXPECT_EQ(hit.ball, hit.collider->GetComponent<Ball>());
        }
        EXPECT_EQ(indexed, physics) << "around (" << centre.x << ", " << centre.y << "), radius " << radius;
    }

    // Plays frame by frame for `frames` frames, comparing after each; the frames where `watch` held.
    int CompareWhilePlaying(int frames, const std::function<bool()>& watch) {
        int watched = 0;
        Tally all;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            const Tally tally = CompareEverywhere();
            all.asked += tally.asked;
            all.byIndex += tally.byIndex;
            if (watch()) ++watched;
        }
        EXPECT_GT(all.byIndex, all.asked * 9 / 10) << "the index answered too few questions";
        return watched;
    }

    // Rows of the six colours so that no two neighbours are alike, `rows` deep.
    static std::string FullField(int rows) {
        std::string text = "MODE 0\nSIZE 11/" + std::to_string(rows) +
                           "\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOMPLETE 0\n";
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < 11; ++col)
                text += (col ? " " : "") +
                        std::to_string(row % 2 == 1 && col == 10 ? 0 : 1 + (col + 2 * row) % 5);
            text += "\n";
        }
        return text;
    }
};

// The whole field as it comes in and settles: the lower bubbles grow from nothing to their size as
// they come into view, so their colliders pass through every size.
TEST_F(BallOverlapIndexTest, AFullFieldAsItComesIn) {
    PlayLevel(1, FullField(creatorBall::rows));
    const Tally laidOut = CompareEverywhere();
    EXPECT_GT(laidOut.asked, 5 * 1000);
    EXPECT_GT(laidOut.byIndex, laidOut.asked * 9 / 10);
    ASSERT_TRUE(StepUntil([] { return creatorBall::Instance()->levelMoving; }, 2.0f));
    StepSeconds(0.5f);
    const int growing = CompareWhilePlaying(12, [] {
        for (const Ball* ball : mainscript::Instance()->AllBalls()) {
            const float scale = ball->transform()->localScale().x;
            if (scale > 0.0f && scale < 0.9f) return true;
        }
        return false;
    });
    EXPECT_GT(growing, 0) << "no bubble grew while the field was compared";
}

// A real shot straight up into a full field: it flies, snaps into its cell off the cell's centre and
// shoves its neighbours, which move out and back.
TEST_F(BallOverlapIndexTest, AShotThatSnapsAndShovesItsNeighbours) {
    Play(FullField(6));
    Shoot();
    const int shoved = CompareWhilePlaying(40, [this] { return !controller->animTable.empty(); });
    EXPECT_GT(shoved, 0) << "the shot shoved nothing while the field was compared";
}

// A wheel level: a shot turns the wheel, whose bubbles then sweep round their centre.
TEST_F(BallOverlapIndexTest, AWheelWhileItTurns) {
    PlayShippedLevel(14);
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::PrePlayBanner; }, 10.0f));
    mainscript::ChangeStatus(GameState::Playing);
    ASSERT_TRUE(StepUntil([] { return LockLevelRounded::Instance() != nullptr; }, 2.0f));
    controller = mainscript::Instance();
    ASSERT_TRUE(StepUntil([this] { return Catapult()->Busy() && Catapult()->Busy()->newBall; }, 5.0f));
    Shoot();
    const engine::Transform* wheel = LockLevelRounded::Instance()->transform();
    const int turning = CompareWhilePlaying(
        60, [wheel] { return wheel->rotation() != LockLevelRounded::Instance()->newRot; });
    EXPECT_GT(turning, 0) << "the wheel did not turn while the field was compared";
}

// Once anything in the scene has changed the index no longer answers, and the field's questions go to
// the physics until it is taken anew; a collider within rounding of a circle's edge goes there too.
TEST_F(BallOverlapIndexTest, AfterAChangeOrOnTheEdgeThePhysicsAnswers) {
    Play(FullField(4));
    BallOverlapIndex::Refresh();
    Ball* moved = controller->AllBalls().front();
    const glm::vec2 at(moved->transform()->position());
    std::vector<BallOverlapIndex::Hit> hits;
    ASSERT_TRUE(BallOverlapIndex::Answer(at, 0.6f, hits));

    moved->transform()->SetPosition(moved->transform()->position() + glm::vec3(0.05f, 0.0f, 0.0f));
    EXPECT_FALSE(BallOverlapIndex::Answer(at, 0.6f, hits));
    BallOverlapIndex::OverlapCircleAll(at, 0.6f, hits);
    ExpectSame(at, 0.6f, hits);

    BallOverlapIndex::Refresh();
    const glm::vec2 now(moved->transform()->position());
    const float edge = 0.32f * moved->transform()->lossyScale().x;
    const glm::vec2 onTheEdge = now + glm::vec2(0.0f, 0.4f + edge);
    EXPECT_FALSE(BallOverlapIndex::Answer(onTheEdge, 0.4f, hits));
    BallOverlapIndex::OverlapCircleAll(onTheEdge, 0.4f, hits);
    ExpectSame(onTheEdge, 0.4f, hits);
}

}  // namespace
