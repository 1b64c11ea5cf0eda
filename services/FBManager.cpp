/*
 * Logs the player in to the social network, fetches and keeps the profile picture, and shares a
 * link to the game. A login runs in steps, each started by the answer to the one before: LoginStep
 * checks the user id, PictureStep checks the picture's address, DownloadPicture fetches and
 * decodes it, and SetDownloadedPicture shows and stores it. At the next start RestoreCachedPicture
 * reads the stored copy back, and Logout clears both the live state and the store. A step that
 * fails logs the reason and ends the chain, leaving the current picture as it was.
 */
#include "services/FBManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "platform/social/PictureFetch.h"
#include "platform/social/SocialClient.h"
#include "services/AnalyticsManager.h"

#ifndef BUBBLES_SOCIAL_APP_ID
#error "The build gives the social network's application id (BUBBLES_SOCIAL_APP_ID)"
#endif

namespace {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Accepts a text only if all of it is a number: "128" gives 128, while "128px" stops before the
// end, "0" is not positive and a number too large for int sets the error. All of these, and an
// empty text, give no value.
std::optional<int> PositiveNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || number <= 0)
        return std::nullopt;
    return number;
}

// "<width>x<height>", both whole numbers above 0.
std::optional<PictureSize> ParsePictureRect(std::string_view text) {
    // The split is at the first x, so "12x3x4" leaves "3x4" as the height and is refused, as is
    // "x5" with its empty width.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = PositiveNumber(text.substr(0, x));
    const std::optional<int> height = PositiveNumber(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
}

// The empty test is needed because all_of is true for an empty range.
bool IsUserId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A user id as the log shows it: a release build keeps it out of the log.
std::string Shown(const std::string& id) {
#ifdef NDEBUG
    (void)id;
    return "[hidden]";
#else
    return id;
#endif
}

// A sprite of the picture, centred on its object.
std::shared_ptr<engine::Sprite> PictureSprite(std::shared_ptr<engine::Texture2D> texture, PictureSize size) {
    // The stored size may be larger than the decoded picture, so the rectangle is cut to the
    // texture: 200x200 over a 128x128 texture gives 128x128. It is worked out before the texture
    // is moved away below.
    const engine::Rect rect(0.f, 0.f, static_cast<float>(std::min(size.width, texture->width())),
                            static_cast<float>(std::min(size.height, texture->height())));
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f});
}

// The text under "data" → "url" of a graph answer.
std::optional<std::string> PictureAddressIn(const nlohmann::json& answer) {
    // Each level is checked for its type and key before it is read, since reading a missing key of
    // a constant JSON object is undefined.
    if (!answer.is_object() || !answer.contains("data")) return std::nullopt;
    const nlohmann::json& data = answer["data"];
    if (!data.is_object() || !data.contains("url") || !data["url"].is_string()) return std::nullopt;
    return data["url"].get<std::string>();
}

void NoPicture(const std::string& why) {
    engine::LogWarning("The stored profile picture cannot be shown (" + why +
                       "); the map shows the default avatar");
}

}  // namespace

// Null when there is no manager as well as when it has no picture, so a caller has one case to
// handle.
std::shared_ptr<engine::Sprite> FBManager::Picture() {
    return instance ? instance->profilePic : nullptr;
}

FBManager::FBManager()
    : url(BUBBLES_SHARE_URL),
      contentTitle(BUBBLES_SHARE_TITLE),
      contentDesc(BUBBLES_SHARE_DESC),
      picURL(BUBBLES_SHARE_PICTURE) {}

void FBManager::Awake() {
    // The newest component takes over the reference, which is why OnDestroy clears it only when it
    // still points to the component that goes.
    instance = this;
}

void FBManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void FBManager::Start() {
    InitSocialClient();
    RestoreCachedPicture();
}

