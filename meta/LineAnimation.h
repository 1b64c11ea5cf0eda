#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Armature;
class Button;
struct ArmatureEvent;
}  // namespace engine

// A short pop-up animation of the armature on the same object, played when the object shows and when
// its button is pressed, and stopped after a moment.
class LineAnimation : public engine::Behaviour {
public:
    static constexpr float kStopAfter = 0.68f;

    engine::Ref<engine::Armature> dragonAnim;
    std::string popupAnim;

    void OnButtonClick(engine::Button* button);
    // Stops the armature at the end of its pop-up ("tanchu") animation.
    void OnAnimationEventHandler(std::string_view type, const engine::ArmatureEvent& event);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayPopup();
    engine::Routine StopLater();
};
