#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// On the map, the stars of the level just won ("AddStar") fly to the star chest's counter and are added
// to the chest; a chest that is then full enough to open says so (StorageAvailable).
class StarAnimation : public engine::Behaviour {
public:
    static constexpr float kStartWait = 0.2f;
    static constexpr float kFlightWait = 1.4f;

    // The first one made; cleared when it goes.
    static inline engine::Ref<StarAnimation> instance;

    // The three stars, made on the first flight and used again after.
    std::vector<engine::Ref<engine::GameObject>> starList;
    const engine::Template* starObj = nullptr;
    engine::Ref<engine::Transform> target;
    // Where two stars fly, in this object's space: (screen width ÷ 2 − 125, the counter's height).
    glm::vec3 targetPosition{0.f};

    // Flies the stars waiting in "AddStar", adds them to the chest, then runs `callback` (at once when
    // none wait).
    void CheckNewStars(std::function<void()> callback);
    void StartAnimation(int count, std::function<void()> completion);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceTarget();
    engine::Routine Animate(int count, std::function<void()> completion);
    void FlyOne(engine::GameObject* star, float x) const;
    void FlyTwo() const;
    void ShowStar(engine::GameObject* star, float x) const;
    static void AddStars(int count, const std::function<void()>& callback);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
