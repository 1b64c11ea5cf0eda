/*
 * Draws a level line centred on x = 0 at the object's height, which Start picks from the camera
 * size.
 */
#include "play/RemainLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

void RemainLine::Start() {
    line_ = GetComponent<engine::LineRenderer>();
    // Any other camera size leaves the object where the scene put it.
    if (engine::Camera* camera = engine::Camera::main()) {
        // The line's height for the two camera sizes the screens use.
        if (camera->orthographicSize() == 5.0f) transform()->SetPosition({0.0f, 5.8f, 0.0f});
        if (camera->orthographicSize() == 6.0f) transform()->SetPosition({0.0f, 6.7f, 0.0f});
    }
    ResetLine();
}

void RemainLine::UpdateLine(float step) {
    engine::LineRenderer* line = line_.Get();
    if (!line) return;
    const float y = transform()->position().y;
    // Each end moves in by half the step, so a step of 2 shortens the line by 2 in all.
    const float half = kHalfLength - 0.5f * step;
    line->SetPositionCount(2);
    line->SetPosition(0, {-half, y, 0.0f});
    line->SetPosition(1, {half, y, 0.0f});
}
