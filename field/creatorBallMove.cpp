// The field move: the field slides vertically so that its lowest bubbles stay near the play line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "field/Ball.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

constexpr float kPlayLineBelowTop = 7.0f;
constexpr float kTopBorderHigh = 5.0f;
constexpr float kMoveMargin = 1.5f;
constexpr float kMoveSpeed = 7.0f;
// In seconds: at 7 units per second, a move of up to 0.14 units is not worth a tween.
constexpr float kShortestMove = 0.02f;
constexpr int kCrowdOfFlyingBalls = 6;
constexpr float kCrowdSecondsPerUnit = 0.25f;
constexpr float kShortestCrowdMove = 0.05f;
constexpr float kCrowdRise = 0.59f;
constexpr float kFastTimeScale = 5.0f;
constexpr float kHideBelow = -3.0f;
constexpr float kShowFrom = -1.7f;
constexpr float kShownScale = 0.96f;
constexpr float kScaleUpSeconds = 0.2f;

// Without a status holder this reads as Loading, so the checks for WaitForPopup simply fail.
GameState Status() {
    GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

void SetStatus(GameState status) {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(status);
}

// Once the field is in place the pre-play banner may show.
void EndWaitForPopup() {
    // The check matters because field moves also end in other states, which must not be turned
    // back into the banner.
    if (Status() == GameState::WaitForPopup) SetStatus(GameState::PrePlayBanner);
}

// The heights of the field bubbles that decide the move, and whether a row of cells must be added.
struct Listed {
    std::vector<float> heights;
    bool addRow = false;
};

// Collects the heights of resting bubbles; falling, destroyed and flying ones would distort the
// lowest point. With the play line at -1, a bubble at -0.5 counts either way, but asks for a new
// row only while the top border is at 5 or lower. One at 0.5 counts only when the border is
// higher.
Listed ListHeights(engine::Transform* ballsParent, float playLine) {
    Listed listed;
    mainscript* controller = mainscript::Instance();
    engine::GameObject* top = controller ? controller->TopBorder.Get() : nullptr;
    const bool topHigh = top && top->transform()->position().y > kTopBorderHigh;
    for (int i = 0; i < ballsParent->childCount(); ++i) {
        Ball* bubble = ballsParent->GetChild(i)->gameObject()->GetComponent<Ball>();
        if (!bubble || bubble->falling || bubble->Destroyed()) continue;
        if (controller && controller->IsFlyingBall(bubble)) continue;
        const float y = bubble->transform()->position().y;
        if (y > playLine && topHigh) {
            listed.heights.push_back(y);
        } else if (y < playLine + 1.0f) {
            listed.heights.push_back(y);
            listed.addRow = true;
        }
    }
    return listed;
}

}  // namespace

// The 0.01 slack puts 16:9 portrait screens in the first group: 1920 / 1080 is about 1.778, less
// 0.01 is 1.768, so the floor is -1.5. A 2340 × 1080 screen gives 2.157 and -0.8.
float creatorBall::FloorHeight(float screenHeight, float screenWidth) {
    return screenHeight / screenWidth - 0.01f < 1.777f ? -1.5f : -0.8f;
}

// Shifts the field so that the lowest bubble ends 1.5 above the play line, unless floor or play
// line hold the field higher. From 0, with the lowest bubble at -4, the play line at -2 and the
// floor at -1.5, the target is 0 + 1.5 + 2 = 3.5, reached in 0.5 seconds.
creatorBall::FieldMove creatorBall::PlanMove(float current, float lowest, float playLine, float floor) {
    const float target = std::max({current + kMoveMargin + (playLine - lowest), floor, playLine});
    return {target, std::fabs(current - target) / kMoveSpeed};
}

creatorBall::FieldMove creatorBall::PlanCrowdMove(float current, float floor) {
    return {floor, std::fabs(current - floor) * kCrowdSecondsPerUnit};
}

// The controller can veto the move; without a controller it goes ahead. OnUpdate is passed along
// so that bubbles are hidden and shown as they travel.
void creatorBall::MoveLevelDown() {
    engine::Log("Loading level");
    mainscript* controller = mainscript::Instance();
    if (controller && !controller->CanMoveLevelDown()) {
        engine::Log("还有未消除的特殊球，不能下移");
        return;
    }
    StartRoutine(MoveUpDownCor(true, {}, [this] { OnUpdate(); }));
}

