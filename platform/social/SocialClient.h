#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/social/AccessToken.h"
#include "platform/social/GraphResult.h"
#include "platform/social/LoginResult.h"
#include "platform/social/ShareResult.h"
#include "platform/social/Uri.h"

// The social network's client as the game talks to it: initialising, login with read permissions,
// the current access token, graph requests and link sharing. Every callback comes on the main thread
// in a later frame, never from inside the call that asked for it.
class SocialClient {
public:
    using InitHandler = std::function<void()>;
    // Whether the game is being hidden (by one of the client's own screens).
    using HideHandler = std::function<void(bool)>;
    using LoginHandler = std::function<void(const LoginResult&)>;
    using GraphHandler = std::function<void(const GraphResult&)>;
    using ShareHandler = std::function<void(const ShareResult&)>;

    virtual ~SocialClient() = default;

    virtual void Init(std::string_view appId, InitHandler onInitComplete, HideHandler onHide) = 0;
    virtual const std::string& appId() const = 0;

    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, LoginHandler handler) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    // A GET request of the graph service at `path` ("/<id>/picture?...").
    virtual void GraphRequest(std::string path, GraphHandler handler) = 0;
    // The host the network serves profile pictures from.
    virtual std::string_view PictureHost() const = 0;

    virtual void ShareLink(const Uri& contentURL, std::string title, std::string description,
                           const Uri& photoURL, ShareHandler handler) = 0;

    // The client of the running engine (made on first use).
    static SocialClient& Current();
};