void FBManager::InitSocialClient() {
    // The callbacks capture nothing, so they may run after this component has gone.
    SocialClient::Current().Init(
        BUBBLES_SOCIAL_APP_ID,
        [] {
            engine::Log("The social network is ready (application " + SocialClient::Current().appId() + ")");
        },
        [](bool hidden) {
            engine::Log(std::string("The game is hidden by the social network: ") + (hidden ? "yes" : "no"));
        });
}

// The picture of an earlier login, shown before any request. Anything that does not read back as the
// picture it was (a damaged store, another version's value) leaves the default avatar.
void FBManager::RestoreCachedPicture() {
    const std::string text = engine::Prefs::GetString(kPictureKey);
    if (text.empty()) return;
    // Base64 takes four characters for every three bytes: a longer text holds more than a picture may.
    if (text.size() > (kPictureLimits.maxBytes + 2) / 3 * 4)
        return NoPicture("\"Picture\" is over the size limit");
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(text);
    if (!bytes) return NoPicture("\"Picture\" is not Base64 text");
    // An empty picture is treated like an absent one, without a warning.
    if (bytes->empty()) return;
    std::string error;
    // The stored copy has to pass the same limits as a fresh download, because the store may hold
    // anything.
    engine::SurfacePtr image = engine::ImageCodec::DecodeWithin(*bytes, kPictureLimits, error);
    if (!image) return NoPicture(error);
    const std::optional<PictureSize> size = ParsePictureRect(engine::Prefs::GetString(kPictureRectKey));
    if (!size) return NoPicture("\"PictureRect\" is not <width>x<height>");
    profilePic = PictureSprite(engine::Texture2D::FromSurface(*image), *size);
    pictureDownloaded = profilePic != nullptr;
}

void FBManager::Login() {
    // The answer may come after the component has been destroyed; the captured reference is tested
    // before use, where a plain pointer would dangle.
    SocialClient::Current().LogInWithReadPermissions(
        {kPermission}, [self = engine::Ref<FBManager>(this)](const LoginResult& result) {
            if (self) self->LoginStep(result);
        });
}

void FBManager::LoginStep(const LoginResult& /*result*/) {
    SocialClient& client = SocialClient::Current();
    const std::optional<AccessToken> token = client.CurrentAccessToken();
    // The outcome is read from the client's state rather than from the result, so a cancelled and
    // a failed login end here alike. Both the login and a token are required, as the token is read
    // next.
    if (!client.IsLoggedIn() || !token) {
        engine::Log("User cancelled login");
        return;
    }
    // The id goes into a request path: only a number is taken.
    if (!IsUserId(token->userId)) {
        engine::LogWarning("The social network gave a user id that is not a number; the login is not used");
        return;
    }
    userId = token->userId;
    engine::Log("UserID: " + Shown(userId));
    engine::Log("get pic");
    // With redirect=false the answer is a JSON object that names the picture's address instead of
    // the image itself; PictureAddressIn relies on that form.
    client.GraphRequest("/" + userId + "/picture?g&width=128&height=128&redirect=false",
                        [self = engine::Ref<FBManager>(this)](const GraphResult& result) {
                            if (self) self->PictureStep(result);
                        });
}

void FBManager::PictureStep(const GraphResult& result) {
    if (!result.error.empty()) {
        engine::Log("No profile picture this time: " + result.error);
        return;
    }
    // An answer that comes after a logout belongs to a login that is gone.
    if (userId.empty()) return;
    const std::optional<std::string> address = PictureAddressIn(result.resultDictionary);
    if (!address) {
        engine::LogWarning("The social network's picture answer has no picture address");
        return;
    }
    if (!IsPictureAddress(*address)) {
        engine::LogWarning("The social network's picture address is refused: not https on its picture host");
        return;
    }
    StartRoutine(DownloadPicture(*address));
}

// The scheme and host must match exactly, so a plain http address or a subdomain of the picture
// host is refused, as is a text that does not parse.
bool FBManager::IsPictureAddress(const std::string& address) const {
    const std::optional<Uri> uri = Uri::Parse(address);
    return uri && uri->scheme == "https" && uri->host == SocialClient::Current().PictureHost();
}

