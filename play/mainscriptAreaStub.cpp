// Area destruction in its simplest form, for the spirits' explosions: the bubble and the bubbles in the
// cells around it go at once (stones stay).
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

void mainscript::DestroyAround(Ball* ball, int radius, std::function<void()> callback, bool byPower) {
    std::vector<engine::Ref<Ball>> list;
    auto take = [&list](Ball* bubble) {
        if (bubble && bubble->itemKind() && bubble->itemKind()->color != BallColor::Unbreakable)
            list.emplace_back(bubble);
    };
    take(ball);
    if (ball && ball->square() && creatorBall) {
        for (Square* cell : creatorBall->GetSquaresAround(ball->square(), radius))
            take(cell->Busy());
    }
    AbouteToDestroy(list, byPower);
    StartRoutine(DestroyCor(list, byPower, std::move(callback)));
}
