/*
 * Runs the arrival as a chain in which each step calls the next: rating, level reward, daily
 * bonus, new stars, next level. The chain pauses while the rating or bonus window is open and
 * resumes through the public CheckLevelReward and CheckNewStars. Stored flags bring in the result
 * of the level just played; "Won" is cleared early, and `win` carries it to the later steps. The
 * life check runs beside the chain in its own routine.
 */
#include "meta/MapScene.h"

#include <cstdio>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "meta/InitScript.h"
#include "meta/LevelsMap.h"
#include "platform/levelmap/MapLevel.h"
#include "services/GameAnalytics.h"
#include "meta/MenuManager.h"
#include "meta/StarAnimation.h"

namespace {

glm::vec3 LockPosition(const MapLevel& level) {
    const engine::GameObject* lock = level.Lock.Get();
    return lock ? lock->transform()->position() : level.transform()->position();
}

}  // namespace

std::string MapScene::ProfileId() {
    std::string id = engine::Prefs::GetString(kProfileIdKey, "");
    if (!id.empty()) return id;
    std::random_device entropy;
    char text[33];
    // Four 32-bit values of eight hex digits each make 32 characters. Each write ends with a
    // terminator that the next one overwrites, and the last terminator fills the 33rd byte.
    for (int i = 0; i < 4; ++i) std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(entropy()));
    id = text;
    engine::Prefs::SetString(kProfileIdKey, id);
    return id;
}

void MapScene::Awake() {
    instance = this;
    GameAnalytics::ProfileSignIn(ProfileId());
}

void MapScene::OnDestroy() {
    // Another scene object may have taken the place already, and its reference must stay.
    if (instance.Get() == this) instance = nullptr;
}

void MapScene::Start() {
    // This has to happen before the chain starts: the rating window can hold CheckLevelReward back
    // past the short delay of CheckLifeSpend, which would then charge a life for a won level.
    if (engine::Prefs::GetInt("Won", 0) == 1) engine::Prefs::SetInt("SpendLife", 0);
    CheckRate();
    StartRoutine(CheckLifeSpend());
}

void MapScene::CheckRate() {
    if (engine::Prefs::GetInt("NeedRate", 0) != 1) {
        CheckLevelReward();
        return;
    }
    // Cleared before the window is looked for, so one request prompts at most once.
    engine::Prefs::SetInt("NeedRate", 0);
    MenuManager* menus = MenuManager::Instance.Get();
    if (!menus || !menus->MenuRate) {
        engine::LogError("The map has no rating window; the arrival goes on without it");
        CheckLevelReward();
        return;
    }
    // The rating window goes on with the level's reward when it closes.
    menus->ShowRateWin();
}

void MapScene::CheckLevelReward() {
    if (engine::Prefs::GetInt("Won", 0) == 1) {
        engine::Prefs::SetInt("SpendLife", 0);
        win = true;
        // From here on only `win` remembers the victory, so a later arrival does not repeat the
        // walk.
        engine::Prefs::SetInt("Won", 0);
        CheckDailyBonus();
        if (LevelsMap* map = LevelsMap::_instance.Get()) GameAnalytics::PlayerLevel(map->CurrentLevel());
        return;
    }
    win = false;
    // Without a win there is no walk to wait for; after a win the mask stays until the walk has
    // ended or has been given up.
    HideMask();
    CheckDailyBonus();
}

void MapScene::CheckDailyBonus() {
    LevelsMap* map = LevelsMap::_instance.Get();
    // "LoginDate" holds the day as text, so the bonus is due whenever that text differs from
    // today's.
    const bool shownToday = engine::Prefs::GetString("LoginDate", "") == engine::Clock::Now().ToDateString();
    MenuManager* menus = MenuManager::Instance.Get();
    if (!shownToday && map && map->CurrentLevel() >= 2 && menus && menus->MenuDailyBonus) {
        // The daily bonus goes on with the new stars when it is done.
        menus->ShowDailyBonus();
        return;
    }
    CheckNewStars();
}

void MapScene::CheckNewStars() {
    if (StarAnimation* stars = StarAnimation::instance.Get()) stars->CheckNewStars(nullptr);
    CheckUnlockNewLevel();
}

