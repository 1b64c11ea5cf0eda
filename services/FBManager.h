#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/render/ImageLimits.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine
struct GraphResult;
struct LoginResult;

// The game's side of the social network: logs the player in on request, fetches the player's profile
// picture once and keeps it in the store ("Picture", "PictureRect") so that the next start shows it at
// once, and shares the game's link. It lives on the persistent "Init" object.
class FBManager : public engine::Behaviour {
public:
    using ShareSucceededHandler = std::function<void(const std::string& postId)>;
    using ShareFailedHandler = std::function<void(bool isCancel, const std::string& errorInfo)>;

    static constexpr const char* kPictureKey = "Picture";
    static constexpr const char* kPictureRectKey = "PictureRect";
    // The one permission a login asks for.
    static constexpr const char* kPermission = "public_profile";
    // A picture from outside the game, downloaded or stored, is refused over these.
    static constexpr engine::ImageLimits kPictureLimits{
        .maxBytes = 1u << 20, .maxWidth = 1024, .maxHeight = 1024};
    static constexpr float kDownloadTimeoutSeconds = 10.0f;

    static inline engine::Ref<FBManager> instance;

    // The shared link; values of the build.
    std::string url;
    std::string contentTitle;
    std::string contentDesc;
    std::string picURL;

    // The logged-in user's id (digits only), empty until a login.
    std::string userId;
    std::shared_ptr<engine::Sprite> profilePic;
    bool pictureDownloaded = false;
    // Runs when a freshly downloaded picture is set (the map's avatar sets it); a handler whose
    // object has gone is not called.
    engine::Delegate<void()> OnPictureDownloaded;
    // Raised whenever the picture changes after start: a download sets one, a logout clears it.
    engine::Event<> PictureChanged;

    // The player's picture as a sprite, none until one is there (or without a manager).
    static std::shared_ptr<engine::Sprite> Picture();

    FBManager();

    void Login();
    // Forgets the login, the user id and the picture, the stored one too.
    void Logout();
    // Shares the game's link, then reports the share; the report goes whatever the share's outcome.
    void Share();
    static void FBShareLink(const std::string& link, const std::string& title, const std::string& description,
                            const std::string& pictureAddress, ShareSucceededHandler onSuccess,
                            ShareFailedHandler onFailure);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void InitSocialClient();
    void RestoreCachedPicture();
    void LoginStep(const LoginResult& result);
    void PictureStep(const GraphResult& result);
    engine::Routine DownloadPicture(std::string address);
    void SetDownloadedPicture(const std::shared_ptr<engine::Texture2D>& texture);
    bool IsPictureAddress(const std::string& address) const;

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
