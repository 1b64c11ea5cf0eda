// The shot: the player's release, the launch, the flight's speed rule and wall bounces, what the
// flying bubble touches, and its stop, after which it snaps into a cell.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/common/EventCenter.h"
#include "field/creatorBall.h"
#include "meta/InitScript.h"
#include "play/DrawLine.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

// Below this height a bubble has left the screen for good.
constexpr float kLostBelow = -7.0f;
// Above this height a shot has flown past the field.
constexpr float kPastFieldAbove = 10.0f;
// A fire ball burns out beyond these heights.
constexpr float kFireBallLow = -10.0f;
// Together with the lower limit this bounds a fire ball's flight; both limits themselves already
// count as outside.
constexpr float kFireBallHigh = 5.0f;
// The shot has arrived this close to the aim's hit point.
constexpr float kArrivalDistance = 0.3f;
// An upward drift slower than this is lifted to the drift speed.
constexpr float kSlowDrift = 1.5f;
// Above the threshold of 1.5, so a lifted shot no longer counts as drifting at the next physics
// step.
constexpr float kDriftSpeed = 1.7f;
// The launch force per unit of the aim offset.
constexpr float kLaunchForce = 1000.0f;
constexpr float kTouchedSideReset = 0.1f;
// The layers whose colliders remove a placed bubble: the removing lines and the launcher bubbles.
constexpr int kCrossedMask = (1 << Ball::kLayerRemover) | (1 << Ball::kLayerLauncher);
// Removal speeds handed to the controller: a lost bubble, a black hole's swallow, a fire ball's burn.
constexpr float kRemoveLost = 0.00001f;
constexpr float kSwallow = 0.1f;
// Practically zero, for removals that should happen at once.
constexpr float kInstantly = 1e-12f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Without an event holder this reports Loading, which TryLaunch does not accept, so no shot can
// start.
GameState Status() {
    return GameEvent::Instance ? GameEvent::Instance->GameStatus() : GameState::Loading;
}

// With no event system there is no interface to cover the field, so the pointer counts as free.
bool PointerOverInterface(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(pointerId);
}

// The field controller's removal of a bubble that leaves the field or is lost.
void DestroySingle(engine::GameObject& object, float speed) {
    if (mainscript* controller = mainscript::Instance()) controller->DestroySingle(&object, speed);
}

// The controller destroys what a fire ball has gathered.
void DestroyFireballArray(const std::vector<engine::Ref<Ball>>& gathered) {
    if (mainscript* controller = mainscript::Instance())
        controller->destroyBallsArray(gathered, kInstantly, false, {});
}

}  // namespace

// Scales the velocity into the allowed range without turning it; a speed of 0 is skipped because
// it has no direction and would divide by zero. The drift rule comes last and changes y alone: a
// rise of 1.0 becomes 1.7, while level or downward flight is kept. This bends the path a little
// and can push the speed slightly past the limit.
glm::vec2 Ball::ClampFlightVelocity(glm::vec2 velocity) {
    const float speed = glm::length(velocity);
    if (speed > kMaxFlightSpeed) velocity /= speed / kMaxFlightSpeed;
    if (speed < kMinFlightSpeed && speed != 0.0f) velocity /= speed / kMinFlightSpeed;
    if (velocity.y > 0.0f && velocity.y < kSlowDrift) velocity.y = kDriftSpeed;
    return velocity;
}

void Ball::Update() {
    // False means the pointer is on the interface; the rest of this frame's work is then skipped
    // too, not just the launch.
    if (!ReadRelease()) return;
    LeaveField();
    // Tested after LeaveField, because a stop made there clears `moving` and the bubble must not
    // be stopped a second time in the same frame.
    if (moving) CheckArrival();
}

