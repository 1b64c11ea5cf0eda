/*
 * Plays out a won level as one coroutine: it shows the "LevelCleared" notice, drops the field's
 * bubbles, sends the unused moves up as bubbles, waits for the falling ones to score and stores
 * the result. The steps share counter_, which numbers the dropped bubbles, balls_, the list that
 * is dropped twice, and scoreCounter_, which grows with each launcher bubble. Their order matters:
 * DropFieldBubbles restarts counter_, then DropLeftFieldBubbles fills balls_ and zeroes
 * scoreCounter_ for the steps after it. StoreWinResult finally moves the status to WinBanner and
 * then to WinMenu.
 */
#include <cstdio>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "field/Ball.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "meta/RateManager.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Prefs;
using engine::Routine;
using engine::WaitSeconds;

namespace {

// The stored stars of a level: "Level.007.StarsCount" for level 7.
std::string StarsKey(int level) {
    // Fits every 32-bit level: 6 + 11 + 11 characters and the terminator make 29.
    char key[40];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
    return key;
}

void PlayFirstChildParticles(GameObject* notice) {
    engine::Transform* first =
        notice->transform()->childCount() > 0 ? notice->transform()->GetChild(0) : nullptr;
    auto* particles = first ? first->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles) {
        particles->Play();
    } else {
        engine::LogError("\"LevelCleared\" has no particle system on its first child");
    }
}

bool AnyObjectTagged(std::string_view tag) {
    return GameObject::FindWithTag(tag) != nullptr;
}

// Whether a bubble dropped from the field is still falling or on its way into the pot, its score to come.
bool AnyBubbleStillToScore(const engine::Transform& pot) {
    // A child of the pot counts whatever its tag or state.
    if (pot.childCount() > 0) return true;
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Destroy")) {
        const Ball* ball = object->GetComponent<Ball>();
        // The tag alone is not enough: a tagged bubble counts only while it falls and is not yet
        // destroyed.
        if (ball && ball->falling && !ball->Destroyed()) return true;
    }
    return false;
}

// Whether a wait for the field to clear has run out; says so in the log when it has.
bool GaveUpWaiting(float startedAt, std::string_view forWhat) {
    if (engine::Time::time() - startedAt < GameEvent::kClearFieldTimeout) return false;
    // The text spells out the 5 s, so it has to change together with kClearFieldTimeout.
    engine::LogWarning("The win went on to its result after waiting 5 s for " + std::string(forWhat));
    return true;
}

}  // namespace

Square* GameEvent::SecondLauncherSlot(const mainscript& controller) {
    GameObject* slot = controller.boxSecond.Get();
    Square* cell = slot ? slot->GetComponent<Square>() : nullptr;
    if (!cell) engine::LogError("The field controller has no second launcher slot");
    return cell;
}

void GameEvent::DropFieldBubbles(engine::Transform* meshesBalls) {
    counter_ = 1;
    for (int i = 0; i < meshesBalls->childCount(); ++i) {
        // A failure in one bubble is logged and the loop goes on, so it does not end the whole win
        // sequence.
        try {
            Ball* ball = meshesBalls->GetChild(i)->GetComponent<Ball>();
            if (!ball) continue;
            // Only bubbles whose component is disabled are numbered here. With three of them the
            // combos are 1, 2 and 3, and counter_ stands at 4 for the first bubble of
            // DropLeftFieldBubbles.
            if (!ball->enabled()) ball->scoreCombo = counter_++;
            ball->StartFall();
        } catch (const std::exception& failure) {
            engine::LogWarning(std::string("A bubble could not drop after the win: ") + failure.what());
        }
    }
}

void GameEvent::DropLeftFieldBubbles(const GameObject& fieldBalls) {
    // The list outlives this call, since WinSequence drops it again after the launcher bubbles; by
    // then some entries may be empty, which DropAll skips.
    balls_.clear();
    for (Ball* ball : fieldBalls.GetComponentsInChildren<Ball>())
        balls_.emplace_back(ball);
    DropAll(balls_);
    scoreCounter_ = 0;
}

void GameEvent::DropAll(const std::vector<engine::Ref<Ball>>& balls) {
    for (const engine::Ref<Ball>& ball : balls) {
        if (!ball) continue;
        ball->scoreCombo = counter_++;
        ball->StartFall();
    }
}

void GameEvent::SendUpLauncherBubble(const mainscript& controller, Square& slot,
                                     const engine::Ref<Ball>& ball) {
    // The move is spent even when the bubble vanished during the caller's short wait; otherwise
    // the caller's loop would not count down.
    LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    ++scoreCounter_;
    // The slot is emptied only if it still holds this bubble, so one that has taken its place
    // stays.
    if (slot.Busy() == ball.Get()) slot.Busy(nullptr);
    if (!ball) return;
    ball->transform()->SetParent(controller.Balls->transform());
    // The combo rises by 5 with each bubble sent: 5, 10, 15.
    ball->scoreCombo = 5 * scoreCounter_;
    ball->gameObject()->SetTag("Ball");
    ball->PushBallAFterWin();
}

