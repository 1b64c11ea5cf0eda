#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

// The backend every source plays through. A fresh engine has a silent, recording backend with no
// plays; the window opens the sound device, and without one the game runs silent after one warning.
class AudioOutput {
public:
    static AudioBackend& backend();

    // Opens the sound device; on failure keeps (or installs) a silent backend and warns once.
    // True when a device is open.
    static bool OpenDevice();
    // Closes the device (if open) and goes back to a fresh silent backend.
    static void UseSilent();
    // Installs a backend of the caller's making (tests).
    static void Install(std::unique_ptr<AudioBackend> backend);

    // Moves the backend's clock to the engine's real time (the sum of frame times, whatever the
    // time scale), so that ended sounds stop counting as playing and plays are recorded at that time.
    static void SyncClock();
    // Plays through the current backend at the engine's current real time.
    static AudioBackend::Voice Play(const AudioBackend::PlayRequest& request);

    // The recording backend when the output is silent, else none.
    static SilentAudioBackend* recorder();
};

}  // namespace engine
