// The field controller's launcher: the colour of each new launcher bubble, the correction of waiting
// bubbles whose colour has left the field, and the swap of the catapult bubble with the waiting ones.
#include <algorithm>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/creatorBall.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

// Serves two purposes: how many past launcher colours are remembered, and how many distinct
// colours must be in view before a repeated one may be drawn again.
constexpr int kLaunchColours = 2;
constexpr float kSwapSeconds = 0.3f;
// The level queue's entry for "use the colour rule".
constexpr int32_t kQueueRuleColour = static_cast<int32_t>(BallColor::random);

std::string ColorName(BallColor color) {
    return LevelData::ConvertEnumToString<BallColor>(static_cast<int32_t>(color));
}

// A bubble without a kind reports `random`, which VisibleColours leaves out.
BallColor ColorOf(const Ball& ball) {
    return ball.itemKind() ? ball.itemKind()->color : BallColor::random;
}

// The distinct colours of the bubbles in view, in order of first appearance; stones and colours
// still to be drawn do not count.
std::vector<BallColor> VisibleColours(const std::vector<Ball*>& visible) {
    // Each colour is listed once, so a draw ignores how common it is: ten bubbles of one colour
    // and one of another give both the same chance.
    std::vector<BallColor> colours;
    for (const Ball* ball : visible) {
        const BallColor color = ColorOf(*ball);
        if (color == BallColor::random || color == BallColor::Unbreakable) continue;
        if (std::find(colours.begin(), colours.end(), color) == colours.end()) colours.push_back(color);
    }
    return colours;
}

// The list must not be empty, as there would be no index to draw. Callers check this first.
BallColor DrawColour(const std::vector<BallColor>& colours) {
    return colours[engine::Random::Index(colours.size())];
}

bool CountsForFieldColours(const Ball& ball) {
    const ItemKind* kind = ball.itemKind();
    if (!kind || ball.Destroyed() || kind->color == BallColor::Unbreakable) return false;
    // Launcher bubbles are left out; otherwise a waiting bubble would keep its own colour on the
    // list and never be corrected.
    if (ball.gameObject()->layer() == Ball::kLayerLauncher) return false;
    const bool playableType = kind->itemType == BallItemType::Simple ||
                              kind->itemType == BallItemType::ChangeColor ||
                              kind->itemType == BallItemType::FlyBall || kind->itemType == BallItemType::Cub;
    // Ice and Frog bubbles count whatever their item type is.
    return playableType || kind->breakType == BreakType::Ice || kind->breakType == BreakType::Frog;
}

bool InColours(const std::map<int32_t, BallColor>& table, BallColor color) {
    // The map is keyed by a running number, not by colour, so the values have to be searched.
    return std::any_of(table.begin(), table.end(),
                       [color](const auto& entry) { return entry.second == color; });
}

void Recolour(Ball& ball, BallColor color) {
    if (auto* switcher = ball.GetComponent<ColorManager>()) switcher->SetColor(color);
}

int SortingOrderOf(const Ball& ball) {
    const auto* renderer = ball.GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sortingOrder() : 0;
}

