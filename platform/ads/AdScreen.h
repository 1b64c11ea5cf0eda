#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdFormat.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The offline ad network's full-screen placeholder: a cover over the whole game that takes every
// pointer, the word "Advertisement", a countdown and then a close button; a rewarded video also offers
// "Skip" until the close button comes. Closing tells the offline layer how the advertisement ended and removes the
// placeholder. The banner is a strip along the bottom with no buttons.
class AdScreen : public engine::Behaviour {
public:
    static constexpr const char* kName = "Advertisement";
    static constexpr const char* kBannerName = "AdvertisementBanner";
    static constexpr const char* kSortingLayer = "Advertisement";

    // A placeholder of `format` over the game; it survives scene changes until it is closed.
    static engine::GameObject* Open(AdFormat format, float closeAfterSeconds);
    static engine::GameObject* OpenBanner();

    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::Text> countdown;

protected:
    void Update() override;

private:
    static engine::RectTransform* Cover(const char* name);
    static engine::GameObject* AddSkip(engine::RectTransform& cover, AdFormat format);

    float closeAfter_ = 0.0f;
    float elapsed_ = 0.0f;
};
