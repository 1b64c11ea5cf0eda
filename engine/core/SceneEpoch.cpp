#include "engine/core/SceneEpoch.h"

#include "engine/core/StaticState.h"

namespace engine {

std::uint64_t SceneEpoch::count_ = 1;
std::uint64_t SceneEpoch::hierarchy_ = 1;
std::uint64_t SceneEpoch::interfaceState_ = 1;
std::uint64_t SceneEpoch::layout_ = 1;

namespace {

// A fresh engine is a new scene: the count moves on rather than back, so that no copy of the old
// scene can pass for up to date.
StaticReset g_reset([] { SceneEpoch::Advance(); });

}  // namespace
}  // namespace engine
