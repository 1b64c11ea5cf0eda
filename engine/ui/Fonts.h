#pragma once

#include "engine/ui/FontStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's fonts (DejaVu Sans, regular and bold), opened once per pixel size and closed with the rest
// of the static state, or at the end of the process. A font file that cannot be opened logs an error once
// and gives null, so texts draw nothing rather than fail.
class Fonts {
public:
    static TTF_Font* Get(FontStyle style, int pixelSize);
};

}  // namespace engine
