#include "play/BoostNotify.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/PreLevelBoosts.h"

void BoostNotify::Awake() {
    instance = this;
}

void BoostNotify::ShowNotify(std::function<void()> callback) {
    Queue(PreLevelBoosts::AimBoost, boostSpriteAim);
    Queue(PreLevelBoosts::ExtraMovesBoost, boostSpriteMoves);
    Queue(PreLevelBoosts::ExtraSwitchBallsBoost, boostSpriteSwitch);
    Callback = std::move(callback);
    if (!notifyObjects.empty()) {
        StarAnimation();
    } else if (Callback) {
        Callback();
    }
}

void BoostNotify::Queue(bool chosen, const engine::Ref<engine::GameObject>& icon) {
    if (!chosen || !icon) return;
    icon->transform()->SetLocalPosition(glm::vec3(0.f));
    notifyObjects.push_back(icon);
}

void BoostNotify::StarAnimation() {
    if (notifyObjects.empty()) {
        if (Callback) Callback();
        return;
    }
    engine::GameObject* icon = notifyObjects.front().Get();
    if (!icon) {
        notifyObjects.erase(notifyObjects.begin());
        StarAnimation();
        return;
    }
    icon->SetActive(true);
    icon->transform()->SetLocalScale(glm::vec3(kSmallScale));
    engine::Tweens::Scale(icon->transform(), 1.f, kStepSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<BoostNotify>(this), ref = engine::Ref<engine::GameObject>(icon)] {
            if (self && ref) self->FlyToTarget(ref.Get());
        });
}

void BoostNotify::FlyToTarget(engine::GameObject* icon) {
    const float goal = target ? target->transform()->position().y : icon->transform()->position().y;
    engine::Tweens::MoveY(icon->transform(), goal, kStepSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<BoostNotify>(this), ref = engine::Ref<engine::GameObject>(icon)] {
            if (!self) return;
            if (ref) ref->SetActive(false);
            auto& queue = self->notifyObjects;
            if (!queue.empty()) queue.erase(queue.begin());
            self->StarAnimation();
        });
    engine::Tweens::Scale(icon->transform(), kSmallScale, kStepSeconds).SetEase(engine::Ease::Linear);
}
