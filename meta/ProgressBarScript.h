#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Slider;
}

// The score bar of the play screen: a slider filled by the share of the third star's score reached,
// with the children "Star1" and "Star2" marking where the first two stars come.
class ProgressBarScript : public engine::Behaviour {
public:
    static inline engine::Ref<ProgressBarScript> Instance;

    // The slider on the same object.
    engine::Ref<engine::Slider> slider;
    // The slider's value as set in the scene, read when the bar starts.
    float maxWidth = 0.0f;

    void UpdateDisplay(float x);
    void ResetBar();
    // The value as a share of maxWidth, plus x.
    void AddValue(float x);
    // True, and the bar empties, once the value has reached maxWidth.
    bool IsFull();

    // Where a star's marker sits along a bar `width` wide, from its centre: at the whole percentage of
    // the third star's score that the star needs (0 without a third star's score).
    static float MarkerX(float width, int star, int star3);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceMarker(std::string_view name, int star, int star3);
    float Value() const;
    void SetValue(float value);

    static inline engine::StaticReset reset_{[] { Instance = nullptr; }};
};
