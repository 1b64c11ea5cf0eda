#pragma once

#include <any>
#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

// A receiver of the event centre: (message id, boxed value).
using EventCallback = engine::Delegate<void(int32_t, const std::any&)>;

// Several receivers combined: called in the order they were added; removing one removes its last
// occurrence.
using EventCallbackList = engine::Event<int32_t, const std::any&>;
