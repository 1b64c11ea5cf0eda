// The start-up cost of the player's stored profile picture: the Base64 text read back, the PNG decoded
// within its limits, the texture and sprite made. The case measured is the largest picture the limits
// let in (1024 x 1024), restored in the first frame of the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "engine/render/Texture2D.h"
#include "services/FBManager.h"

namespace {

// A picture at the pixel limit whose PNG comes close to the byte limit: noise in its lower rows (which
// does not compress), a gradient above.
std::string LargestStoredPicture() {
    const int side = FBManager::kPictureLimits.maxWidth;
    constexpr int kNoiseRows = 280;
    engine::Texture2D texture(side, side);
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(noise >> shift); };
            texture.SetPixel(x, y,
                             y < kNoiseRows
                                 ? engine::Color::FromBytes(byte(8), byte(16), byte(24))
                                 : engine::Color::FromBytes(static_cast<std::uint8_t>(x / 4),
                                                            static_cast<std::uint8_t>(y / 4), 128));
        }
    }
    return engine::Base64::Encode(texture.EncodeToPNG());
}

void RestoreLargestStoredPicture(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bubbles-bench-XXXXXX").string();
    const std::filesystem::path folder =
        mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    engine::Application::SetHeadless(true);
    engine::Engine::Boot();
    engine::Prefs::Open(folder);
    const std::string picture = LargestStoredPicture();
    engine::Prefs::SetString(FBManager::kPictureKey, picture);
    engine::Prefs::SetString(FBManager::kPictureRectKey, "1024x1024");
    for (auto _ : state) {
        engine::GameObject* services = engine::GameObject::Create("Init");
        auto* manager = services->AddComponent<FBManager>();
        engine::Engine::Frame(1.0f / 60.0f);
        if (!manager->profilePic) state.SkipWithError("the stored picture was not restored");
        engine::Object::DestroyImmediate(services);
    }
    state.counters["png bytes"] = static_cast<double>(engine::Base64::Decode(picture)->size());
    engine::Engine::Shutdown();
    engine::Prefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(RestoreLargestStoredPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
