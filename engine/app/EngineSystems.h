#pragma once

namespace engine {

// Installs every system of the frame once, after Engine::Boot: input and UI pointer events in the
// input phase, physics in the fixed step, tweens, animation and audio after Update, and drawing to the
// window (or to the frame capture).
void InstallEngineSystems();

}  // namespace engine
