/*
 * Forwards a button press to the shared click sound.
 */
#include "meta/ButtonSound.h"

#include "play/SoundBase.h"

void ButtonSound::PlaySoundButton() {
    SoundBase::Play(&SoundBase::click);
}
