/*
 * Fills one bubble entry from JSON, each field under its own key.
 */
#include "field/BubbleInfo.h"

void from_json(const engine::Json& j, BubbleInfo& info) {
    engine::JsonField(j, "id", info.id);
    engine::JsonField(j, "name", info.name);
    engine::JsonField(j, "des", info.des);
    engine::JsonField(j, "image", info.image);
}
