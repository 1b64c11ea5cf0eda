#pragma once

#include "engine/core/Behaviour.h"

// What a sound or music switch shows ("SoundOn" or "MusicOn"): its second child marks it off, and the
// marker's sibling "On" shows while it is on. The sound switch also sets the effects' volume.
class AudioSettingsUI : public engine::Behaviour {
protected:
    void OnEnable() override;
};
