#pragma once

#include "field/LevelEditorSettings.h"

// The single settings record of the running game, reached through `THIS` (null until it exists).
class LevelEditorBase : public LevelEditorSettings {
public:
    static LevelEditorBase* THIS;
};