bool Ball::ReadRelease() {
    using engine::Input;
    if (!engine::Application::isMobilePlatform()) {
        // Reacts to the release of the button, not the press, so the player can aim while holding
        // it.
        if (!Input::GetMouseButtonUp(0)) return true;
        if (PointerOverInterface(-1)) return false;
        TryLaunch();
        return true;
    }
    if (Input::touchCount() == 0) return true;
    // A touch fires only when it began and ended outside the interface.
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        if (PointerOverInterface(touch.fingerId)) return false;
        touchBegin = true;
    } else if (touch.phase == engine::TouchPhase::Ended && touchBegin) {
        if (PointerOverInterface(touch.fingerId)) return false;
        touchBegin = false;
        TryLaunch();
    }
    return true;
}

// Every condition must hold before the shot starts: a visible aiming line, an idle energy ball, a
// new bubble that has not been launched, a game that accepts shots, and a pointer above the lower
// line. StartBall then sets the status to BlockedGame, which makes this refuse further launches
// until the status changes.
void Ball::TryLaunch() {
    const DrawLine* line = DrawLine::Instance();
    mainscript* controller = mainscript::Instance();
    if (!line || line->pointsHidden || !controller) return;
    if (EnegyBall::Busy()) return;
    const engine::Camera* camera = engine::Camera::main();
    glm::vec3 pointer = engine::Input::mousePosition();
    // Without a main camera the pointer stays in screen units.
    if (camera) pointer = camera->ScreenToWorldPoint(pointer);
    if (launched || setTarget || !newBall || controller->gameOver) return;
    if (Status() != GameState::Playing && Status() != GameState::WaitForTarget2) return;
    if (pointer.y <= controller->lowerLineAngle || mainscript::StopControl) return;
    controller->ballFlying = true;
    // Entry 0 describes the aim of the main shot. at() throws on an empty list, so both lists need
    // an entry before a launch.
    StartBall({pointer.x, pointer.y, 0.0f}, controller->BallOnLine.at(0).Get(),
              controller->touchTheBorder.at(0), true);
}

// Spends the move, clears what the last shot left behind, fixes the aim and then pushes the body.
// From here FixedUpdate holds the speed in range and Update watches for arrival.
void Ball::StartBall(glm::vec3 pointer, Ball* aimedBall, bool reflected, bool loseMove) {
    // A level that is already being won keeps its status; otherwise input is blocked while the
    // shot is under way.
    if (GameEvent* holder = GameEvent::Instance.Get();
        holder && holder->GameStatus() != GameState::WinProccess)
        holder->GameStatus(GameState::BlockedGame);
    if (loseMove) LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    mainscript* controller = mainscript::Instance();
    if (controller) {
        const Square* catapult =
            controller->boxCatapult ? controller->boxCatapult->GetComponent<Square>() : nullptr;
        if (catapult && catapult->aim_boost_effect) catapult->aim_boost_effect->SetActive(false);
        controller->destroyingBalls.clear();
        controller->fallballCount = 0;
    }
    touchTheBorder = reflected;
    targetBall = aimedBall;
    // The parent is changed before the position is read below, so offset, force and start position
    // all refer to the bubble as it flies.
    if (Meshes) transform()->SetParent(Meshes->transform());
    NotSorting = false;
    OnThrew.Invoke();
    moving = true;
    // A direct shot aims at the centre of the aimed bubble. A reflected one has to follow the
    // pointer first, since its way to that bubble leads over a wall.
    const glm::vec3 aim = aimedBall && !reflected ? aimedBall->transform()->position() : pointer;
    if (EnegyBall* meter = EnegyBall::instance.Get(); meter && powerUp_ == PowerUpKind::EnegyBomb)
        meter->Shoot();
    launched = true;
    SoundBase::Play(&SoundBase::swish, 0);
    const glm::vec3 offset = aim - transform()->position();
    mTouchOffsetX = offset.x;
    mTouchOffsetY = offset.y;
    // Turns the offset into a unit direction: an offset of (3, 4) gives x 0.6 and y 0.8, whatever
    // its length.
    const float angle = std::atan2(offset.y, offset.x);
    xOffset = std::cos(angle);
    yOffset = std::sin(angle);
    speed = {xOffset, yOffset};
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(true);
    target = aim;
    // Marks the shot as in flight; speed control, border tests and touches all depend on it until
    // StopBall clears it.
    setTarget = true;
    startTime = engine::Time::time();
    dropTarget = transform()->position();
    if (InitScript* store = InitScript::Instance.Get()) store->BoostActivated = false;
    if (controller) controller->newBall = gameObject();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    startPos = transform()->position();
    if (engine::Rigidbody2D* body = rb.Get()) {
        // Old motion is cleared so that the push alone sets the direction. The force grows with
        // the distance, 5000 for a target 5 units away, and ClampFlightVelocity evens out the
        // speed afterwards.
        body->SetVelocity(glm::vec2(0.0f));
        body->AddForce(glm::vec2(target - dropTarget) * kLaunchForce, engine::ForceMode2D::Force);
    }
    EventCenter::sendEvent(GameEventId::Shoot, static_cast<int32_t>(0), 0);
}

