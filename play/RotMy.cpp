/*
 * Each frame adds speed times the frame time to local z, so the rate does not depend on the frame
 * rate.
 */
#include "play/RotMy.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotMy::Update() {
    glm::vec3 angles = transform()->localEulerAngles();
    angles.z += speed * engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(angles);
}
