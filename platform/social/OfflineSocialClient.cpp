/*
 * Plays the social network locally: each request is settled at once from the settings and the
 * token, but its callback is put in a queue. OnAnimate delivers the queued callbacks in a later
 * frame, so a caller never gets its answer inside its own call. Logins have one extra step in a
 * window, where the dialog's AnswerLogin leads to EndLogin; a headless run goes there directly.
 * The token set by a login decides how later graph requests are answered.
 */
#include "platform/social/OfflineSocialClient.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "platform/social/SocialLoginScreen.h"

void OfflineSocialClient::Configure(const Settings& settings) {
    settings_ = settings;
}

void OfflineSocialClient::Init(std::string_view appId, InitHandler onInitComplete, HideHandler onHide) {
    appId_ = appId;
    onHide_ = std::move(onHide);
    if (onInitComplete) Queue(std::move(onInitComplete));
}

// A second login while the dialog is up replaces the handler that gets the answer.
void OfflineSocialClient::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                   LoginHandler handler) {
    permissionsAsked_.push_back(std::move(permissions));
    loginHandler_ = std::move(handler);
    if (engine::Application::isHeadless()) {
        EndLogin(settings_.login);
        return;
    }
    // The new handler is already stored, so the open dialog will answer it; a second dialog and a
    // second hide(true) are avoided.
    if (dialog_) return;
    dialog_ = SocialLoginScreen::Open();
    // The lambda holds its own copy of the handler, so a later Init does not change a notice
    // already queued.
    if (onHide_) Queue([hide = onHide_] { hide(true); });
}

void OfflineSocialClient::AnswerLogin(bool logIn) {
    if (!dialog_) return;
    engine::Object::Destroy(dialog_.Get());
    // Clearing the reference makes a second button press return at the check above.
    dialog_ = nullptr;
    if (onHide_) Queue([hide = onHide_] { hide(false); });
    const bool failed = settings_.login == SocialOutcome::Fail;
    // Cancelling wins over the settings. When the player logs in, only a setting of Fail matters:
    // with Cancel set, the login still succeeds.
    EndLogin(!logIn ? SocialOutcome::Cancel : failed ? SocialOutcome::Fail : SocialOutcome::Succeed);
}

void OfflineSocialClient::EndLogin(SocialOutcome outcome) {
    LoginResult result;
    switch (outcome) {
        case SocialOutcome::Succeed:
            // The token is set now, ahead of the queued handler, which can therefore already read
            // it. Cancel and Fail leave an earlier token in place.
            token_ = AccessToken{settings_.userId, "offline-token-" + settings_.userId};
            break;
        case SocialOutcome::Cancel:
            result.cancelled = true;
            break;
        case SocialOutcome::Fail:
            result.error = "The login failed: the network cannot be reached";
            break;
    }
    // The exchange empties loginHandler_, so each stored handler is queued at most once.
    if (loginHandler_) Queue([handler = std::exchange(loginHandler_, nullptr), result] { handler(result); });
}

void OfflineSocialClient::LogOut() {
    token_.reset();
}

void OfflineSocialClient::GraphRequest(std::string path, GraphHandler handler) {
    graphPaths_.push_back(path);
    // The answer is fixed at the time of the request; a LogOut before delivery does not alter it.
    GraphResult result = AnswerGraph(path);
    if (handler) Queue([handler = std::move(handler), result = std::move(result)] { handler(result); });
}

GraphResult OfflineSocialClient::AnswerGraph(const std::string& path) const {
    if (!settings_.online) return {"The network is offline", {}};
    // This check must stay ahead of the path comparison, because PicturePath dereferences token_.
    if (!token_) return {"An active access token must be used to query the graph", {}};
    if (path != PicturePath()) return {"Unknown path", {}};
    if (settings_.pictureAnswer) return {"", *settings_.pictureAnswer};
    const std::string url = std::string("https://") + kPictureHost + "/" + token_->userId + "/picture.png";
    return {"", {{"data", {{"height", 128}, {"is_silhouette", false}, {"url", url}, {"width", 128}}}}};
}

std::string OfflineSocialClient::PicturePath() const {
    return "/" + token_->userId + "/picture?g&width=128&height=128&redirect=false";
}

void OfflineSocialClient::ShareLink(const Uri& contentURL, std::string title, std::string description,
                                    const Uri& photoURL, ShareHandler handler) {
    const SocialOutcome outcome = settings_.share;
    shares_.push_back(
        {contentURL.ToString(), std::move(title), std::move(description), photoURL.ToString(), outcome});
    ShareResult result;
    switch (outcome) {
        case SocialOutcome::Succeed:
            result.postId = settings_.postId;
            break;
        case SocialOutcome::Cancel:
            result.cancelled = true;
            break;
        case SocialOutcome::Fail:
            result.error = "The share failed: the network cannot be reached";
            break;
    }
    if (handler) Queue([handler = std::move(handler), result] { handler(result); });
}

void OfflineSocialClient::Queue(std::function<void()> deliver) {
    pending_.push_back({std::move(deliver), engine::Time::frameCount()});
}

void OfflineSocialClient::OnAnimate() {
    // Answers queued in this frame wait for the next one.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& answer) {
        // An answer queued in frame 10 is held back throughout frame 10 and goes out in frame 11
        // at the earliest.
        if (answer.frame >= engine::Time::frameCount()) return false;
        due.push_back(std::move(answer));
        return true;
    });
    // Callbacks run only after pending_ has been trimmed, since one that makes a new request
    // appends to that vector.
    for (const Pending& answer : due)
        engine::GuardedAt("The social network's callback", answer.deliver);
}