void GameEvent::PushOutLeftBubbles() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Ball")) {
        Ball* ball = object->GetComponent<Ball>();
        if (!ball || ball->falling) continue;
        // The new tag takes the bubble out of the "Ball" search that WinSequence waits on and into
        // the "Destroy" search of AnyBubbleStillToScore.
        object->SetTag("Destroy");
        ball->PushBallAFterWin();
    }
}

void GameEvent::StoreWinResult(mainscript& controller, GameObject& levelCleared) {
    GameStatus(GameState::WinBanner);
    SoundBase::Play(&SoundBase::aplauds);
    Prefs::SetInt("Won", 1);

    const int level = mainscript::currentLevel;
    const int stars = controller.stars;
    const std::string starsKey = StarsKey(level);
    // Read before the new stars are written, because the reward, "CurrentLevel" and "NeedRate"
    // below all depend on the earlier result.
    const int prev = Prefs::GetInt(starsKey, 0);
    engine::Log("<color=#00ff00>之前获得的星星：" + std::to_string(prev) + "  当前的星星：" +
                std::to_string(stars) + "</color>");
    controller.prevStars = prev;
    // Only an improvement is stored, and "AddStar" gets just the gain: going from 1 star to 3
    // stores 3 and adds 2.
    if (prev < stars) {
        Prefs::SetInt(starsKey, stars);
        Prefs::SetInt("AddStar", stars - prev);
    }
    // Holds the level number only on the first win that earns a star, otherwise 0.
    Prefs::SetInt("CurrentLevel", prev == 0 && stars >= 1 ? level : 0);
    const std::string scoreKey = "Score" + std::to_string(level);
    if (Prefs::GetInt(scoreKey, 0) < mainscript::Score()) Prefs::SetInt(scoreKey, mainscript::Score());

    levelCleared.SetActive(false);
    // Raised after the stars and the score are stored, so the listeners it runs at once can read
    // them.
    GameStatus(GameState::WinMenu);
    // RateManager::RateLevel is asked only after a first win with stars, as the conditions before
    // it cut the test short.
    Prefs::SetInt("NeedRate", prev == 0 && stars > 0 && RateManager::RateLevel() ? 1 : 0);
}

Routine GameEvent::WinSequence() {
    winStarted = true;
    // What is used across the waits is held in a Ref; the raw pointers below are used up before
    // the next wait.
    const engine::Ref<GameObject> levelCleared = CanvasChild("LevelCleared");
    if (!levelCleared) co_return;
    levelCleared->SetActive(true);
    PlayFirstChildParticles(levelCleared.Get());
    if (GameObject* music = GameObject::Find("Music")) music->SetActive(false);
    SoundBase::Play(&SoundBase::winSound);
    co_await WaitSeconds(0.5f);

    GameObject* meshesBalls = FindRequired("-Meshes/-Ball");
    if (!meshesBalls) co_return;
    DropFieldBubbles(meshesBalls->transform());
    co_await WaitSeconds(0.5f);

    GameObject* fieldBalls = FindRequired("-Ball");
    if (!fieldBalls) co_return;
    DropLeftFieldBubbles(*fieldBalls);

    const engine::Ref<mainscript> controller = mainscript::Instance();
    if (!controller) {
        engine::LogError("The win has no field controller to take the launcher bubbles from");
        co_return;
    }
    const engine::Ref<Square> slot = SecondLauncherSlot(*controller);
    if (!slot) co_return;
    // An empty slot spends no move: the loop just looks again next frame until a bubble is there.
    // The count is tested after the body, so a bubble already waiting goes up even when no move is
    // left.
    do {
        const engine::Ref<Ball> waiting = slot->Busy();
        if (waiting) {
            co_await WaitSeconds(0.05f);
            SendUpLauncherBubble(*controller, *slot, waiting);
        }
        // Gives up the frame on each pass; without it an empty slot would keep the loop spinning
        // and nothing could fill it.
        co_await engine::EndOfFrame();
    } while (LevelData::LimitAmount() > 0);
    DropAll(balls_);

    const float fieldWaitStart = engine::Time::time();
    while (AnyObjectTagged("Ball")) {
        // On a timeout the result is stored at once and the wait for the pot is skipped.
        if (GaveUpWaiting(fieldWaitStart, "the field's bubbles")) {
            StoreWinResult(*controller, *levelCleared);
            co_return;
        }
        co_await WaitSeconds(0.1f);
        PushOutLeftBubbles();
    }
    co_await WaitSeconds(0.5f);

    GameObject* rotating = FindRequired("-Rotating");
    if (!rotating) co_return;
    const engine::Ref<engine::Transform> rotatingParent = rotating->transform();
    const float rotatingWaitStart = engine::Time::time();
    // The timeout is tested only while bubbles remain, so a field that clears in time logs no
    // warning. Both ways out lead to the result.
    while (AnyBubbleStillToScore(*rotatingParent) &&
           !GaveUpWaiting(rotatingWaitStart, "the bubbles falling into the pot"))
        co_await WaitSeconds(0.1f);
    StoreWinResult(*controller, *levelCleared);
}
