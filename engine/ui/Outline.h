#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

// An outline around the text on the same object: the text drawn again behind itself in the effect
// colour, shifted by the effect distance (canvas units) towards the four diagonals. The outline's
// alpha is multiplied by the text's.
class Outline : public Behaviour {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    glm::vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 distance) { effectDistance_ = distance; }

private:
    Color effectColor_{0.f, 0.f, 0.f, 0.5f};
    glm::vec2 effectDistance_{1.f, -1.f};
};

}  // namespace engine
