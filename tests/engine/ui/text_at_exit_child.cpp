// Draws one frame with a text and leaves the way the game does: the engine shut down, the static state
// left to the end of the process. With the leak checker on (the debug build), anything the text
// machinery left open makes this program fail.
#include <memory>

#include "engine/app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

int main() {
    using namespace engine;
    Engine::Boot();
    InstallEngineSystems();
    if (!FrameCapture::Begin(360, 640)) return 3;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    Camera* camera = eye->AddComponent<Camera>();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->FitTo(camera->view());
    GameObject* label = GameObject::Create("Label", root->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({600.f, 300.f});
    Text* text = label->AddComponent<Text>();
    text->SetText("Score 1234");
    text->SetFontSize(60);
    Engine::Frame(1.f / 60.f);
    FrameCapture::End();
    Engine::Shutdown();
    return 0;
}
