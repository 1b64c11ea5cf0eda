#pragma once

#include <string>

// A picture by resource path ("Balls/blue", under assets/Sprites) and its name, the last part of the
// path. The name is what the game shows as a bubble kind's name.
struct SpriteAsset {
    std::string name;
    std::string path;

    // The sprite at a resource path; an empty path gives no sprite.
    static SpriteAsset FromPath(std::string path);

    bool empty() const { return path.empty(); }
    bool operator==(const SpriteAsset&) const = default;
};
