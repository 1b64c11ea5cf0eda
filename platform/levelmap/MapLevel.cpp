#include "platform/levelmap/MapLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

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
    if (!label) return;
    const glm::vec3 at = transform()->position() + numberOffset;
    label->SetPosition({at.x, at.y, label->position().z});
}