void SetSortingOrder(Ball& ball, int order) {
    if (auto* renderer = ball.GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

// The last two launcher colours are one colour, and it is `color`.
bool ThirdInARow(const std::vector<BallColor>& lastTwo, BallColor color) {
    // The size is tested first, which guards the indexing while fewer than two colours have been
    // launched.
    return lastTwo.size() == kLaunchColours && lastTwo[0] == lastTwo[1] && lastTwo[1] == color;
}

}  // namespace

// Picks the next launcher colour from those in view and avoids three in a row where it can. The
// first draw, from 1 to 5, stands only while a win is being played out or when no usable colour is
// in view.
BallColor mainscript::checkFireBallColor() {
    BallColor color = static_cast<BallColor>(engine::Random::Int(1, 5));
    if (CurrentStatus() == GameState::WinProccess) return color;
    const std::vector<BallColor> colours = VisibleColours(BallsInScreen());
    if (!colours.empty()) color = DrawColour(colours);
    if (ThirdInARow(fireBallColorList, color) && colours.size() >= kLaunchColours) {
        const BallColor repeated = color;
        // This ends because the colours are distinct and there are at least two, so another one
        // can always come up. With a single colour in view the loop is not entered and a third in
        // a row is allowed.
        while (color == repeated)
            color = DrawColour(colours);
        engine::Log("<color=#00ff00>" + ColorName(color) + "</color>");
    }
    return color;
}

Ball* mainscript::createFirstBall(glm::vec3 position) {
    BallColor color = checkFireBallColor();
    if (!LevelData::randomColors.empty()) {
        const int32_t queued = LevelData::randomColors.front();
        // The entry is used up even when it only asks for the colour rule, so the queue advances
        // by one per call. Any other entry overrides the drawn colour, including the check against
        // three in a row.
        LevelData::randomColors.erase(LevelData::randomColors.begin());
        if (queued != kQueueRuleColour) color = static_cast<BallColor>(queued);
    }
    ::creatorBall* builder = creatorBall.Get();
    Ball* ball = builder ? builder->createBall(position, color, true, 1) : nullptr;
    if (!ball) return nullptr;
    // Records the colour the finished bubble has, not the one asked for, and then drops the oldest
    // entry so that ThirdInARow sees the last two.
    fireBallColorList.push_back(ColorOf(*ball));
    if (fireBallColorList.size() > kLaunchColours) fireBallColorList.erase(fireBallColorList.begin());
    return ball;
}

// Rebuilds the table from scratch with keys 0, 1, 2 and so on without gaps; CorrectSlotColor draws
// a key and relies on that.
void mainscript::GetColorsInGame() {
    colorsDict.clear();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Ball")) {
        const Ball* ball = object->GetComponent<Ball>();
        if (!ball) {
            engine::Log("2222");
            continue;
        }
        if (!CountsForFieldColours(*ball)) continue;
        // One kind can yield several colours, and each is added separately. The kind is not null
        // here, since CountsForFieldColours has rejected bubbles without one.
        for (BallColor color : LevelData::GetItemColor(*ball->itemKind())) {
            if (!InColours(colorsDict, color)) colorsDict[static_cast<int32_t>(colorsDict.size())] = color;
        }
    }
}

Square* mainscript::LauncherCell(const engine::Ref<engine::GameObject>& slot) const {
    engine::GameObject* object = slot.Get();
    return object ? object->GetComponent<Square>() : nullptr;
}

// Rescans the field on each call, so the three slots are each corrected against its current state.
// A colour still on the field is kept, apart from the second slot's extra step at the end.
void mainscript::CorrectSlotColor(const engine::Ref<engine::GameObject>& slot, bool secondSlot) {
    GetColorsInGame();
    Square* cell = LauncherCell(slot);
    Ball* ball = cell ? cell->Busy() : nullptr;
    // With no colours left on the field there is nothing to draw from, and an EnegyBomb keeps its
    // look.
    if (!ball || colorsDict.empty() || ball->PowerUp() == PowerUpKind::EnegyBomb) return;
    const BallColor before = ColorOf(*ball);
    if (!InColours(colorsDict, before)) {
        // The key has to exist, because indexing a map with a missing key would insert a new
        // entry. With three colours the draw is 0 to 2.
        const int key = engine::Random::Int(0, static_cast<int>(colorsDict.size()) - 1);
        Recolour(*ball, colorsDict[key]);
    }
    // Only the second slot goes further, and only for colours numbered above ORANGE. The test uses
    // the colour from before any recolouring above.
    if (!secondSlot || static_cast<int32_t>(before) <= static_cast<int32_t>(BallColor::ORANGE)) return;
    const std::vector<BallColor> pair = LevelData::GetItemColor(before);
    if (pair.size() < 2) return;
    // Draws of 0 to 4 take the first colour of the pair, 5 to 9 the second.
    Recolour(*ball, engine::Random::Int(0, 9) > 4 ? pair[1] : pair[0]);
}

void mainscript::SetColorsForNewBall() {
    CorrectSlotColor(boxCatapult, false);
}

void mainscript::SetColorsForFirstBall() {
    CorrectSlotColor(boxFirst, false);
}

