/*
 * Copies the node positions once at start, so nodes that move later do not bend the path.
 */
#include "play/CurvePath.h"

#include "engine/anim/TweenPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void CurvePath::Start() {
    instance = this;
    positions.clear();
    for (const auto& node : nodes) {
        if (node) positions.push_back(node->transform()->position());
    }
}

glm::vec3 CurvePath::GetPosition(float fraction) const {
    // Before Start, or without nodes, the answer is the world's origin.
    if (positions.empty()) return glm::vec3(0.f);
    return engine::TweenPath(positions, engine::TweenPath::Kind::Smooth).PointAt(fraction);
}
