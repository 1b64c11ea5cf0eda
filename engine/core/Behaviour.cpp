/*
 * Forwards enabling and routine calls to the lifecycle and the routine scheduler of the World,
 * passing this behaviour along as the one they concern.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    detail::World::Get().lifecycle.SetEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return detail::World::Get().routines.Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle routine) {
    detail::World::Get().routines.Stop(*this, routine);
}

void Behaviour::StopAllRoutines() {
    detail::World::Get().routines.StopAll(*this);
}

}  // namespace engine
