#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace engine {

// The game's shipped data under the asset root ("assets/"), reached by resource path: a relative path
// with forward slashes and no extension ("Levels/27" is assets/Levels/27.txt).
class Resources {
public:
    // The asset root given on the command line (--assets). Without it, the first that exists of:
    // "assets" next to the executable, "../assets" above it, the source tree's assets.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // Text asset by path: `<root>/<path>.txt`, else `<root>/<path>.json`. None when it does not exist
    // or the path is refused (see IsSafePath); a refused path logs an error.
    static std::optional<std::string> LoadText(std::string_view path);

    // The file under the root for `path` + `extension` (".svg"), when the path is safe and the file exists.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);

    // A resource path must stay inside the asset root: not empty, not absolute, no "..", no backslash,
    // no NUL.
    static bool IsSafePath(std::string_view path);

    // Object templates by resource path ("Prefabs/TargetStar"). Registering a path again replaces its
    // template. The registry is emptied with the rest of the static state, so whoever builds the game's
    // content registers the templates after Engine::Boot.
    static Template* RegisterTemplate(std::string path, Template original);
    // The template registered at `path`; nullptr (and an error in the log) when there is none.
    static Template* LoadTemplate(std::string_view path);
    // An object made from the template at `path` at `position` and `rotation`, under `parent` when
    // given; nullptr when the path is empty (nothing set) or names no template (logged as above).
    static GameObject* InstantiateTemplate(std::string_view path, const glm::vec3& position,
                                           const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                           Transform* parent = nullptr);

    // The sprite at assets/Sprites/<path>.svg (or .png), drawn at the scale the screen needs; a missing
    // one logs once and gives a visible placeholder. (Defined by the render module.)
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    // Forgets the asset root (the next Root() looks again).
    static void Reset();
};

// Reads a whole regular file; none when it cannot be opened or read, or is not a regular file (a folder,
// a FIFO, a device).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
