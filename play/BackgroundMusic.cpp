#include "play/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void BackgroundMusic::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* music = audioSource.Get()) music->Play();
}
