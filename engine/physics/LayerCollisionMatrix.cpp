/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether the pair makes contacts.
 * Changes write both rows, so a lookup needs to read only one.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool CheckLayers(int a, int b, const char* call) {
    if (LayerCollisionMatrix::IsLayer(a) && LayerCollisionMatrix::IsLayer(b)) return true;
    LogError(std::string(call) + ": layers must lie in 0..31, got " + std::to_string(a) + " and " +
             std::to_string(b));
    return false;
}

// The shift is unsigned so that layer 31 gives a valid top bit.
std::uint32_t Bit(int layer) {
    return std::uint32_t{1} << layer;
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    Reset();
}

void LayerCollisionMatrix::Reset() {
    collides_.fill(~std::uint32_t{0});
    // The version grows here too, so a reset is noticed like any other change.
    ++version_;
}

void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!CheckLayers(a, b, "IgnoreLayerCollision")) return;
    if (ignore) {
        collides_[a] &= ~Bit(b);
        collides_[b] &= ~Bit(a);
    } else {
        collides_[a] |= Bit(b);
        collides_[b] |= Bit(a);
    }
    // This counts calls, not differences: setting a pair to what it already was also raises the
    // version.
    ++version_;
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
    // A bad layer reads as ignored, in line with ShouldCollide, which returns false for it.
    if (!CheckLayers(a, b, "GetIgnoreLayerCollision")) return true;
    return !ShouldCollide(a, b);
}

bool LayerCollisionMatrix::ShouldCollide(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return (collides_[a] & Bit(b)) != 0;
}

std::uint32_t LayerCollisionMatrix::CollisionMask(int layer) const {
    return IsLayer(layer) ? collides_[layer] : 0;
}

}  // namespace engine
