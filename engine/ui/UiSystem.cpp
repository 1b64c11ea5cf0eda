#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void UiSystem::OnInput() {
    if (EventSystem* events = EventSystem::current()) events->Process();
}

void UiSystem::FitCanvases(const OrthographicView& view) {
    for (Canvas* canvas : Canvas::ActiveCanvases())
        canvas->FitTo(view);
}

void UiSystem::DrawCanvases(DrawList& list) {
    for (Canvas* canvas : Canvas::ActiveCanvases())
        canvas->Draw(list);
}

void InstallUi() {
    Engine::AddSystem(std::make_unique<UiSystem>(), UiSystem::kOrder);
}

}  // namespace engine
