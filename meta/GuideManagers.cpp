/*
 * Runs one guidance step at a time. ShowGuide drops any former step, reads the selected level and
 * the active scene, and lets DueStep choose; Begin then listens to the target's press and click
 * and hands it to the mask. The event that fits the guide type leads to Finish, which hides the
 * mask, stops listening and records the level. If nothing can be shown in the play scene, play
 * starts at once.
 */
#include "meta/GuideManagers.h"

#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "meta/CircleGuidance.h"
#include "meta/EventTriggerListener.h"
#include "meta/MenuManager.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"

namespace {

const std::string kDataName = "the text asset \"" + std::string(GuideManagers::kGuideAsset) + "\"";
// The guide type that ends on pointer down; the others end on a click.
constexpr int kEndsOnPress = 3;

bool InPlayScene() {
    return engine::SceneManager::activeSceneName() == "game";
}

void StartPlay() {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::Playing);
}

}  // namespace

// A second manager destroys its own object and returns before it touches the shared instance.
void GuideManagers::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    guideProgress = engine::Prefs::GetInt(kProgressKey, 0);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void GuideManagers::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the manager that lives on.
    if (instance.Get() == this) instance = nullptr;
}

bool GuideManagers::Guiding() {
    const GuideManagers* manager = instance.Get();
    return manager && manager->isGuiding;
}

// A broken or missing asset leaves the table empty: no level is guided.
void GuideManagers::LoadData() {
    const std::optional<std::string> text = engine::Resources::LoadText(kGuideAsset);
    if (!text) {
        engine::LogError(kDataName + " is missing; no level shows guidance");
        return;
    }
    std::optional<std::vector<GuideData>> steps = engine::JsonUtility::FromJson<std::vector<GuideData>>(*text, kDataName);
    if (!steps) return;
    for (GuideData& step : *steps) {
        // Copied out first, because the step is moved from in the next statement and the error
        // text still needs its level.
        const int stepLevel = step.level;
        if (!dictGuide.emplace(stepLevel, std::move(step)).second)
            engine::LogError(kDataName + " repeats the level " + std::to_string(stepLevel) + "; the first step is kept");
    }
}

void GuideManagers::ShowGuide() {
    // A failed load leaves the table empty, so the next call tries the asset again.
    if (dictGuide.empty()) LoadData();
    // A step left unfinished in an earlier scene does not hold this one.
    isGuiding = false;
    // Must come before a new target is set: the old handlers can only be removed while target_
    // still names their object.
    ReleaseTarget();
    level = engine::Prefs::GetInt("OpenLevel", 1);
    sceneName = engine::SceneManager::activeSceneName();
    const GuideData* step = DueStep();
    // Guiding is switched on only once the step is really on screen; a failed Begin falls through
    // to start play instead of waiting for a touch on a missing target.
    if (step && Begin(*step)) {
        isGuiding = true;
        return;
    }
    if (sceneName == "game") StartPlay();
}

const GuideData* GuideManagers::DueStep() const {
    const auto found = dictGuide.find(level);
    // Progress is one number, so finishing level 5 also retires the steps below it: for level 4, 5
    // >= 4 and no step is due.
    if (found == dictGuide.end() || found->second.scene != sceneName || guideProgress >= level) return nullptr;
    return &found->second;
}

bool GuideManagers::Begin(const GuideData& step) {
    // Level 1 still needs its table entry to be due, but the entry's target is not used.
    if (level == 1) return ShowTutorial();
    if (step.guideType == kEndsOnPress) ShowLauncherMarker();
    engine::GameObject* found = step.uiPath.empty() ? nullptr : engine::GameObject::Find(step.uiPath);
    engine::Image* image = found ? found->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::LogWarning("The guide step of level " + std::to_string(level) + " finds no picture at \"" +
                           step.uiPath + "\"; play goes on without it");
        return false;
    }
    return ShowGuide(*image);
}

// The marker shows over the launcher's bubble, wherever the screen's shape puts the play canvas.
void GuideManagers::ShowLauncherMarker() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* marker = canvas ? UiObjects::Child(*canvas, "BallPosition") : nullptr;
    if (!marker) return;
    marker->SetActive(true);
    if (const engine::GameObject* launcher = engine::GameObject::Find("boxCatapult")) {
        // Only x and y follow the launcher; the marker keeps its own z.
        const glm::vec3 at = launcher->transform()->position();
        engine::Transform* place = marker->transform();
        place->SetPosition({at.x, at.y, place->position().z});
    }
}

