#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The short praise shown during a large destruction: each time it shows it draws one of its pictures
// at its natural size, and it hides itself 2 s later.
class Perfect : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.0f;

    // Sprite paths of the pictures.
    std::vector<std::string> images;

    engine::Routine PerfectAction();

protected:
    void OnEnable() override;

private:
    void ShowRandomPicture();
};
