/*
 * Fills the map with clouds made from random templates and starts them one after another, so that
 * they do not set off together. Each start hands its cloud to Drift, which calls itself again when
 * the crossing ends, so the launching routine is needed only once.
 */
#include "meta/MapCloudAnim.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

void MapCloudAnim::Start() {
    StartRoutine(LaunchClouds());
}

engine::Routine MapCloudAnim::LaunchClouds() {
    co_await engine::WaitSeconds(kFirstDelay);
    MakeClouds();
    for (int i = 0; i < static_cast<int>(clouds.size()); ++i) {
        // Rows lie 30 apart from -8 up, so the first three start from -8, 22 and 52, each with a
        // small random addition.
        const float y = static_cast<float>(engine::Random::Int(0, 2)) + kRowStep * static_cast<float>(i) + kRowStart;
        if (engine::GameObject* cloud = clouds[static_cast<size_t>(i)].Get()) Drift(cloud, y);
        co_await engine::WaitSeconds(kNextCloudDelay);
    }
}

void MapCloudAnim::MakeClouds() {
    if (cloudTemplates.empty()) return;
    for (int i = 0; i < kCloudCount; ++i) {
        const engine::Template* original = cloudTemplates[engine::Random::Index(cloudTemplates.size())];
        // A null template uses up its turn, so fewer than kCloudCount clouds may result.
        if (original) clouds.push_back(engine::Object::Instantiate(original, transform()));
    }
}

void MapCloudAnim::Drift(engine::GameObject* cloud, float y) {
    const bool fromRight = engine::Random::Int(0, 9) < 6;
    engine::Transform* moving = cloud->transform();
    moving->SetPosition({fromRight ? kSide : -kSide, y, 0.f});
    const float seconds = static_cast<float>(engine::Random::Int(20, 29));
    // The tween outlives this call, so it holds a reference and stops repeating once the cloud is
    // gone.
    engine::Ref<engine::GameObject> self = cloud;
    engine::Tweens::LocalMoveX(moving, fromRight ? -kSide : kSide, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, y] {
            if (engine::GameObject* again = self.Get()) Drift(again, y);
        });
}
