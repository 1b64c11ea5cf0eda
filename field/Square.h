#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine
class Ball;

// One grid cell of the field, or one of the three launcher slots ("boxCatapult", "boxSecond",
// "boxFirst"). The field builder sets its row, column and row shift; the cell records the bubble that
// sits in it.
class Square : public engine::Behaviour {
public:
    // The bubble in the cell, or none.
    Ball* Busy() const;
    // Puts a bubble into the cell (none empties it). Outside the launcher's own moves the bubble learns
    // its cell and lifts its decorations; the catapult slot also hands it to the field controller as the
    // bubble to shoot next.
    void Busy(Ball* ball);
    // Where the cell stands in the world; worked out again only once the scene has changed, for the
    // neighbour and hanging checks that ask it of the same cells many times over.
    glm::vec3 WorldPosition() const;

    // Turns on the colliders of this cell and its ring of neighbours.
    void EnableMeshesAround();
    // On the catapult slot: shows the aim-boost effect while the pre-level aim boost is on.
    void CheckAimBoost();
    // Empties the cell and destroys the bubble it held.
    void destroy();
    // Tags the bubble "Fixed" when its object's name names orange, red or yellow.
    void setColorTag(Ball* ball);

    // --- launcher slots ---
    // Whether this is one of the three launcher slots rather than a grid cell.
    bool IsLauncherSlot() const;
    // The swap offered on a slot: when both cells hold a bubble, this cell's bubble moves to `box`,
    // whose cell takes it, and this cell takes `box`'s bubble where it is.
    void BounceFrom(engine::GameObject* box);

    int row = 0;
    int col = 0;
    // Horizontal shift of the cell's row (0 on even rows).
    float offset = 0.0f;
    engine::Ref<engine::CircleCollider2D> boxCollider;
    std::string thisName;
    // On a launcher slot: the slots that feed it.
    engine::Ref<engine::GameObject> boxFirst;
    engine::Ref<engine::GameObject> boxSecond;
    // On the catapult slot: shown while the aim boost is on.
    engine::Ref<engine::GameObject> aim_boost_effect;
    // On "boxFirst": its wheel has been shown.
    bool enabledWheel = false;
    // While set, the launcher slots neither fill nor let go of bubbles.
    static inline bool waitForAnim = false;

protected:
    void Awake() override;
    void OnCollisionStay2D(engine::Collision2D* collision) override;
    // --- launcher slots ---
    // Each frame a launcher slot moves its bubble on or takes a new one; other cells do nothing.
    void Update() override;

private:
    engine::Ref<Ball> busy_;
    // The world position last worked out, and the scene count it was worked out at.
    mutable glm::vec3 worldPosition_{0.0f};
    mutable std::uint64_t worldPositionAt_ = 0;
    mutable bool worldPositionKnown_ = false;

    static inline engine::StaticReset reset_{[] { waitForAnim = false; }};
};
