#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "services/FriendData.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// Holds the player's friends on the social network, which the map's avatars read. One instance for
// the run: it survives scene changes, and a second one removes its own object when it is made.
class FacebookManager : public engine::Behaviour {
public:
    static inline engine::Ref<FacebookManager> THIS;
    static inline std::vector<FriendData> Friends;
    static inline std::string userID;
    static inline std::string userName;
    static inline std::shared_ptr<engine::Sprite> profilePic;

    bool LoginEnable = false;
    engine::Ref<engine::GameObject> facebookButton;
    std::string facebookPlayerID;
    std::string lastResponse;
    std::string status = "Ready";
    bool loginForSharing = false;
    // Cleared whenever the component is enabled.
    bool FacebookEnable = false;
    bool loginOnce = false;

    // Adds the friend unless one with the same userID is there already.
    static void AddFriend(FriendData friendData);
    // The picture of the first friend with that userID; nothing when there is none.
    static void SetPicture(const std::string& id, std::shared_ptr<engine::Sprite> picture);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::StaticReset reset_{[] {
        THIS = nullptr;
        Friends.clear();
        userID.clear();
        userName.clear();
        profilePic.reset();
    }};
};
