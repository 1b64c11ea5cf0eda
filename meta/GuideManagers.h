#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "meta/GuideData.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// First-time guidance: when a level with a guide step opens in the step's scene, a dark mask points
// at one target, and touching the target ends the step for good; level 1 opens the tutorial
// pictures instead. The steps come from the text asset "guide"; the last finished step's level is
// kept under "Guide". One instance, kept across scene loads.
class GuideManagers : public engine::Behaviour {
public:
    static constexpr std::string_view kGuideAsset = "guide";
    static constexpr std::string_view kMaskTemplate = "CircleGuidance_Panel";
    static constexpr std::string_view kProgressKey = "Guide";

    static inline engine::Ref<GuideManagers> instance;

    // The mask of the scene, made on first use.
    engine::Ref<engine::GameObject> maskPrefab;
    std::map<int, GuideData> dictGuide;
    int level = 1;
    // True while a step is shown.
    bool isGuiding = false;
    std::string sceneName;
    // The highest level whose step is finished.
    int guideProgress = 0;

    // Whether a guidance manager exists and shows a step.
    static bool Guiding();

    // Shows the selected level's step when it is due; in the play scene, play starts when none is.
    void ShowGuide();
    // Shows the mask over `image` for the current step; false when the scene has no place for it.
    bool ShowGuide(engine::Image& image);
    void LoadData();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const GuideData* DueStep() const;
    // Puts the step on screen; false when its target cannot be shown, so no step is due after all.
    bool Begin(const GuideData& step);
    void ShowLauncherMarker();
    bool ShowTutorial();
    engine::GameObject* Mask();
    void OnTargetClick(engine::GameObject* go);
    void OnTargetDown(engine::GameObject* go);
    // The step is done: the mask goes, the progress is kept, and play starts.
    void Finish();
    void ReleaseTarget();
    int GuideType() const;

    engine::Ref<engine::GameObject> target_;

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