void Ball::LeaveField() {
    const float y = transform()->position().y;
    if (y < kLostBelow) {
        // Removes the object directly and not through destroy(), so a lost bubble gives no score
        // and triggers no power-up.
        engine::Object::Destroy(gameObject());
        return;
    }
    // A shot past the field settles under the field's first bubble, or is lost when there is none.
    if (y <= kPastFieldAbove || !setTarget) return;
    const mainscript* controller = mainscript::Instance();
    const engine::Transform* balls =
        controller && controller->Balls ? controller->Balls->transform() : nullptr;
    // The first child stands for the field here. If it hangs lower than the shot, the shot is
    // stopped and pulled into a cell; with no child, or one at least as high, the shot is
    // destroyed.
    if (balls && balls->childCount() > 0 && balls->GetChild(0)->position().y < y)
        StopBall(true);
    else
        destroy();
}

void Ball::CheckArrival() {
    const mainscript* controller = mainscript::Instance();
    if (!controller) return;
    const glm::vec2 here(transform()->position());
    const glm::vec2 hit = controller->targetHitPoint;
    // Either test ends the flight. With the hit point at (1, 3), a shot at (1, 2.8) is 0.2 away
    // and has arrived; one at (2, 3.1) is too far off but has reached the height, so a fast shot
    // that jumps past the small circle between two frames still stops.
    if (glm::distance(here, hit) >= kArrivalDistance && here.y < hit.y) return;
    // The aimed bubble: the shot's own, else the one the aiming line ended on (the launch hands the
    // shot no bubble of its own).
    Ball* aimed = targetBall ? targetBall.Get() : controller->targetBall.Get();
    // The magic boost acts before StopBall, while the bubble still counts as in flight.
    if (magicBoost && mainscript::MagicBoostTakes(aimed)) mainscript::Instance()->HandleMagicBall(aimed);
    StopBall(true);
}

void Ball::FixedUpdate() {
    if (Status() == GameState::GameOver) return;
    mainscript* controller = mainscript::Instance();
    // The snap into the cell is finished here, in the physics step: the bubble is put exactly on
    // `meshPos`, once, since the flag is cleared straight away.
    if (stopedBall) {
        transform()->SetPosition(meshPos);
        stopedBall = false;
        if (newBall) {
            gameObject()->SetLayer(kLayerFieldBall);
            if (controller) controller->checkBall = this;
            // Disabling the component marks the bubble as placed: TouchAsShot ignores bubbles that
            // are still enabled, taking them for launcher bubbles.
            SetEnabled(false);
        }
    }
    engine::Rigidbody2D* body = rb.Get();
    const bool fieldSettled = !controller || controller->dropDownTime < engine::Time::time();
    // Repeated at each physics step, because collisions and the launch force can take the speed
    // out of range. It waits while the game is paused or the field is still dropping.
    if (setTarget && body && transform()->position() != target && !isPaused && fieldSettled)
        body->SetVelocity(ClampFlightVelocity(body->velocity()));
    if (setTarget) TestBorders();
    const float y = transform()->position().y;
    if (fireBall && !Destroyed() && (y <= kFireBallLow || y >= kFireBallHigh)) {
        launched = false;
        setTarget = false;
        DestroySingle(*gameObject(), kRemoveLost);
        if (controller) controller->checkBall = this;
    }
}