bool GuideManagers::ShowTutorial() {
    MenuManager* menus = MenuManager::Instance.Get();
    // False sends ShowGuide on as if no step were due.
    if (!menus || !menus->MenuTutorial) return false;
    menus->ShowTutorial();
    return true;
}

// Finish only hides the mask, so a mask still held is switched on again; otherwise a new one is
// made under the menu canvas.
engine::GameObject* GuideManagers::Mask() {
    if (engine::GameObject* mask = maskPrefab.Get()) {
        mask->SetActive(true);
        return mask;
    }
    engine::GameObject* menuCanvas = engine::GameObject::Find("CanvasMenu");
    if (!menuCanvas) {
        engine::LogError("The scene has no \"CanvasMenu\" to hold the guidance mask");
        return nullptr;
    }
    const engine::Template* mask = engine::Resources::LoadTemplate(kMaskTemplate);
    maskPrefab = mask ? engine::Object::Instantiate(mask, menuCanvas->transform()) : nullptr;
    return maskPrefab.Get();
}

// Relies on the level set by the other ShowGuide, since the step is looked up again here.
bool GuideManagers::ShowGuide(engine::Image& image) {
    engine::GameObject* mask = Mask();
    CircleGuidance* guidance = mask ? mask->GetComponent<CircleGuidance>() : nullptr;
    const auto step = dictGuide.find(level);
    // Checked before subscribing, so a failed call leaves no handlers on the target.
    if (!guidance || step == dictGuide.end()) return false;
    // The target must take the tap the step asks for, whatever its picture was set up to take.
    image.SetRaycastTarget(true);
    EventTriggerListener* listener = EventTriggerListener::GetListener(*image.gameObject());
    // Both handlers are attached whatever the guide type; each checks the type itself, so just one
    // of them acts.
    listener->onClick += EventTriggerListener::PointerEventCallback::Handler::Bind(this, &GuideManagers::OnTargetClick);
    listener->onDown += EventTriggerListener::PointerEventCallback::Handler::Bind(this, &GuideManagers::OnTargetDown);
    target_ = image.gameObject();
    guidance->Init(&image, step->second);
    return true;
}

int GuideManagers::GuideType() const {
    const auto step = dictGuide.find(level);
    // Without a step the type is 0, which counts as ending on a click.
    return step == dictGuide.end() ? 0 : step->second.guideType;
}

void GuideManagers::OnTargetClick(engine::GameObject* go) {
    if (!isGuiding || go != target_.Get() || GuideType() == kEndsOnPress) return;
    Finish();
    // Click steps can also belong to the map, where play must not start.
    if (InPlayScene()) StartPlay();
}

void GuideManagers::OnTargetDown(engine::GameObject* go) {
    if (!isGuiding || go != target_.Get() || GuideType() != kEndsOnPress) return;
    Finish();
    StartPlay();
    // Finish has already emptied target_, so the target is hidden through the argument.
    go->SetActive(false);
}

// Leaves starting play to the two handlers, which differ in when they do it.
void GuideManagers::Finish() {
    UiObjects::SetShown(maskPrefab.Get(), false);
    isGuiding = false;
    ReleaseTarget();
    guideProgress = level;
    engine::Prefs::SetInt(kProgressKey, level);
}

// The target keeps its listener but no longer reports to this step.
void GuideManagers::ReleaseTarget() {
    engine::GameObject* target = target_.Get();
    // Emptied at once, so a repeated call finds nothing to release.
    target_ = nullptr;
    EventTriggerListener* listener = target ? target->GetComponent<EventTriggerListener>() : nullptr;
    if (!listener) return;
    // Object and method must match the pair bound in ShowGuide for the removal to find it.
    listener->onClick -= EventTriggerListener::PointerEventCallback::Handler::Bind(this, &GuideManagers::OnTargetClick);
    listener->onDown -= EventTriggerListener::PointerEventCallback::Handler::Bind(this, &GuideManagers::OnTargetDown);
}
