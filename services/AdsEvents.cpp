/*
 * Turns game status changes into interstitials by counting them against a list of rules. Awake
 * takes the list from the settings record, Start removes the rules that cannot fire, and while the
 * component is enabled OnStatus counts every status change and calls Show when a rule is due. The
 * counts are kept in the rules of this component's own list.
 */
#include "services/AdsEvents.h"

#include <string>

#include "engine/core/Log.h"
#include "field/LevelEditorBase.h"
#include "play/GameEvent.h"
#include "platform/ads/AdLayer.h"
#include "services/AdEventKind.h"

void AdsEvents::Awake() {
    if (LevelEditorBase::THIS) adsEvents = LevelEditorBase::THIS->adsEvents;
}

void AdsEvents::Start() {
    DropRulesWithoutThreshold();
}

void AdsEvents::DropRulesWithoutThreshold() {
    std::erase_if(adsEvents, [](const AdItem& item) {
        if (item.callsTreshold > 0) return false;
        engine::Log("The advertising rule for status " + std::to_string(item.gameEvent) + " has the call threshold " +
                    std::to_string(item.callsTreshold) + "; it is ignored");
        return true;
    });
}

void AdsEvents::OnEnable() {
    GameEvent::OnStatus.Add(engine::Event<GameState>::Handler::Bind(this, &AdsEvents::OnStatus));
}

void AdsEvents::OnDisable() {
    GameEvent::OnStatus.Remove(engine::Event<GameState>::Handler::Bind(this, &AdsEvents::OnStatus));
}

void AdsEvents::OnApplicationQuit() {
    gameQuit = true;
}

void AdsEvents::OnStatus(GameState status) {
    for (AdItem& item : adsEvents) {
        // The threshold is tested here as well as in Start, because a status may arrive before the
        // list is filtered and the remainder below must not divide by zero.
        if (item.gameEvent != static_cast<int32_t>(status) || item.callsTreshold <= 0) continue;
        ++item.calls;
        // With a threshold of 3 the rule fires on calls 3, 6 and 9. The count moves on even when
        // no ad is ready, so a missed turn waits for the next multiple.
        if (item.calls % item.callsTreshold == 0) Show(item);
    }
}

// Only the interstitial kind has a network behind it; the ad network loads the next one by itself
// once this one has closed.
void AdsEvents::Show(const AdItem& item) {
    if (static_cast<AdEventKind>(item.adType) != AdEventKind::AdmobInterstitial) return;
    AdLayer& layer = AdLayer::Current();
    if (layer.InterstitialReady()) layer.ShowInterstitial();
}
