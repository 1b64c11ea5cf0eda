/*
 * Plays the part of an ad network without any connection. Each format has a Load that goes from
 * loading to ready over time, and a show call uses up the ready state. The end of a show, by a
 * click or at once in a headless run, goes through Queue into pending_, and OnAnimate delivers it
 * in a later frame. The script in the settings decides whether loads succeed and, in part, how
 * shows end.
 */
#include "platform/ads/OfflineAdLayer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/ads/AdScreen.h"

void OfflineAdLayer::Configure(const Settings& settings) {
    // The settings are read at each use, so a new script also affects loads that are already
    // running.
    settings_ = settings;
}

// The network loads interstitials by itself from the start; rewarded videos load when asked.
void OfflineAdLayer::Initialise(const AdUnits& units) {
    units_ = units;
    initialised_ = true;
    StartLoad(interstitial_);
}

void OfflineAdLayer::LoadRewarded() {
    // Asking again during a load must not restart its clock, and a ready video must not be thrown
    // away.
    if (!initialised_ || rewarded_.ready || rewarded_.loading) return;
    StartLoad(rewarded_);
}

void OfflineAdLayer::StartLoad(Load& load) {
    // Replaces the whole state, so ready becomes false and elapsed starts from zero again.
    load = Load{.loading = true};
}

// One advertisement at a time: a show while a placeholder is up does nothing.
void OfflineAdLayer::ShowInterstitial() {
    if (!interstitial_.ready || screen_) return;
    interstitial_.ready = false;
    Show(AdFormat::Interstitial);
}

void OfflineAdLayer::ShowRewarded() {
    if (!rewarded_.ready || screen_) return;
    // One load serves one show; the next rewarded video needs another LoadRewarded call.
    rewarded_.ready = false;
    Show(AdFormat::Rewarded);
}

void OfflineAdLayer::ShowBanner() {
    // Only one banner is made, and repeated calls keep it; a headless run has none.
    if (banner_ || engine::Application::isHeadless()) return;
    banner_ = AdScreen::OpenBanner();
}

// A window shows the placeholder until the player closes it; a headless run closes it at once.
void OfflineAdLayer::Show(AdFormat format) {
    if (!engine::Application::isHeadless()) {
        screen_ = AdScreen::Open(format, settings_.closeAfterSeconds);
        return;
    }
    // The Skip script matters only here, where nobody can click; with a window, the player's
    // button decides. The outcome is queued, not invoked, so callbacks still come after the show
    // call has returned.
    const bool skipped = format == AdFormat::Rewarded && settings_.script == AdScript::Skip;
    Queue(format, !skipped);
}

void OfflineAdLayer::Close(AdFormat format, bool watched) {
    // A second click on a placeholder that is already closed ends here and cannot queue a second
    // outcome.
    if (!screen_) return;
    engine::Object::Destroy(screen_.Get());
    // Cleared at once, because a filled screen_ blocks the next show.
    screen_ = nullptr;
    Queue(format, watched);
}

void OfflineAdLayer::Queue(AdFormat format, bool completed) {
    // The frame is stored so that OnAnimate can tell this frame's outcomes from older ones.
    const int frame = engine::Time::frameCount();
    pending_.push_back({format, completed, frame});
    if (format == AdFormat::Rewarded && completed && settings_.script == AdScript::Duplicate)
        pending_.push_back({format, completed, frame});
    // The next interstitial starts loading once this one has gone.
    if (format == AdFormat::Interstitial) StartLoad(interstitial_);
}

// Advances both loads, then hands out the outcomes that are due. It uses unscaled time, so loading
// goes on while the game is paused.
void OfflineAdLayer::OnAnimate() {
    const float seconds = engine::Time::unscaledDeltaTime();
    AdvanceLoad(interstitial_, "An interstitial", seconds);
    AdvanceLoad(rewarded_, "A rewarded video", seconds);
    // Outcomes queued in this frame wait for the next one.
    std::vector<Pending> due;
    // An outcome queued in frame 10 stays while the count is 10 and moves to due in frame 11.
    // Moving them out first lets a callback start a new show, which may add to pending_, without
    // disturbing the loop that delivers.
    std::erase_if(pending_, [&](const Pending& outcome) {
        if (outcome.frame >= engine::Time::frameCount()) return false;
        due.push_back(outcome);
        return true;
    });
    for (const Pending& outcome : due)
        Deliver(outcome);
}

// Adds the frame's time until loadSeconds is reached: with 1 s and frames of 0.4 s, the third
// frame (1.2 s) finishes the load. Under None the load stays in its loading state; under Fail it
// ends without becoming ready, so a rewarded video can be asked for again.
void OfflineAdLayer::AdvanceLoad(Load& load, const char* what, float seconds) {
    if (!load.loading || settings_.script == AdScript::None) return;
    load.elapsed += seconds;
    if (load.elapsed < settings_.loadSeconds) return;
    load.loading = false;
    if (settings_.script == AdScript::Fail) {
        engine::Log(std::string(what) + " failed to load: no advertisement to fill it");
        return;
    }
    load.ready = true;
}

void OfflineAdLayer::Deliver(const Pending& outcome) {
    const AdPlacement placement = PlacementOf(outcome.format);
    const std::string network = kNetwork;
    engine::GuardedAt("The ad network's callback", [&] {
        // The completed flag matters only for rewarded videos; an interstitial has a single
        // outcome.
        if (outcome.format == AdFormat::Interstitial) {
            InterstitialCompleted.Invoke(network, placement);
        } else if (outcome.completed) {
            RewardedCompleted.Invoke(network, placement);
        } else {
            RewardedSkipped.Invoke(network, placement);
        }
    });
}

AdPlacement OfflineAdLayer::PlacementOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return {format, units_.interstitial};
        case AdFormat::Rewarded: return {format, units_.rewarded};
        // A banner has no unit id, so its placement carries an empty one and prints as "Banner".
        case AdFormat::Banner: break;
    }
    return {format, {}};
}
