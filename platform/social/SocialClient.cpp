#include "platform/social/SocialClient.h"

#include <memory>

#include "engine/core/Engine.h"
#include "platform/social/OfflineSocialClient.h"

SocialClient& SocialClient::Current() {
    if (auto* client = engine::Engine::GetSystem<OfflineSocialClient>()) return *client;
    // After the frame's updates, so that an answer reaches the game between two of its frames.
    constexpr int kOrder = 100;
    return *static_cast<OfflineSocialClient*>(
        engine::Engine::AddSystem(std::make_unique<OfflineSocialClient>(), kOrder));
}
