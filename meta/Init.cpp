/*
 * Waits briefly, then creates two templates at this object's position under its parent and names
 * each after its template. A template that yields no object is skipped without stopping the other.
 */
#include "meta/Init.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Resources.h"

void Init::Start() {
    // The wait lives in a routine, so Start returns at once.
    StartRoutine(Load());
}

engine::Routine Init::Load() {
    co_await engine::WaitSeconds(kDelaySeconds);
    engine::Transform* parent = transform()->parent();
    if (engine::GameObject* sounds = engine::Resources::InstantiateTemplate(kSoundBasePath, transform()->position(),
                                                                             {1.f, 0.f, 0.f, 0.f}, parent))
        sounds->SetName(kSoundBasePath);
    if (engine::GameObject* services =
            engine::Resources::InstantiateTemplate(kInitPath, transform()->position(), {1.f, 0.f, 0.f, 0.f}, parent)) {
        services->SetName(kInitPath);
        engine::Object::DontDestroyOnLoad(services);
    }
}
