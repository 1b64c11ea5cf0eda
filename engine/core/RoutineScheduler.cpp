/*
 * Runs coroutines on behalf of behaviours. Start takes the first step at once; after a step the
 * state is either filed in the list that fits its wait or finished and deleted. Each pass empties
 * its list and resumes the routines from it. A state is linked from its owner's routines_ while it
 * can be stopped and from a list while it waits, so Cancel frees a waiting coroutine at once but
 * leaves its state for a pass to delete.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

// Sums of frame times are rounded; a wait of exactly the time that passed still ends.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto* list : {&frame_, &fixedStep_, &endOfFrame_}) {
        for (RoutineState* state : *list)
            delete state;
        list->clear();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    const GameObject& object = *owner.gameObject();
    if (!object.activeInHierarchy() || owner.destroyRequested()) {
        LogError("StartRoutine: " + owner.ToString() +
                 " is not on an active object; the routine does not run");
        return {};
    }
    auto* state = new RoutineState;
    state->id = ++lastId_;
    state->owner = &owner;
    state->current = routine.handle_;
    routine.handle_.promise().state = state;
    state->outermost = std::move(routine);
    // Linked before the first step so that the routine can be stopped from inside its own body.
    owner.routines_.push_back(state);
    // Made before Step, which deletes the state if the routine ends without waiting.
    const RoutineHandle handle(state->id);
    Step(*state);
    return handle;
}

void RoutineScheduler::Stop(Behaviour& owner, RoutineHandle routine) {
    auto found = std::find_if(owner.routines_.begin(), owner.routines_.end(),
                              [&](const RoutineState* state) { return RoutineHandle(state->id) == routine; });
    if (found != owner.routines_.end()) Cancel(**found);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // A copy, because Cancel removes entries from owner.routines_.
    const std::vector<RoutineState*> owned = owner.routines_;
    for (RoutineState* state : owned)
        Cancel(*state);
}

void RoutineScheduler::RunFramePass() {
    RunPass(frame_, true);
}
void RoutineScheduler::RunFixedStepPass() {
    RunPass(fixedStep_, false);
}
void RoutineScheduler::RunEndOfFramePass() {
    RunPass(endOfFrame_, false);
}

void RoutineScheduler::RunPass(std::vector<RoutineState*>& list, bool frameWaits) {
    // Routines that wait again during this pass go back into `list` and resume in a later pass.
    batch_.clear();
    batch_.swap(list);
    for (RoutineState* state : batch_) {
        // dead is tested first: a cancelled state has no coroutine left to resume and no longer
        // belongs to its owner.
        if (!state->dead && (!frameWaits || IsReady(*state))) {
            Step(*state);
        } else if (state->dead) {
            // Tested after IsReady as well, because that call cancels a routine whose condition
            // throws.
            delete state;
        } else {
            list.push_back(state);
        }
    }
    batch_.clear();
}

bool RoutineScheduler::IsReady(RoutineState& state) {
    // A wait stamped in this frame holds until a later one, even for zero seconds.
    if (state.frameStamp >= Time::frameCount()) return false;
    switch (state.waitKind) {
        case Wait::Kind::Seconds:
            // With until at 2.0, a clock at 1.9999995 already ends the wait.
            return Time::timeAsDouble() + kTimeTolerance >= state.until;
        case Wait::Kind::RealSeconds:
            return Time::unscaledTimeAsDouble() + kTimeTolerance >= state.until;
        case Wait::Kind::Until:
            return ConditionIs(state, true);
        case Wait::Kind::While:
            return ConditionIs(state, false);
        default:
            return true;
    }
}

bool RoutineScheduler::ConditionIs(RoutineState& state, bool wanted) {
    try {
        return static_cast<bool>(state.condition) && state.condition() == wanted;
    } catch (...) {
        ReportCallbackFailure(state.owner, "Routine wait condition", std::current_exception());
        Cancel(state);
        return false;
    }
}

void RoutineScheduler::Step(RoutineState& state) {
    state.running = true;
    state.current.resume();
    state.running = false;
    // The body may have stopped its own routine during resume; Cancel then leaves the frame alone
    // and it is freed here.
    if (state.stopRequested || state.outermost.handle_.done()) {
        Finish(state);
    } else {
        File(state);
    }
}

void RoutineScheduler::File(RoutineState& state) {
    switch (state.waitKind) {
        case Wait::Kind::NextFixedStep:
            fixedStep_.push_back(&state);
            break;
        case Wait::Kind::EndOfFrame:
            endOfFrame_.push_back(&state);
            break;
        default:
            frame_.push_back(&state);
            break;
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    Unlink(state);
    const Routine::Handle outermost = state.outermost.handle_;
    // The failure is reported before the delete below, which destroys the promise that holds it.
    if (outermost.done() && outermost.promise().failure) {
        ReportCallbackFailure(state.owner, "Routine step", outermost.promise().failure);
    }
    delete &state;
}

void RoutineScheduler::Cancel(RoutineState& state) {
    if (state.dead || state.stopRequested) return;
    Unlink(state);
    if (state.running) {
        // Its frame is in use: it goes once the step has returned.
        state.stopRequested = true;
        return;
    }
    state.dead = true;
    // Destroys the coroutine frame now, with any nested Routine it holds; the state stays, since a
    // list or the batch still points to it.
    state.outermost = Routine();
    state.condition = nullptr;
}

void RoutineScheduler::Unlink(RoutineState& state) {
    // Finds nothing when Cancel has already unlinked a running routine and Finish comes here
    // again.
    std::erase(state.owner->routines_, &state);
}

}  // namespace engine::detail
