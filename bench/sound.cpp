// The game's sounds: reading every clip the sound registry and the play music need at start-up (time,
// allocations and the bytes the clips hold, with nothing read before), and the heaviest frame the
// registry plays: a big burst whose fallen bubbles all land in the pot in one frame (one rate-limited
// cannon out of forty requests), the combo pair, three stars at once, over sixty one-shots that still
// sound from the frames before.
#include <benchmark/benchmark.h>

#include <string>

#include "content/SoundBaseTemplate.h"
#include "engine/app/EngineSystems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "play/SoundBase.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPotArrivals = 40;
constexpr int kStillSounding = 60;

SoundBase* MakeRegistry() {
    engine::GameObject* object =
        engine::Resources::InstantiateTemplate(SoundBaseTemplate::kPath, glm::vec3(0.0f));
    return object ? object->GetComponent<SoundBase>() : nullptr;
}

std::size_t ClipBytes(const SoundBase::Clip& clip) {
    return clip ? clip->data().size() * sizeof(float) : 0;
}

// Every clip the registry holds, and the music.
std::size_t HeldBytes(const SoundBase& sound) {
    std::size_t bytes = ClipBytes(engine::AudioClips::Load("music"));
    for (const SoundBase::NamedClip& clip : SoundBase::NamedClips())
        bytes += ClipBytes(sound.*clip.field);
    for (const SoundBase::NamedList& list : SoundBase::NamedLists()) {
        for (const SoundBase::Clip& clip : sound.*list.field)
            bytes += ClipBytes(clip);
    }
    return bytes;
}

void LoadEveryClipCold(benchmark::State& state) {
    long allocations = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Boot();
        SoundBaseTemplate::Register();
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        SoundBase* sound = MakeRegistry();
        benchmark::DoNotOptimize(engine::AudioClips::Load("music"));
        state.PauseTiming();
        allocations = bench::AllocationCount() - before;
        bytes = sound ? HeldBytes(*sound) : 0;
        engine::Engine::Shutdown();
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["clip_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(LoadEveryClipCold)->Unit(benchmark::kMillisecond);

void StartStillSounding(SoundBase& sound) {
    for (int i = 0; i < kStillSounding; ++i)
        sound.PlaySound(i % 2 == 0 ? sound.aplauds : sound.gameOver);
}

void BusiestRegistryFrame(benchmark::State& state) {
    engine::Engine::Boot();
    engine::InstallEngineSystems();
    SoundBaseTemplate::Register();
    SoundBase* sound = MakeRegistry();
    engine::Engine::Frame(kFrame);
    StartStillSounding(*sound);
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPotArrivals; ++i)
            SoundBase::PlayLimited(&SoundBase::bubble_cannon);
        SoundBase::Play(&SoundBase::combo, 4);
        SoundBase::Play(&SoundBase::combo, 3);
        for (int star = 0; star < 3; ++star)
            SoundBase::Play(&SoundBase::getStar);
        engine::Engine::Frame(kFrame);
        // Every second of frames, the sounds that ended are started again and the record is emptied.
        if (++frames % 60 == 0) {
            state.PauseTiming();
            sound->audioSource->Stop();
            engine::AudioOutput::recorder()->ClearRecords();
            StartStillSounding(*sound);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    engine::Engine::Shutdown();
}
BENCHMARK(BusiestRegistryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
