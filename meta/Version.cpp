/*
 * Writes the application's version into the text widget beside it, if any.
 */
#include "meta/Version.h"

#include "engine/app/Application.h"
#include "engine/ui/Text.h"

void Version::Start() {
    if (engine::Text* label = GetComponent<engine::Text>()) label->SetText("v" + engine::Application::version());
}
