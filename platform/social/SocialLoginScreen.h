#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The offline social network's login dialog in a window: a dimmed cover that takes every pointer, a
// panel that asks for the public profile, and the buttons "Log in" and "Cancel", which answer the
// login and close the dialog. It survives scene changes until it is answered.
class SocialLoginScreen {
public:
    static constexpr const char* kName = "SocialLogin";
    static constexpr const char* kSortingLayer = "SocialLogin";

    static engine::GameObject* Open();

private:
    static engine::RectTransform& Panel(engine::RectTransform& cover);
    static void AddAnswer(engine::RectTransform& panel, const char* name, const char* caption, float x,
                          bool logIn);
};