void Ball::TestBorders() {
    const glm::vec3 position = transform()->position();
    // The sign of `target` serves as the flight direction, so a bubble resting near a border
    // without heading for it is not affected. A shot that goes out at the bottom bursts and stops
    // without being pulled into a cell.
    if (position.y <= bottomBorder && target.y < 0.0f) {
        engine::Log("球掉落");
        StartRoutine(explode());
        StopBall(false);
        return;
    }
    const bool left = position.x <= leftBorder && target.x < 0.0f;
    const bool right = position.x >= rightBorder && target.x > 0.0f;
    // Both sides are worked out before the loop, so the turn made for one wall cannot set off the
    // other within the same call.
    for (const bool side : {left, right}) {
        if (!side || touchedSide) continue;
        StartRoutine(CancelTouchedSideAfter(kTouchedSideReset));
        SwitchVelocity();
    }
}

engine::Routine Ball::CancelTouchedSideAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    CanceltouchedSide();
}

void Ball::SwitchVelocity() {
    // Mirrors the aim about x = 0: (-3, 4) becomes (3, 4), and a velocity of (-6, 8) becomes (6,
    // 8). The new sign also tells TestBorders that the shot now heads away from the wall.
    target = {-target.x, target.y, 0.0f};
    engine::Rigidbody2D* body = rb.Get();
    if (body) body->SetVelocity({-body->velocity().x, body->velocity().y});
    // A reflected shot with a bubble of its own drops the mirrored path and flies straight at that
    // bubble with the bounce speed. The distance test avoids dividing by zero when it is already
    // there.
    if (!touchTheBorder || !targetBall) return;
    target = targetBall->transform()->position();
    const glm::vec3 toTarget = target - transform()->position();
    const float distance = glm::length(toTarget);
    if (body && distance > 0.0f) body->SetVelocity(glm::vec2(toTarget / distance) * kBounceSpeed);
}

void Ball::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()) Touch(*other->gameObject());
}

void Ball::OnCollisionEnter2D(engine::Collision2D* collision) {
    if (collision && collision->collider && collision->collider->gameObject())
        Touch(*collision->collider->gameObject());
}

void Ball::Touch(engine::GameObject& other) {
    const mainscript* controller = mainscript::Instance();
    // While the aim leads into a reserved cell, touches with bubbles are ignored and the shot goes
    // on until it arrives or meets the top border.
    const bool aimReflectsIntoCell = controller && controller->reverseMesh[0];
    const std::string& otherName = other.name();
    const std::string& ownName = gameObject()->name();
    // Objects are told apart by name: "ball" may stand anywhere in the other's name, and an own
    // name containing "bug" leads to the separate rule below.
    if (Contains(otherName, "ball") && setTarget && !Contains(ownName, "bug") && !aimReflectsIntoCell) {
        if (fireBall)
            TouchAsFireBall(other);
        else
            TouchAsShot(other);
        return;
    }
    if (StartsWith(otherName, "ball") && setTarget && StartsWith(ownName, "bug") && !aimReflectsIntoCell) {
        const Ball* touched = other.GetComponent<Ball>();
        // A bug removes a touched bubble of its own colour and flies on; on other colours the
        // touch has no effect.
        if (touched && touched->itemKind() && itemKind() && SameColor(*touched->itemKind(), *itemKind())) {
            engine::Log("Destroy object: " + otherName);
            engine::Object::Destroy(&other);
        }
        return;
    }
    if (otherName == "TopBorder" && setTarget) StopAtTopBorder();
}

