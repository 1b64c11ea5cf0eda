#include "platform/levelmap/MapLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void MapLevel::UpdateState(int32_t starsCount, bool isLocked) {
    StarsCount = starsCount;
    IsLocked = isLocked;
    Show(Lock, isLocked);
    Show(picture, !isLocked);
    for (int32_t i = 0; i < 3; ++i) {
        Show(stars[i], !isLocked && i < starsCount);
        Show(starSlots[i], !isLocked && i >= starsCount);
    }
}

glm::vec3 MapLevel::PathPosition() const {
    const engine::Transform* pivot = PathPivot.Get();
    return pivot ? pivot->position() : transform()->position();
}

void MapLevel::Update() {
    if (tap_.Released(transform()->position(), kTapRadius) && Tapped) Tapped(Number);
}

void MapLevel::LateUpdate() {
    engine::Transform* label = numberLabel.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!label || !camera) return;
    // The label's canvas moves to the camera only when it is drawn: place the label against where the
    // canvas stands now, so that it lands on the marker once the canvas has followed the camera.
    const engine::Transform* canvas = label;
    while (canvas->parent()) canvas = canvas->parent();
    const glm::vec3 lag = canvas->position() - camera->transform()->position();
    const glm::vec3 at = transform()->position() + numberOffset + lag;
    label->SetPosition({at.x, at.y, label->position().z});
}
