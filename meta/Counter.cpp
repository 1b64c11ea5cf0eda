/*
 * Chooses a value by the name of its own object and rewrites the label on every Update, so nothing
 * has to tell it that a value changed. Score, lives and gems go through ShowHeldCounts, which
 * Awake and OnEnable also call; the other rows are first filled by Update.
 */
#include "meta/Counter.h"

#include <charconv>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/render/Color.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "meta/InitScript.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "play/SoundBase.h"

std::string Counter::GetPlus(int boostCount) {
    return boostCount <= 0 ? "+" : std::to_string(boostCount);
}

std::string Counter::FloatText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end. The
    // shortest form of a float fits easily in 32 characters.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

void Counter::Awake() {
    // The label has to be found first, since Show does nothing without it.
    label = GetComponent<engine::Text>();
    ShowHeldCounts();
}

void Counter::OnEnable() {
    ShowHeldCounts();
}

void Counter::Update() {
    ShowHeldCounts();
    const std::string& name = gameObject()->name();
    if (name == "Level") {
        Show(std::to_string(engine::Prefs::GetInt("OpenLevel")));
    } else if (name == "Moves") {
        ShowMoves();
    } else if (name == "Target") {
        ShowTarget();
    } else if (name == "FailedExtraMoves" && LevelEditorBase::THIS) {
        Show("+" + std::to_string(LevelEditorBase::THIS->ExtraFailedMoves));
    }
}

void Counter::ShowHeldCounts() {
    const std::string& name = gameObject()->name();
    if (name == "Score" || name == "Scores") {
        Show(std::to_string(mainscript::Score()));
    } else if (name == "Lifes") {
        const bool unlimitedLives = InitScript::IsUnlimitedLife();
        // The count is blanked, not just covered, while unlimited lives last, and the sign is
        // switched the opposite way.
        Show(unlimitedLives ? std::string() : std::to_string(InitScript::Lifes));
        if (engine::GameObject* sign = unlimited.Get()) sign->SetActive(unlimitedLives);
    } else if (name == "Gems") {
        Show(std::to_string(InitScript::Gems));
    }
}

void Counter::ShowMoves() {
    const float moves = LevelData::LimitAmount();
    Show(FloatText(moves));
    const GameEvent* holder = GameEvent::Instance.Get();
    // Exactly 5 moves already alerts. The state test keeps a low count quiet outside play.
    if (moves <= kFewMoves && holder && holder->GameStatus() == GameState::Playing) AlertFewMoves();
}

// Few moves left: the number turns red and outlined for the rest of the level, and pulses with an
// alert each time its pulse is over.
void Counter::AlertFewMoves() {
    if (engine::Text* text = label.Get()) text->SetColor(engine::Color::red());
    if (auto* outline = GetComponent<engine::Outline>()) outline->SetEnabled(true);
    auto* pulse = GetComponent<engine::Animation>();
    // This is reached on every Update while moves are low; leaving while the pulse still plays
    // keeps the sound from starting again each frame.
    if (!pulse || pulse->isPlaying()) return;
    pulse->Play();
    SoundBase::Play(&SoundBase::alert);
}

// Only a pet level writes text here, as freed over total, such as "3/8". Other targets leave the
// label as it was and set dispMsg. For a Top target the parent object is switched off, not just
// this label.
void Counter::ShowTarget() {
    const LevelTargetType target = LevelData::GetTarget();
    if (target == LevelTargetType::RescuePets) {
        Show(std::to_string(LevelData::GetTargetCount()) + "/" +
             std::to_string(LevelData::GetTotalTargetCount()));
    } else {
        dispMsg = true;
    }
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SetActive(target != LevelTargetType::Top);
}

void Counter::Show(std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}
