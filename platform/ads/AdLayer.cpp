#include "platform/ads/AdLayer.h"

#include <memory>

#include "engine/core/Engine.h"
#include "platform/ads/OfflineAdLayer.h"

AdLayer& AdLayer::Current() {
    if (auto* layer = engine::Engine::GetSystem<OfflineAdLayer>()) return *layer;
    // After the frame's updates, so that an outcome reaches the game between two of its frames.
    constexpr int kOrder = 100;
    return *static_cast<OfflineAdLayer*>(engine::Engine::AddSystem(std::make_unique<OfflineAdLayer>(), kOrder));
}
