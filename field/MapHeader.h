#pragma once

#include <string>

// The header of a tile map: its format version, orientation and sizes, all as texts.
struct MapHeader {
    std::string version;
    std::string orientation;
    std::string width;
    std::string height;
    std::string tilewidth;
    std::string tileheight;
};
