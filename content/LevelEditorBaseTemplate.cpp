/*
 * Registers the settings object's template and makes instances of it through the same path. The
 * asset is read when the function runs on a new object, not at registration, so Register has to
 * come before Instantiate, which otherwise returns null.
 */
#include "content/LevelEditorBaseTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "field/LevelEditorBase.h"

engine::Template* LevelEditorBaseTemplate::Register() {
    return engine::Resources::RegisterTemplate(kPath, engine::Template(kPath, [](engine::GameObject& root) {
                                                   root.AddComponent<LevelEditorBase>()->LoadFromAsset();
                                               }));
}

LevelEditorBase* LevelEditorBaseTemplate::Instantiate() {
    const engine::Template* original = engine::Resources::LoadTemplate(kPath);
    if (original == nullptr) return nullptr;
    engine::GameObject* object = engine::Object::Instantiate(original);
    object->SetName("LevelEditorBase");
    return object->GetComponent<LevelEditorBase>();
}
