// The launcher slots: "boxCatapult" holds the bubble to shoot, "boxSecond" the next one and "boxFirst"
// a third one (with the extra-switch boost). Each frame a slot lets go of a bubble that has left it,
// or, when empty, takes the bubble of the slot that feeds it or a new bubble from the field controller.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "meta/GuideManagers.h"
#include "play/mainscript.h"

namespace {

enum class LauncherSlot { None, Catapult, Second, First };

// A waiting slot lets go of its bubble once the bubble is this far away (a swap carried it off).
constexpr float kLetGoDistance = 6.0f;
constexpr int kCatapultOrderRise = 10;
constexpr int kSecondOrder = 1;
constexpr int kFirstOrder = 0;
constexpr int kFirstWinOrder = 2;

LauncherSlot SlotNamed(const std::string& name) {
    if (name.empty() || name[0] != 'b') return LauncherSlot::None;
    if (name == "boxCatapult") return LauncherSlot::Catapult;
    if (name == "boxSecond") return LauncherSlot::Second;
    if (name == "boxFirst") return LauncherSlot::First;
    return LauncherSlot::None;
}

Square* CellOf(const engine::Ref<engine::GameObject>& slot) {
    engine::GameObject* object = slot.Get();
    return object ? object->GetComponent<Square>() : nullptr;
}

void SetSortingOrder(Ball& ball, int order) {
    if (auto* renderer = ball.GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

bool PlayingOrSecondTarget(GameState status) {
    return status == GameState::Playing || status == GameState::WaitForTarget2;
}

// A new launcher bubble in `cell`; none when the controller cannot make one.
Ball* NewLauncherBall(Square& cell, int sortingOrder) {
    mainscript* controller = mainscript::Instance();
    Ball* ball = controller ? controller->createFirstBall(cell.transform()->position()) : nullptr;
    if (!ball) return nullptr;
    ball->NotSorting = true;
    SetSortingOrder(*ball, sortingOrder);
    cell.Busy(ball);
    return ball;
}

// The bubble in `from` moves to `to`, which takes it; `from` is emptied.
void MoveOn(Square& from, Square& to) {
    Ball* ball = from.Busy();
    if (auto* companion = ball->GetComponent<bouncer>()) companion->bounceTo(to.transform()->position());
    to.Busy(ball);
    from.Busy(nullptr);
}

// Whether the bubble has left its slot: the catapult's once it is shot, a waiting slot's once it is
// far away.
bool HasLeft(LauncherSlot slot, const Square& cell, const Ball& ball) {
    if (slot == LauncherSlot::Catapult) return ball.setTarget;
    const glm::vec2 at(cell.transform()->position());
    return glm::distance(glm::vec2(ball.transform()->position()), at) > kLetGoDistance;
}

void FillCatapult(Square& cell) {
    Square* feeder = CellOf(cell.boxSecond);
    Ball* next = feeder ? feeder->Busy() : nullptr;
    if (!next || (mainscript::CurrentStatus() != GameState::Playing && !GuideManagers::Guiding())) return;
    if (auto* companion = next->GetComponent<bouncer>())
        companion->bounceToCatapult(cell.transform()->position());
    if (auto* renderer = next->GetComponent<engine::SpriteRenderer>())
        renderer->SetSortingOrder(renderer->sortingOrder() + kCatapultOrderRise);
    cell.Busy(next);
    if (engine::GameObject* effect = cell.aim_boost_effect.Get()) effect->SetActive(false);
    feeder->Busy(nullptr);
    if (mainscript* controller = mainscript::Instance()) controller->SetColorsForNewBall();
}

void FillSecond(Square& cell) {
    const GameState status = mainscript::CurrentStatus();
    const float moves = LevelData::LimitAmount();
    Square* feeder = CellOf(cell.boxFirst);
    const bool fedFromFirst = feeder && feeder->Busy();
    if ((PreLevelBoosts::ExtraSwitchBallsBoost || fedFromFirst) && !GuideManagers::Guiding()) {
        if (fedFromFirst) {
            MoveOn(*feeder, cell);
            SetSortingOrder(*cell.Busy(), kSecondOrder);
        }
        // With the feeding slot empty, the energy bomb's launch on the last two moves makes a bubble here.
        if (!fedFromFirst && status == GameState::Playing && EnegyBall::Launching() && moves == 2.0f)
            NewLauncherBall(cell, kFirstOrder);
        return;
    }
    if ((PlayingOrSecondTarget(status) || GuideManagers::Guiding()) && moves > 1.0f) {
        if (NewLauncherBall(cell, kFirstOrder))
            if (mainscript* controller = mainscript::Instance()) controller->SetColorsForSecondBall();
    } else if ((status == GameState::WinProccess || status == GameState::PrePlayBanner) && moves > 0.0f) {
        NewLauncherBall(cell, kFirstOrder);
    }
}

void ShowWheelOnce(Square& cell) {
    if (cell.enabledWheel || cell.transform()->childCount() == 0) return;
    cell.transform()->GetChild(0)->gameObject()->SetActive(true);
    cell.enabledWheel = true;
}

void FillFirst(Square& cell) {
    // The energy bomb's launch (outside the win) also brings the third bubble.
    const bool bombLaunch = EnegyBall::Launching() && mainscript::CurrentStatus() != GameState::WinProccess;
    if (!PreLevelBoosts::ExtraSwitchBallsBoost && !bombLaunch) return;
    if (PreLevelBoosts::ExtraSwitchBallsBoost) ShowWheelOnce(cell);
    const GameState status = mainscript::CurrentStatus();
    const float moves = LevelData::LimitAmount();
    if ((PlayingOrSecondTarget(status) || GuideManagers::Guiding()) && moves > 2.0f) {
        if (NewLauncherBall(cell, kFirstOrder))
            if (mainscript* controller = mainscript::Instance()) controller->SetColorsForFirstBall();
    } else if (status == GameState::WinProccess && moves > 0.0f) {
        NewLauncherBall(cell, kFirstWinOrder);
    }
}

}  // namespace

void Square::Update() {
    const LauncherSlot slot = SlotNamed(thisName);
    if (slot == LauncherSlot::None || waitForAnim) return;
    if (const Ball* ball = Busy()) {
        if (HasLeft(slot, *this, *ball)) Busy(nullptr);
        return;
    }
    if (EnegyBall::Animating() && mainscript::CurrentStatus() != GameState::WinProccess) return;
    switch (slot) {
        case LauncherSlot::Catapult:
            FillCatapult(*this);
            break;
        case LauncherSlot::Second:
            FillSecond(*this);
            break;
        case LauncherSlot::First:
            FillFirst(*this);
            break;
        case LauncherSlot::None:
            break;
    }
}

bool Square::IsLauncherSlot() const {
    return SlotNamed(thisName) != LauncherSlot::None;
}

void Square::BounceFrom(engine::GameObject* box) {
    Square* other = box ? box->GetComponent<Square>() : nullptr;
    Ball* own = Busy();
    Ball* theirs = other ? other->Busy() : nullptr;
    if (!own || !theirs) return;
    if (auto* companion = own->GetComponent<bouncer>()) companion->bounceTo(box->transform()->position());
    other->Busy(own);
    Busy(theirs);
}
