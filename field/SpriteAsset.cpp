/*
 * Cuts the name after the last slash: "Balls/blue" gives "blue", and "blue" stays whole.
 */
#include "field/SpriteAsset.h"

#include <utility>

SpriteAsset SpriteAsset::FromPath(std::string path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return SpriteAsset{std::move(name), std::move(path)};
}
