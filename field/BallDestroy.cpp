// A bubble's destruction: it tells the field controller, opens a stage or is hidden, spawns its
// effects, pops its score and runs its power-up before its object goes. Also the opening of
// multi-stage bubbles, the rescued pet's flight and the smaller operations effects ask of a bubble.
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "play/WaitForDestroyComponent.h"
#include "play/mainscript.h"

namespace {

// Added to the z of a bubble's position when an explosion effect is created, so the effect shares
// the bubble's x and y but not its depth.
constexpr float kExplosionDepth = -20.0f;
constexpr float kFrogOpenDelay = 0.5f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kSwellScale = 1.2f;
constexpr float kArcApex = 0.5f;
constexpr float kArcLow = 0.2f;
// Later than the 0.5 s at which the arc reaches its end point, so the flying bubble is held at
// that point for about the last 0.1 s.
constexpr float kArcEnd = 0.6f;
constexpr float kArcDip = 1.0f;
// Degrees turned about z per frame of the arc, not per second.
constexpr float kArcSpin = -10.0f;
constexpr float kLightReach = 0.5f;
constexpr size_t kLightsLooked = 10;
constexpr float kLightDelay = 0.1f;
constexpr float kReplaceReach = 0.5f;
constexpr int kFieldBallMask = 1 << Ball::kLayerFieldBall;

bool IsUnbreakable(const ItemKind* kind) {
    return kind && kind->color == BallColor::Unbreakable;
}

// Both conditions count: a breakable kind whose number of following bubbles is 0 has no stage left
// and is destroyed like a plain one.
bool HasNextStage(const ItemKind* kind) {
    return kind && kind->itemType == BallItemType::Breakable && kind->appearBallAfterDestroyNum > 0;
}

// With no event holder the level counts as not being won, so the caller goes on as in normal play.
bool LevelBeingWon() {
    const GameEvent* holder = GameEvent::Instance.Get();
    return holder && holder->GameStatus() == GameState::WinProccess;
}

void SetRendererShown(engine::GameObject* object, bool shown) {
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(shown);
}

// Takes off the waiting component alone; the bubble's object stays. Used where a bubble that was
// marked for destruction turns out to survive.
void RemoveMarker(engine::GameObject* object) {
    if (auto* marker = object->GetComponent<WaitForDestroyComponent>()) engine::Object::Destroy(marker);
}

// y along the pet bubble's arc: from `from` at 0 through `low` at 0.2 s to `to` at 0.5 s.
float ArcHeight(float t, float from, float low, float to) {
    // With from = 2, low = 1 and to = 4, t = 0.1 gives 1.5 on the way down, t = 0.35 gives u = 0.5
    // and height 2.5, and t = 0.6 is clamped to u = 1, which keeps the height at 4.
    if (t <= kArcLow) return from + (low - from) * (t / kArcLow);
    const float u = std::min((t - kArcLow) / (kArcApex - kArcLow), 1.0f);
    return low + (to - low) * u;
}

}  // namespace

// A bubble popped from the field (not one that drops) feeds the energy meter, unless the level is being won.
void Ball::FeedEnergyMeter() {
    EnegyBall* meter = EnegyBall::instance.Get();
    if (!meter || falling || mainscript::CurrentStatus() == GameState::WinProccess) return;
    meter->OnDestroyBalls(gameObject(), false);
}

// Ends in one of four ways: an unbreakable bubble survives, a multi-stage one opens its next
// stage, a target bubble on a pet level frees its pet, and the rest burst. `destroyAnyway` rules
// out the first two. The callback is handed on or run in all four, but not for a repeated request,
// which returns before it.
void Ball::destroy(bool destroyAnyway, std::vector<PowerUpKind> disablePower,
                   std::function<void()> callback) {
    // A destruction asked for again still feeds the meter, and does nothing more.
    FeedEnergyMeter();
    if (destroyStarted) return;
    mainscript* controller = mainscript::Instance();
    // Comes before the unbreakable test, so the controller is told about the hit even when the
    // bubble then survives it.
    if (controller) controller->BallDestroyed(this, destroyAnyway);
    // The survivor loses its waiting marker and is drawn again, and `destroyStarted` stays false,
    // so a later call with `destroyAnyway` can still remove it.
    if (IsUnbreakable(itemKind()) && !destroyAnyway) {
        RemoveMarker(gameObject());
        SetRendererShown(gameObject(), true);
        if (callback) callback();
        return;
    }
    if (destroyAnyway) {
        // Called directly and not through LeavePendingTable, so a forced destruction leaves the
        // table even while the bubble is falling or the level is being won.
        if (controller) controller->RemoveDestroyedBall(this);
    } else {
        if (itemKind() && itemKind()->itemType == BallItemType::Empty) SoundBase::Play(&SoundBase::emptyBall);
        // `destroyStarted` is left false on this path because the same object lives on as the next
        // stage and must accept another destroy call. The bubble leaves the pending table before
        // its kind is changed.
        if (HasNextStage(itemKind())) {
            LeavePendingTable();
            Destroyed(false);
            OpenBreakableBall();
            if (callback) callback();
            return;
        }
    }
    // Set before listeners, effects and the power-up run, since these may ask for this bubble's
    // destruction again; such a call then stops at the test above and cannot score or burst twice.
    destroyStarted = true;
    Destroyed(true);
    if (isTarget && LevelData::GetTarget() == LevelTargetType::RescuePets) {
        RescuePet(std::move(callback));
        return;
    }
    // Copied once so that the effects and the score appear at the same spot, whatever the
    // listeners do to the bubble in between.
    const glm::vec3 position = transform()->position();
    BurstIntoEffects(position);
    // The combo multiplies the kind's own score: a combo of 3 on a kind worth 10 adds 30. A bubble
    // without a kind scores nothing.
    if (itemKind()) PopupScore(scoreCombo * itemKind()->score, position);
    FinishDestroy(disablePower, std::move(callback));
}

