#include "play/CameraSize.h"

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kColliderDepth = 10.f;

std::string Decimal(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

float CameraSize::RoundedAspect(int width, int height) {
    if (width <= 0) return 0.f;
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(aspect) * 100.0) / 100.0);
}

float CameraSize::FittedSize(int width, int height, float (*sizeFor)(float aspect)) {
    const float aspect = RoundedAspect(width, height);
    const float widest = RoundedAspect(9, 16);
    if (aspect < widest) return sizeFor(widest);
    if (aspect > kNarrowestPortrait) {
        const float halfWidth = sizeFor(kNarrowestPortrait) / kNarrowestPortrait;
        return halfWidth * static_cast<float>(height) / static_cast<float>(width);
    }
    return sizeFor(aspect);
}

glm::vec2 CameraSize::InterfaceAspects() {
    return {1.f / kNarrowestPortrait, 1.f / kWidestPortrait};
}

void CameraSize::Awake() {
    Fit();
}

void CameraSize::LateUpdate() {
    if (fittedScreen_ != glm::ivec2(engine::Screen::width(), engine::Screen::height())) Fit();
}

void CameraSize::Fit() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    fittedScreen_ = {width, height};
    engine::Log("Screen: " + std::to_string(width) + "*" + std::to_string(height));
    const std::string& scene = engine::SceneManager::activeSceneName();
    if (scene != "map" && scene != "game") return;
    engine::Application::targetFrameRate = kFrameRate;
    engine::Log("Screen: " + std::to_string(height) + "x" + std::to_string(width) +
                "  aspect: " + Decimal(RoundedAspect(width, height)));
    const bool map = scene == "map";
    const float size = FittedSize(width, height, map ? MapSize : GameSize);
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetOrthographicSize(size);
    if (map) PlaceMapColliders(size);
}

void CameraSize::PlaceMapColliders(float size) {
    if (engine::Transform* top = transform()->Find("ColliderTop"))
        top->SetLocalPosition({0.f, size, kColliderDepth});
    if (engine::Transform* bottom = transform()->Find("ColliderBottom"))
        bottom->SetLocalPosition({0.f, -size, kColliderDepth});
}
