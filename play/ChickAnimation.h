#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Armature;
}

// A decoration creature's idle: it pecks three times, 3.5 s apart, then rests 5.38 s, for ever.
class ChickAnimation : public engine::Behaviour {
public:
    static constexpr int kPecks = 3;
    static constexpr float kPeckSeconds = 3.5f;
    static constexpr float kRestSeconds = 5.38f;

    engine::Ref<engine::Armature> dragonAnim;
    std::array<std::string, 2> animations{"pichai", "xiuxi"};

protected:
    void Start() override;

private:
    engine::Routine Idle();
    void Play(const std::string& name);
};