// The address is taken by value because the routine can outlive the caller's string. The byte
// limit applies to the download and again to the decoding, which also gives the reason when it
// refuses.
engine::Routine FBManager::DownloadPicture(std::string address) {
    const FetchLimits limits{kPictureLimits.maxBytes, kDownloadTimeoutSeconds};
    const std::shared_ptr<const FetchRequest> request = PictureFetch::Current().Get(address, limits);
    // The routine holds the request; the wait only looks at it (a capture of the shared pointer in a
    // co_await's temporary is released twice by this compiler).
    const FetchRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->done; });
    if (!request->error.empty()) {
        engine::Log("The profile picture was not downloaded: " + request->error);
        co_return;
    }
    std::string error;
    engine::SurfacePtr image = engine::ImageCodec::DecodeWithin(request->bytes, kPictureLimits, error);
    if (!image) {
        engine::LogWarning("The downloaded profile picture is refused (" + error + ")");
        co_return;
    }
    SetDownloadedPicture(engine::Texture2D::FromSurface(*image));
}

void FBManager::SetDownloadedPicture(const std::shared_ptr<engine::Texture2D>& texture) {
    profilePic = PictureSprite(texture, {texture->width(), texture->height()});
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // If the encoding fails, the picture is still shown for this run but the store is not touched.
    // Size and picture are written together, as a restore needs both; a 128x128 texture is stored
    // with the text "128x128".
    if (!png.empty()) {
        engine::Prefs::SetString(kPictureKey, engine::Base64::Encode(png));
        engine::Prefs::SetString(kPictureRectKey,
                                 std::to_string(texture->width()) + "x" + std::to_string(texture->height()));
    }
    pictureDownloaded = true;
    // Listeners are told last, when the sprite and the flag are already set, so that one asking
    // for Picture() gets the new picture.
    OnPictureDownloaded();
    PictureChanged.Invoke();
}

void FBManager::Logout() {
    // A download still under way must stop first, or it would bring the picture back and store it
    // again after the logout.
    StopAllRoutines();
    SocialClient::Current().LogOut();
    // The empty id is also the sign by which PictureStep drops an answer that is still on its way.
    userId.clear();
    profilePic.reset();
    pictureDownloaded = false;
    engine::Prefs::DeleteKey(kPictureKey);
    engine::Prefs::DeleteKey(kPictureRectKey);
    PictureChanged.Invoke();
}

void FBManager::Share() {
    FBShareLink(url, contentTitle, contentDesc, picURL, nullptr, nullptr);
    // Counts the request to share, not its success: the call above passes no handlers and does not
    // wait for the outcome.
    AnalyticsManager::Share();
}

void FBManager::FBShareLink(const std::string& link, const std::string& title, const std::string& description,
                            const std::string& pictureAddress, ShareSucceededHandler onSuccess,
                            ShareFailedHandler onFailure) {
    const std::optional<Uri> content = Uri::Parse(link);
    const std::optional<Uri> photo = Uri::Parse(pictureAddress);
    if (!content || !photo) {
        engine::LogError("ShareLink Faild: the link or its picture is not a web address");
        // False says that the player did not cancel. This handler runs before FBShareLink returns,
        // while those below run when the network answers.
        if (onFailure) onFailure(false, "not a web address");
        return;
    }
    SocialClient::Current().ShareLink(
        *content, title, description, *photo,
        [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ShareResult& result) {
            // A cancelled share goes to the failure handler too, with its first argument true, so
            // one share calls at most one of the two handlers.
            if (result.cancelled || !result.error.empty()) {
                engine::Log("ShareLink Faild");
                if (onFailure) onFailure(result.cancelled, result.error);
                return;
            }
            engine::Log("ShareLink success!");
            if (onSuccess) onSuccess(result.postId);
        });
}
