#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "play/GameEvent.h"
#include "tests/support/PlayTest.h"

// The game's scenes with their windows, played through the pointer.
class WindowsTest : public engine::test::PlayTest {
protected:
    void OpenMap() {
        engine::SceneManager::LoadScene("map");
        StepFrames(2);
    }

    // Plays a shipped level and waits for the target banner.
    void StartLevel(int number) {
        PlayShippedLevel(number);
        ASSERT_TRUE(StepUntil([] { return Status() == GameState::PrePlayBanner; }, 10.0f));
    }

    // Plays a shipped level up to play itself: the banner is tapped away, and the buttons of the play
    // screen have come alive.
    void PlayUntilPlaying(int number) {
        StartLevel(number);
        ClickAt("PrePlayBanner/Image");
        ASSERT_EQ(Status(), GameState::Playing);
        StepSeconds(0.5f);
    }

    static GameState Status() { return GameEvent::Instance ? GameEvent::Instance->GameStatus() : GameState::Loading; }
    static void SetStatus(GameState status) { GameEvent::Instance->GameStatus(status); }

    // A window (or a part of one) under the scene's "Canvas", shown or not.
    static engine::GameObject* Part(std::string_view path) {
        engine::Transform* found = engine::GameObject::Find("Canvas")->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    static bool Shown(std::string_view path) {
        const engine::GameObject* part = Part(path);
        return part && part->activeInHierarchy();
    }
    static std::string TextOf(std::string_view path) {
        const engine::GameObject* part = Part(path);
        const auto* text = part ? part->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
    static bool Interactable(std::string_view path) {
        const engine::GameObject* part = Part(path);
        const auto* button = part ? part->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }

    // A press and release on the middle of a part of a window, as a player's tap.
    void ClickAt(std::string_view path) {
        engine::GameObject* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->activeInHierarchy()) << path << " is hidden";
        const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
        Click(ToScreen((corners[0] + corners[2]) * 0.5f));
    }

    // Waits for the scene load under way to switch.
    bool WaitForScene(std::string_view name) {
        return StepUntil([name] { return engine::SceneManager::activeSceneName() == name; }, 2.0f);
    }
};