engine::Routine creatorBall::MoveUpDownCor(bool /*inGameCheck*/, std::function<void()> /*callback*/,
                                           std::function<void()> onUpdate) {
    // Start launches this routine before it has built cells and bubbles and found topLine; the
    // wait puts the measuring after that.
    co_await engine::WaitSeconds(0.005f);
    engine::Log("<color=#00ff00>MoveUpDownCor</color>");
    if (mainscript* controller = mainscript::Instance()) controller->BlockGame(BallColor{});
    engine::Transform* meshes = MeshesRoot();
    engine::GameObject* ballsParent = Meshes.Get();
    if (!meshes || !ballsParent || !topLine) {
        engine::LogError("The field cannot move: \"-Meshes\", \"-Ball\" or \"Canvas/TopLine\" is missing");
        co_return;
    }
    const float playLine = topLine->position().y - kPlayLineBelowTop;
    const float floor = FloorHeight(static_cast<float>(engine::Screen::height()),
                                    static_cast<float>(engine::Screen::width()));
    const float current = meshes->position().y;
    const Listed listed = ListHeights(ballsParent->transform(), playLine);
    if (!listed.heights.empty()) {
        if (listed.addRow) AddMesh();
        const float lowest = *std::min_element(listed.heights.begin(), listed.heights.end());
        const FieldMove move = PlanMove(current, lowest, playLine, floor);
        if (move.duration <= kShortestMove) {
            // No tween runs in this case, so EndMove will not be called and the wait for the
            // banner has to end here.
            EndWaitForPopup();
        } else {
            StartMoveTween(move.target, move.duration, onUpdate);
            co_await engine::WaitSeconds(move.duration);
        }
    } else if (mainscript* controller = mainscript::Instance();
               controller && controller->FlyingBallCount() >= kCrowdOfFlyingBalls) {
        const FieldMove move = PlanCrowdMove(current, floor);
        // With no bubble heights to go by, the field heads for its floor. A rise of 0.59 or more
        // is allowed only during the opening: with the floor at -1.5, a field at -2 may move at
        // any time, one at -3 only in WaitForPopup.
        const bool allowed = floor - current < kCrowdRise || Status() == GameState::WaitForPopup;
        if (move.duration > kShortestCrowdMove && allowed) {
            StartMoveTween(move.target, move.duration, onUpdate);
            co_await engine::WaitSeconds(move.duration);
        }
    }
    co_await engine::WaitSeconds(0.01f);
}

// Records the target and the running flag before the tween starts: Update reads the flag, and
// StopMove jumps to the target.
void creatorBall::StartMoveTween(float target, float duration, std::function<void()> onUpdate) {
    levelMoving = true;
    levelMoveEndPosY = target;
    auto tween = engine::Tweens::MoveY(MeshesRoot(), target, duration).SetEase(engine::Ease::Linear);
    if (onUpdate) tween.OnUpdate(std::move(onUpdate));
    // Holds a Ref instead of a bare pointer, so a tween that outlives the builder ends without
    // touching it.
    tween.OnComplete([self = engine::Ref<creatorBall>(this)] {
        if (creatorBall* builder = self.Get()) builder->EndMove();
    });
}

void creatorBall::EndMove() {
    levelMoving = false;
    EndWaitForPopup();
    // Undoes the speed-up that Update or SpeedUpMove may have set during the move.
    if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
}

void creatorBall::OnUpdate() {
    // Gathered once and then reused, inactive bubbles included. Bubbles created later are not
    // added while the list has entries.
    if (balls.empty()) {
        if (engine::GameObject* parent = engine::GameObject::Find("-Meshes/-Ball")) {
            for (Ball* bubble : parent->GetComponentsInChildren<Ball>(true))
                balls.emplace_back(bubble);
        }
    }
    for (const auto& ref : balls) {
        Ball* bubble = ref.Get();
        if (!bubble) continue;
        engine::Transform* own = bubble->transform();
        const float y = own->position().y;
        // Between -3 and -1.7 a bubble keeps the scale it has, so it does not flicker around a
        // single limit.
        if (y < kHideBelow && own->localScale() != glm::vec3(0.0f)) own->SetLocalScale(glm::vec3(0.0f));
        if (y >= kShowFrom && !bubble->scaling()) {
            engine::Tweens::Scale(own, kShownScale, kScaleUpSeconds).SetEase(engine::Ease::Linear);
            // The flag lets the growing tween start only once per bubble, although this runs on
            // every update of the move.
            bubble->scaling(true);
        }
    }
}

void creatorBall::SpeedUpMove() {
    engine::Time::SetTimeScale(kFastTimeScale);
}

// Jumps to the end of the move. KillAll stops the tweens of the whole game, not just the field's,
// so what they would have reached is set by hand below: the status, the field's height and the
// bubbles' scale.
void creatorBall::StopMove() {
    engine::Tweens::KillAll();
    levelMoving = false;
    engine::Log("Level moving ended by click");
    EndWaitForPopup();
    if (engine::Transform* meshes = MeshesRoot())
        meshes->SetPosition({meshes->position().x, levelMoveEndPosY, 0.0f});
    for (const auto& ref : balls) {
        if (Ball* bubble = ref.Get()) bubble->transform()->SetLocalScale(glm::vec3(1.0f));
    }
}

void creatorBall::Update() {
    // A press speeds up only the opening move: later moves run in other states, and without a
    // running move there would be no EndMove to restore the time scale.
    if (engine::Input::GetMouseButtonDown(0) && Status() == GameState::WaitForPopup && levelMoving)
        engine::Time::SetTimeScale(kFastTimeScale);
}
