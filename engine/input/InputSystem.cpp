/*
 * Runs the input step from the engine's OnInput call.
 */
#include "engine/input/InputSystem.h"

#include <memory>

#include "engine/input/Input.h"

namespace engine {

void InputSystem::OnInput() {
    Input::BeginFrame();
}

void InstallInput() {
    // The lookup keeps repeated calls from adding a second system.
    if (!Engine::GetSystem<InputSystem>())
        Engine::AddSystem(std::make_unique<InputSystem>(), InputSystem::kOrder);
}

}  // namespace engine
