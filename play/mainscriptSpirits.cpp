// The field controller's spirits: a spirit bubble that goes releases three spirits; at the end of the
// destruction each flies to a visible bubble of its own and blows up the bubbles around it.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

constexpr std::array<float, 3> kSpiritOffsets{-0.2f, 0.0f, 0.2f};
constexpr float kHitEffectSeconds = 2.0f;
constexpr float kSpiritFlightSeconds = 0.6f;
constexpr int kBlastRadius = 1;

}  // namespace

void mainscript::SpiriteEffectPub(Ball* ball, std::function<void()> callback) {
    if (!ball) {
        if (callback) callback();
        return;
    }
    SoundBase::Play(&SoundBase::spiriteHitted);
    engine::Log("<color=green>生成精灵</color>");
    const glm::vec3 at = ball->transform()->position();
    const glm::quat turn = ball->transform()->rotation();
    const std::string spirit = ball->itemKind() ? ball->itemKind()->onDestroyEffect : std::string();
    for (float offset : kSpiritOffsets) {
        if (engine::GameObject* made =
                engine::Resources::InstantiateTemplate(spirit, at + glm::vec3(offset, 0.0f, 0.0f), turn)) {
            spirites.emplace_back(made);
        } else {
            engine::LogWarning(ToString() + ": no spirit template \"" + spirit + "\"; no spirit is released");
            break;
        }
    }
    ball->destroy(false);
    if (engine::GameObject* hit = engine::Resources::InstantiateTemplate(spiriteHitEffect, at))
        engine::Object::Destroy(hit, kHitEffectSeconds);
    if (callback) callback();
}

void mainscript::SpiritesFly() {
    std::erase_if(spirites, [](const auto& spirit) { return !spirit; });
    const std::vector<Ball*> targets = RandomBallsInScreen(static_cast<int>(spirites.size()));
    // Spirits left without a bubble of their own go at once: the round does not wait for them.
    while (spirites.size() > targets.size()) {
        engine::Object::Destroy(spirites.back().Get());
        spirites.pop_back();
    }
    auto flight = std::make_shared<SpiritFlight>();
    flight->flying = spirites.size();
    for (size_t i = 0; i < spirites.size(); ++i)
        StartRoutine(SpiriteFlight(spirites[i], engine::Ref<Ball>(targets[i]), flight));
}

// A spirit whose bubble is gone on arrival hits nothing; when none of a flight's spirits hit, no
// explosion brings the round back, so the last one to arrive hands it on.
engine::Routine mainscript::SpiriteFlight(engine::Ref<engine::GameObject> spirit, engine::Ref<Ball> target,
                                          std::shared_ptr<SpiritFlight> flight) {
    co_await FlyOnto(spirit, engine::Ref<engine::GameObject>(target ? target->gameObject() : nullptr),
                     kSpiritFlightSeconds);
    if (!std::exchange(flight->arrived, true)) SoundBase::Play(&SoundBase::elfExplosion);
    std::erase(spirites, spirit);
    if (spirit) engine::Object::Destroy(spirit.Get());
    --flight->flying;
    if (Ball* bubble = target.Get()) {
        const glm::vec3 at = bubble->transform()->position();
        engine::Resources::InstantiateTemplate(spiriteExplosion, glm::vec3(at.x, at.y, 0.0f));
        flight->struck = true;
        DestroyAround(bubble, kBlastRadius, {}, true);
    } else if (flight->flying == 0 && !flight->struck) {
        OnDestroyedBallsEmpty();
    }
}

bool mainscript::AnySpiriteWaiting() {
    std::erase_if(spirites, [](const auto& spirit) { return !spirit; });
    return !spirites.empty();
}
