/*
 * Publishes the component through THIS on Awake and withdraws it on destruction or a static reset.
 */
#include "field/LevelEditorBase.h"

#include "engine/core/StaticState.h"

LevelEditorBase* LevelEditorBase::THIS = nullptr;

namespace {
engine::StaticReset g_reset([] { LevelEditorBase::THIS = nullptr; });
}

void LevelEditorBase::Awake() {
    engine::Object::DontDestroyOnLoad(this);
    THIS = this;
}

void LevelEditorBase::OnDestroy() {
    // Destroying an older instance must not clear a pointer that a newer one has taken over.
    if (THIS == this) THIS = nullptr;
}
