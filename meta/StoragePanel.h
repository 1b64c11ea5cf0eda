#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

// The star chest's window: how full the chest is ("12/40" and a bar) and the button that opens it once
// full. Opening takes the chest's target of stars and pays 1000 gems and 5 each of the magic, fire and
// lightning boosts, shown one after another on the reward panel.
class StoragePanel : public engine::Behaviour {
public:
    static constexpr int32_t kOpenGems = 1000;
    static constexpr int32_t kOpenBoosts = 5;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtProgress;
    // The open button, with a hidden child "Image" and its caption "Text" (with an outline).
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Text> txtOpen;

    void OnClickOpen();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ResetButton();
    void RefreshProgress();
    void SetOpenLook(bool openable);
    void PayReward();
};
