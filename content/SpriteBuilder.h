#pragma once

#include <string_view>

#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Small building steps shared by the scene and its templates.
class SpriteBuilder {
public:
    // A sprite renderer showing the art at `sprite` on the given sorting layer and order.
    static engine::SpriteRenderer* AddSprite(engine::GameObject& object, std::string_view sprite,
                                             std::string_view sortingLayer, int order = 0);
    // A child object named `name` at local position (x, y) with the art at `sprite`.
    static engine::GameObject* SpriteChild(engine::GameObject& parent, std::string_view name,
                                           std::string_view sprite, std::string_view sortingLayer, int order,
                                           float x = 0.f, float y = 0.f);
    // A particle emitter of the art at `sprite` on the particle sorting layer.
    static engine::ParticleSystem* AddSparks(engine::GameObject& object, std::string_view sprite,
                                             const engine::ParticleSystem::Settings& settings);
};
