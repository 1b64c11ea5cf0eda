/*
 * Adds sprite renderers and particle systems to game objects, loading their art through Resources
 * and returning what was added so the caller can adjust it further.
 */
#include "content/SpriteBuilder.h"

#include <string>

#include "content/GameSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

engine::SpriteRenderer* SpriteBuilder::AddSprite(engine::GameObject& object, std::string_view sprite,
                                                 std::string_view sortingLayer, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    // An empty path skips the load and leaves the renderer without a sprite. The bubble template
    // relies on this: it fixes only the layer and order and names no picture.
    if (!sprite.empty()) renderer->SetSprite(engine::Resources::LoadSprite(sprite));
    renderer->SetSortingLayerName(std::string(sortingLayer));
    renderer->SetSortingOrder(order);
    return renderer;
}

engine::GameObject* SpriteBuilder::SpriteChild(engine::GameObject& parent, std::string_view name,
                                               std::string_view sprite, std::string_view sortingLayer,
                                               int order, float x, float y) {
    engine::GameObject* child = engine::GameObject::Create(std::string(name), parent.transform());
    child->transform()->SetLocalPosition({x, y, 0.f});
    // The child's renderer is not returned; a caller that needs it must get it from the child.
    AddSprite(*child, sprite, sortingLayer, order);
    return child;
}

engine::ParticleSystem* SpriteBuilder::AddSparks(engine::GameObject& object, std::string_view sprite,
                                                 const engine::ParticleSystem::Settings& settings) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->settings() = settings;
    // There is no empty-path check here as there is in AddSprite, so callers must name a real
    // sprite.
    particles->SetSprite(engine::Resources::LoadSprite(sprite));
    particles->SetSortingLayerName(GameSortingLayers::kParticles);
    return particles;
}
