#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

// Counts the level starts since the application started. One instance survives scene changes; a
// second one destroys its object.
class LevelCounter : public engine::Behaviour {
public:
    static inline engine::Ref<LevelCounter> THIS;
    static inline int levelsCounted = 0;

protected:
    void Start() override;

private:
    static inline engine::StaticReset reset_{[] {
        THIS = nullptr;
        levelsCounted = 0;
    }};
};
