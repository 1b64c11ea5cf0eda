#include "meta/ButtonSound.h"

void ButtonSound::PlaySoundButton() {
    // Sound: the registry's click clip plays here.
}
