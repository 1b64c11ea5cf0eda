/*
 * Checks the offline social client's logins, graph requests and shares against the outcomes
 * scripted for them. The helpers configure the client, make one call, step one frame and hand back
 * the result, since answers come in the next frame and not inside the call. The client also
 * records the permissions, paths and shares it was given, and the tests read these back. The last
 * test leaves headless mode, where the answer waits for a button of the login dialog.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/social/OfflineSocialClient.h"
#include "platform/social/SocialClient.h"
#include "platform/social/SocialLoginScreen.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* kUser = "10203040506070";
// The one graph path these tests expect an answer to; it names the user the local login gives.
const std::string kPicturePath = std::string("/") + kUser + "/picture?g&width=128&height=128&redirect=false";

class OfflineSocialClientTest : public engine::test::EngineTest {
protected:
    // The cast is unchecked and holds only while the offline client is the current one. The tests
    // need the concrete type for its records, such as shares() and graphPaths().
    static OfflineSocialClient& client() {
        return static_cast<OfflineSocialClient&>(SocialClient::Current());
    }

    // Logs in as the settings say and returns the result, which comes in the next frame.
    LoginResult LogIn(OfflineSocialSettings settings = {}) {
        // Without an argument this puts the default settings back, so a plain LogIn() succeeds
        // even after a scripted failure.
        OfflineSocialClient::Configure(settings);
        // The error text marks a callback that has not run yet. The callback writes to this local,
        // so the answer has to come within the frame stepped below.
        LoginResult seen{.cancelled = false, .error = "no answer"};
        client().LogInWithReadPermissions({"public_profile"},
                                          [&seen](const LoginResult& result) { seen = result; });
        EXPECT_EQ(seen.error, "no answer") << "the answer came inside the call";
        StepFrames(1);
        return seen;
    }

    GraphResult Graph(const std::string& path) {
        GraphResult seen{.error = "no answer", .resultDictionary = {}};
        client().GraphRequest(path, [&seen](const GraphResult& result) { seen = result; });
        StepFrames(1);
        return seen;
    }
};

TEST_F(OfflineSocialClientTest, ALoginGivesTheLocalProfileOrEndsAsScripted) {
    struct Case {
        SocialOutcome outcome;
        bool loggedIn, cancelled, error;
    };
    for (const Case& c :
         {Case{SocialOutcome::Succeed, true, false, false}, Case{SocialOutcome::Cancel, false, true, false},
          Case{SocialOutcome::Fail, false, false, true}}) {
        // Success is the first case; without this its login would still stand when the cancelled
        // and failed ones expect none.
        client().LogOut();
        const LoginResult result = LogIn({.login = c.outcome});
        EXPECT_EQ(client().IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(result.cancelled, c.cancelled);
        EXPECT_EQ(!result.error.empty(), c.error) << result.error;
        EXPECT_EQ(client().CurrentAccessToken().has_value(), c.loggedIn);
    }
    LogIn();
    EXPECT_EQ(client().CurrentAccessToken()->userId, kUser);
    // Each login adds its own list of permissions, so the last entry belongs to the login just
    // made.
    EXPECT_EQ(client().permissionsAsked().back(), std::vector<std::string>{"public_profile"});
    client().LogOut();
    EXPECT_FALSE(client().IsLoggedIn());
}

TEST_F(OfflineSocialClientTest, TheGraphAnswersThePictureAddressOfTheLoggedInUserOnly) {
    EXPECT_FALSE(Graph(kPicturePath).error.empty()) << "no login yet";
    LogIn();
    const GraphResult picture = Graph(kPicturePath);
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(picture.resultDictionary["data"]["url"],
              std::string("https://") + OfflineSocialClient::kPictureHost + "/" + kUser + "/picture.png");
    // The path has the right form but names another user, and is refused even with a login.
    EXPECT_FALSE(Graph("/99/picture?g&width=128&height=128&redirect=false").error.empty());
    EXPECT_FALSE(Graph("/me/friends").error.empty());
    OfflineSocialClient::Configure({.online = false});
    // The exact text tells being offline apart from the refusals above, which only need some
    // error.
    EXPECT_EQ(Graph(kPicturePath).error, "The network is offline");
    // Refused and offline requests are recorded too: one before the login, the picture, the other
    // user, the friends and the offline one make five.
    EXPECT_EQ(client().graphPaths().size(), 5u);
}

TEST_F(OfflineSocialClientTest, SharesAreRecordedAndEndAsScripted) {
    const Uri link = *Uri::Parse("https://bubbles.example/play");
    const Uri photo = *Uri::Parse("https://bubbles.example/share.png");
    std::vector<ShareResult> results;
    for (SocialOutcome outcome : {SocialOutcome::Succeed, SocialOutcome::Cancel, SocialOutcome::Fail}) {
        // The script changes between calls while no frame passes, so each share must keep the
        // outcome in force when it was made. All three answers then come in one frame, in the
        // order of the calls.
        OfflineSocialClient::Configure({.share = outcome});
        client().ShareLink(link, "Bubbles", "Pop", photo,
                           [&results](const ShareResult& result) { results.push_back(result); });
    }
    StepFrames(1);
    ASSERT_EQ(results.size(), 3u);
    // The post id is the local user's id with a number after it, and this test makes no login to
    // get it.
    EXPECT_EQ(results[0].postId, "10203040506070_1");
    EXPECT_TRUE(results[1].cancelled);
    EXPECT_FALSE(results[2].error.empty());
    ASSERT_EQ(client().shares().size(), 3u);
    const SharedLink& first = client().shares().front();
    EXPECT_EQ(first.contentURL, "https://bubbles.example/play");
    EXPECT_EQ(first.title, "Bubbles");
    EXPECT_EQ(first.description, "Pop");
    EXPECT_EQ(first.photoURL, "https://bubbles.example/share.png");
    // Cancelled and failed shares are recorded as well, with their outcome.
    EXPECT_EQ(client().shares().back().outcome, SocialOutcome::Fail);
}

// In a window the player answers in the dialog, which hides the game while it is up.
TEST_F(OfflineSocialClientTest, InAWindowTheDialogAnswersTheLogin) {
    engine::Application::SetHeadless(false);
    std::vector<bool> hidden;
    client().Init("app", nullptr, [&hidden](bool isHidden) { hidden.push_back(isHidden); });
    // Cancelling goes first, so that the login state seen after it cannot come from an earlier
    // success.
    for (const bool logIn : {false, true}) {
        int answers = 0;
        client().LogInWithReadPermissions({"public_profile"}, [&answers](const LoginResult&) { ++answers; });
        // One frame more than a headless answer needs.
        StepFrames(2);
        EXPECT_EQ(answers, 0) << "the dialog waits for the player";
        engine::GameObject* button = engine::GameObject::Find(std::string(SocialLoginScreen::kName) +
                                                              (logIn ? "/Panel/LogIn" : "/Panel/Cancel"));
        ASSERT_TRUE(button);
        button->GetComponent<engine::Button>()->onClick.Invoke();
        // The same button is used again, so it has to live until the frame ends; the login must
        // still be answered once.
        button->GetComponent<engine::Button>()->onClick.Invoke();  // a second press in the same frame
        StepFrames(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(client().IsLoggedIn(), logIn);
        EXPECT_FALSE(engine::GameObject::Find(SocialLoginScreen::kName));
    }
    // Each dialog reports true as it opens and false as it closes, so two logins give four
    // entries.
    EXPECT_EQ(hidden, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
