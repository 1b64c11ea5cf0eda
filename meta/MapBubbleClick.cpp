/*
 * Checks each frame for a tap released within kTapRadius of this object, and shows the panel for
 * `id` if map taps count and the pointer is not over the interface.
 */
#include "meta/MapBubbleClick.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "field/BubbleInfoPanel.h"
#include "meta/LevelsMap.h"

void MapBubbleClick::Update() {
    if (!tap_.Released(transform()->position(), kTapRadius) || !LevelsMap::GetIsClickEnabled()) return;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events && events->IsPointerOverGameObject()) return;
    if (BubbleInfoPanel* panel = BubbleInfoPanel::instance()) panel->Show(id);
}