void Ball::LeavePendingTable() {
    mainscript* controller = mainscript::Instance();
    // A falling bubble, or one that goes while the level is being won, is not taken off the
    // controller's table here.
    if (controller && !falling && !LevelBeingWon()) controller->RemoveDestroyedBall(this);
}

// A pet held in a bubble is set free: it flies to the target counter and the bubble goes.
void Ball::RescuePet(std::function<void()> callback) {
    LeavePendingTable();
    SetRendererShown(gameObject(), true);
    StartRoutine(FlyToTarget());
    engine::Object::Destroy(gameObject());
    // Without a kind the listeners receive BallColor{}, whose value 0 matches none of the named
    // colours.
    OnDestroy.Invoke(itemKind() ? itemKind()->color : BallColor{});
    if (callback) callback();
    if (itemKind()) PopupScore(scoreCombo * itemKind()->score, transform()->position());
}

// The collider goes off first, so the dying bubble no longer takes part in physics while its
// listeners and effects run.
void Ball::BurstIntoEffects(const glm::vec3& position) {
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    // rfind with start position 0 is a prefix test: "ball12" passes, "fireball" does not and keeps
    // its layer.
    if (gameObject()->name().rfind("ball", 0) == 0) gameObject()->SetLayer(0);
    mainscript* controller = mainscript::Instance();
    if (controller) controller->bounceCounter = 0;
    OnDestroy.Invoke(itemKind() ? itemKind()->color : BallColor{});
    if (!disableBasicExplosion)
        engine::Resources::InstantiateTemplate("Particles/explosion",
                                               position + glm::vec3(0.0f, 0.0f, kExplosionDepth));
    if (controller) std::erase(controller->destroyingBalls, engine::Ref<Ball>(this));
    // When destroy() leads here, a bubble with a stage left can only have come by way of
    // `destroyAnyway`. If it is also falling, its on-destroy effect is left out.
    if (!(falling && HasNextStage(itemKind()))) SetOnDestroyEffectPrefab();
    if (isTarget && LevelData::GetTarget() == LevelTargetType::Top)
        engine::Resources::InstantiateTemplate("Prefabs/TargetStar", position);
}

// The bubble's power-up runs (unless listed in `disablePower`), then the bubble leaves the pending
// table, `callback` runs and the object goes.
void Ball::FinishDestroy(const std::vector<PowerUpKind>& disablePower, std::function<void()> callback) {
    // The list is matched against the bubble's present power. On a match the power is skipped, but
    // the closing order stays the same: leave the table, run the callback, remove the object.
    if (std::find(disablePower.begin(), disablePower.end(), PowerUp()) != disablePower.end()) {
        LeavePendingTable();
        if (callback) callback();
        engine::Object::Destroy(gameObject());
        return;
    }
    // Read before the power runs, so the continuation judges by what the bubble carried at the
    // start and not by what is left afterwards.
    const bool hadPower = PowerUp() != PowerUpKind::NONE;
    // The continuation may run later, so it holds a reference and not a bare `this`. If the bubble
    // has gone by then, it does nothing at all, the callback included.
    ExecutePowerup([self = engine::Ref<Ball>(this), callback = std::move(callback), hadPower] {
        Ball* ball = self.Get();
        if (!ball) return;
        ball->LeavePendingTable();
        if (callback) callback();
        mainscript* controller = mainscript::Instance();
        // Cleared only after a real power-up; a plain bubble leaves the controller's `checkBall`
        // as it was.
        if (controller && hadPower) controller->checkBall = nullptr;
        engine::Object::Destroy(ball->gameObject());
    });
}

