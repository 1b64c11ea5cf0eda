#pragma once

#include "engine/core/Behaviour.h"

// On the map camera's edges: a loading mark (an object tagged "level") entering while the map moves up
// announces that the next part of the map is coming. Each mark fires once.
class MapLoadingCollider : public engine::Behaviour {
public:
    static constexpr const char* kMarkTag = "level";

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