void Ball::TouchAsShot(engine::GameObject& other) {
    Ball* touched = other.GetComponent<Ball>();
    // Another launcher bubble.
    if (touched && touched->enabled()) return;
    mainscript* controller = mainscript::Instance();
    if (other.CompareTag("black_hole") && Status() == GameState::Playing) {
        SoundBase::Play(&SoundBase::black_hole);
        DestroySingle(*gameObject(), kSwallow);
        return;
    }
    if (!touched || !controller) return;
    // The shot passes through bubbles and stops on arrival at the aim's hit point.
    if (touched == controller->targetBall.Get()) {
        // The power is given on contact with the aimed bubble, before the shot stops, so it is in
        // place when the shot settles.
        if (growBoost) powerUp_ = PowerUpKind::GROW;
        return;
    }
    const auto& met = controller->raycastHitBalls;
    const bool onAimPath = std::find(met.begin(), met.end(), engine::Ref<Ball>(touched)) != met.end();
    // Empty bubbles pop as the shot passes, but only those the aiming ray also went through; one
    // merely brushed at the side stays.
    if (touched->itemKind() && touched->itemKind()->itemType == BallItemType::Empty && onAimPath)
        touched->destroy();
}

void Ball::TouchAsFireBall(engine::GameObject& other) {
    const std::string& tag = other.tag();
    // These tags do not use up the fire ball's limit.
    if (Contains(tag, "animal") || Contains(tag, "empty") || Contains(tag, "centerball")) return;
    // With a limit of 3, the first two touches remove the bubble touched, and the third stops the
    // fire ball and destroys what it has gathered. Later touches take the count below zero and do
    // nothing.
    --fireBallLimit;
    if (fireBallLimit > 0) {
        DestroySingle(other, kInstantly);
    } else if (fireBallLimit == 0) {
        engine::Log("<color=green>Stop 1111</color>");
        StopBall(true);
        DestroyFireballArray(fireballArray);
    }
}

void Ball::StopAtTopBorder() {
    // Set before the stop and whatever the level's target is, so a lightning shot carries its
    // power even where the border does not stop it.
    if (lightningBoost) powerUp_ = PowerUpKind::WATER;
    const LevelTargetType levelTarget = LevelData::GetTarget();
    // StopBall sets `findMesh`, so touching the border again does not stop the bubble twice.
    if ((levelTarget == LevelTargetType::Top || levelTarget == LevelTargetType::RescuePets) && !findMesh) {
        StopBall(true);
        if (fireBall) DestroyFireballArray(fireballArray);
    }
}

// The common end of a flight. It records the shot with the controller, switches off the flight
// state and, if asked, starts the pull into a cell.
void Ball::StopBall(bool pulltoMesh, engine::GameObject* otherBall) {
    launched = true;
    moving = false;
    mainscript* controller = mainscript::Instance();
    if (controller) {
        controller->latestLaunchedBall = this;
        // Keeps the place where the flight ended, before the pull moves the bubble to its cell.
        mainscript::lastBall = transform()->position();
    }
    // A negative `num` turns into a huge index here and fails the size tests, so it simply finds
    // no aimed bubble.
    const size_t slot = static_cast<size_t>(num);
    const Ball* aimed =
        controller && slot < controller->BallOnLine.size() ? controller->BallOnLine[slot].Get() : nullptr;
    if (!aimed && otherBall) aimed = otherBall->GetComponent<Ball>();
    // The cells around the aimed bubble get their colliders back before the pull below is started.
    if (creatorBall* builder = creatorBall::Instance(); builder && aimed && aimed->square())
        builder->EnableGridCollidersAroundSquare(aimed->square());
    setTarget = false;
    target = glm::vec3(0.0f);
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(glm::vec2(0.0f));
    findMesh = true;
    if (pulltoMesh) StartRoutine(pullToMesh(otherBall, {}));
    // Releases this slot's reserved cell; for slot 0 this also lets Touch react to bubbles again.
    if (controller && slot < controller->reverseMesh.size()) controller->reverseMesh[slot] = nullptr;
}

void Ball::CheckBallCrossedBorder() {
    // A small circle at the bubble's centre is tested, so a bubble whose rim alone reaches a line
    // is kept.
    if (engine::Physics2D::OverlapCircle(glm::vec2(transform()->position()), 0.1f, kCrossedMask))
        DestroySingle(*gameObject(), kRemoveLost);
}
