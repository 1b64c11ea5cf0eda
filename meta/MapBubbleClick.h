#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "platform/levelmap/MapTap.h"

// A bubble drawn on the map: a tap on it opens the window that tells what that kind of bubble does.
class MapBubbleClick : public engine::Behaviour {
public:
    static constexpr float kTapRadius = 0.6f;

    // The bubble's entry in the "bubble" text asset.
    int32_t id = 0;

protected:
    void Update() override;

private:
    MapTap tap_;
};
