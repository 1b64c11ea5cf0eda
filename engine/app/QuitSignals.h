#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP end the game the same way closing its window does: the frame loop stops after
// the current frame, and the store is flushed and closed on the way out.
class QuitSignals {
public:
    static void Install();
    static bool Pending();
};

}  // namespace engine
