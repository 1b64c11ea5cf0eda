#include "meta/MapScene.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "meta/InitScript.h"

void MapScene::Awake() {
    instance = this;
}

void MapScene::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void MapScene::Start() {
    if (engine::Prefs::GetInt("Won", 0) == 1) engine::Prefs::SetInt("SpendLife", 0);
    CheckLevelReward();
    StartRoutine(CheckLifeSpend());
}

void MapScene::CheckLevelReward() {
    win = engine::Prefs::GetInt("Won", 0) == 1;
    if (win) {
        engine::Prefs::SetInt("SpendLife", 0);
        engine::Prefs::SetInt("Won", 0);
    }
    HideMask();
}

void MapScene::HideMask() {
    if (engine::GameObject* mask = mapMask.Get()) mask->SetActive(false);
}

engine::Routine MapScene::CheckLifeSpend() {
    co_await engine::WaitSeconds(kLifeCheckDelay);
    if (engine::Prefs::GetInt("SpendLife", 0) == 1) {
        if (InitScript* store = InitScript::Instance.Get()) {
            if (store->GetLife() >= InitScript::CapOfLife) InitScript::DateOfExit = engine::Clock::Now().ToString();
            store->SpendLife(1);
        }
    }
    engine::Prefs::SetInt("SpendLife", 0);
}
