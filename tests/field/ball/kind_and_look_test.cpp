/*
 * Checks how a bubble's kind drives its picture, decorations, collider and power-up, then what
 * launcher bubbles, boosts and the pets' idle animation add. itemKind, Destroyed and PowerUp set a
 * value when given an argument and read it when given none. Setting a kind also clears the
 * destroyed state, so the order of these calls matters. Work left to a bubble's start, and the
 * removal of decoration objects, shows only after frames are stepped.
 */
#include <any>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/common/EventCenter.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

constexpr const char* kSmallLevel = "MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n";

class BallLook : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel(kSmallLevel);
    }

    static engine::SpriteRenderer* Picture(const Ball* ball) {
        return ball->GetComponent<engine::SpriteRenderer>();
    }
    static engine::CircleCollider2D* Collider(const Ball* ball) {
        return ball->GetComponent<engine::CircleCollider2D>();
    }
    // Looks at direct children only and compares the whole name, including any slash and the
    // "(Clone)" ending.
    static bool HasChildNamed(const Ball* ball, std::string_view name) {
        const engine::Transform* own = ball->transform();
        for (int i = 0; i < own->childCount(); ++i) {
            if (own->GetChild(i)->gameObject()->name() == name) return true;
        }
        return false;
    }
    static int Count(std::string_view name) {
        int count = 0;
        // Each object has one Transform, so counting transforms counts objects; true includes
        // inactive ones.
        for (auto* node : engine::Object::FindObjectsOfType<engine::Transform>(true))
            count += node->gameObject()->name() == name ? 1 : 0;
        return count;
    }
};

TEST_F(BallLook, SettingNoKindChangesNothingNotEvenTheDestroyedFlag) {
    Ball* ball = MakeBall(BLUE);
    // Set first because a real change of kind would clear the flag and enable the collider; both
    // must stay as they are after a null kind.
    ball->Destroyed(true);
    ball->itemKind(nullptr);
    EXPECT_EQ(ball->itemKind(), Kind(BLUE));
    EXPECT_TRUE(ball->Destroyed());
    EXPECT_FALSE(Collider(ball)->enabled());
}

TEST_F(BallLook, ANewKindSpawnsTheOldKindsEffectAndShowsTheBubbleAgain) {
    Ball* ball = MakeBall(RED);
    ball->Destroyed(true);
    // Counted beforehand so that only effects added by this test matter. The effect comes from the
    // kind being left: RED to GREEN adds one, GREEN to BLUE adds none.
    const int effectsBefore = Count("Effects/Pop(Clone)");
    ball->itemKind(Kind(GREEN));
    EXPECT_EQ(ball->itemKind(), Kind(GREEN));
    EXPECT_FALSE(ball->Destroyed());
    EXPECT_TRUE(Collider(ball)->enabled());
    EXPECT_EQ(Count("Effects/Pop(Clone)"), effectsBefore + 1) << "the red kind's destroy effect";
    ball->itemKind(Kind(BLUE));
    EXPECT_EQ(Count("Effects/Pop(Clone)"), effectsBefore + 1) << "green has no destroy effect";
}

