#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
}
class Ball;
class Square;
class mainscript;

// While the player aims, light markers show what the shot would destroy: the colour group it would
// complete, the whole target row of a lightning shot, or the cells within two of the target cell for
// a fire shot or an energy bomb. Markers are made as they are needed and then only shown and hidden.
class ShowDestroyArea : public engine::Behaviour {
public:
    static inline engine::Ref<ShowDestroyArea> instance;

    // Template path of one marker.
    std::string prefab;
    std::vector<engine::Ref<engine::GameObject>> lightEdges;
    // The launcher bubble, taken afresh at each preview.
    engine::Ref<Ball> launchingBall;

    // Marks what the aimed shot would destroy (the aiming line calls it after each cast).
    void ShowArea();
    // Hides every marker.
    void Hide();
    // The colour group the shot would complete, the launcher bubble last; none when it is too small.
    std::vector<engine::Ref<Ball>> checkNearestColor() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Hidden(const mainscript& controller) const;
    std::vector<glm::vec3> AreaPositions(const mainscript& controller) const;
    std::vector<glm::vec3> RowPositions(const Square& target) const;
    void Mark(const std::vector<glm::vec3>& positions);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
