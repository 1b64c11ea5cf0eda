#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Paints the map's sections, the one around the player first: the player's section and its two
// neighbours at once, the others one a frame after half a second.
class BackgroundManager : public engine::Behaviour {
public:
    static constexpr int32_t kSectionPictures = 7;
    static constexpr float kFirstSectionsSeconds = 0.5f;
    // The last level of each stretch of the map, the same as the play scene's backgrounds use.
    static constexpr std::array<int32_t, 29> levelBackground{11,  28,  40,  56,  72,  86,  100, 111, 128, 140,
                                                              156, 172, 186, 200, 211, 228, 240, 256, 272, 286,
                                                              300, 311, 328, 340, 356, 372, 386, 400, 411};

    // One renderer per map section, from the bottom of the map.
    std::vector<engine::Ref<engine::SpriteRenderer>> mapSprites;

    // The map section (from 1) that `level` lies in; 1 beyond the last stretch.
    static int32_t MapIndex(int32_t level);
    // The picture of section `section` ("Background/map_01" … "map_07", repeating every seven).
    static std::shared_ptr<engine::Sprite> GetMapSprite(int32_t section);

protected:
    void Start() override;

private:
    engine::Routine LoadMaps();
    engine::Routine LoadOtherMap(int32_t position);
    // Gives the renderer at `position` the picture of section position + 1 (a position past the
    // renderers is skipped).
    void SetSection(int32_t position);
};
