#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 object layers make contacts. Every pair collides until told otherwise; the
// table is symmetric. Layers outside 0..31 are refused with an error line and never collide.
class LayerCollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix();

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool ShouldCollide(int a, int b) const;

    // The mask of the layers that `layer` makes contacts with (bit n for layer n).
    std::uint32_t CollisionMask(int layer) const;

    // Every pair collides again.
    void Reset();

    // Grows with every change, so that a world can tell when its contacts need filtering again.
    std::uint64_t version() const { return version_; }

    static bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    std::array<std::uint32_t, kLayerCount> collides_{};
    std::uint64_t version_ = 0;
};

}  // namespace engine
