// What sound costs a frame: one-shots through the silent backend, and the audio system's pass over
// sources that are sounding.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    return engine::AudioClip::Create(
        "hit1", std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kFrequency)));
}

// A booted engine with the audio system and `count` sources on the mixer's "Sound" group.
class SoundScene {
public:
    explicit SoundScene(int count) {
        engine::Engine::Boot();
        engine::InstallAudio();
        mixer_.AddGroup("Sound");
        mixer_.ExposeVolume("soundVolume", "Sound");
        for (int i = 0; i < count; ++i) {
            auto* source = engine::GameObject::Create("ball")->AddComponent<engine::AudioSource>();
            source->outputAudioMixerGroup = mixer_.FindGroup("Sound");
            sources_.push_back(source);
        }
    }
    ~SoundScene() { engine::Engine::Shutdown(); }

    const std::vector<engine::AudioSource*>& sources() const { return sources_; }

private:
    engine::AudioMixer mixer_{"Main"};
    std::vector<engine::AudioSource*> sources_;
};

void PlayOneShot(benchmark::State& state) {
    SoundScene scene(1);
    auto clip = Tone(0.2f);
    engine::AudioSource* source = scene.sources().front();
    for (auto _ : state) {
        source->PlayOneShot(clip);
        if (engine::AudioOutput::recorder()->records().size() >= 4096) {
            state.PauseTiming();
            source->Stop();
            engine::AudioOutput::recorder()->ClearRecords();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlayOneShot);

// Three one-shots on every source.
void StartCascade(const SoundScene& scene, const std::shared_ptr<engine::AudioClip>& clip) {
    for (engine::AudioSource* source : scene.sources()) {
        for (int i = 0; i < 3; ++i)
            source->PlayOneShot(clip, 0.5f);
    }
}

// A frame in which every source has three one-shots sounding (a big cascade of popping bubbles).
void FrameWithSoundingSources(benchmark::State& state) {
    SoundScene scene(static_cast<int>(state.range(0)));
    auto clip = Tone(2.f);
    StartCascade(scene, clip);
    for (auto _ : state) {
        engine::Engine::Frame(1.f / 60.f);
        if (!scene.sources().back()->isPlaying()) {
            state.PauseTiming();
            engine::AudioOutput::recorder()->ClearRecords();
            StartCascade(scene, clip);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithSoundingSources)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
