#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "platform/social/OfflineSocialSettings.h"
#include "platform/social/SharedLink.h"
#include "platform/social/SocialClient.h"

namespace engine {
class GameObject;
}

// The social network of a desktop build: a local profile with a digits-only user id, a graph service
// that answers the profile picture's address (served by the offline picture host), and link shares
// that are recorded. In a window a login asks the player in a small dialog ("Log in" or "Cancel");
// a headless run answers as its settings say. Every answer reaches the game in a later frame.
class OfflineSocialClient : public engine::EngineSystem, public SocialClient {
public:
    using Settings = OfflineSocialSettings;

    static constexpr const char* kPictureHost = "pictures.social.example";

    // The behaviour of every offline client of the run; a static reset returns to the defaults.
    static void Configure(const Settings& settings);
    static const Settings& settings() { return settings_; }

    void Init(std::string_view appId, InitHandler onInitComplete, HideHandler onHide) override;
    const std::string& appId() const override { return appId_; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginHandler handler) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    void GraphRequest(std::string path, GraphHandler handler) override;
    std::string_view PictureHost() const override { return kPictureHost; }
    void ShareLink(const Uri& contentURL, std::string title, std::string description, const Uri& photoURL,
                   ShareHandler handler) override;

    // The login dialog's buttons: the player logs in or cancels. Only the dialog on the screen answers, once.
    void AnswerLogin(bool logIn);

    // What the game asked for, in order: the permissions of each login, the paths of the graph
    // requests, the shares.
    const std::vector<std::vector<std::string>>& permissionsAsked() const { return permissionsAsked_; }
    const std::vector<std::string>& graphPaths() const { return graphPaths_; }
    const std::vector<SharedLink>& shares() const { return shares_; }

    void OnAnimate() override;

private:
    struct Pending {
        std::function<void()> deliver;
        int frame;
    };

    void Queue(std::function<void()> deliver);
    void EndLogin(SocialOutcome outcome);
    GraphResult AnswerGraph(const std::string& path) const;
    std::string PicturePath() const;

    std::string appId_;
    HideHandler onHide_;
    LoginHandler loginHandler_;
    std::optional<AccessToken> token_;
    engine::Ref<engine::GameObject> dialog_;
    std::vector<Pending> pending_;
    std::vector<std::vector<std::string>> permissionsAsked_;
    std::vector<std::string> graphPaths_;
    std::vector<SharedLink> shares_;

    static inline Settings settings_;
    static inline engine::StaticReset reset_{[] { settings_ = Settings{}; }};
};
