#include "field/LevelEditorBase.h"

#include "engine/core/StaticState.h"

LevelEditorBase* LevelEditorBase::THIS = nullptr;

namespace {
engine::StaticReset g_reset([] { LevelEditorBase::THIS = nullptr; });
}
