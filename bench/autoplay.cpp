// A whole level played by the autoplayer, booted as the autoplay tool boots it, from the scene's load to
// its win or loss: the seconds of play simulated per second of wall clock (the tool's own measure, boot
// and aiming included), and every frame of the game timed on its own. The worst frame and the 99th
// percentile are those of play (from the first frame the level is under way, up to the win or loss
// window); the frames before, which build the scene, are reported apart. Each frame of play is labelled
// with the game's status as it began ("Playing" while aiming, "BlockedGame" during a shot's round), and
// the label gives the worst frame of each. Levels: 1 (three colours), 14 (a turning wheel of bubbles) and
// 18 (five colours).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "field/EnumNames.h"
#include "play/GameEvent.h"
#include "play/GameState.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/HeadlessGame.h"

#include "bench/support/FrameTimes.h"

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// The frame budget of a phone ten times slower than this machine.
constexpr double kFrameBudget = 0.33e-3;

// Where the timing wrapper keeps the frames: those that open the level, then those of play.
struct PlayFrames {
    bench::FrameTimes opening;
    bench::FrameTimes play;
    bool started = false;
};
PlayFrames* g_frames = nullptr;

}  // namespace

// Every call of engine::Engine::Frame in this program comes here (see bench/CMakeLists.txt).
extern "C" void __real__ZN6engine6Engine5FrameEf(float unscaledDeltaTime);
extern "C" void __wrap__ZN6engine6Engine5FrameEf(float unscaledDeltaTime) {
    if (!g_frames) {
        __real__ZN6engine6Engine5FrameEf(unscaledDeltaTime);
        return;
    }
    const GameEvent* holder = GameEvent::Instance.Get();
    const GameState status = holder ? holder->GameStatus() : GameState::Loading;
    g_frames->started = g_frames->started || status == GameState::Playing;
    // Each frame is labelled with the game's status as it begins.
    const std::string label(EnumMemberName<GameState>(static_cast<int32_t>(status)).value_or("?"));
    (g_frames->started ? g_frames->play : g_frames->opening).Time(
        [unscaledDeltaTime] { __real__ZN6engine6Engine5FrameEf(unscaledDeltaTime); }, label);
}

namespace {

// One play of the level, as AutoPlayer::Play boots and plays it, with its frames kept.
PlayReport PlayTimed(int level, PlayFrames& frames) {
    AutoPlayer::Options options;
    options.level = level;
    const auto start = std::chrono::steady_clock::now();
    HeadlessSession session;
    session.Boot({}, "autoplay", {}, options.seed, kScreenWidth, kScreenHeight);
    engine::Prefs::SetInt("OpenLevel", level);
    engine::SceneManager::LoadScene(GameScene::kName);
    g_frames = &frames;
    PlayReport report = AutoPlayer(options).PlayShownLevel();
    g_frames = nullptr;
    session.Shutdown();
    report.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return report;
}

void BM_PlayWholeLevel(benchmark::State& state) {
    for (auto _ : state) {
        PlayFrames frames;
        const PlayReport report = PlayTimed(static_cast<int>(state.range(0)), frames);
        state.counters["simSecondsPerSecond"] = report.wallMs > 0.0 ? report.simSeconds / (report.wallMs / 1e3) : 0.0;
        state.counters["simSeconds"] = report.simSeconds;
        state.counters["over_0.33ms_%"] = frames.play.PercentOver(kFrameBudget);
        state.counters["opening_worst_ms"] = frames.opening.worst() * 1e3;
        frames.play.Report(state);
        state.SetLabel(report.result + " in " + std::to_string(report.shots) + " shots; worst: " +
                       frames.play.worstLabel() + "; " + frames.play.WorstByLabel());
    }
}
BENCHMARK(BM_PlayWholeLevel)->ArgName("level")->Arg(1)->Arg(14)->Arg(18)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