void Ball::PopupScore(int32_t value, glm::vec3 position) {
    // The total grows before the settings are looked at, so switching the popups off hides the
    // number but does not lose the points.
    mainscript::Score(mainscript::Score() + value);
    const LevelEditorBase* settings = LevelEditorBase::THIS;
    mainscript* controller = mainscript::Instance();
    if (settings && settings->showPopupScores && controller)
        controller->ShowPopupScore(value, position, GetScoreColor());
}

// The tests run from top to bottom and the first match wins, so their order is part of the result.
// A GREEN bubble with the TRIPLE power gets the yellow shade, because TRIPLE is tested before
// GREEN. Whatever matches nothing gets plain red, as does a bubble without a kind.
engine::Color Ball::GetScoreColor() const {
    const ItemKind* kind = itemKind();
    if (!kind) return {1.0f, 0.0f, 0.0f};
    const BallColor color = kind->color;
    const PowerUpKind power = PowerUp();
    if (color == BallColor::RED || kind->itemType == BallItemType::Extra)
        return {1.0f, 0.2392157f, 0.509804f};
    if (color == BallColor::YELLOW || power == PowerUpKind::TRIPLE)
        return {0.9960784f, 0.8039216f, 0.1411765f};
    if (color == BallColor::GREEN || power == PowerUpKind::GROW) return {0.09803922f, 0.7882353f, 0.1058824f};
    if (color == BallColor::BLUE || power == PowerUpKind::WATER || kind->itemType == BallItemType::Breakable)
        return {0.1607843f, 0.6980392f, 1.0f};
    if (color == BallColor::VIOLET) return {0.7568628f, 0.227451f, 0.7686275f};
    if (color == BallColor::ORANGE || power == PowerUpKind::FIRE) return {1.0f, 0.3529412f, 0.01568628f};
    return {1.0f, 0.0f, 0.0f};
}

void Ball::OpenBreakableBall() {
    OpenStage(false);
}

void Ball::CheckFrog() {
    OpenStage(true);
}

// Opens one stage. The next kind's colour drawn at random recolours the bubble; a definite next kind
// replaces it (for a frog only when the bubble is a plain-coloured, ice-free breakable one). Without a
// next stage the bubble is destroyed.
void Ball::OpenStage(bool frogRules) {
    const ItemKind* kind = itemKind();
    // The next kind is asked for only when the present kind announces at least one following
    // bubble; otherwise it stays null and the branch below decides.
    const ItemKind* next =
        kind && kind->appearBallAfterDestroyNum > 0 ? kind->GetNextBallAfterDestroy() : nullptr;
    if (!next) {
        // Under frog rules a bubble without a next stage is left exactly as it is, marker
        // included.
        if (!frogRules) destroy();
        return;
    }
    // This branch comes before the frog's plain-colour test, so a frog can recolour a bubble that
    // it would not be allowed to replace. The old prefabs are removed before the new colour is
    // drawn.
    if (next->color == BallColor::random) {
        DestroyPrefabs();
        if (auto* colours = GetComponent<ColorManager>()) colours->ChangeRandomColor();
    } else {
        // The range test relies on the enum order, where BLUE to YELLOW are 1 to 5. RED (3)
        // passes, while ORANGE (6) and the two-colour BlueGreen (9) fail.
        const bool plainColour = kind->itemType == BallItemType::Breakable &&
                                 kind->color >= BallColor::BLUE && kind->color <= BallColor::YELLOW &&
                                 kind->breakType != BreakType::Ice;
        // Returns before the marker is removed, so a bubble the frog may not open keeps waiting
        // for its destruction.
        if (frogRules && !plainColour) return;
        itemKind(next);
    }
    RemoveMarker(gameObject());
}

// The half-second wait comes before the colour matching, so the matching sees the field as it
// stands after the delay.
engine::Routine Ball::HandleFrogBallOpen() {
    co_await engine::WaitSeconds(kFrogOpenDelay);
    engine::Log("HandleFrogBallOpen");
    DestroyMatchColors();
}

engine::Routine Ball::FlyToTarget() {
    nearBalls.clear();
    // Both a falling target and a rescued one start this routine; the flag makes sure that the pet
    // is handed to the controller once per bubble.
    if (!targetAdded) {
        targetAdded = true;
        engine::GameObject* pet = engine::Resources::InstantiateTemplate(cubAnimObj, transform()->position());
        if (!pet)
            engine::LogWarning(ToString() +
                               ": no flying pet template; the pet is counted without its flight");
        SetRendererShown(gameObject(), false);
        SoundBase::Play(&SoundBase::dragon);
        // Runs even when `pet` is null, because the controller counts the pet here.
        if (mainscript* controller = mainscript::Instance()) controller->FlyToTarget(pet);
    }
    co_await engine::NextFrame();
}

