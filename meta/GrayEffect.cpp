/*
 * Switches a graphic's grey look on or off; a null graphic is ignored.
 */
#include "meta/GrayEffect.h"

#include "engine/ui/Graphic.h"

bool GrayEffect::GetGrayMat() {
    return true;
}

void GrayEffect::SetUIGray(engine::Graphic* image) {
    if (image) image->SetGrey(true);
}

void GrayEffect::Recovery(engine::Graphic* image) {
    if (image) image->SetGrey(false);
}
