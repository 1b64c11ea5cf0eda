#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The out-of-moves offer: more moves for a rewarded video or for gems. Closing it declines the offer
// (the gem continue and the close are the window's shared operations).
class PreFailedBanner : public engine::Behaviour {
public:
    static constexpr float kVideoMoves = 3.0f;
    // After this many videos on a level the watch button goes.
    static constexpr int kMaxVideos = 2;

    // Set in the scene.
    engine::Ref<engine::Button> btnWatch;
    engine::Ref<engine::Image> img1;
    engine::Ref<engine::Image> img2;
    // The layouts with and without the video offer.
    engine::Ref<engine::GameObject> button1;
    engine::Ref<engine::GameObject> button2;

    // The watch button: asks the advertising layer for a rewarded video.
    void OnWatchClick();
    // The advertising layer's report that the video it showed was watched to the end. Pays the moves
    // only for a video this offer asked for, once.
    void OnVideoCompleted();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetVideoLook(bool ready);
    void GrantVideoMoves();

    // The watch button's own picture.
    engine::Ref<engine::Image> btnImage;
    bool videoShown_ = false;
};
