// Resources::LoadSprite lives with the sprites: the store of text assets below cannot reach them.
#include "engine/io/Resources.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    return SpriteLibrary::LoadSprite(path);
}

}  // namespace engine