TEST_F(BallLook, ADecorationWithTheSameNameIsAddedOnce) {
    Ball* ball = MakeBall(ICE_BLUE);
    ASSERT_EQ(ball->prefabList.size(), 1u);
    // Neither adding again nor moving to ICE_RED may stack a second "Decor/Ice". The child count
    // is checked as well as the list, since a stray object could be missing from the list.
    ball->AddPrefab();
    ball->itemKind(Kind(ICE_RED));
    EXPECT_EQ(ball->prefabList.size(), 1u);
    EXPECT_EQ(ball->transform()->childCount(), 1);
    EXPECT_TRUE(ball->IsPrefabExist("Decor/Ice"));
    const engine::Transform* decoration = ball->transform()->GetChild(0);
    EXPECT_EQ(decoration->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(decoration->localScale(), glm::vec3(1.0f));
}

TEST_F(BallLook, DecorationsAreDrawnAboveOrBehindTheBubbleOnItsSortingLayer) {
    struct Case {
        int kind;
        int order;
    };
    // The decorations sit 20 steps either side of 5, at 25 and -15. Both leave the bubble's own
    // picture enabled, unlike the replacing decoration in the next test.
    for (const Case& c : {Case{GLOW_GREEN, 5 + 20}, Case{SHADOW_GREEN, 5 - 20}}) {
        Ball* ball = MakeBall(c.kind);
        ASSERT_EQ(ball->prefabList.size(), 1u);
        auto* decoration = ball->prefabList[0]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(decoration->sortingOrder(), c.order) << c.kind;
        EXPECT_EQ(decoration->sortingLayerName(), Picture(ball)->sortingLayerName());
        EXPECT_TRUE(Picture(ball)->enabled());
    }
}

TEST_F(BallLook, AReplacingDecorationHidesThePictureAndShowingTheBubbleKeepsItHidden) {
    Ball* ball = MakeBall(COVER_YELLOW);
    EXPECT_FALSE(Picture(ball)->enabled());
    // Showing the bubble brings back its collider but not its picture, which would otherwise be
    // drawn together with the decoration that replaces it.
    ball->Destroyed(false);
    EXPECT_FALSE(Picture(ball)->enabled());
    EXPECT_TRUE(Collider(ball)->enabled());
}

TEST_F(BallLook, LiftingDecorationsRaisesThemAndTheirChildrenTwentySteps) {
    Ball* ball = MakeBall(GLOW_GREEN);
    // The glow starts at 25, as the test above shows, and rises to 45. Its child ends at 23,
    // raised from 3 by the same 20 steps.
    ball->SetOrderPrefabs();
    engine::GameObject* decoration = ball->prefabList[0].Get();
    EXPECT_EQ(decoration->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 45);
    EXPECT_EQ(decoration->transform()
                  ->Find("Spark")
                  ->gameObject()
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder(),
              23);
}

TEST_F(BallLook, DestroyedHidesTheBubbleAndRemovesItsDecorations) {
    Ball* ball = MakeBall(GLOW_GREEN);
    ball->Destroyed(true);
    EXPECT_TRUE(ball->Destroyed());
    EXPECT_FALSE(Collider(ball)->enabled());
    EXPECT_FALSE(Picture(ball)->enabled());
    // The list is emptied at once, but the child objects go only with the next frame, hence the
    // step before counting children.
    EXPECT_TRUE(ball->prefabList.empty());
    StepFrames(1);
    EXPECT_EQ(ball->transform()->childCount(), 0);
    ball->Destroyed(false);
    EXPECT_TRUE(Collider(ball)->enabled());
    EXPECT_FALSE(Picture(ball)->enabled()) << "with no decoration left the picture stays as it was";
}

TEST_F(BallLook, HidingTheBubbleTurnsOffEveryPictureAndTheCollider) {
    Ball* ball = MakeBall(GLOW_GREEN);
    ball->HideBallAndPrefabs();
    // The search includes the bubble's own renderer and, with true, inactive objects, so no
    // picture is missed.
    for (auto* renderer : ball->GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(Collider(ball)->enabled());
}

TEST_F(BallLook, APowerUpSwitchesToItsExtraKindOrOnlyIsStored) {
    Ball* ball = MakeBall(BLUE);
    // PowerUp with an argument also moves the bubble to the matching extra kind, here FIRE.
    // SetPower below stores the value and leaves the kind GREEN.
    ball->PowerUp(PowerUpKind::FIRE);
    EXPECT_EQ(ball->itemKind(), Kind(FIRE));
    EXPECT_EQ(ball->PowerUp(), PowerUpKind::FIRE);
    Ball* other = MakeBall(GREEN);
    other->SetPower(PowerUpKind::WATER);
    EXPECT_EQ(other->itemKind(), Kind(GREEN));
    EXPECT_EQ(other->PowerUp(), PowerUpKind::WATER);
}

TEST_F(BallLook, ExtraKindsCarryTheirPowerUpAndPetsAreTargets) {
    EXPECT_EQ(MakeBall(FIRE)->PowerUp(), PowerUpKind::FIRE);
    EXPECT_TRUE(MakeBall(PET_RED)->isTarget);
    EXPECT_FALSE(MakeBall(RED)->isTarget) << "row 3 is not the top row";
}

TEST_F(BallLook, ALauncherBubbleGetsABodyOnTheLauncherLayerUnderTheCamera) {
    Ball* ball = builder_->createBall({0.0f, -4.0f, 0.0f}, BallColor::RED, true, 1);
    EXPECT_EQ(ball->gameObject()->layer(), Ball::kLayerLauncher);
    EXPECT_EQ(ball->transform()->parent(), engine::Camera::main()->transform());
    // The body has no gravity, so the waiting bubble does not fall, and its collider stays off
    // although the Ball component is enabled.
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(ball->rb.Get(), body);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.0f);
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation2D::Interpolate);
    EXPECT_FALSE(Collider(ball)->enabled());
    EXPECT_TRUE(ball->enabled());
}

