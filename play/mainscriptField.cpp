// The field controller's view of the field: its bubbles, the bats in flight, the neighbour lists and
// the pot that falling bubbles drop into.
#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/BallOverlapIndex.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

// A height in world space. BallsInScreen keeps bubbles strictly below it, so one at exactly 6.8 is
// already out of view.
constexpr float kVisibleTop = 6.8f;
constexpr float kPotSide = 1.5f;
constexpr float kPotSidewaysSpeed = 9.0f;
constexpr float kPotCentredSeconds = 0.01f;
constexpr float kPotBottom = -5.4f;
constexpr float kPotDropSeconds = 0.8f;
constexpr float kPotSpreadSeconds = 1.3f;
// Range of the random sideways and depth offsets in the pot. Their tweens last 1.3 s against 0.8 s
// for the drop, so a bubble reaches the bottom while it is still spreading.
constexpr float kPotSpreadLow = -0.88f;
constexpr float kPotSpreadHigh = 1.0f;
constexpr float kEnergyCircleSeconds = 1.0f;

// Destroyed or falling bubbles can still be children of the field's parent, so being a child is
// not enough to count as in play.
bool InPlay(const Ball* bubble) {
    return bubble && !bubble->Destroyed() && !bubble->falling;
}

}  // namespace

// Walks the direct children in child order and returns plain pointers. They are meant for
// immediate use: a caller that waits or destroys bubbles has to hold Refs instead.
std::vector<Ball*> mainscript::AllBalls() const {
    std::vector<Ball*> found;
    engine::GameObject* parent = Balls.Get();
    if (!parent) return found;
    engine::Transform* children = parent->transform();
    for (int i = 0; i < children->childCount(); ++i) {
        Ball* bubble = children->GetChild(i)->gameObject()->GetComponent<Ball>();
        if (InPlay(bubble)) found.push_back(bubble);
    }
    return found;
}

std::vector<Ball*> mainscript::BallsInScreen() const {
    std::vector<Ball*> found = AllBalls();
    std::erase_if(found, [](const Ball* bubble) { return bubble->transform()->position().y >= kVisibleTop; });
    return found;
}

// Works in two passes, because destroying while indexing the children could shift the list under
// the loop. The wheel's centre is left alone.
void mainscript::destroyAllballs() {
    engine::GameObject* parent = Balls.Get();
    if (!parent) return;
    std::vector<engine::Ref<Ball>> field;
    engine::Transform* children = parent->transform();
    for (int i = 0; i < children->childCount(); ++i) {
        engine::GameObject* child = children->GetChild(i)->gameObject();
        if (child->CompareTag("centerball")) continue;
        if (Ball* bubble = child->GetComponent<Ball>()) field.emplace_back(bubble);
    }
    for (const auto& ref : field) {
        // Destroying one bubble may take others with it, so each Ref is looked up again just
        // before use.
        if (Ball* bubble = ref.Get()) bubble->destroy(false);
    }
}

// Keeps each bat in the list once. StartFlyingBall starts one flight per entry, so a duplicate
// would send the same bat to two cells.
void mainscript::AddFlyingBall(Ball* ball) {
    if (ball && !IsFlyingBall(ball)) flyingBalls.emplace_back(ball);
}

// Does nothing when the bat is not listed, which is the usual case on landing: StartFlyingBall has
// emptied the list by then.
void mainscript::RemoveFlyingBall(Ball* ball) {
    std::erase(flyingBalls, engine::Ref<Ball>(ball));
}

bool mainscript::IsFlyingBall(const Ball* ball) const {
    return ball && std::find(flyingBalls.begin(), flyingBalls.end(), ball) != flyingBalls.end();
}

// Counts only bats that still exist, so the result can be lower than the size of the list.
int mainscript::FlyingBallCount() const {
    return static_cast<int>(
        std::count_if(flyingBalls.begin(), flyingBalls.end(), [](const auto& ref) { return bool(ref); }));
}

