#include "platform/store/AppStore.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

void AppStore::Open(const Page& page) {
    if (engine::Application::isMobilePlatform()) {
        engine::Application::OpenURL(page.market);
        return;
    }
    unanswered_.push_back(page.market);
    engine::Log("No store app answers " + page.market + " here; opening " + page.web);
    engine::Application::OpenURL(page.web);
}
