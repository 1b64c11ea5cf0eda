/*
 * Follows the profile picture from a login through the graph request and the download to the
 * sprite, the stored text and the avatar on the map, and covers logout and link sharing as well.
 * Offline settings and a fetch script decide how the social client and the download answer. Prefs
 * carries the picture and its size from one start to the next, so tests of the cache write those
 * keys before Launch. Failures are checked by what must stay unchanged: the sprite, the stored
 * text and the request counts.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "meta/PlayerAvatar.h"
#include "tests/services/SocialTest.h"

namespace {

using engine::Prefs;
using FBManagerTest = SocialTest;

// A PNG of the given size, as Base64 text.
std::string StoredPng(int width, int height) {
    // No pixels are set, as the tests look only at the size and at whether the bytes read back as
    // a PNG.
    engine::Texture2D texture(width, height);
    return engine::Base64::Encode(texture.EncodeToPNG());
}

TEST_F(FBManagerTest, ALoginCachesThePictureAndTheNextStartShowsItBeforeAnyRequest) {
    Launch();
    int downloaded = 0, changed = 0;
    // OnPictureDownloaded is a single delegate that is assigned, while PictureChanged takes added
    // listeners; one login must reach both exactly once.
    manager->OnPictureDownloaded = engine::Delegate<void()>::FromCallable([&downloaded] { ++downloaded; });
    manager->PictureChanged.Add(engine::Delegate<void()>::FromCallable([&changed] { ++changed; }));
    EXPECT_FALSE(FBManager::Picture());
    LogIn();
    EXPECT_EQ(manager->userId, "10203040506070");
    ASSERT_TRUE(manager->pictureDownloaded);
    ASSERT_EQ(FBManager::Picture(), manager->profilePic);
    EXPECT_EQ(manager->profilePic->rect(), engine::Rect(0.f, 0.f, 128.f, 128.f));
    EXPECT_EQ(manager->profilePic->pivot(), glm::vec2(0.5f));
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(StoredRect(), "128x128");
    const std::string stored = StoredPicture();
    ASSERT_TRUE(engine::Base64::Decode(stored));
    // Byte 0 of a PNG signature is not a letter and bytes 1 to 3 spell PNG, so a 'P' here shows
    // that the store holds PNG data and not raw pixels.
    EXPECT_EQ(engine::Base64::Decode(stored)->at(1), 'P');
    EXPECT_EQ(Prefs::GetInt(FBManager::kPictureKey, -1), -1) << "the picture stays text";

    // Taken before the restart, so an equal count afterwards proves that the picture came from the
    // store. The one address fetched is that of the login above.
    const std::size_t requests = client().graphPaths().size();
    Restart();
    ASSERT_TRUE(manager->pictureDownloaded);
    ASSERT_TRUE(manager->profilePic);
    EXPECT_EQ(manager->profilePic->texture()->width(), 128);
    EXPECT_EQ(manager->profilePic->rect(), engine::Rect(0.f, 0.f, 128.f, 128.f));
    EXPECT_EQ(manager->userId, "") << "the login is not kept";
    EXPECT_EQ(client().graphPaths().size(), requests);
    EXPECT_EQ(PictureFetch::Current().addresses().size(), 1u);
}

// The map's avatar goes with its scene while the manager stays: a picture that comes later calls it no more.
class AvatarProbe : public engine::Behaviour {
public:
    void ShowPicture() { ++shown; }
    int shown = 0;
};

TEST_F(FBManagerTest, AnAvatarThatHasGoneIsNotCalled) {
    Launch();
    auto* avatar = engine::GameObject::Create("Avatar")->AddComponent<AvatarProbe>();
    manager->OnPictureDownloaded = engine::Delegate<void()>::Bind(avatar, &AvatarProbe::ShowPicture);
    // The avatar is gone before the login starts, so the finished download meets a delegate whose
    // target no longer exists. The flag checked below shows that the download still runs to its
    // end.
    engine::Object::DestroyImmediate(avatar->gameObject());
    LogIn();
    EXPECT_TRUE(manager->pictureDownloaded);
}

TEST_F(FBManagerTest, ALoginAsksOnlyForThePublicProfile) {
    Launch();
    LogIn();
    // The outer list has one entry per login and the inner one its permissions, so a second
    // request or a further permission would both fail here.
    EXPECT_EQ(client().permissionsAsked(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
    // The user id forms the first part of the path, and redirect=false makes the Graph API answer
    // with JSON that names the picture's address instead of redirecting to the image.
    EXPECT_EQ(client().graphPaths(),
              std::vector<std::string>{"/10203040506070/picture?g&width=128&height=128&redirect=false"});
}

// A login that does not end logged in, or that gives an id that is not a number, changes nothing:
// no id, no request, the stored picture as it was.
TEST_F(FBManagerTest, ALoginThatDoesNotHoldChangesNothing) {
    struct Case {
        const char* name;
        OfflineSocialSettings settings;
    };
    // The first two rows end without a login. The others log in with an id that is not all digits;
    // since the id becomes part of the graph path, such an id must be refused before a path is
    // built from it.
    const Case cases[] = {
        {"cancelled", {.login = SocialOutcome::Cancel}},
        {"failed", {.login = SocialOutcome::Fail}},
        {"id with a path", {.userId = "1/../../me/friends"}},
        {"id with a query", {.userId = "12?fields=email"}},
        {"empty id", {.userId = ""}},
    };
    // Stored before Launch, because the manager reads the cached picture when it starts.
    Prefs::SetString(FBManager::kPictureKey, StoredPng(32, 32));
    Prefs::SetString(FBManager::kPictureRectKey, "32x32");
    Launch();
    const std::shared_ptr<engine::Sprite> cached = manager->profilePic;
    ASSERT_TRUE(cached);
    for (const Case& c : cases) {
        // This logs out the client alone. The manager's own Logout would also drop the cached
        // picture and its keys, which have to last through all the rows.
        client().LogOut();
        engine::logging::Capture log;
        LogIn(c.settings);
        EXPECT_EQ(manager->userId, "") << c.name;
        // The list gathers paths over the whole loop, so empty means that no row so far has sent a
        // request.
        EXPECT_TRUE(client().graphPaths().empty()) << c.name;
        EXPECT_EQ(manager->profilePic, cached) << c.name;
        EXPECT_EQ(StoredRect(), "32x32") << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.name;
    }
}

// Whatever goes wrong between the login and the picture, the cached picture stays as it was.
TEST_F(FBManagerTest, WithoutANewPictureTheCachedOneStays) {
    struct Case {
        const char* name;
        OfflineSocialSettings settings;
        // How the download behaves once it is started; it has no effect in rows that stop before
        // that.
        FetchScript fetch = FetchScript::Serve;
        // Whether the row gets as far as starting a download. It is false when the client is
        // offline or when the answer gives no https address on the expected host.
        bool fetched = true;
    };
    const std::string host = OfflineSocialClient::kPictureHost;
    // Wraps a raw graph answer in settings that otherwise keep their defaults, so those rows log
    // in normally and differ only in the JSON that should name the picture.
    auto answer = [](nlohmann::json data) { return OfflineSocialSettings{.pictureAnswer = std::move(data)}; };
    const Case cases[] = {
        {"offline", {.online = false}, FetchScript::Serve, false},
        {"time-out", {}, FetchScript::TimeOut},
        {"404", {}, FetchScript::NotFound},
        {"corrupt bytes", {}, FetchScript::Corrupt},
        {"2048 x 2048 pixels", {}, FetchScript::HugeImage},
        {"over a MiB", {}, FetchScript::HugeFile},
        {"http", answer({{"data", {{"url", "http://" + host + "/1/picture.png"}}}}), FetchScript::Serve,
         false},
        {"another host", answer({{"data", {{"url", "https://elsewhere.example/1/picture.png"}}}}),
         FetchScript::Serve, false},
        {"no data", answer({{"url", "https://" + host + "/1/picture.png"}}), FetchScript::Serve, false},
        {"data not a dictionary", answer({{"data", "https://" + host + "/1/picture.png"}}),
         FetchScript::Serve, false},
        {"url not text", answer({{"data", {{"url", 7}}}}), FetchScript::Serve, false},
    };
    Prefs::SetString(FBManager::kPictureKey, StoredPng(32, 32));
    Prefs::SetString(FBManager::kPictureRectKey, "32x32");
    Launch();
    const std::shared_ptr<engine::Sprite> cached = manager->profilePic;
    const std::string stored = StoredPicture();
    int downloaded = 0;
    manager->OnPictureDownloaded = engine::Delegate<void()>::FromCallable([&downloaded] { ++downloaded; });
    for (const Case& c : cases) {
        // Addresses pile up across the rows, so each row is measured against the count before its
        // own login: one more if a download starts, none otherwise.
        const std::size_t fetches = PictureFetch::Current().addresses().size();
        client().LogOut();
        LogIn(c.settings, c.fetch);
        // Waits out the full timeout, so that even the row that never gets an answer has ended
        // before the checks and before the next login.
        StepSeconds(FBManager::kDownloadTimeoutSeconds);
        EXPECT_EQ(PictureFetch::Current().addresses().size(), fetches + (c.fetched ? 1 : 0)) << c.name;
        EXPECT_EQ(manager->profilePic, cached) << c.name;
        EXPECT_EQ(StoredPicture(), stored) << c.name;
        EXPECT_EQ(StoredRect(), "32x32") << c.name;
    }
    // Checked once after the loop: no row at all may have announced a picture.
    EXPECT_EQ(downloaded, 0);
}

// A stored picture that does not read back as one leaves the default avatar, with a warning.
TEST_F(FBManagerTest, ADamagedStoredPictureMeansNoPicture) {
    struct Case {
        const char* name;
        std::string picture;
        std::string rect;
    };
    std::string truncated = StoredPng(64, 64);
    // Halves the text but keeps its length a multiple of four, so that it still decodes as Base64
    // and the fault is found in the PNG. A text of 100 characters becomes 100 / 8 * 4 = 48.
    truncated.resize(truncated.size() / 8 * 4);
    // Each row damages one thing and keeps the rest valid. The bytes of 7 decode as Base64 but are
    // no PNG. The long text has 349525 * 4 + 8 = 1398108 characters, which decode to 1048581
    // bytes, 5 more than a MiB. The rect rows use a good 64 x 64 picture, so only the size text
    // can make them fail.
    const Case cases[] = {
        {"not Base64", "not a picture", "64x64"},
        {"not a PNG", engine::Base64::Encode(std::vector<std::uint8_t>(100, 7)), "64x64"},
        {"truncated PNG", truncated, "64x64"},
        {"2048 x 2048 pixels", StoredPng(2048, 2048), "2048x2048"},
        {"over a MiB of text", std::string((1u << 20) / 3 * 4 + 8, 'A'), "64x64"},
        {"rect without x", StoredPng(64, 64), "64"},
        {"rect of words", StoredPng(64, 64), "wide x high"},
        {"rect negative", StoredPng(64, 64), "-64x64"},
        {"rect zero", StoredPng(64, 64), "0x64"},
        {"rect with spaces", StoredPng(64, 64), "64 x 64"},
        {"rect too large for a number", StoredPng(64, 64), "99999999999x64"},
        {"rect missing", StoredPng(64, 64), ""},
    };
    for (const Case& c : cases) {
        Prefs::SetString(FBManager::kPictureKey, c.picture);
        Prefs::SetString(FBManager::kPictureRectKey, c.rect);
        // Opened before Launch, since the warning is written while the manager starts.
        engine::logging::Capture log;
        Launch();
        EXPECT_FALSE(manager->profilePic) << c.name;
        EXPECT_FALSE(manager->pictureDownloaded) << c.name;
        EXPECT_TRUE(log.Contains("The stored profile picture cannot be shown", engine::LogLevel::Warning))
            << c.name;
        EXPECT_EQ(StoredPicture(), c.picture) << c.name << ": the store is left as it is";
        // The store is read when a manager starts, so every row needs a new one; the old object
        // has to go at once, before the next Launch.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

// An int under "Picture" (an older game wrote one) reads as no picture, quietly.
TEST_F(FBManagerTest, AnIntUnderPictureIsNoPicture) {
    Prefs::SetInt(FBManager::kPictureKey, 1);
    // A valid size, so that only the int under the picture key can be the reason for having no
    // picture.
    Prefs::SetString(FBManager::kPictureRectKey, "128x128");
    engine::logging::Capture log;
    Launch();
    EXPECT_FALSE(manager->profilePic);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The stored size gives the sprite's rectangle, never more than the image has.
TEST_F(FBManagerTest, TheStoredSizeIsClampedToTheImage) {
    // The image is 128 x 128 in each row. A size of 64x32 is used as it stands, from the corner at
    // 0, 0, while 4096x4096 is cut to 128 on both sides.
    const std::pair<const char*, engine::Rect> cases[] = {
        {"128x128", {0.f, 0.f, 128.f, 128.f}},
        {"64x32", {0.f, 0.f, 64.f, 32.f}},
        {"4096x4096", {0.f, 0.f, 128.f, 128.f}},
    };
    for (const auto& [rect, expected] : cases) {
        Prefs::SetString(FBManager::kPictureKey, StoredPng(128, 128));
        Prefs::SetString(FBManager::kPictureRectKey, rect);
        Launch();
        ASSERT_TRUE(manager->profilePic) << rect;
        EXPECT_EQ(manager->profilePic->rect(), expected) << rect;
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(FBManagerTest, ALogoutForgetsTheIdAndThePicture) {
    Launch();
    LogIn();
    ASSERT_TRUE(manager->profilePic);
    // Counting starts after the login, so the one change expected below belongs to the logout.
    int changed = 0;
    manager->PictureChanged.Add(engine::Delegate<void()>::FromCallable([&changed] { ++changed; }));
    manager->Logout();
    EXPECT_EQ(manager->userId, "");
    EXPECT_FALSE(FBManager::Picture());
    EXPECT_FALSE(manager->pictureDownloaded);
    EXPECT_FALSE(client().IsLoggedIn());
    EXPECT_FALSE(Prefs::HasKey(FBManager::kPictureKey));
    EXPECT_FALSE(Prefs::HasKey(FBManager::kPictureRectKey));
    EXPECT_EQ(changed, 1);
    // A new start would bring back a picture still in the store, so this shows that the logout
    // cleared the lasting copy too.
    Restart();
    EXPECT_FALSE(manager->profilePic);
}

// A logout while the picture is on its way: the picture that comes later is not shown or stored.
TEST_F(FBManagerTest, APictureOnItsWayAtALogoutIsDropped) {
    Launch();
    // Calls the manager directly because the LogIn helper returns only after the picture has
    // arrived, and this test has to step in before that.
    manager->Login();
    StepFrames(1);  // logged in, the picture asked for
    manager->Logout();
    // Leaves time for the outstanding answer to arrive, so the checks do not pass merely because
    // it is still on its way.
    StepSeconds(1.0f);
    EXPECT_FALSE(manager->profilePic);
    EXPECT_FALSE(Prefs::HasKey(FBManager::kPictureKey));
}

TEST_F(FBManagerTest, AShareAsksForTheGamesLinkAndReportsShare) {
    Launch();
    // A completed and a cancelled share each report once, so the report depends on the asking and
    // not on the outcome.
    for (SocialOutcome outcome : {SocialOutcome::Succeed, SocialOutcome::Cancel}) {
        OfflineSocialClient::Configure({.share = outcome});
        manager->Share();
        StepFrames(1);
    }
    ASSERT_EQ(client().shares().size(), 2u);
    const SharedLink& shared = client().shares().front();
    EXPECT_EQ(shared.contentURL, manager->url);
    EXPECT_EQ(shared.title, manager->contentTitle);
    EXPECT_EQ(shared.description, manager->contentDesc);
    EXPECT_EQ(shared.photoURL, manager->picURL);
    const AnalyticsReport share{"event", nlohmann::json::array({"Share"})};
    // Counted instead of compared as a whole list, because the recorder may hold other reports
    // besides the shares.
    EXPECT_EQ(std::count(recorder->reports().begin(), recorder->reports().end(), share), 2);
}

// How a share ends reaches the right handler: the post id (empty when there is none), or whether it
// was cancelled and the error.
TEST_F(FBManagerTest, TheShareOutcomeReachesItsHandler) {
    struct Case {
        const char* name;
        OfflineSocialSettings settings;
        std::string link;
        // What the handlers below write: "success " and the post id, or "failure ", 1 or 0 for
        // cancelled, and the error. A cancelled share has no error text and so ends in a space:
        // "failure 1 ".
        std::string expected;
        const char* log;
    };
    // The last row keeps the default settings, so its failure comes from the link "bubbles" and
    // not from a scripted outcome.
    const Case cases[] = {
        {"posted", {.postId = "77_1"}, "https://bubbles.example/play", "success 77_1", "ShareLink success!"},
        {"no post id", {.postId = ""}, "https://bubbles.example/play", "success ", "ShareLink success!"},
        {"cancelled",
         {.share = SocialOutcome::Cancel},
         "https://bubbles.example/play",
         "failure 1 ",
         "ShareLink Faild"},
        {"failed",
         {.share = SocialOutcome::Fail},
         "https://bubbles.example/play",
         "failure 0 The share failed: the network cannot be reached",
         "ShareLink Faild"},
        {"not an address", {}, "bubbles", "failure 0 not a web address", "ShareLink Faild"},
    };
    for (const Case& c : cases) {
        OfflineSocialClient::Configure(c.settings);
        // Starts empty for each row, so a handler that was never called cannot pass on the result
        // of the row before. Both handlers hold a reference to it, so the share must end within
        // this pass of the loop.
        std::string seen;
        engine::logging::Capture log;
        FBManager::FBShareLink(
            c.link, "Bubbles", "Pop", "https://bubbles.example/share.png",
            [&seen](const std::string& postId) { seen = "success " + postId; },
            [&seen](bool isCancel, const std::string& error) {
                seen = "failure " + std::to_string(isCancel) + " " + error;
            });
        // The outcome arrives with a frame and not inside FBShareLink, so nothing can be checked
        // before this.
        StepFrames(1);
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_TRUE(log.Contains(c.log)) << c.name;
    }
}

}  // namespace

namespace {

// The map's avatar: the drawn face until a login brings the profile picture, which then replaces it.
TEST_F(FBManagerTest, ALoginPutsThePictureOnTheMapsAvatar) {
    Launch();
    engine::GameObject* frame = engine::GameObject::Create("Avatar");
    auto* drawn = engine::GameObject::Create("Default", frame->transform())->AddComponent<engine::Image>();
    auto* photo = engine::GameObject::Create("Picture", frame->transform())->AddComponent<engine::Image>();
    auto* avatar = frame->AddComponent<PlayerAvatar>();
    // Both images are set before the first frame, so the avatar has them when it first chooses
    // which one to show.
    avatar->defaultPicture = drawn;
    avatar->image = photo;
    StepFrames(1);
    EXPECT_TRUE(drawn->enabled());
    EXPECT_FALSE(photo->enabled());

    LogIn();
    ASSERT_TRUE(FBManager::Picture());
    // The two images swap: exactly one is enabled before the login and the other one after it, so
    // the face and the photo never show together here.
    EXPECT_FALSE(drawn->enabled());
    EXPECT_TRUE(photo->enabled());
    EXPECT_EQ(photo->sprite(), FBManager::Picture());
}

}  // namespace
