#pragma once

#include <any>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

// The map's side buttons: the daily bonus and the free-gift video take turns playing their attention
// animation, each with its "Notify" badge shown while its offer can be taken. The same layer shows the
// top loading indicator, and holds the map camera, for a second when the map reaches a part that loads.
// The buttons open their windows themselves; this component only draws the eye to them.
class MapSceneUIController : public engine::Behaviour {
public:
    enum class MapPanelKind { Daily = 0, Ads = 1, Storage = 2 };

    // Each turn of the attention routine waits this long.
    static constexpr float kAttentionSeconds = 1.75f;
    static constexpr float kLoadingSeconds = 1.0f;

    // The buttons' attention animations; each button has a child "Notify", its badge.
    engine::Ref<engine::Animation> daily;
    engine::Ref<engine::Animation> ads;
    engine::Ref<engine::Animation> storage;
    // From when the free-gift video may be watched again.
    engine::DateTime adsAvailableTime;
    bool adsAvailabled = false;
    bool dailyAvailabled = false;
    // The children "LoadingTop" and "LoadingBottom", found at start.
    engine::Ref<engine::GameObject> loadingTop;
    engine::Ref<engine::GameObject> loadingBottom;

    // Whether the daily bonus can be collected today; hides its badge when not.
    bool CheckDailyReward();
    // Whether the free-gift cool-down is over.
    bool AdsCoolDown();
    // Shows or hides a button's badge; a hidden one stops its button's pulse.
    void PlayIconAnimation(MapPanelKind kind, bool active);

    void OnLevelLoading(int32_t id, const std::any& value);
    void OnDailyRewardCollected(int32_t id, const std::any& value);
    void OnVideoFinished(int32_t id, const std::any& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine StartPanels();
    // Endless: the gift, then the daily bonus, each in its turn while its offer is open.
    engine::Routine CheckAds();
    engine::Routine HoldForLoading();
    engine::Animation* AnimationOf(MapPanelKind kind) const;
    static bool VideoReady();
};
