// The start of play: once the field has moved into place the status shows the target banner; the
// scene hands over from it to play a frame later.
#include "content/GameScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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
            return;
        }
        if (!bannerShown_) {
            bannerShown_ = true;
            return;
        }
        bannerShown_ = false;
        mainscript::ChangeStatus(GameState::Playing);
    }

private:
    bool bannerShown_ = false;
};

}  // namespace

void GameScene::BuildPlayStart() {
    engine::GameObject::Create("PlayStart")->AddComponent<PlayStartHandOver>();
}
