/*
 * Fits the active canvases to the main camera's view before pointer events are processed, so those
 * events meet this frame's placement. Without a main camera the fitting is skipped and events
 * still run.
 */
#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void UiSystem::OnInput() {
    if (const Camera* camera = Camera::main()) {
        const OrthographicView view = camera->view();
        Canvas::ActiveCanvases(canvases_);
        for (Canvas* canvas : canvases_)
            canvas->FitTo(view);
    }
    if (EventSystem* events = EventSystem::current()) events->Process();
}

void InstallUi() {
    if (!Engine::GetSystem<UiSystem>()) Engine::AddSystem(std::make_unique<UiSystem>(), UiSystem::kOrder);
}

}  // namespace engine
