#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/PlayTest.h"

namespace engine::test {
namespace {

using ArtTest = PlayTest;

nlohmann::json ShippedItems() {
    const std::optional<std::string> text = Resources::LoadText("LevelEditorBase");
    EXPECT_TRUE(text.has_value());
    return nlohmann::json::parse(text.value_or("{}")).value("items", nlohmann::json::array());
}

// Every picture of the game: the resource path of each SVG under assets/Sprites.
std::vector<std::string> AllSpritePaths() {
    const std::filesystem::path sprites = Resources::Root() / "Sprites";
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg") continue;
        paths.push_back(
            std::filesystem::relative(entry.path(), sprites).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The pixels of the square of half-width `reach` around `centre` (world units) that differ from the
// background.
int CountDrawnPixels(const Texture2D& frame, glm::vec3 centre, float reach, Color background) {
    const glm::vec3 low = Camera::main()->WorldToScreenPoint(centre - glm::vec3(reach, reach, 0.f));
    const glm::vec3 high = Camera::main()->WorldToScreenPoint(centre + glm::vec3(reach, reach, 0.f));
    int drawn = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const Color pixel = frame.GetPixel(x, y);
            const float difference = std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                                     std::abs(pixel.b - background.b);
            if (difference > 0.05f) ++drawn;
        }
    }
    return drawn;
}

TEST_F(ArtTest, EveryKindOfTheItemsTableHasItsPictureAndItsTemplates) {
    int kinds = 0;
    for (const nlohmann::json& kind : ShippedItems()) {
        for (const char* templateKey : {"prefab", "onDestroyEffect"}) {
            if (!kind.contains(templateKey)) continue;
            const std::string path = kind[templateKey];
            EXPECT_NE(Resources::LoadTemplate(path), nullptr) << path;
        }
        if (!kind.contains("sprite")) continue;
        const std::string sprite = kind["sprite"];
        EXPECT_TRUE(Resources::Find("Sprites/" + sprite, ".svg").has_value()) << sprite;
        ++kinds;
    }
    EXPECT_GT(kinds, 50);
    for (const char* boost : Templates::kBoostSprites) {
        EXPECT_TRUE(Resources::Find(std::string("Sprites/") + boost, ".svg").has_value()) << boost;
    }
}

// The map's bubble information names a picture for every kind it describes.
TEST_F(ArtTest, EveryPictureOfTheBubbleInformationExists) {
    const std::optional<std::string> text = Resources::LoadText("bubble");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json entries = nlohmann::json::parse(*text);
    ASSERT_FALSE(entries.empty());
    for (const nlohmann::json& entry : entries) {
        const std::string image = entry.value("image", "");
        EXPECT_TRUE(Resources::Find("Sprites/" + image, ".svg").has_value()) << image;
    }
}

// A contact sheet of every picture, drawn through the sprite library into one frame: each loads
// without a warning (no placeholder), and each shows something where it stands. With the variable
// BUBBLES_CONTACT_SHEET set, the frame is also saved there as PNG, to look at.
TEST_F(ArtTest, EveryPictureLoadsAndDrawsOnAContactSheet) {
    logging::Capture log;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(6.75f);
    camera->SetBackgroundColor(Color::FromBytes(40, 40, 48));

    const std::vector<std::string> paths = AllSpritePaths();
    // Twelve to a row, so that every picture of the game fits in the view.
    constexpr int kColumns = 12;
    constexpr float kPitch = 0.62f;
    std::vector<glm::vec3> spots;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const glm::vec3 spot{-3.3f + kPitch * static_cast<float>(i % kColumns),
                             6.2f - kPitch * static_cast<float>(i / kColumns), 0.f};
        GameObject* shown = GameObject::Create(paths[i]);
        shown->transform()->SetPosition(spot);
        auto* renderer = shown->AddComponent<SpriteRenderer>();
        std::shared_ptr<Sprite> sprite = Resources::LoadSprite(paths[i]);
        ASSERT_NE(sprite, nullptr) << paths[i];
        renderer->SetSprite(sprite);
        // Large art is shrunk to fit its square; a long thin piece (a rail) overhangs it a little, so that
        // it stays more than a pixel wide.
        const glm::vec2 size = sprite->localMax() - sprite->localMin();
        const float longSide = std::max(size.x, size.y);
        const float reach = longSide > 10.f * std::min(size.x, size.y) ? 1.3f * kPitch : kPitch;
        const float fit = std::min(1.f, reach / longSide);
        shown->transform()->SetLocalScale({fit, fit, 1.f});
        spots.push_back(spot);
    }
    const std::shared_ptr<Texture2D> frame = Capture();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    if (const char* sheet = std::getenv("BUBBLES_CONTACT_SHEET")) FrameCapture::Save(sheet);

    const Color background = Color::FromBytes(40, 40, 48);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_GT(CountDrawnPixels(*frame, spots[i], kPitch / 2.f, background), 20)
            << paths[i] << " draws nothing";
    }
}

}  // namespace
}  // namespace engine::test
