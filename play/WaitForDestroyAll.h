#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class WaitForDestroyComponent;

// A wait that lasts while any object marked with a WaitForDestroyComponent is still in the scene
// (searched afresh at every test); with none there it does not wait at all:
//
//     co_await WaitForDestroyAll::Outlast();
class WaitForDestroyAll {
public:
    // The markers present when the wait was made.
    std::vector<engine::Ref<WaitForDestroyComponent>> items;
    bool currentDestroyFinished = false;

    WaitForDestroyAll();

    bool keepWaiting() const;
    // Whether any marked object is still there.
    static bool AnyLeft();
    // Waits until the frame after the last marked object has gone.
    static engine::Routine Outlast();
};
