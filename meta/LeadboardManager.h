#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
}
class LeadboardObject;

// The friends' leaderboard of a level: the rows an online friends service would fill. No such
// service exists, so the board only keeps itself clear: its own picture goes off when it shows, and
// its rows go when it hides.
class LeadboardManager : public engine::Behaviour {
public:
    // One row of the board.
    const engine::Template* prefab = nullptr;
    std::vector<engine::Ref<LeadboardObject>> playerIconsList;

    // Every row's object is destroyed and the list emptied.
    void ResetLeadboard();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
