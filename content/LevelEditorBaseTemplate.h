#pragma once

class LevelEditorBase;
namespace engine {
class Template;
}

// The object template "LevelEditorBase": an object with the settings component, its values read
// from the shipped asset LevelEditorBase.json. When the asset is missing or malformed the error is
// logged and the component keeps its built-in values.
class LevelEditorBaseTemplate {
public:
    static constexpr const char* kPath = "LevelEditorBase";

    // Registers the template at its resource path; call after the engine has booted.
    static engine::Template* Register();

    // An instance of the registered template named "LevelEditorBase", which makes it the settings
    // record of the run; null (with the error in the log) when no template is registered.
    static LevelEditorBase* Instantiate();
};
