#pragma once

#include <map>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/TweenActionKind.h"

// One scripted move of its object (see TweenActionKind) over `time` seconds after `delay`, with an
// ease and a loop kind; when it ends, the next step (if any) starts. A step that is disabled in the
// scene waits until a sequence or the step before starts it.
class GlidexAnimation : public engine::Behaviour {
public:
    enum class LoopType { none, loop, pingPong };

    TweenActionKind animation = TweenActionKind::MoveTo;
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float time = 1.f;
    float delay = 0.f;
    engine::Ease easetype = engine::Ease::Linear;
    LoopType looptype = LoopType::none;
    engine::Ref<GlidexAnimation> nextAnimation;
    // The step's parameters by field name, made afresh at each run.
    std::map<std::string, float> tt;

    // Runs the step again from where the object is now.
    void Reload();
    // Starts the next step, when there is one.
    void StartNext();
    void SetOnComplete(GlidexAnimation* next) { nextAnimation = next; }
    // Starts this step: enables it (which runs it) or, when it is enabled already, runs it again.
    void Begin();

protected:
    void Start() override;

private:
    void FillTable();
    void Run();
};
