/*
 * Assembles the frame's systems on the engine, one install call for each, with drawing added last.
 */
#include "engine/app/EngineSystems.h"

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/app/Screen.h"
#include "engine/app/SdlWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallEngineSystems() {
    InstallInput();
    InstallUi();
    InstallPhysics();
    InstallTweens();
    InstallAnimation();
    InstallAudio();
    if (!Engine::GetSystem<RenderSystem>()) {
        // The host receives functions, not values, so renderer and size can be looked up after the
        // window opens or changes. The check above prevents a second RenderSystem.
        Engine::AddSystem(
            std::make_unique<RenderSystem>(RenderHost{&SdlWindow::renderer, &Screen::width, &Screen::height}),
            0);
    }
}

}  // namespace engine
