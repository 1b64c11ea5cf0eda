/*
 * Runs once, at Start: the first entry within the tolerance wins, and without a match or a main
 * camera the object stays put.
 */
#include "meta/ResolutionAdjuster.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void ResolutionAdjuster::Start() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    for (const RatioPosElement& element : ratioList) {
        if (std::fabs(element.cameraSize - camera->orthographicSize()) > kSizeTolerance) continue;
        transform()->SetPosition(element.pos);
        return;
    }
}
