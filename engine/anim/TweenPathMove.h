#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/TweenPath.h"
#include "engine/anim/TweenProperty.h"

namespace engine {

// A move along a path: from the position at the start through the given points, at an even speed.
// Incremental loops shift the path by its end-to-start offset each cycle.
class TweenPathMove : public TweenProperty<glm::vec3> {
public:
    TweenPathMove(Getter get, Setter set, std::vector<glm::vec3> points, TweenPath::Kind kind, float duration,
                  TweenTarget target = {});

protected:
    void Begin() override;
    glm::vec3 ValueAt(Progress progress) const override;

private:
    std::vector<glm::vec3> points_;
    TweenPath::Kind kind_;
    TweenPath path_;
};

}  // namespace engine
