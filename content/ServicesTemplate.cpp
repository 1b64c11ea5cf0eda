/*
 * Registers a builder for the services object under kPath, and creates that object on demand.
 * Register has to run before Ensure, which finds the builder by that path.
 */
#include "content/ServicesTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "services/AdMobManager.h"
#include "services/AdsEvents.h"
#include "services/AnalyticsManager.h"
#include "services/FBManager.h"

void ServicesTemplate::Register() {
    engine::Resources::RegisterTemplate(kPath, engine::Template(kPath, [](engine::GameObject& root) {
                                            root.AddComponent<AnalyticsManager>();
                                            root.AddComponent<AdMobManager>();
                                            root.AddComponent<AdsEvents>();
                                            root.AddComponent<FBManager>();
                                        }));
}

void ServicesTemplate::Ensure() {
    // Both managers must exist to skip creation; if either is null, the template is instantiated
    // whole, with all four components.
    if (AnalyticsManager::instance && AdMobManager::instance) return;
    if (engine::GameObject* services = engine::Resources::InstantiateTemplate(kPath, glm::vec3(0.f)))
        services->SetName(kPath);
}
