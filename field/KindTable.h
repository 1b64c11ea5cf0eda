#pragma once

#include <vector>

#include "field/ItemKind.h"

// The bubble kinds that level cell codes name: the table of the run's settings record.
class KindTable {
public:
    // Empty while no settings record exists.
    static const std::vector<ItemKind>& Current();
};
