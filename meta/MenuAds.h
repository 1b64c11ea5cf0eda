#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The free-gift window on the map: one rewarded video every two hours for 30 gems and a life. The watch
// button waits for a loaded video, and the caption counts the cool-down down. The gift is paid only
// when the video shown for it has been watched to the end.
class MenuAds : public engine::Behaviour {
public:
    // The moment the next gift video may be watched, written as DateTime text ("yyyy-MM-ddTHH:mm:ss").
    static constexpr const char* kAdsTimeKey = "AdsTime";
    static constexpr int32_t kGiftGems = 30;
    static constexpr int32_t kGiftLifes = 1;
    static constexpr double kCoolDownHours = 2.0;
    // The analytics source of the gift's gems.
    static constexpr int32_t kGiftBonusSource = 7;
    static constexpr float kEffectSeconds = 3.f;
    static constexpr float kShrunkSeconds = 0.5f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kAfterPulseSeconds = 3.f;

    // The stored end of the cool-down: none yet counts as a day ago, and a text that does not read as
    // a date-time counts as available now.
    static engine::DateTime StoredAdsTime();

    // [0] the gem effect, [1] the life effect.
    std::array<engine::Ref<engine::GameObject>, 2> bonusObjects;
    // Where the effects appear: the header's life and gem counters.
    engine::Ref<engine::Transform> lifeTf;
    engine::Ref<engine::Transform> coinTf;
    // The header's numbers that pulse after the gift.
    engine::Ref<engine::Transform> coinTextTf;
    engine::Ref<engine::Transform> lifeTextTf;
    engine::Ref<engine::Button> btnWatch;
    // The watch button's picture, with the caption as its child "Text".
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> txt;
    // The window's animation, with the bool "Open" while the gift is shown.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> loadingObj;

    engine::DateTime adsAvailableTime;
    // adsAvailableTime as a span from the zero date-time.
    engine::TimeSpan ts2;
    bool adsAvailabled = true;
    // The gift's animation runs; the window cannot be closed meanwhile.
    bool tweening = false;

    bool AdsCoolDown();
    void OnClickWatch();
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowReady();
    void ShowWaiting(const char* caption);
    void ShowCountdown();
    void SetAvailableTime(engine::DateTime time);
    void GiveGift();
    engine::Routine GiftAnimation();
    void ShowEffect(size_t index, const engine::Ref<engine::Transform>& at) const;
    static void Pulse(const engine::Ref<engine::Transform>& number);
};
