#pragma once

#include "engine/core/Component.h"

// Marks an object that a wait must outlast: a bubble held for an effect that will destroy it.
class WaitForDestroyComponent : public engine::Component {};
