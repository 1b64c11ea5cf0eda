#pragma once

namespace content {

// Everything the game's scenes are made of: the object layers and their collision matrix, the sorting
// layers, the object templates (the settings record's among them) and the scenes. Engine::Boot forgets
// all of it, so it is registered after every boot.
void RegisterContent();

}  // namespace content
