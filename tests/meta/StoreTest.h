#pragma once

#include "content/LevelEditorBaseTemplate.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/io/Prefs.h"
#include "meta/InitScript.h"
#include "tests/support/EngineTest.h"

// A progress store on a fresh engine, with the shipped settings (5 lives, 20 first gems) and a wall
// clock that stands still until a test moves it.
class StoreTest : public engine::test::EngineTest {
protected:
    static inline const engine::DateTime kNow{2026, 3, 14, 12, 0, 0};

    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }

    // A new object carrying the store, as a scene that needs it has.
    InitScript* MakeStore() { return engine::GameObject::Create("Store")->AddComponent<InitScript>(); }

    // The game closed and started again `awaySeconds` later: the engine goes down (the store's
    // objects with it) and comes back on the same data folder with every static fresh.
    void Restart(double awaySeconds = 0.0) {
        const engine::DateTime later = now.AddSeconds(awaySeconds);
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::StaticReset::ResetAll();
        engine::Engine::Boot();
        engine::Prefs::Open(dataDir());
        now = later;
        Prepare();
    }

    void SetNow(engine::DateTime value) {
        now = value;
        engine::Clock::SetNowForTests(now);
    }
    void Advance(double seconds) { SetNow(now.AddSeconds(seconds)); }

    engine::DateTime now = kNow;

private:
    void Prepare() {
        engine::Clock::SetNowForTests(now);
        LevelEditorBaseTemplate::Register();
    }
};
