#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Behaviour;

namespace detail {
struct RoutineState;

// Runs the routines of all behaviours: the first step on start, then each waiting routine in the
// pass of the frame that its wait belongs to.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Frees every routine still waiting.
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(Behaviour& owner, RoutineHandle routine);
    void StopAll(Behaviour& owner);

    // After Update: next-frame, timed and condition waits that began in an earlier frame.
    void RunFramePass();
    // At the end of each fixed step.
    void RunFixedStepPass();
    // After drawing.
    void RunEndOfFramePass();

    size_t waitingCount() const { return frame_.size() + fixedStep_.size() + endOfFrame_.size(); }

private:
    void RunPass(std::vector<RoutineState*>& list, bool frameWaits);
    bool IsReady(RoutineState& state);
    // Whether the wait condition gives `wanted`; a condition that throws ends its routine.
    bool ConditionIs(RoutineState& state, bool wanted);
    // Runs the routine up to its next wait, then files it under that wait or lets it go.
    void Step(RoutineState& state);
    void File(RoutineState& state);
    void Finish(RoutineState& state);
    void Cancel(RoutineState& state);
    static void Unlink(RoutineState& state);

    std::vector<RoutineState*> frame_;
    std::vector<RoutineState*> fixedStep_;
    std::vector<RoutineState*> endOfFrame_;
    // The batch of the pass that runs now (kept to reuse its memory).
    std::vector<RoutineState*> batch_;
    uint64_t lastId_ = 0;
};

}  // namespace detail
}  // namespace engine
