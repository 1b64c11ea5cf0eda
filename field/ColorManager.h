#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "field/BallColor.h"

class Ball;
class ItemKind;

// Changes a bubble's colour by switching it to another kind of the settings table, so that its
// picture, decoration and behaviour follow. Sits beside `Ball` on every bubble object; it also removes
// a loose bubble once it has dropped far below the field.
class ColorManager : public engine::Behaviour {
public:
    // The plain kind of the colour; without one the bubble keeps its kind.
    void SetColor(BallColor color);
    // The kind of the colour with `thisBall`'s type and overlay; the bubble on this object takes it.
    void SetColor(Ball* thisBall, BallColor color);
    // Records the colour and shows the current kind's picture again.
    void SetColor(int32_t color);
    // The kind of `color` with the type and overlay of `thisBall`'s kind; the table's second entry when
    // there is none.
    const ItemKind* getItemKind(Ball* thisBall, BallColor color) const;
    // Drops the decorations and takes the plain kind of a random colour of the level.
    void ChangeRandomColor();
    void SetSettings(BallColor /*color*/) {}

    // The colour last asked for.
    BallColor BallType{};
    // The last colour switcher that started.
    static inline engine::Ref<ColorManager> THIS;

    // A loose bubble at or below this height is removed.
    static constexpr float kRemoveHeight = -16.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Ball* OwnBall() const;

    static inline engine::StaticReset reset_{[] { THIS = nullptr; }};
};
