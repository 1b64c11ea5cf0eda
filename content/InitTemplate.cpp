/*
 * Registers a template that puts the three service managers on one object. They are attached in
 * the order written, when the function runs on a new root and not at registration.
 */
#include "content/InitTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "meta/Init.h"
#include "services/AdMobManager.h"
#include "services/AdsEvents.h"
#include "services/AnalyticsManager.h"

engine::Template* InitTemplate::Register() {
    return engine::Resources::RegisterTemplate(
        Init::kInitPath, engine::Template(Init::kInitPath, [](engine::GameObject& root) {
            // The analytics service starts first: the advertising policy reports to it.
            root.AddComponent<AnalyticsManager>();
            root.AddComponent<AdMobManager>();
            root.AddComponent<AdsEvents>();
        }));
}
