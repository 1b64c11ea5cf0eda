#pragma once

#include "engine/core/DestroyQueue.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Registry.h"
#include "engine/core/RoutineScheduler.h"

namespace engine::detail {

// Everything one running engine owns: its objects, their lifecycle, the destroy requests and the
// routines. Engine::Boot makes a fresh one and Engine::Shutdown drops it.
struct World {
    // The members go in reverse order: routines first (their frames only hold Refs), objects last.
    Registry registry;
    DestroyQueue destroys;
    Lifecycle lifecycle;
    RoutineScheduler routines;

    // The current world, made on first use when no engine was booted.
    static World& Get();
    // Drops the current world, freeing its objects without callbacks.
    static void Reset();
};

}  // namespace engine::detail
