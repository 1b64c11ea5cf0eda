/*
 * Plays a list of rewards as a chain of routines and tweens. ShowReward stores the list and the
 * callback and starts ShowItem for the first entry; each accepted tap then moves index_ on and
 * starts ShowItem again, or Close once the list is used up. The `tweening` flag locks out taps
 * from the start of ShowItem until the icon has flown. Awake records the mascot's resting
 * position, to which ShowReward returns it after an earlier Close has sent it off.
 */
#include "meta/RewardPanel.h"

#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "meta/UiObjects.h"

namespace {

constexpr float kShowDelay = 0.3f;
constexpr float kRiseWait = 0.35f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kStartScale = 0.3f;
constexpr float kFlightScale = 1.3f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.15f;

// Scales up to kPulseScale and back once.
void Pulse(engine::Transform* target) {
    // Two yoyo loops of 0.15 s, one up and one back to the scale the target had, make 0.3 s in
    // all.
    engine::Tweens::Scale(target, kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::TweenLoop::Yoyo);
}

}  // namespace

void RewardPanel::Awake() {
    // A later panel does not replace the first; it is just not reachable through `instance`.
    if (!instance) instance = this;
    if (engine::GameObject* mascot = dragon.Get()) originPosition = mascot->transform()->localPosition();
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<RewardPanel>(this)] {
            if (RewardPanel* panel = self.Get()) panel->OnClick();
        });
    }
    gameObject()->SetActive(false);
    UiObjects::SetShown(win.Get(), true);
    if (engine::Armature* armature = dragonArmatureComp.Get()) {
        armature->animation().AddEventListener(engine::ArmatureEvent::kComplete,
                                               [](std::string_view, const engine::ArmatureEvent& event) {
                                                   engine::Log("Reward mascot: " + event.animationState.name);
                                               });
    }
}

void RewardPanel::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void RewardPanel::ShowReward(std::vector<RewardItem> list, std::function<void()> callback) {
    // Activated first, so that the routines below start on an active object.
    gameObject()->SetActive(true);
    // Drops a ShowItem or Close left from an earlier call, which would otherwise carry on with the
    // new list and index.
    StopAllRoutines();
    rewardList = std::move(list);
    Callback = std::move(callback);
    index_ = 0;
    if (engine::GameObject* mascot = dragon.Get()) {
        mascot->transform()->SetLocalPosition(originPosition);
        mascot->SetActive(true);
    }
    if (rewardList.empty()) {
        // An empty list still goes through Close, so the callback runs and the panel hides.
        StartRoutine(Close());
        return;
    }
    StartRoutine(ShowItem(kShowDelay));
}

void RewardPanel::OnClick() {
    // Once the last entry has been tapped away, index_ equals the list size, so taps during the
    // closing are ignored and Close is not started twice.
    if (tweening || index_ >= static_cast<int>(rewardList.size())) return;
    ++index_;
    if (index_ >= static_cast<int>(rewardList.size())) {
        StartRoutine(Close());
    } else {
        StartRoutine(ShowItem(0.f));
    }
}

engine::GameObject* RewardPanel::IconOf(int index) const {
    if (index < 0 || index >= static_cast<int>(rewardList.size())) return nullptr;
    // The kind's number is the index into itemList, so Life (1) takes the second icon. Reordering
    // either the enum or the list alone would show the wrong icons.
    const auto kind = static_cast<size_t>(rewardList[static_cast<size_t>(index)].type);
    engine::GameObject* icon = kind < itemList.size() ? itemList[kind].Get() : nullptr;
    if (!icon) engine::LogError("The reward panel has no icon for reward kind " + std::to_string(kind));
    return icon;
}

void RewardPanel::PlayDragon(const char* animation) const {
    if (engine::Armature* armature = dragonArmatureComp.Get()) armature->animation().Play(animation);
}

void RewardPanel::PulseIcon(engine::GameObject* icon) {
    Pulse(icon->transform());
    engine::GameObject* text = UiObjects::Child(*icon, "Text");
    if (!text) return;
    text->SetActive(true);
    Pulse(text->transform());
}

engine::Routine RewardPanel::ShowItem(float delay) {
    // The previous icon is hidden before the next is prepared, because two entries of the same
    // kind share one icon.
    if (index_ > 0) UiObjects::SetShown(IconOf(index_ - 1), false);
    tweening = true;
    // Kept as a Ref and tested again below, because two waits pass before the icon is used.
    const engine::Ref<engine::GameObject> icon = IconOf(index_);
    if (icon) {
        icon->transform()->SetLocalPosition(kIconStart);
        engine::GameObject* text = UiObjects::Child(*icon, "Text");
        // The amount is filled in now but stays hidden until PulseIcon shows it at the end of the
        // flight.
        UiObjects::SetShown(text, false);
        UiObjects::SetText(text, rewardList[static_cast<size_t>(index_)].count);
    }
    co_await engine::WaitSeconds(delay);
    PlayDragon("rengqiu");
    co_await engine::WaitSeconds(kRiseWait);
    if (icon) {
        icon->SetActive(true);
        engine::Transform* flying = icon->transform();
        // Set anew each time, since an earlier flight leaves the icon at the larger scale.
        flying->SetLocalScale(glm::vec3(kStartScale));
        // Join runs the scaling together with the move: in 0.3 s the icon goes from y -650 to
        // iconHeight while growing from 0.3 to 1.3.
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalMoveY(flying, iconHeight, kFlightSeconds).SetEase(engine::Ease::InQuart))
            .Join(engine::Tweens::Scale(flying, kFlightScale, kFlightSeconds).SetEase(engine::Ease::InQuart))
            .OnComplete([icon] {
                if (engine::GameObject* live = icon.Get()) PulseIcon(live);
            });
    }
    // Lasts as long as the flight, so taps are refused for 0.3 + 0.35 + 0.3 = 0.95 s on the first
    // entry and 0.65 s on later ones. A missing icon keeps the same timing, and the list can still
    // be tapped through.
    co_await engine::WaitSeconds(kFlightSeconds);
    tweening = false;
    PlayDragon("feixing");
}

engine::Routine RewardPanel::Close() {
    co_await engine::WaitSeconds(0.1f);
    // For an empty list the index is -1, which IconOf answers with null and no error line.
    UiObjects::SetShown(IconOf(static_cast<int>(rewardList.size()) - 1), false);
    if (engine::GameObject* mascot = dragon.Get())
        engine::Tweens::LocalMoveY(mascot->transform(), dragonExitHeight, 0.4f).SetEase(engine::Ease::InQuart);
    // Matches the length of the mascot's flight, so that it is not hidden while still on its way.
    co_await engine::WaitSeconds(0.4f);
    co_await engine::WaitSeconds(0.1f);
    UiObjects::SetShown(dragon.Get(), false);
    co_await engine::WaitSeconds(1.f);
    // The copy keeps the running function alive even if the call replaces Callback.
    const std::function<void()> callback = Callback;
    // Called about 1.6 s after Close began, while the panel is still active.
    if (callback) callback();
    gameObject()->SetActive(false);
}
