// The plain forms of the destruction and round calls that a settling shot makes: bubbles go at
// once, the round hand-over does nothing yet, and the after-stop step is the colour match alone.
// The destruction sequence and the round cycle replace them.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

void mainscript::DestroySingle(engine::GameObject* obj, [[maybe_unused]] float speed) {
    bounceCounter = 0;
    if (Ball* ball = obj ? obj->GetComponent<Ball>() : nullptr) ball->destroy(false);
}

void mainscript::AbouteToDestroy(Ball* ball, bool byPower) {
    if (!ball || (ball->itemKind() && ball->itemKind()->color == BallColor::Unbreakable)) return;
    const engine::Ref<Ball> ref(ball);
    if (std::find(allDestroyedBalls.begin(), allDestroyedBalls.end(), ref) != allDestroyedBalls.end()) return;
    allDestroyedBalls.push_back(ref);
    allToDestroyBalls.try_emplace(ref, byPower);
}

void mainscript::destroyBallsArray(std::vector<engine::Ref<Ball>> balls, [[maybe_unused]] float speed,
                                   bool byPower, std::function<void()> callback) {
    for (const auto& ref : balls) {
        if (Ball* ball = ref.Get()) ball->destroy(byPower);
    }
    if (callback) callback();
}

void mainscript::ComboCount(int32_t value) {
    _ComboCount = value;
}

std::vector<Ball*> mainscript::GetAroundBalls(Ball* ball, int radius) const {
    std::vector<Ball*> around;
    ::creatorBall* builder = creatorBall.Get();
    if (!ball || !ball->square() || !builder) return around;
    for (Square* cell : builder->GetSquaresAround(ball->square(), radius)) {
        if (Ball* held = cell->Busy()) around.push_back(held);
    }
    return around;
}

void Ball::AfterStopBall() {
    anyDestroy = false;
    checkNearestColor({});
}
