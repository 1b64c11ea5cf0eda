/*
 * Returns the settings record's own items, or one shared empty table.
 */
#include "field/KindTable.h"

#include "field/LevelEditorBase.h"

const std::vector<ItemKind>& KindTable::Current() {
    static const std::vector<ItemKind> none;
    return LevelEditorBase::THIS ? LevelEditorBase::THIS->items : none;
}
