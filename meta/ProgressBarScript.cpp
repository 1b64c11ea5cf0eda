/*
 * Fills a slider and places the star markers along it. Start has to run first: it finds the slider
 * and records the full mark that AddValue and IsFull measure against. Writes go through SetValue;
 * without a slider they are dropped and Value reads 0.
 */
#include "meta/ProgressBarScript.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "field/LevelData.h"

void ProgressBarScript::Start() {
    Instance = this;
    slider = GetComponent<engine::Slider>();
    // Read before the bar is emptied; the other way round maxWidth would take the emptied value.
    maxWidth = Value();
    SetValue(0.0f);
    PlaceMarker("Star1", LevelData::star1, LevelData::star3);
    PlaceMarker("Star2", LevelData::star2, LevelData::star3);
}

void ProgressBarScript::OnDestroy() {
    // A bar destroyed after a newer one has registered leaves the newer one in place.
    if (Instance.Get() == this) Instance = nullptr;
}

float ProgressBarScript::MarkerX(float width, int star, int star3) {
    // long long keeps star * 100 from overflowing an int, and the division drops the fraction.
    // With width 400, star 500 and star3 1500 the percentage is 33, and the marker sits at 132 -
    // 200 = -68.
    const long long percent = star3 > 0 ? static_cast<long long>(star) * 100 / star3 : 0;
    return width * static_cast<float>(percent) / 100.0f - width / 2.0f;
}

void ProgressBarScript::PlaceMarker(std::string_view name, int star, int star3) {
    engine::Transform* marker = transform()->Find(name);
    const auto* bar = dynamic_cast<const engine::RectTransform*>(transform());
    if (!marker || !bar) return;
    const glm::vec3 at = marker->localPosition();
    marker->SetLocalPosition({MarkerX(bar->rect().width, star, star3), at.y, 0.0f});
}

void ProgressBarScript::UpdateDisplay(float x) {
    SetValue(x);
}

void ProgressBarScript::ResetBar() {
    SetValue(0.0f);
}

void ProgressBarScript::AddValue(float x) {
    SetValue((maxWidth != 0.0f ? Value() / maxWidth : 0.0f) + x);
}

bool ProgressBarScript::IsFull() {
    if (Value() < maxWidth) return false;
    // A true answer empties the bar, so a caller should keep the result rather than ask twice.
    ResetBar();
    return true;
}

float ProgressBarScript::Value() const {
    const engine::Slider* bar = slider.Get();
    return bar ? bar->value() : 0.0f;
}

// A value that is no number (a level without a third star's score) shows an empty bar.
void ProgressBarScript::SetValue(float value) {
    if (engine::Slider* bar = slider.Get()) bar->SetValue(std::isfinite(value) ? value : 0.0f);
}
