/*
 * Fills one guide step from a JSON object whose keys match the field names; GuideManagers then
 * files the step under its level, so a level can hold one step.
 */
#include "meta/GuideData.h"

void from_json(const engine::Json& j, GuideData& guide) {
    engine::JsonField(j, "level", guide.level);
    engine::JsonField(j, "scene", guide.scene);
    engine::JsonField(j, "showFinger", guide.showFinger);
    engine::JsonField(j, "context", guide.context);
    engine::JsonField(j, "showArrow", guide.showArrow);
    engine::JsonField(j, "arrowUp", guide.arrowUp);
    engine::JsonField(j, "uiPath", guide.uiPath);
    engine::JsonField(j, "guideType", guide.guideType);
    engine::JsonField(j, "boostType", guide.boostType);
    engine::JsonField(j, "bgPos", guide.bgPos);
    engine::JsonField(j, "arrowPos", guide.arrowPos);
}