// Swells the bubble for a tenth of a second and then creates the burst. It does not remove the
// bubble; that is left to the caller.
engine::Routine Ball::explode() {
    if (!isPaused) {
        const float start = engine::Time::time();
        const glm::vec3 startScale = transform()->localScale();
        const glm::vec3 goal = startScale * kSwellScale;
        for (float t = 0.0f; t < kSwellSeconds; t = engine::Time::time() - start) {
            const float factor = std::min(t * (1.0f / kSwellSeconds), 1.0f);
            // Eases from the current scale, not from the start scale, so the steps add up. From 1
            // towards 1.2, a frame at 0.05 s has factor 0.5 and gives 1.1; the next at 0.08 s has
            // factor 0.8 and gives 1.18. The loop ends close to the goal, not necessarily on it.
            transform()->SetLocalScale(transform()->localScale() +
                                       (goal - transform()->localScale()) * factor);
            co_await engine::NextFrame();
        }
    }
    engine::GameObject* burst = engine::Resources::InstantiateTemplate(
        "Particles/explosion", transform()->position() + glm::vec3(0.0f, 0.0f, kExplosionDepth));
    engine::Log("Explode: " + ToString());
    // Hung under the cell and not under the bubble, so the burst follows the cell and does not
    // depend on the bubble's object.
    if (burst && square()) burst->transform()->SetParent(square()->transform());
}

engine::Routine Ball::DestroySelft(float delay) {
    co_await engine::WaitSeconds(delay);
    destroy();
}

// Takes the bubble off the controller's table and nothing more: no score, no effects, and the
// object stays.
void Ball::DestroyByBlackhole() {
    if (mainscript* controller = mainscript::Instance()) controller->RemoveDestroyedBall(this);
}

engine::Routine Ball::AfterSpiriteEffect(float delay, std::function<void()> callback) {
    co_await engine::WaitSeconds(delay);
    engine::Log(std::to_string(delay) + " Callback");
    if (callback) callback();
}

engine::Routine Ball::FlyToTargetBall(glm::vec3 from, glm::vec3 to) {
    const float start = engine::Time::time();
    // The dip is measured from where the bubble is now, which need not be `from`; it is fixed
    // before the loop moves the bubble.
    const float low = transform()->position().y - kArcDip;
    for (float t = 0.0f; t < kArcEnd; t = engine::Time::time() - start) {
        // x runs evenly over 0.5 s while y follows the two-part arc: going from x = 0 to x = 4,
        // the bubble is at x = 2 after 0.25 s.
        const float u = std::min(t / kArcApex, 1.0f);
        transform()->SetPosition({from.x + (to.x - from.x) * u, ArcHeight(t, from.y, low, to.y), 0.0f});
        transform()->SetRotation(transform()->rotation() *
                                 glm::angleAxis(glm::radians(kArcSpin), glm::vec3(0.0f, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
}

void Ball::FindLight(engine::GameObject* activatedByBall) {
    const GameEvent* holder = GameEvent::Instance.Get();
    mainscript* controller = mainscript::Instance();
    if (!holder || holder->GameStatus() != GameState::Playing || !controller) return;
    auto found =
        engine::Physics2D::OverlapCircleAll(glm::vec2(transform()->position()), kLightReach, kFieldBallMask);
    // Caps the work at the first ten hits, in the order the physics query returns them.
    if (found.size() > kLightsLooked) found.resize(kLightsLooked);
    for (engine::Collider2D* collider : found) {
        engine::GameObject* object = collider->gameObject();
        // A light needs a bubble that set it off; both are then handed to the controller with the
        // same delay. Without one the light is left alone, while clouds change colour either way.
        if (object->CompareTag("light") && activatedByBall) {
            controller->DestroySingle(object, kLightDelay);
            controller->DestroySingle(activatedByBall, kLightDelay);
        } else if (object->CompareTag("cloud")) {
            if (auto* colours = object->GetComponent<ColorManager>()) colours->ChangeRandomColor();
        }
    }
}

void Ball::changeNearestColor() {
    creatorBall* builder = creatorBall::Instance();
    if (!builder) return;
    // The hits are collected before the first replacement is created, so new bubbles are not found
    // and replaced in turn. Each replacement takes its position from the old object, which
    // therefore has to be destroyed last.
    const auto found = engine::Physics2D::OverlapCircleAll(glm::vec2(transform()->position()), kReplaceReach,
                                                           kFieldBallMask);
    for (engine::Collider2D* collider : found) {
        engine::GameObject* object = collider->gameObject();
        builder->createBall(object->transform()->position(), BallColor::random, false, 1);
        engine::Object::Destroy(object);
    }
}
