#pragma once

#include "engine/core/Behaviour.h"
#include "field/LevelEditorSettings.h"

// The game's settings record as a scene component: one instance for the whole run, reached through
// `THIS` (null until it exists). It is built from the object template "LevelEditorBase", which fills
// the settings from the shipped asset; the object it sits on survives scene changes.
class LevelEditorBase : public engine::Behaviour, public LevelEditorSettings {
public:
    static LevelEditorBase* THIS;

protected:
    void Awake() override;
    void OnDestroy() override;
};