TEST_F(BallLook, BubblesReadTheFieldLimitsAndAimAtNoCellWhenTheyStart) {
    // The limits are set before the frame in which the bubble starts, because it copies them then.
    // The bouncer component keeps its own copy of the lower one.
    controller_->leftBorder = -3.4f;
    controller_->gameOverBorder = -5.0f;
    Ball* ball = builder_->createBall({0.0f, -4.0f, 0.0f}, BallColor::RED, true, 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(ball->leftBorder, -3.4f);
    EXPECT_FLOAT_EQ(ball->gameOverBorder, -5.0f);
    // This far-off position stands for "no cell", so code that reads meshPos must not take it for
    // a real target.
    EXPECT_EQ(ball->meshPos, glm::vec3(-1000.0f, -1000.0f, -10.0f));
    EXPECT_EQ(ball->Meshes.Get(), ballsParent_);
    EXPECT_FLOAT_EQ(ball->GetComponent<bouncer>()->gameOverBorder, -5.0f);
}

// One boost and what it should leave on the bubble. The flag is a pointer to a member of Ball,
// picture is an index into the bubble's boosts list, and an empty picture means the sprite must
// not change.
struct BoostCase {
    BoostType boost;
    bool Ball::*flag;  // none for boosts that set no flag here
    std::optional<size_t> picture;
    bool halfSize;
};

class BallBoost : public BallLook, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BallBoost, EveryBoostTagsTheBubbleLightsItAndAnnouncesItself) {
    const BoostCase& c = GetParam();
    Ball* ball = builder_->createBall({0.0f, -4.0f, 0.0f}, BallColor::RED, true, 1);
    // Removes the tag first, so that finding "Ball" afterwards proves SetBoost put it there.
    ball->gameObject()->SetTag("Untagged");
    const auto pictureBefore = Picture(ball)->sprite();
    std::optional<BoostType> announced;
    EventCenter::register_(GameEventId::LaunchBoost,
                           EventCallback::FromCallable([&](int32_t, const std::any& value) {
                               // any_cast needs the exact type: a payload sent as a plain integer
                               // would throw here.
                               announced = std::any_cast<BoostType>(value);
                           }));
    ball->SetBoost(c.boost);

    EXPECT_TRUE(ball->CompareTag("Ball"));
    EXPECT_TRUE(HasChildNamed(ball, "Particles/FireOn(Clone)"));
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(*announced, c.boost);
    // At most one flag may be set. For Grow only growBoost equals c.flag; for AimBoost c.flag is
    // null, so all five must be false.
    for (bool Ball::*flag :
         {&Ball::colorBoost, &Ball::growBoost, &Ball::lightningBoost, &Ball::magicBoost, &Ball::fireBoost}) {
        EXPECT_EQ(ball->*flag, flag == c.flag);
    }
    EXPECT_EQ(ball->PowerUp(), c.boost == BoostType::Fire ? PowerUpKind::FIRE : PowerUpKind::NONE);
    if (c.picture) {
        EXPECT_EQ(Picture(ball)->sprite(), engine::Resources::LoadSprite(ball->boosts[*c.picture]));
    } else {
        EXPECT_EQ(Picture(ball)->sprite(), pictureBefore);
    }
    // Only the colour ball shrinks to 0.5; the other boosts leave the scale at 0.96.
    EXPECT_EQ(ball->transform()->localScale(), glm::vec3(c.halfSize ? 0.5f : 0.96f));
}

