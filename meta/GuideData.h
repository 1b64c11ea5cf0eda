#pragma once

#include <string>

#include "engine/io/Json.h"

// One guide step of the text asset "guide": the level it belongs to, the scene it shows in, the
// target it points at and how the pointer, tip and arrow are laid out around it.
struct GuideData {
    int level = 0;
    // "map" or "game".
    std::string scene;
    int showFinger = 0;
    // The tip text.
    std::string context;
    int showArrow = 0;
    // 1: the arrow points up; otherwise it is mirrored to point down.
    int arrowUp = 0;
    // The path of the target among the scene's objects; the target carries an image.
    std::string uiPath;
    // 1, 3, 4: the target is on the play canvas; 2: on the menu canvas. 3 ends on pointer down and
    // shows the launcher marker.
    int guideType = 0;
    int boostType = 0;
    // The tip box's height in the mask.
    int bgPos = 0;
    // The arrow's world height for the types without a placement of their own.
    float arrowPos = 0.f;
};

void from_json(const engine::Json& j, GuideData& guide);
