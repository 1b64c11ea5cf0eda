#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "field/BallColor.h"

class Ball;

// The companion of every bubble: remembers the moves of a launcher bubble between slots and the row
// shift of the cell the bubble sits in.
class bouncer : public engine::Behaviour {
public:
    // Position when the last move began, and its goal.
    glm::vec3 tempPosition{0.0f};
    glm::vec3 targetPrepare{0.0f};
    bool startBounce = false;
    float startTime = 0.0f;
    // Horizontal shift of the row of the bubble's cell.
    float offset = 0.0f;
    // The bubble is moving into the catapult slot.
    bool tweening = false;
    // Copied from the field controller when the component starts.
    bool isPaused = false;
    float gameOverBorder = 0.0f;

    // --- launcher moves ---
    // The move into the catapult slot (0.3 s); the bubble may be shot once it arrives.
    void bounceToCatapult(glm::vec3 target);
    // A move between slots or into a lower cell: 0.3 s while playing, at once while the win runs,
    // and none in any other status. The controller counts a launcher move as running until the next
    // bubble is readied.
    void bounceTo(glm::vec3 target);
    // Readies the bubble in the catapult slot for shooting.
    void newBall();
    // The settling step of the field's drop-down: moves the bubble into the free cell just below it.
    void dropDown();

    // --- colour groups ---
    // The companion's step of the bubble's flood: the colour test is the candidate's own.
    void checkNextNearestColor(std::vector<engine::Ref<Ball>>& list, int counter, BallColor color,
                               bool exceptFrog);

protected:
    void Start() override;

private:
    // --- launcher moves ---
    void RecordMove(glm::vec3 target);
};
