#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "meta/RewardItem.h"

namespace engine {
class Armature;
class GameObject;
}  // namespace engine

// The full-screen panel that presents rewards already granted, one at a time: the mascot rises, the
// reward's icon flies up with its amount, and each tap shows the next one. After the last the mascot
// flies off, the panel closes and calls back.
class RewardPanel : public engine::Behaviour {
public:
    // Where an icon starts its flight, below the panel's middle.
    static constexpr glm::vec3 kIconStart{0.f, -650.f, 0.f};

    // The first panel made.
    static inline engine::Ref<RewardPanel> instance;

    // One icon per reward kind, in the kinds' order, each with a child "Text".
    std::vector<engine::Ref<engine::GameObject>> itemList;
    engine::Ref<engine::GameObject> dragon;
    engine::Ref<engine::Armature> dragonArmatureComp;
    glm::vec3 originPosition{0.f};
    engine::Ref<engine::GameObject> win;
    // How high an icon flies, and how far up the mascot leaves (local heights).
    float iconHeight = 60.f;
    float dragonExitHeight = 1200.f;

    std::vector<RewardItem> rewardList;
    int index_ = 0;
    bool tweening = false;
    std::function<void()> Callback;

    void ShowReward(std::vector<RewardItem> list, std::function<void()> callback);
    // A tap: the next reward, or the panel's close after the last one; refused while one animates.
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowItem(float delay);
    engine::Routine Close();
    // The icon of the entry at `index`; none, with an error line, when the list has no icon for it.
    engine::GameObject* IconOf(int index) const;
    void PlayDragon(const char* animation) const;
    static void PulseIcon(engine::GameObject* icon);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
