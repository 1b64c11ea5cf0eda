/*
 * Plays the flight of newly won stars and only then credits them. CheckNewStars reads the waiting
 * count and hands StartAnimation a completion that calls AddStars, so the chest, the saved count
 * and the caller's callback are touched after the flight, or at once when nothing waits.
 * StartAnimation makes the reusable stars and starts the Animate routine, which picks FlyOne or
 * FlyTwo by count. The routine's waits are not tied to the tweens, so their lengths must be kept
 * in step by hand.
 */
#include "meta/StarAnimation.h"

#include <array>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "field/common/EventCenter.h"
#include "meta/StorageManger.h"
#include "meta/UiObjects.h"

namespace {

constexpr const char* kAddStarKey = "AddStar";
constexpr size_t kStars = 3;
constexpr float kTweenSeconds = 0.6f;
constexpr float kArrivedScale = 0.4f;
// Sideways offsets in this object's space: a pair stands at -200 and 200, a row of three at -300,
// 0 and 300.
constexpr float kPairX = 200.f;
constexpr float kRowX = 300.f;

}  // namespace

void StarAnimation::Awake() {
    if (!instance) instance = this;
}

// Read as a flight starts rather than when the map is built: only then has the canvas its size, and
// the counter its place on it.
void StarAnimation::PlaceTarget() {
    // Only the height comes from the target; x comes from the screen, so a width of 1080 gives 540
    // - 125 = 415.
    const float y = target ? target->localPosition().y : 0.f;
    targetPosition = {static_cast<float>(engine::Screen::width() / 2 - 125), y, 0.f};
}

void StarAnimation::OnDestroy() {
    // A second StarAnimation that goes away must not clear the registration of the first.
    if (instance.Get() == this) instance = nullptr;
}

void StarAnimation::CheckNewStars(std::function<void()> callback) {
    const int count = engine::Prefs::GetInt(kAddStarKey, 0);
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    // The lambda holds copies of the count and the callback because it runs from the routine, long
    // after this call has returned.
    StartAnimation(count, [count, callback] { AddStars(count, callback); });
}

// Credits the chest, clears the waiting count, runs the callback and last announces a full chest,
// so listeners of the event act after the callback. With 38 stars in the chest and 3 new ones, 41
// reaches the target of 40 and the event is sent.
void StarAnimation::AddStars(int count, const std::function<void()>& callback) {
    StorageManger* chest = StorageManger::instance.Get();
    if (chest) {
        chest->AddStars(count);
        // The chest's AddStars saves the count but leaves the counter's text as it was.
        chest->UpdateStarText();
    } else {
        engine::LogError("The map has no star chest (StorageManger) for the new stars");
    }
    // Without this reset the same stars would be added again at the next check.
    engine::Prefs::SetInt(kAddStarKey, 0);
    if (callback) callback();
    if (chest && chest->StorageAvailable()) EventCenter::sendEvent(GameEventId::StorageAvailable, 0);
}

void StarAnimation::StartAnimation(int count, std::function<void()> completion) {
    if (starList.empty()) {
        for (size_t i = 0; i < kStars; ++i) {
            engine::GameObject* star = starObj ? engine::Object::Instantiate(starObj, transform()) : nullptr;
            if (!star) {
                engine::LogError("The star animation has no star template");
                // The list stays short, so Animate skips the flight but still waits and runs the
                // completion; an empty list is filled again at the next call.
                break;
            }
            star->SetActive(false);
            starList.emplace_back(star);
        }
    }
    PlaceTarget();
    StartRoutine(Animate(count, std::move(completion)));
}

void StarAnimation::ShowStar(engine::GameObject* star, float x) const {
    star->transform()->SetLocalPosition({x, 0.f, 0.f});
    // Stars are reused, so scale and place are set anew before showing; the pop-up tween needs to
    // start from zero.
    star->transform()->SetLocalScale(glm::vec3(0.f));
    star->SetActive(true);
}

// One star: it pops up, then flies to the counter, shrinking on the way.
void StarAnimation::FlyOne(engine::GameObject* star, float x) const {
    ShowStar(star, x);
    engine::Transform* flying = star->transform();
    // A world position, unlike FlyTwo's local target. Without a target the star shrinks where it
    // stands.
    const glm::vec3 destination = target ? target->position() : flying->position();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(flying, 1.f, kTweenSeconds).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Move(flying, destination, kTweenSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(flying, kArrivedScale, kTweenSeconds).SetEase(engine::Ease::Linear));
}

// Two stars side by side pop up together, then fly together to the counter's place on this object.
void StarAnimation::FlyTwo() const {
    // Append starts a step after the earlier ones and Join runs beside the last appended, so both
    // stars must share one sequence to move as a pair.
    std::array<engine::Transform*, 2> pair{};
    for (size_t i = 0; i < pair.size(); ++i) {
        ShowStar(starList[i].Get(), i == 0 ? -kPairX : kPairX);
        pair[i] = starList[i]->transform();
    }
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(pair[0], 1.f, kTweenSeconds).SetEase(engine::Ease::OutBack))
        .Join(engine::Tweens::Scale(pair[1], 1.f, kTweenSeconds).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::LocalMove(pair[0], targetPosition, kTweenSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalMove(pair[1], targetPosition, kTweenSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(pair[0], kArrivedScale, kTweenSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(pair[1], kArrivedScale, kTweenSeconds).SetEase(engine::Ease::Linear));
}

engine::Routine StarAnimation::Animate(int count, std::function<void()> completion) {
    co_await engine::WaitSeconds(kStartWait);
    // A count above three matches no case below: nothing flies, yet the stars are credited after
    // the same 0.2 + 1.4 = 1.6 s.
    const bool shown = starList.size() == kStars;
    if (shown && count == 1) FlyOne(starList[0].Get(), 0.f);
    if (shown && count == 2) FlyTwo();
    if (shown && count == 3) {
        FlyOne(starList[0].Get(), -kRowX);
        FlyOne(starList[1].Get(), 0.f);
        FlyOne(starList[2].Get(), kRowX);
    }
    co_await engine::WaitSeconds(kFlightWait);
    if (completion) completion();
    for (const engine::Ref<engine::GameObject>& star : starList) UiObjects::SetShown(star.Get(), false);
}
