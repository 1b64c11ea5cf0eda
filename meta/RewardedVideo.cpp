/*
 * Passes reward buttons and video callbacks on to the managers that act on them. GetCoins and
 * GetLifes present the reward and then close the window that offered it, while ContinuePlay goes
 * to the fail offer. Managers are looked up at each call, and a missing one skips just its own
 * step.
 */
#include "meta/RewardedVideo.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "meta/AnimationManager.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "meta/PreFailedBanner.h"
#include "meta/RewardItem.h"
#include "meta/RewardItemType.h"
#include "meta/RewardPanel.h"

namespace {

void ShowRewardPicture(RewardItemType kind, int32_t amount) {
    if (MenuManager* manager = MenuManager::Instance.Get()) manager->ShowReward();
    // The list has one entry and there is no callback, so nothing further follows when the panel
    // closes.
    if (RewardPanel* panel = RewardPanel::instance.Get()) panel->ShowReward({RewardItem(kind, amount)}, nullptr);
}

void CloseWindowOf(engine::GameObject* window) {
    if (auto* manager = window ? window->GetComponent<AnimationManager>() : nullptr) manager->CloseMenu();
}

}  // namespace

void RewardedVideo::GetCoins(int32_t addCoins) {
    ShowRewardPicture(RewardItemType::Coin, addCoins);
    // Independent of the picture: the gems are added even when there is no panel to show them.
    if (InitScript* store = InitScript::Instance.Get()) store->AddGems(addCoins);
    // This window is found through the object's parents, whereas GetLifes closes the one the menu
    // manager holds.
    auto* window = GetComponentInParent<AnimationManager>(true);
    CloseWindowOf(window ? window->gameObject() : nullptr);
}

void RewardedVideo::GetLifes() {
    ShowRewardPicture(RewardItemType::Life, 1);
    MenuManager* manager = MenuManager::Instance.Get();
    CloseWindowOf(manager ? manager->MenuLifeShop.Get() : nullptr);
}

void RewardedVideo::ContinuePlay() {
    // May arrive as well as the callback set in PreFailedBanner::OnWatchClick; whichever comes
    // first uses up the offer's flag.
    if (PreFailedBanner* offer = engine::Object::FindObjectOfType<PreFailedBanner>()) offer->OnVideoCompleted();
}

void RewardedVideo::CheckRewardedAds() {
    videoWatchedEvent.Invoke(1);
}

void RewardedVideo::onRewardedVideoFinished(int32_t amount, const std::string& name) {
    // Listeners receive 1 whatever `amount` is; the amount goes into the log line alone.
    CheckRewardedAds();
    engine::Log("Reward: " + std::to_string(amount) + " " + name);
}

void RewardedVideo::onRewardedVideoLoaded() {
    engine::Log("Video loaded");
}

void RewardedVideo::onRewardedVideoFailedToLoad() {
    engine::Log("Video failed");
}

void RewardedVideo::onRewardedVideoShown() {
    engine::Log("Video shown");
}

void RewardedVideo::onRewardedVideoClosed() {
    engine::Log("Video closed");
}
