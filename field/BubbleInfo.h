#pragma once

#include <string>

#include "engine/io/Json.h"

// What the bubble info panel says about one bubble kind: an entry of the text asset "bubble".
struct BubbleInfo {
    int id = 0;
    std::string name;
    // The one-line description shown on the panel.
    std::string des;
    // The picture's sprite path ("Balls/extra_fire").
    std::string image;
};

void from_json(const engine::Json& j, BubbleInfo& info);
