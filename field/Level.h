#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The button of one level on the map: shows its number once the level is open and its stored stars
// as the children "Star1", "Star2", ...
class Level : public engine::Behaviour {
public:
    // The level this button stands for, counted from 1.
    int32_t number = 0;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> lockimage;

    // The button's press: hands the level to the progress store's level click.
    void StartLevel();

protected:
    void Start() override;

private:
    void ShowOpen();
    void ShowStars();
};
