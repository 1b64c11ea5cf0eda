#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/render/Color.h"

namespace engine {
class Collider2D;
}  // namespace engine
class Ball;
class LinePoint;
class Square;
class mainscript;

// The aiming line. While a finger is down it casts the shot's path from the launcher towards the
// finger, reflects it off the side walls, finds the bubble or the top border where the shot would
// end, picks the free cell the shot bubble would settle in (the ghost bubble goes there) and draws
// the path as running dots. The results go into the field controller, where the shot reads them.
class DrawLine : public engine::Behaviour {
public:
    static constexpr int kFirstDots = 15;
    static constexpr int kSecondDots = 25;
    // Second-segment dots of a line without the aim boost.
    static constexpr int kShortSecondDots = 3;
    static constexpr int kMaxCasts = 20;
    // How far the cast reaches from its start.
    static constexpr float kCastLength = 100.0f;
    // After one wall the ghost shows only this close to the wall contact (unless boosted).
    static constexpr float kGhostReachAfterWall = 1.27f;

    static DrawLine* Instance() { return instance.Get(); }
    static inline engine::Ref<DrawLine> instance;
    // [0] the launcher, [1] the end of the first segment, [2] the end of the second.
    static inline std::array<glm::vec2, 3> waypoints{};

    // The boosted line: more dots on the second segment, all of them glowing.
    static bool Boosted();

    // Template path of the dot (a `LinePoint` with its glow child "light").
    std::string pointer;
    std::vector<engine::Ref<LinePoint>> pointers;
    std::vector<engine::Ref<LinePoint>> pointers2;
    engine::Color col = engine::Color::white();
    // A finger is down.
    bool draw = false;
    // The dots were hidden; cleared once a first-segment dot is placed. The shot fires only while
    // the dots are shown.
    bool pointsHidden = true;
    // Start and end of the segment being cast.
    glm::vec2 v0{0.0f};
    glm::vec2 v1{0.0f};
    int32_t reversCount = 0;
    float addAngle = 185.0f;

protected:
    // After the bubbles' frame, so that a release reads the dots as they were before this frame
    // hides them.
    int ExecutionOrder() const override { return 10; }
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class CastResult { Nothing, Reflected, Ended };

    bool CanAim(const mainscript& controller) const;
    void CastPath(mainscript& controller, glm::vec2 finger);
    CastResult CastSegment(mainscript& controller);
    CastResult MeetBall(mainscript& controller, Ball& ball, glm::vec2 point);
    CastResult MeetBorder(mainscript& controller, const engine::Collider2D& border, glm::vec2 point);
    void Reflect(mainscript& controller, glm::vec2 point);
    void HitBall(mainscript& controller, Ball& ball, glm::vec2 point);
    void HitTop(mainscript& controller, glm::vec2 point);
    void PlaceGhost(mainscript& controller, const Square* cell, bool shown);
    bool GhostNearWall(const mainscript& controller) const;
    static Square* CellNextTo(mainscript& controller, const Ball& ball, glm::vec2 point);
    static Square* TopRowCell(glm::vec2 point);
    // The height the path's second segment stops at (the field's top border).
    static float TopBorderY(const mainscript& controller);

    void CreateDots();
    void DrawPath(const mainscript& controller);
    void DrawFirstSegment(bool glow);
    void DrawSecondSegment(const mainscript& controller, bool glow);
    void SampleLauncherColour(const mainscript& controller);
    void HideDots();

    static inline engine::StaticReset reset_{[] {
        instance = nullptr;
        waypoints = {};
    }};
};
