// The field controller's frame: the watchdog, the end tests, the stars, and the round cycle that
// follows each shot.
#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/creatorBall.h"
#include "meta/ProgressBarScript.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

constexpr float kWatchdogSeconds = 1.0f;
constexpr float kDeltaSmoothing = 0.1f;
// A clear-field level is won once this few bubbles are left.
constexpr int kClearFieldLeft = 5;
// The few last bubbles of a clear-field level that `CheckGameFinish` looks at, and their colours.
constexpr int kFinishBubbles = 3;
constexpr size_t kFinishColours = 2;
constexpr int kExcludingDraw = 3;
constexpr float kRoundStartWait = 0.01f;
constexpr float kLauncherFixWait = 0.05f;

bool PlayingOrBlocked(GameState status) {
    return status == GameState::Playing || status == GameState::BlockedGame;
}

bool ClearFieldLevel() {
    return LevelData::LevelType() == 1;
}

// The bubbles of `from` that are active in the scene, `count` of them drawn at random without repeats
// (all of them when there are no more).
std::vector<Ball*> DrawActive(std::vector<Ball*> from, int count) {
    if (count >= static_cast<int>(from.size())) return from;
    std::erase_if(from, [](const Ball* bubble) { return !bubble->gameObject()->activeInHierarchy(); });
    std::vector<Ball*> drawn;
    while (static_cast<int>(drawn.size()) < count && !from.empty()) {
        const size_t pick = engine::Random::Index(from.size());
        drawn.push_back(from[pick]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return drawn;
}

}  // namespace

GameState mainscript::CurrentStatus() {
    const GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

void mainscript::ChangeStatus(GameState value) {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(value);
}

void mainscript::Update() {
    RunWatchdog();
    deltaTime += (engine::Time::deltaTime() - deltaTime) * kDeltaSmoothing;
    if (auto* source = GetComponent<engine::AudioSource>()) source->volume = noSound ? 0.0f : 1.0f;
    if (!CheckClearFieldWin() && !CheckTargetWin()) CheckOutOfMoves(true);
    if (ProgressBarScript* bar = ProgressBarScript::Instance.Get()) bar->UpdateDisplay(ProgressFraction());
    UpdateStars();
}

// A round whose pending bubbles vanished without reporting resumes within a second.
void mainscript::RunWatchdog() {
    if (CurrentStatus() != GameState::BlockedGame) return;
    _timer += engine::Time::deltaTime();
    if (_timer < kWatchdogSeconds) return;
    _timer = 0.0f;
    RemoveDestroyedBall(nullptr);
}

bool mainscript::CheckClearFieldWin() {
    if (!ClearFieldLevel() || !PlayingOrBlocked(CurrentStatus())) return false;
    engine::GameObject* parent = ballsParent.Get();
    if (!parent) return false;
    engine::Transform* children = parent->transform();
    int left = children->childCount();
    if (left > kClearFieldLeft) {
        for (int i = 0; i < children->childCount(); ++i) {
            const Ball* bubble = children->GetChild(i)->GetComponent<Ball>();
            if (bubble && bubble->falling) --left;
        }
    }
    if (left > kClearFieldLeft) return false;
    ChangeStatus(GameState::WinProccess);
    return true;
}

bool mainscript::CheckTargetWin() {
    if (ClearFieldLevel() || LevelData::GetTarget() == LevelTargetType::Round) return false;
    if (!LevelData::CheckTargetComplete() || !PlayingOrBlocked(CurrentStatus())) return false;
    engine::Log("过关了");
    ChangeStatus(GameState::WinProccess);
    return true;
}

// Out of moves once the last shot's round is over (no shot in flight, nothing being destroyed).
void mainscript::CheckOutOfMoves(bool onlyWhilePlaying) {
    if (onlyWhilePlaying && (CurrentStatus() != GameState::Playing || block)) return;
    if (LevelData::LimitAmount() > 0.0f || newBall || LevelData::CheckTargetComplete()) return;
    engine::Log("行动次数用完了");
    ChangeStatus(GameState::OutOfMoves);
}

// A star comes once the score reaches its threshold; a threshold of 0 is reached from the start.
void mainscript::UpdateStars() {
    const int32_t thresholds[] = {LevelData::star1, LevelData::star2, LevelData::star3};
    for (int32_t reached = 1; reached <= 3; ++reached) {
        if (score < thresholds[reached - 1]) continue;
        stars = std::max(stars, reached);
        engine::GameObject* mark = starsObject[static_cast<size_t>(reached - 1)].Get();
        if (mark && !mark->activeSelf()) {
            SoundBase::Play(&SoundBase::getStar);
            mark->SetActive(true);
        }
    }
}

float mainscript::ProgressFraction() const {
    if (LevelData::star3 <= 0) return 0.0f;
    return static_cast<float>(score) / static_cast<float>(LevelData::star3);
}

void mainscript::CheckWin() {
    if (CheckClearFieldWin() || CheckTargetWin()) return;
    const bool secondTargetDone = LevelData::GetTarget() == LevelTargetType::Round &&
                                  LevelData::CheckTargetComplete() &&
                                  CurrentStatus() == GameState::WaitForTarget2;
    if (secondTargetDone) {
        ChangeStatus(GameState::WinProccess);
        return;
    }
    CheckOutOfMoves(false);
}

void mainscript::CheckGameFinish() {
    engine::GameObject* parent = ballsParent.Get();
    if (!ClearFieldLevel() || !parent) return;
    engine::Transform* children = parent->transform();
    if (children->childCount() > kFinishBubbles) return;
    std::set<BallColor> colours;
    for (int i = 0; i < children->childCount(); ++i) {
        const Ball* bubble = children->GetChild(i)->GetComponent<Ball>();
        if (bubble && bubble->itemKind()) colours.insert(bubble->itemKind()->color);
    }
    if (colours.size() > kFinishColours) return;
    ChangeStatus(GameState::WinProccess);
    engine::Log("游戏结束");
}

void mainscript::CheckBallsBorderCross() {
    engine::GameObject* parent = Balls.Get();
    if (!parent) return;
    std::vector<engine::Ref<Ball>> field;
    for (Ball* bubble : parent->GetComponentsInChildren<Ball>())
        field.emplace_back(bubble);
    for (const auto& ref : field) {
        if (Ball* bubble = ref.Get()) bubble->CheckBallCrossedBorder();
    }
}

std::vector<Ball*> mainscript::RandomBallsInScreen(int count) const {
    std::vector<Ball*> visible = BallsInScreen();
    std::erase(visible, latestLaunchedBall.Get());
    return DrawActive(std::move(visible), count);
}

std::vector<Ball*> mainscript::RandomBallsInScreen(const Ball* exclude) const {
    std::vector<Ball*> visible = BallsInScreen();
    std::erase(visible, latestLaunchedBall.Get());
    std::erase(visible, exclude);
    return DrawActive(std::move(visible), kExcludingDraw);
}

void mainscript::NewRound() {
    StartRoutine(StartNewRound());
}

void mainscript::OnDestroyedBallsEmpty() {
    engine::Log("OnDestroyedBallsEmpty");
    // Spirits that have a bubble to hit fly, and their explosions bring the round back here; those
    // without one are gone, as if they had never waited.
    if (AnySpiriteWaiting()) SpiritesFly();
    if (AnySpiriteWaiting()) return;
    if (AnyFlyingBall()) {
        StartFlyingBall([self = engine::Ref<mainscript>(this)] {
            if (self) self->StartRoutine(self->StartNewRound());
        });
        return;
    }
    StartRoutine(StartNewRound());
}

engine::Routine mainscript::StartNewRound() {
    co_await engine::WaitSeconds(kRoundStartWait);
    CheckFallBalls();
    if (::creatorBall* builder = creatorBall.Get()) co_await builder->MoveUpDownCor(true, {}, {});
    // The destruction still running comes back here when it is done.
    if (!allToDestroyBalls.empty()) co_return;
    if (CurrentStatus() == GameState::BlockedGame && !AnySpiriteWaiting()) {
        ChangeStatus(GameState::Playing);
        HandleChangeColorBalls();
    }
    newBall = nullptr;
    co_await engine::WaitSeconds(kLauncherFixWait);
    SetColorsForNewBall();
    SetColorsForFirstBall();
    SetColorsForSecondBall();
}
