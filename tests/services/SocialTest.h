#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "platform/social/OfflineSocialClient.h"
#include "platform/social/PictureFetch.h"
#include "platform/social/SocialClient.h"
#include "services/FBManager.h"
#include "tests/platform/AnalyticsRecorderTest.h"

// The social login on a fresh engine with the offline network and its picture host, the analytics
// reports recorded.
class SocialTest : public AnalyticsRecorderTest {
protected:
    // A start of the game: a new manager, started.
    FBManager* Launch() {
        manager = engine::GameObject::Create("Init")->AddComponent<FBManager>();
        StepFrames(1);
        return manager;
    }

    // The game closes and starts again on the same store; the network forgets the login, as a new
    // process's client would.
    FBManager* Restart() {
        engine::Object::DestroyImmediate(manager->gameObject());
        client().LogOut();
        engine::Prefs::Close();
        engine::Prefs::Open(dataDir());
        return Launch();
    }

    // A login and whatever follows it, long enough for the picture to arrive.
    void LogIn(OfflineSocialSettings settings = {}, FetchScript picture = FetchScript::Serve) {
        OfflineSocialClient::Configure(settings);
        PictureFetch::Configure(picture);
        manager->Login();
        StepSeconds(PictureFetch::kAnswerSeconds + 0.2f);
    }

    static OfflineSocialClient& client() {
        return static_cast<OfflineSocialClient&>(SocialClient::Current());
    }
    static std::string StoredPicture() { return engine::Prefs::GetString(FBManager::kPictureKey); }
    static std::string StoredRect() { return engine::Prefs::GetString(FBManager::kPictureRectKey); }

    FBManager* manager = nullptr;
};
