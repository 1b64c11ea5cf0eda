#pragma once

#include "platform/ads/AdScript.h"

// How the offline ad network behaves in a run.
struct OfflineAdSettings {
    AdScript script = AdScript::Ready;
    // How long a load takes before the advertisement is ready (or fails).
    float loadSeconds = 1.5f;
    // How long the placeholder shows before it can be closed.
    float closeAfterSeconds = 3.0f;
};
