// The start of play: once the field has moved into place the status shows the target banner; the
// scene hands over from it a frame later, through the chosen boosts' icons, to play.
#include "content/GameScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "play/BoostNotify.h"
#include "play/GameState.h"
#include "play/mainscript.h"

namespace {

// Turns the banner's status into play after it has lasted one frame, so that everything that follows
// the status sees the banner before play.
class PlayStartHandOver : public engine::Behaviour {
protected:
    void Update() override {
        if (mainscript::CurrentStatus() != GameState::PrePlayBanner) {
            bannerShown_ = false;
            handedOver_ = false;
            return;
        }
        if (!bannerShown_) {
            bannerShown_ = true;
            return;
        }
        if (handedOver_) return;
        handedOver_ = true;
        if (BoostNotify* icons = BoostNotify::instance.Get()) {
            icons->ShowNotify([] { mainscript::ChangeStatus(GameState::Playing); });
        } else {
            mainscript::ChangeStatus(GameState::Playing);
        }
    }

private:
    bool bannerShown_ = false;
    // The boosts' icons are showing; play follows them.
    bool handedOver_ = false;
};

}  // namespace

void GameScene::BuildPlayStart() {
    engine::GameObject::Create("PlayStart")->AddComponent<PlayStartHandOver>();
}