void mainscript::connectNearBallsGlobal(bool firstInit) {
    fixedBalls.clear();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Ball"))
        fixedBalls.emplace_back(object);
    for (const auto& ref : fixedBalls) {
        engine::GameObject* object = ref.Get();
        // The list takes in whatever carries the tag, launcher bubbles included; the layer decides
        // which of them get neighbours.
        if (!object || object->layer() != Ball::kLayerFieldBall) continue;
        // Every bubble asks for its neighbours: the index of the field's bubbles answers them all.
        BallOverlapIndex::Refresh();
        if (Ball* bubble = object->GetComponent<Ball>()) bubble->connectNearBalls(firstInit);
    }
}

// First of three steps chained by tween completions: sideways here, down in DropIntoPot, scoring
// in ReachPot. A bubble at x = -0.6 goes to -1.5, which is 0.9 units at 9 per second, so 0.1 s.
void mainscript::StartRotate(engine::GameObject* obj) {
    if (!obj) return;
    const float x = obj->transform()->position().x;
    // Sideways to the pot's side at a steady speed; a bubble at the very centre stays where it is.
    float goal = x;
    // At x = 0 the tween goes nowhere, but it still needs a duration and a completion, since the
    // completion is what starts the drop.
    float seconds = kPotCentredSeconds;
    if (x != 0.0f) {
        goal = x < 0.0f ? -kPotSide : kPotSide;
        seconds = std::fabs(goal - x) / kPotSidewaysSpeed;
    }
    engine::Tweens::MoveX(obj->transform(), goal, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<mainscript>(this), ref = engine::Ref<engine::GameObject>(obj)] {
            // Either object may be gone when the tween ends; the chain then stops here.
            if (self && ref) self->DropIntoPot(ref.Get());
        });
}

void mainscript::DropIntoPot(engine::GameObject* obj) {
    engine::Transform* own = obj->transform();
    // The parent is changed before the tweens start, because the two local moves below are
    // measured from the parent. The drop itself uses world height.
    if (engine::GameObject* pot = rotatingBallParent.Get()) own->SetParent(pot->transform());
    engine::Tweens::MoveY(own, kPotBottom, kPotDropSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<mainscript>(this), ref = engine::Ref<engine::GameObject>(obj)] {
            if (self && ref) self->ReachPot(ref.Get());
        });
    engine::Tweens::LocalMoveX(own, engine::Random::Float(kPotSpreadLow, kPotSpreadHigh), kPotSpreadSeconds)
        .SetEase(engine::Ease::Linear);
    engine::Tweens::LocalMoveZ(own, engine::Random::Float(kPotSpreadLow, kPotSpreadHigh), kPotSpreadSeconds)
        .SetEase(engine::Ease::Linear);
}

void mainscript::ReachPot(engine::GameObject* obj) {
    ++fallballCount;
    SoundBase::PlayLimited(&SoundBase::bubble_cannon);
    if (Ball* bubble = obj->GetComponent<Ball>()) {
        // The combo is the bubble's place in order of arrival, replacing any number FallBalls gave
        // it. With the counter at 4 on entry, this bubble gets 5. It is set before destroy so that
        // the destruction sees it.
        bubble->scoreCombo = fallballCount;
        bubble->PowerUp(PowerUpKind::NONE);
        bubble->destroy(true);
    }
    obj->SetTag("Ball");
    engine::GameObject* effect = enegyCircleEffect.Get();
    // Bubbles that arrive while the effect is showing neither start a second routine nor lengthen
    // the first.
    if (effect && !effect->activeSelf()) StartRoutine(ShowEnegyCircleEffect());
}

engine::Routine mainscript::ShowEnegyCircleEffect() {
    if (engine::GameObject* effect = enegyCircleEffect.Get()) effect->SetActive(true);
    co_await engine::WaitSeconds(kEnergyCircleSeconds);
    // Looked up again, because the effect may have gone during the wait.
    if (engine::GameObject* effect = enegyCircleEffect.Get()) effect->SetActive(false);
}
