#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "field/AdItem.h"

enum class GameState : int32_t;

// Shows an interstitial on chosen status changes: each rule of the list counts the times the game
// status becomes its status and shows an advertisement of its kind on every `callsTreshold`-th time.
// The list comes from the settings record; a rule whose threshold is not positive is dropped, with a
// log line, when the component starts.
class AdsEvents : public engine::Behaviour {
public:
    std::vector<AdItem> adsEvents;
    // Set when the application quits.
    bool gameQuit = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void DropRulesWithoutThreshold();
    void OnStatus(GameState status);
    static void Show(const AdItem& item);
};
