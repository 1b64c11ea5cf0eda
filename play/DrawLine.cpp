// The aiming line's frame: following the finger and casting the path into the field controller.
#include "play/DrawLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "field/Square.h"
#include "field/common/EventCenter.h"
#include "field/creatorBall.h"
#include "meta/GuideManagers.h"
#include "play/GameEvent.h"
#include "play/PlayerAnimState.h"
#include "play/ShootNotify.h"
#include "play/ShowDestroyArea.h"
#include "play/mainscript.h"

namespace {

// Cells are searched from this distance down.
constexpr float kFarAway = 20000.0f;
// A wall contact this close to the segment's start is the wall the segment leaves from.
constexpr float kSameContact = 1e-4f;

glm::vec2 Unit(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec2(0.0f);
}

// The unsigned angle between two directions, in degrees.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths == 0.0f) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// The point (0, length) turned clockwise on the screen by `degrees`.
glm::vec2 UpTurnedClockwise(float degrees, float length) {
    const float radians = glm::radians(degrees);
    return {length * std::sin(radians), length * std::cos(radians)};
}

glm::vec2 Position2D(const engine::Component& component) {
    return glm::vec2(component.transform()->position());
}

bool IsEmptyKind(const Ball& ball) {
    return ball.itemKind() && ball.itemKind()->itemType == BallItemType::Empty;
}

// A cell the shot bubble may settle in: free, or holding a placeholder the shot removes.
bool Settleable(const Square& cell) {
    const Ball* ball = cell.Busy();
    return !ball || IsEmptyKind(*ball);
}

// The free cell nearest to `point` (the first of equally near ones), or none.
Square* NearestSettleable(const std::vector<Square*>& cells, glm::vec2 point) {
    Square* found = nullptr;
    float best = kFarAway;
    for (Square* cell : cells) {
        if (!cell || !Settleable(*cell)) continue;
        const float distance = glm::distance(Position2D(*cell), point);
        if (distance < best) {
            best = distance;
            found = cell;
        }
    }
    return found;
}

GameState Status() {
    return GameEvent::Instance ? GameEvent::Instance->GameStatus() : GameState::Loading;
}

void SendPose(PlayerAnimState pose) {
    EventCenter::sendEvent(GameEventId::PlayerState, static_cast<int32_t>(pose));
}

glm::vec2 FingerWorld() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return glm::vec2(engine::Input::mousePosition());
    return glm::vec2(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
}

}  // namespace

float DrawLine::TopBorderY(const mainscript& controller) {
    if (!controller.TopBorder) return std::numeric_limits<float>::infinity();
    return controller.TopBorder->transform()->position().y;
}

bool DrawLine::Boosted() {
    const EnegyBall* meter = EnegyBall::instance.Get();
    return PreLevelBoosts::AimBoost || (meter && meter->EnegyBallReady());
}

void DrawLine::Awake() {
    instance = this;
}

void DrawLine::Start() {
    if (engine::GameObject* catapult = engine::GameObject::Find("boxCatapult"))
        waypoints[0] = Position2D(*catapult->transform());
    CreateDots();
}

void DrawLine::Update() {
    mainscript* controller = mainscript::Instance();
    if (engine::Input::GetMouseButtonDown(0)) {
        draw = true;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        draw = false;
        if (controller && controller->targetPositionBall) controller->targetPositionBall->SetActive(false);
        if (ShowDestroyArea* preview = ShowDestroyArea::instance.Get()) preview->Hide();
        SendPose(PlayerAnimState::Idle);
    }
    if (!draw) {
        HideDots();
        return;
    }
    if (controller && CanAim(*controller)) CastPath(*controller, FingerWorld());
}

bool DrawLine::CanAim(const mainscript& controller) const {
    return !mainscript::StopControl && Status() == GameState::Playing && !GuideManagers::Guiding() &&
           !controller.isTweening &&
           !controller.ballFlying;
}

void DrawLine::CastPath(mainscript& controller, glm::vec2 finger) {
    reversCount = 0;
    controller.targetBall = nullptr;
    controller.raycastHitBalls.clear();
    controller.BallOnLine.at(0) = nullptr;
    controller.reverseMesh[0] = nullptr;
    if (finger.y < controller.lowerLineAngle) {
        HideDots();
        return;
    }
    controller.showTargetPositionBall = false;
    v0 = waypoints[0];
    v1 = waypoints[1] = waypoints[0] + kCastLength * Unit(finger - waypoints[0]);
    // A cast that neither ends nor reflects the path would meet the same contacts again.
    for (int cast = 0; cast < kMaxCasts; ++cast) {
        if (CastSegment(controller) != CastResult::Reflected) break;
    }
    DrawPath(controller);
    if (ShowDestroyArea* preview = ShowDestroyArea::instance.Get()) preview->ShowArea();
    if (ShootNotify* hint = ShootNotify::instance.Get()) hint->Stop();
    SendPose(PlayerAnimState::Aim);
}

DrawLine::CastResult DrawLine::CastSegment(mainscript& controller) {
    const int ballLayer = engine::LayerMask::NameToLayer("Ball");
    const int mask = engine::LayerMask::GetMask({"Ball", "Border", "LineBorder"});
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(v0, v1, mask)) {
        addAngle = v1.x < 0.0f ? 0.0f : 180.0f;
        const engine::GameObject& object = *hit.collider->gameObject();
        CastResult result = CastResult::Nothing;
        if (object.layer() == ballLayer) {
            if (Ball* ball = object.GetComponent<Ball>()) result = MeetBall(controller, *ball, hit.point);
        } else {
            result = MeetBorder(controller, *hit.collider, hit.point);
        }
        if (result != CastResult::Nothing) return result;
    }
    return CastResult::Nothing;
}

