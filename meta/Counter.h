#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A number on screen, chosen by the name of its own object: the score ("Score", "Scores"), the lives
// ("Lifes"), the gems ("Gems"), the level ("Level"), the moves left ("Moves", which turns red and
// alerts at 5 or fewer), the pets freed ("Target") and the extra moves of the fail offer
// ("FailedExtraMoves"). Any other name shows nothing.
class Counter : public engine::Behaviour {
public:
    // Moves left at which the moves counter alerts.
    static constexpr float kFewMoves = 5.0f;

    // The text on the same object.
    engine::Ref<engine::Text> label;
    // Set when a target counter belongs to a level whose target is not rescuing pets.
    bool dispMsg = false;
    // Shown instead of the life count while unlimited lives last.
    engine::Ref<engine::GameObject> unlimited;

    // "+" for no boost left, else the count: the badge of a boost button.
    static std::string GetPlus(int boostCount);
    // A float in its shortest text form: 12 moves show as "12", not "12.0".
    static std::string FloatText(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The rows shown from creation on: score, lives and gems.
    void ShowHeldCounts();
    void ShowMoves();
    void AlertFewMoves();
    void ShowTarget();
    void Show(std::string text);
};
