/*
 * Steps the engine with a constant delta, without waiting between frames.
 */
#include "engine/app/HeadlessBackend.h"

#include "engine/app/QuitSignals.h"
#include "engine/core/Engine.h"

namespace engine {

int HeadlessBackend::Run(const Options& options) {
    int frames = 0;
    while (options.frames < 0 || frames < options.frames) {
        if (QuitSignals::Pending()) Engine::RequestQuit();
        // Checked before the frame, so a quit already requested returns 0 frames.
        if (Engine::QuitRequested()) break;
        Engine::Frame(options.frameTime);
        ++frames;
    }
    return frames;
}

}  // namespace engine