void mainscript::SetColorsForSecondBall() {
    CorrectSlotColor(boxSecond, true);
}

void mainscript::SetPower(PowerUpKind power) {
    Square* cell = LauncherCell(boxCatapult);
    if (Ball* ball = cell ? cell->Busy() : nullptr) ball->SetPower(power);
}

// Moves the second slot's bubble into the catapult. All refusals come first, so a refused call
// changes nothing but the log. At least two moves must remain: with one left, the second bubble
// could not be played after the first.
void mainscript::ChangeBoost() {
    const float moves = LevelData::LimitAmount();
    if (isTweening || EnegyBall::Animating() || CurrentStatus() == GameState::BlockedGame || moves < 2.0f) {
        engine::Log("IsTweening: " + std::string(isTweening ? "True" : "False") +
                    "  Ball count: " + std::to_string(static_cast<int>(moves)));
        return;
    }
    Square* catapult = LauncherCell(boxCatapult);
    Ball* shot = catapult ? catapult->Busy() : nullptr;
    if (!shot) {
        engine::Log("Square:  " + std::string(catapult ? "boxCatapult" : "null") + "  Busy: null");
        return;
    }
    const auto* companion = shot->GetComponent<bouncer>();
    if (companion && companion->tweening) {
        engine::Log("Bouncer tweening");
        return;
    }
    // Only a plain bubble or an EnegyBomb may leave the catapult; one carrying any other power
    // stays.
    if (shot->PowerUp() != PowerUpKind::NONE && shot->PowerUp() != PowerUpKind::EnegyBomb) {
        const auto power = EnumMemberName<PowerUpKind>(static_cast<int32_t>(shot->PowerUp()));
        engine::Log("PowerUp:  " + std::string(power.value_or("?")));
        return;
    }
    // Refused before anything changes: a swap begun without a second bubble would never end and
    // would hold the launcher slots still for good.
    Square* second = LauncherCell(boxSecond);
    Ball* next = second ? second->Busy() : nullptr;
    if (!next) return;

    // Refuses further swaps until the move into the catapult completes, which is where SwapMove
    // clears it.
    isTweening = true;
    if (engine::GameObject* effect = catapult->aim_boost_effect.Get()) effect->SetActive(false);
    SoundBase::Play(&SoundBase::switchBall);
    Square::waitForAnim = true;
    shot->newBall = false;
    // Saved before the orders are exchanged, because the next line overwrites it.
    const int shotOrder = SortingOrderOf(*shot);
    SetSortingOrder(*shot, SortingOrderOf(*next));
    SetSortingOrder(*next, shotOrder);

    Square* first = LauncherCell(boxFirst);
    Ball* third = first ? first->Busy() : nullptr;
    SwapMove(next, *catapult, true);
    // With a third bubble the swap is a rotation: second to catapult, catapult to first, first to
    // second. With the first slot empty, the catapult and second bubbles simply trade places.
    if (third) {
        SwapMove(shot, *first, false);
        SwapMove(third, *second, false);
        second->Busy(third);
        first->Busy(shot);
    } else {
        SwapMove(shot, *second, false);
        second->Busy(shot);
    }
    // The cells are bound to their new bubbles at once, not when the tweens end. During the 0.3 s
    // of movement Busy already names the new occupant, while the bubble is still on its way.
    catapult->Busy(next);
}

// Starts one leg of the swap. The legs share one duration, so only the one into the catapult
// reports completion, and the swap is ended once rather than two or three times.
void mainscript::SwapMove(Ball* ball, Square& to, bool intoCatapult) {
    engine::TweenHandle move =
        engine::Tweens::Move(ball->transform(), to.transform()->position(), kSwapSeconds)
            .SetEase(engine::Ease::Linear);
    if (!intoCatapult) return;
    move.OnComplete([self = engine::Ref<mainscript>(this), ref = engine::Ref<Ball>(ball)] {
        // Cleared before the bubble is looked at: even if it is gone by now, ChangeBoost must be
        // able to run again.
        if (self) self->isTweening = false;
        if (bouncer* companion = ref ? ref->GetComponent<bouncer>() : nullptr) companion->newBall();
    });
}