void MapScene::CheckUnlockNewLevel() {
    if (!win) {
        HideMask();
        RingAtOpenLevel();
        return;
    }
    LevelsMap* map = LevelsMap::_instance.Get();
    const int won = engine::Prefs::GetInt("OpenLevel", 0);
    // "OpenLevel" is still the level just won. After level 12 the map needs at least 13 markers;
    // with 12 the congratulations show instead.
    if (!map || static_cast<int>(map->GetMapLevels().size()) < won + 1) {
        ShowCongratulations();
        return;
    }
    movingDragon = true;
    if (engine::GameObject* ring = circleEffect.Get()) ring->SetActive(false);
    // The walk may end after this scene object is gone, so the callback holds a reference and not
    // `this`.
    engine::Ref<MapScene> self = this;
    const bool walking = map->MoveToLastUnlockedLevel([self] {
        MapScene* scene = self.Get();
        if (!scene) return;
        scene->StartRoutine(scene->showEffect());
        scene->win = false;
    });
    // A walk that cannot start would leave the map refusing every tap.
    if (!walking) FinishWithoutWalk();
}

void MapScene::FinishWithoutWalk() {
    movingDragon = false;
    HideMask();
    win = false;
    RingAtOpenLevel();
}

void MapScene::ShowCongratulations() {
    if (MenuManager* menus = MenuManager::Instance.Get(); menus && menus->CongratulationsMenu)
        menus->CongratulationsMenu->SetActive(true);
    engine::Log("The last level of the map is done.");
    FinishWithoutWalk();
}

void MapScene::RingAtOpenLevel() {
    // An existing ring is kept, so repeated calls do not stack rings.
    if (circleEffect) return;
    if (const MapLevel* level = MapLevelNumbered(engine::Prefs::GetInt("OpenLevel", 1)))
        CreateCircleEffect(LockPosition(*level) + kRingOffset);
}

void MapScene::CreateCircleEffect(glm::vec3 position) {
    if (!effect2) return;
    engine::GameObject* ring = engine::Object::Instantiate(effect2);
    ring->transform()->SetLocalScale(glm::vec3(kRingScale));
    ring->transform()->SetPosition(position);
    circleEffect = ring;
}

engine::Routine MapScene::showEffect() {
    co_await engine::EndOfFrame();
    const int opened = engine::Prefs::GetInt("OpenLevel", 1);
    // "OpenLevel" has not moved on yet, hence the + 1: with 12 stored, the effects appear at level
    // 13. If that marker is not found, the effects are skipped but the window still opens.
    if (const MapLevel* next = MapLevelNumbered(opened + 1)) {
        const glm::vec3 lock = LockPosition(*next);
        if (effect1) engine::Object::Instantiate(effect1)->transform()->SetPosition(lock + kUnlockOffset);
        if (!circleEffect) CreateCircleEffect(lock + kRingOffset);
        if (engine::GameObject* ring = circleEffect.Get()) ring->SetActive(true);
    }
    co_await engine::WaitSeconds(kNewLevelDelay);
    ShowNewLevelWindow();
}

// Ends the state begun in CheckUnlockNewLevel: the mask goes and taps are released before the new
// level is selected.
void MapScene::ShowNewLevelWindow() {
    HideMask();
    movingDragon = false;
    engine::Log("弹出Play界面");
    const int opened = engine::Prefs::GetInt("OpenLevel", 1);
    engine::Log("Select level: " + std::to_string(opened + 1));
    if (InitScript* store = InitScript::Instance.Get()) store->SeleckLevel(opened + 1);
}

MapLevel* MapScene::MapLevelNumbered(int number) {
    LevelsMap* map = LevelsMap::_instance.Get();
    return map ? map->GetLevel(number) : nullptr;
}

void MapScene::HideMask() {
    if (engine::GameObject* mask = mapMask.Get()) mask->SetActive(false);
}

engine::Routine MapScene::CheckLifeSpend() {
    co_await engine::WaitSeconds(kLifeCheckDelay);
    if (engine::Prefs::GetInt("SpendLife", 0) == 1) {
        if (InitScript* store = InitScript::Instance.Get()) {
            // The time is noted before the life is spent, because the test must see the count
            // before the loss: at the cap it passes, one below it does not.
            if (store->GetLife() >= InitScript::CapOfLife) InitScript::DateOfExit = engine::Clock::Now().ToString();
            store->SpendLife(1);
        }
    }
    // The flag is cleared even when no store was found, so the charge is not carried over to a
    // later arrival.
    engine::Prefs::SetInt("SpendLife", 0);
}
