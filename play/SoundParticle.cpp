/*
 * Passes two animation events on to the sound registry; without a live registry nothing plays.
 */
#include "play/SoundParticle.h"

#include "play/SoundBase.h"

void SoundParticle::Stop() {
    SoundBase::Play(&SoundBase::swish, 0);
}

void SoundParticle::Hit() {
    SoundBase::Play(&SoundBase::hit0);
}
