#pragma once

#include "engine/core/Behaviour.h"

// A marker's number label: it reads the number from the name of its parent's parent ("Level12" shows
// 12); a name that is not "Level" and a number leaves the label empty.
class MapLevelNumber : public engine::Behaviour {
public:
    static constexpr const char* kNamePrefix = "Level";

protected:
    void Start() override;
};
