#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Text;
}

// The star chest on the map: the stars won on levels gather in it (kept as "StarCount"), and once it
// holds `targetCount` of them the chest can be opened. Its counter shows "12/40".
class StorageManger : public engine::Behaviour {
public:
    // The first chest made.
    static inline engine::Ref<StorageManger> instance;
    static inline int32_t targetCount = 40;

    int32_t starCount = 0;
    engine::Ref<engine::Text> txtStar;

    int32_t StarCount() const { return starCount; }
    static int32_t TargetCount() { return targetCount; }

    void AddStars(int32_t count);
    // Takes `count` stars out; with fewer in the chest nothing is taken, an error line says so and the
    // answer is false.
    bool MinusStars(int32_t count);
    // The chest holds enough stars to open.
    bool StorageAvailable() const { return starCount >= targetCount; }
    void UpdateStarText();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteStars() const;

    static inline engine::StaticReset reset_{[] {
        instance = nullptr;
        targetCount = 40;
    }};
};
