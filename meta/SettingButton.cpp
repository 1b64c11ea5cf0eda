/*
 * Stores the button's local position in originPos once, at start.
 */
#include "meta/SettingButton.h"

#include "engine/core/Transform.h"

void SettingButton::Start() {
    originPos = transform()->localPosition();
}
