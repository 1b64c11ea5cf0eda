#include "content/GameSceneHud.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/WidgetBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/Counter.h"
#include "meta/ProgressBarScript.h"
#include "play/mainscript.h"

namespace {

using engine::RectTransform;

constexpr int kCaptionSize = 22;
constexpr int kValueSize = 38;
constexpr float kCaptionY = 26.f;
constexpr float kValueY = -10.f;
constexpr glm::vec2 kBarSize{250.f, 24.f};
constexpr glm::vec2 kStarSize{40.f, 40.f};
constexpr float kPulseSeconds = 0.5f;
const engine::Color kCaptionColor = engine::Color::FromBytes(255, 226, 140);

RectTransform* At(RectTransform* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    return WidgetBuilder::Widget(parent, name, {0.f, 0.5f}, position, size);
}

// A counter: the text on an object whose name chooses the value it shows.
engine::Text* AddCounter(RectTransform* parent, const char* name, glm::vec2 position, glm::vec2 size,
                         int fontSize) {
    RectTransform* widget = At(parent, name, position, size);
    engine::Text* text = WidgetBuilder::AddText(widget, "", fontSize);
    widget->gameObject()->AddComponent<Counter>();
    return text;
}

// A small caption over a counter, saying what it counts.
void AddCaption(RectTransform* parent, const char* caption, float x, float width) {
    WidgetBuilder::AddText(At(parent, "Caption", {x, kCaptionY}, {width, 30.f}), caption, kCaptionSize,
                           kCaptionColor);
}

// The pets freed out of all, beside the target's icon; on a Top level the whole panel hides.
void BuildTarget(RectTransform* bar) {
    RectTransform* panel = At(bar, "TargetPanel", {95.f, 0.f}, {170.f, 110.f});
    WidgetBuilder::AddImage(
        WidgetBuilder::Widget(panel, "TargetIcon", {0.f, 0.5f}, {42.f, 0.f}, {64.f, 64.f}),
        "Field/hud_target");
    engine::Text* count = AddCounter(panel, "Target", {122.f, 0.f}, {96.f, 50.f}, 32);
    count->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// The moves left pulse once a pass while few are left; the outline shows only then.
void AddMovesPulse(engine::Text& moves) {
    engine::GameObject* object = moves.gameObject();
    engine::Outline* outline = object->GetComponent<engine::Outline>();
    outline->SetEffectColor(engine::Color::white());
    outline->SetEnabled(false);
    engine::Transform* shown = object->transform();
    auto* pulse = object->AddComponent<engine::Animation>();
    pulse->AddClip(engine::AnimationClip("MovesAlert", kPulseSeconds)).sample = [shown](float time) {
        const float swell = std::sin(time / kPulseSeconds * std::numbers::pi_v<float>);
        shown->SetLocalScale(glm::vec3(1.f + 0.3f * swell, 1.f + 0.3f * swell, 1.f));
    };
}

// A star's mark on the score bar: an empty star, and over it the lit one that the field controller
// shows once the score reaches it.
engine::GameObject* AddStarMark(RectTransform* bar, const char* name, float x) {
    RectTransform* mark = WidgetBuilder::Widget(bar, name, {0.5f, 0.5f}, {x, 0.f}, kStarSize);
    WidgetBuilder::AddImage(mark, "Field/star_empty");
    RectTransform* lit = WidgetBuilder::Widget(mark, "Lit", {0.5f, 0.5f}, {0.f, 0.f}, kStarSize);
    WidgetBuilder::AddImage(lit, "Decorations/star");
    lit->gameObject()->SetActive(false);
    return lit->gameObject();
}

// The score bar, full at the third star's score; the first two marks move to their scores when it
// starts, the third stays at its end.
void BuildScoreBar(RectTransform* bar) {
    RectTransform* progress = At(bar, "ProgressBar", {560.f, -16.f}, kBarSize);
    WidgetBuilder::AddImage(progress, "Field/score_bar_back");
    RectTransform* fill = WidgetBuilder::Widget(progress, "Fill", {0.f, 0.5f}, {0.f, 0.f}, {0.f, kBarSize.y});
    fill->SetAnchorMin({0.f, 0.f});
    fill->SetAnchorMax({0.f, 1.f});
    fill->SetPivot({0.f, 0.5f});
    fill->SetSizeDelta({0.f, 0.f});
    WidgetBuilder::AddImage(fill, "Field/score_bar_fill");
    auto* slider = progress->gameObject()->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    slider->SetValue(1.f);
    std::array<engine::Ref<engine::GameObject>, 3> marks = {AddStarMark(progress, "Star1", 0.f),
                                                            AddStarMark(progress, "Star2", 0.f),
                                                            AddStarMark(progress, "Star3", kBarSize.x / 2.f)};
    progress->gameObject()->AddComponent<ProgressBarScript>();
    if (auto* controller = engine::Object::FindObjectOfType<mainscript>()) controller->starsObject = marks;
}

}  // namespace

void GameSceneHud::Build(RectTransform* bar, RectTransform* score, RectTransform* target) {
    BuildTarget(target);
    AddCaption(bar, "Level", 228.f, 110.f);
    AddCounter(bar, "Level", {228.f, kValueY}, {110.f, 50.f}, kValueSize);
    AddCaption(bar, "Moves", 340.f, 110.f);
    AddMovesPulse(*AddCounter(bar, "Moves", {340.f, kValueY}, {110.f, 50.f}, kValueSize + 4));
    AddCaption(score, "Score", 470.f, 90.f);
    engine::Text* points = AddCounter(score, "Score", {600.f, kCaptionY}, {160.f, 36.f}, 28);
    points->SetAlignment(engine::TextAnchor::MiddleLeft);
    BuildScoreBar(score);
}
