/*
 * Forwards the engine's input phase to Input, holding no state itself.
 */
#include "engine/app/InputSystem.h"

#include "engine/app/Input.h"

namespace engine {

void InputSystem::OnInput() {
    Input::BeginFrame();
}

}  // namespace engine
