/*
 * Calls each content class's own Register in turn, layers first, then the templates and scenes.
 */
#include "content/Content.h"

#include "content/GameLayers.h"
#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/GuidanceTemplates.h"
#include "content/LevelEditorBaseTemplate.h"
#include "content/MapSceneBuilder.h"
#include "content/ServicesTemplate.h"
#include "content/StartScene.h"
#include "content/SoundBaseTemplate.h"
#include "content/Templates.h"
#include "content/TemplatesAreaEffects.h"
#include "content/TemplatesPets.h"

namespace content {

void RegisterContent() {
    GameLayers::Register();
    GameSortingLayers::Register();
    LevelEditorBaseTemplate::Register();
    SoundBaseTemplate::Register();
    Templates::Register();
    TemplatesPets::Register();
    TemplatesAreaEffects::Register();
    GuidanceTemplates::Register();
    // Only stores GameScene::Build under the scene's name. The objects are made when the scene
    // manager loads it, by which time the templates named there are registered.
    GameScene::Register();
    MapSceneBuilder::Register();
    StartScene::Register();
    ServicesTemplate::Register();
}

}  // namespace content