DrawLine::CastResult DrawLine::MeetBall(mainscript& controller, Ball& ball, glm::vec2 point) {
    if (ball.falling) return CastResult::Nothing;
    auto& met = controller.raycastHitBalls;
    if (std::find(met.begin(), met.end(), engine::Ref<Ball>(&ball)) == met.end()) met.emplace_back(&ball);
    controller.reverseMesh[0] = nullptr;
    // The shot passes through placeholders, removing them.
    if (IsEmptyKind(ball)) return CastResult::Nothing;
    HitBall(controller, ball, point);
    return CastResult::Ended;
}

DrawLine::CastResult DrawLine::MeetBorder(mainscript& controller, const engine::Collider2D& border,
                                          glm::vec2 point) {
    const std::string& name = border.gameObject()->name();
    // On a turning field the shot passes the top border, like the other lines it does not reflect off.
    if (name == "TopBorder" && LevelData::GetTarget() != LevelTargetType::Round) {
        HitTop(controller, point);
        return CastResult::Ended;
    }
    const bool wall = name == "LeftLine" || name == "RightLine";
    if (wall && TopBorderY(controller) > point.y && glm::distance(point, v0) > kSameContact) {
        Reflect(controller, point);
        return CastResult::Reflected;
    }
    return CastResult::Nothing;
}

void DrawLine::Reflect(mainscript& controller, glm::vec2 point) {
    controller.BallOnLine.at(0) = nullptr;
    controller.touchTheBorder.at(0) = false;
    if (reversCount == 0) waypoints[1] = waypoints[2] = point;
    // The mirrored direction: the incoming angle measured from straight down on the left side, from
    // straight up on the right, turned back by `addAngle`. It points at a spot 100 units from the
    // world's origin, far beyond the other wall.
    const glm::vec2 reference = v1.x <= 0.0f ? glm::vec2(0.0f, -1.0f) : glm::vec2(0.0f, 1.0f);
    const float angle = AngleBetween(v0 - v1, reference);
    v0 = point;
    v1 = UpTurnedClockwise(angle + addAngle, kCastLength);
    if (reversCount == 0) {
        waypoints[2] = v1;
        controller.collidingPoints[0] = point;
    }
    ++reversCount;
}

void DrawLine::HitBall(mainscript& controller, Ball& ball, glm::vec2 point) {
    bool settleable = true;
    if (controller.targetPositionBall) {
        controller.targetHitPoint = point;
        const Square* cell = CellNextTo(controller, ball, point);
        PlaceGhost(controller, cell, false);
        // Without a free cell beside the bubble the ghost keeps the previous cell. Once that cell has
        // filled the shot must not be sent there: the snap then looks for a free cell itself.
        settleable = cell && Settleable(*cell);
        controller.showTargetPositionBall = settleable;
    }
    controller.touchTheBorder.at(0) = reversCount >= 1;
    const bool shown =
        settleable &&
        (reversCount == 0 || (reversCount == 1 && (PreLevelBoosts::AimBoost || GhostNearWall(controller))));
    if (controller.targetPositionBall) controller.targetPositionBall->SetActive(shown);
    if (reversCount == 0) waypoints[1] = waypoints[2] = point;
    if (reversCount == 1) {
        waypoints[1] = v0;
        waypoints[2] = v1;
        controller.BallOnLine.at(0) = nullptr;
    }
    controller.targetBall = &ball;
}

void DrawLine::HitTop(mainscript& controller, glm::vec2 point) {
    controller.targetHitPoint = point;
    Square* cell = TopRowCell(point);
    if (!cell) {
        // No top-row cell to settle in: nothing to preview.
        if (controller.targetPositionBall) controller.targetPositionBall->SetActive(false);
        return;
    }
    controller.targetPositionSquare = cell;
    // The ghost moves first: after a wall, whether it shows depends on where it now is.
    PlaceGhost(controller, cell, false);
    const bool shown =
        Boosted() ? reversCount <= 1 : reversCount == 0 || (reversCount == 1 && GhostNearWall(controller));
    if (controller.targetPositionBall) controller.targetPositionBall->SetActive(shown);
}

void DrawLine::PlaceGhost(mainscript& controller, const Square* cell, bool shown) {
    engine::GameObject* ghost = controller.targetPositionBall.Get();
    if (!ghost) return;
    if (cell) {
        const glm::vec2 at = Position2D(*cell);
        ghost->transform()->SetPosition({at.x, at.y, ghost->transform()->position().z});
    }
    controller.showTargetPositionBall = true;
    ghost->SetActive(shown);
}

bool DrawLine::GhostNearWall(const mainscript& controller) const {
    const engine::GameObject* ghost = controller.targetPositionBall.Get();
    return ghost && glm::distance(Position2D(*ghost->transform()), v0) <= kGhostReachAfterWall;
}

Square* DrawLine::CellNextTo(mainscript& controller, const Ball& ball, glm::vec2 point) {
    const creatorBall* builder = creatorBall::Instance();
    Square* found = builder && ball.square()
                        ? NearestSettleable(builder->GetSquaresAround(ball.square(), 1), point)
                        : nullptr;
    if (!found) {
        engine::LogPlay(engine::LogLevel::Error, "Could not found target ball");
        return controller.targetPositionSquare.Get();
    }
    controller.targetPositionSquare = found;
    return found;
}

Square* DrawLine::TopRowCell(glm::vec2 point) {
    const creatorBall* builder = creatorBall::Instance();
    if (!builder) return nullptr;
    std::vector<Square*> topRow;
    for (const engine::Ref<Square>& cell : builder->squares) {
        if (cell && cell->row == 0) topRow.push_back(cell.Get());
    }
    return NearestSettleable(topRow, point);
}
