#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meta/BoostType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One boost button, on the pre-play window or the play screen: its count badge, the plus badge when
// none is left (a press then opens the boost shop), the lock of levels too low for it, and the tick
// while the boost is chosen. In play, using a boost turns the launcher's bubble into its special
// bubble.
class Boost : public engine::Behaviour {
public:
    // Set in the scene.
    BoostType boostType = BoostType::ExtraSwitchBallsBoost;
    int32_t boostCount = 0;

    // The highest "OpenLevel" at which the boost is still locked (0: never locked).
    static int32_t LockedUpTo(BoostType type);
    // The bought boost's analytics item and reported price; none for the grow boost.
    static const char* AnalyticsItem(BoostType type);
    static float AnalyticsPrice(BoostType type);

    void OnClickBoost() { SetBoost(boostType); }
    void SetBoost(BoostType type);
    // Applies a chosen boost: a pre-level choice for the coming level, or the launcher's bubble in play.
    void SpendBoost(BoostType type);
    // One boost bought from the shop for `price` gems (the count is not used).
    void BuyBoost(BoostType type, int32_t count, int32_t price);

    // Seconds after the button shows before it takes presses.
    static constexpr float kEnableDelay = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnableLater();
    void SetBadges();
    bool RefusedInPlay() const;
    bool InPlayScene() const;
    static bool InPlayBoost(BoostType type);
    void OnBoostThrown();
    void ListenForShot(bool listen);

    engine::Ref<engine::GameObject> num;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::GameObject> add;
    engine::Ref<engine::GameObject> goNotSelected;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::Button> button;
    bool listening_ = false;
};
