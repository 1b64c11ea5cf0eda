#pragma once

#include <string>

#include "engine/io/Prefs.h"

namespace engine::testing {

// The values the crash-loop child writes: "k<i>" holds an int, a float or a text, in turn.
inline std::string CrashKey(int i) {
    return "k" + std::to_string(i);
}

inline void WriteCrashValue(int i) {
    const std::string key = CrashKey(i);
    switch (i % 3) {
        case 0:
            Prefs::SetInt(key, i);
            break;
        case 1:
            Prefs::SetFloat(key, static_cast<float>(i) + 0.25f);
            break;
        default:
            Prefs::SetString(key, "value " + std::to_string(i));
            break;
    }
}

inline bool HoldsCrashValue(int i) {
    const std::string key = CrashKey(i);
    switch (i % 3) {
        case 0:
            return Prefs::GetInt(key, -1) == i;
        case 1:
            return Prefs::GetFloat(key, -1.f) == static_cast<float>(i) + 0.25f;
        default:
            return Prefs::GetString(key) == "value " + std::to_string(i);
    }
}

}  // namespace engine::testing
