#pragma once

#include <array>
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "meta/BoostType.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class MenuManager;
class LevelEditorSettings;

// The windows of the two scenes, built under the canvas a scene gives, with the scene's window
// manager on that canvas. The play scene calls BuildPlayWindows on its "Canvas", the map scene
// BuildMapWindows on its own; both make the loading screen "CanvasLoading" when the scene has none.
// Build them last, so that they draw over the rest of the canvas.
class Windows {
public:
    static MenuManager* BuildPlayWindows(engine::Transform* canvas);
    static MenuManager* BuildMapWindows(engine::Transform* canvas);

    // A boost button named `name` (its art, the count and plus badges, the lock and the tick).
    static engine::GameObject* BoostButton(engine::Transform* parent, std::string_view name, BoostType type,
                                           glm::vec2 position, float size);

    // A click listener that runs `method` on `component` while it lives.
    template <class T>
    static std::function<void()> Call(T* component, void (T::*method)()) {
        return [target = engine::Ref<T>(component), method] {
            if (T* live = target.Get()) (live->*method)();
        };
    }

private:
    // The game's settings as the windows show them (the prices, the moves of a continue). While a
    // scene is built its settings object has not woken yet, so they come from the asset then.
    static LevelEditorSettings Settings();
    static void BuildLoadingCanvas();
    static MenuManager* AddManager(engine::Transform* canvas);
    // --- both scenes ---
    static engine::GameObject* BuildMenuPlay(engine::Transform* canvas);
    static engine::GameObject* BuildLifeShop(engine::Transform* canvas);
    static engine::GameObject* BuildBoostShop(engine::Transform* canvas);
    static engine::GameObject* BuildSettings(engine::Transform* canvas);
    // --- the play scene ---
    static engine::GameObject* BuildPrePlayBanner(engine::Transform* canvas);
    static engine::GameObject* BuildMenuComplete(engine::Transform* canvas);
    static engine::GameObject* BuildPreWinBanner(engine::Transform* canvas);
    static engine::GameObject* BuildPreFailedBanner(engine::Transform* canvas);
    static engine::GameObject* BuildMenuGameOver(engine::Transform* canvas);
    static engine::GameObject* BuildMenuPause(engine::Transform* canvas);
    static engine::GameObject* BuildMenuQuit(engine::Transform* canvas);
    static engine::GameObject* BuildTutorial(engine::Transform* canvas);
    // --- the map: windows whose content comes with the map's rewards and offers ---
    // --- the map's rewards ---
    static engine::GameObject* BuildDailyBonusWindow(engine::Transform* canvas);
    static engine::GameObject* BuildStorageWindow(engine::Transform* canvas);
    static engine::GameObject* BuildRewardPanel(engine::Transform* canvas);
    // The free gift; after the header, whose counters its gift flies to.
    static engine::GameObject* BuildMenuAds(engine::Transform* canvas);
    // The star chest's counter and the stars that fly to it after a won level.
    static void BuildStarAnimation(engine::Transform* canvas);
    // The rating prompt after a first win of one of the rating levels.
    static engine::GameObject* BuildMenuRate(engine::Transform* canvas);
    static engine::GameObject* BuildLaterWindow(engine::Transform* canvas, std::string_view name,
                                                std::string_view title, std::string_view art,
                                                std::string_view text);
    // Three star places at `y` on the panel ("Stars", with the grey ones in "StarsGray"); the earned
    // stars, hidden.
    static std::array<engine::Ref<engine::GameObject>, 3> StarRow(engine::RectTransform* panel, float y);
    // A window object with its shared operations; the panel is its child "Image".
    static engine::RectTransform* WindowWithManager(engine::Transform* canvas, std::string_view name,
                                                    bool dim = true);
};
