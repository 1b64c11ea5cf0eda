#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticState.h"

using NetworkEventHandler = engine::Delegate<void()>;

// Notifications of the social network's state, for whoever wants to follow it. Nothing in the game
// raises them yet.
class NetworkManager {
public:
    static inline engine::Event<> OnLoginEvent;
    static inline engine::Event<> OnLogoutEvent;
    static inline engine::Event<> OnFriendsOnMapLoaded;
    static inline engine::Event<> OnPlayerPictureLoaded;
    static inline engine::Event<> OnLevelLeadboardLoaded;

private:
    static inline engine::StaticReset reset_{[] {
        OnLoginEvent.Clear();
        OnLogoutEvent.Clear();
        OnFriendsOnMapLoaded.Clear();
        OnPlayerPictureLoaded.Clear();
        OnLevelLeadboardLoaded.Clear();
    }};
};