INSTANTIATE_TEST_SUITE_P(
    Boosts, BallBoost,
    ::testing::Values(BoostCase{BoostType::ExtraSwitchBallsBoost, nullptr, std::nullopt, false},
                      BoostCase{BoostType::ColorBallBoost, &Ball::colorBoost, 0, true},
                      BoostCase{BoostType::AimBoost, nullptr, std::nullopt, false},
                      BoostCase{BoostType::ExtraMoves, nullptr, std::nullopt, false},
                      BoostCase{BoostType::Grow, &Ball::growBoost, 3, false},
                      BoostCase{BoostType::Lightning, &Ball::lightningBoost, 4, false},
                      BoostCase{BoostType::Magic, &Ball::magicBoost, 5, false},
                      BoostCase{BoostType::Fire, &Ball::fireBoost, 6, false}),
    [](const auto& test) {
        // Names each case after its boost. Test names must be unique within the suite, so two
        // cases for the same boost would clash.
        return LevelData::ConvertEnumToString<BoostType>(static_cast<int32_t>(test.param.boost));
    });

TEST_F(BallLook, ABoostWithoutItsPictureIsLoggedAndStillApplied) {
    Ball* ball = builder_->createBall({0.0f, -4.0f, 0.0f}, BallColor::RED, true, 1);
    // Leaves entries 0 and 1 only, while Magic uses entry 5. The missing picture costs a warning,
    // but the flag must still be set.
    ball->boosts.resize(2);
    ball->SetBoost(BoostType::Magic);
    EXPECT_TRUE(ball->magicBoost);
    EXPECT_TRUE(log_.Contains("no boost picture 5", engine::LogLevel::Warning));
}

}  // namespace

namespace {

// Runs the bubble through simulated seconds in steps of 0.1, as the idle's waits are far longer
// than a few frames.
class PetIdle : public BallLook {
protected:
    // Seconds in which the idle was playing, sampled once a second.
    int SecondsPlaying(const engine::Animation& idle, int seconds) {
        int playing = 0;
        for (int second = 0; second < seconds; ++second) {
            // Sampling once a second is enough for a clip of 1.5 s: each play is seen at least
            // once, and some are seen twice.
            StepSeconds(1.0f, 0.1f);
            playing += idle.IsPlaying("animal_idle") ? 1 : 0;
        }
        return playing;
    }
};

TEST_F(PetIdle, APetPlaysItsIdleEveryTenToTwentyNineSecondsUntilItIsDestroyed) {
    Ball* pet = MakeBall(fieldkinds::PET_RED);
    auto* idle = pet->gameObject()->AddComponent<engine::Animation>();
    idle->AddClip(engine::AnimationClip("animal_idle", 1.5f));
    pet->anim = idle;
    StepSeconds(9.8f, 0.1f);
    EXPECT_FALSE(idle->IsPlaying("animal_idle")) << "the first wait is at least 10 s";
    // With waits of at most 29 s, a second play begins by about 29 + 1.5 + 29 = 59.5 s, well
    // before this window closes at 69.8 s.
    EXPECT_GE(SecondsPlaying(*idle, 60), 2);
    pet->Destroyed(true);
    // Longer than the longest wait, so a wait already running when the pet was destroyed is over
    // before the counting starts.
    StepSeconds(30.0f, 0.1f);
    EXPECT_EQ(SecondsPlaying(*idle, 30), 0) << "a destroyed pet ends its idle loop";
}

}  // namespace
