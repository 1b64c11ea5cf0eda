/*
 * Holds the player's progress in static fields and mirrors it to the key-value store. Awake runs
 * in a fixed order: the settings object, the stored values, the settings, the first-run values
 * that depend on them, then audio and boosts. Life and gem changes made through their own methods
 * are saved at once, and pausing or disabling the component writes them again along with the
 * refill timer. A map click passes through OnLevelClicked to SeleckLevel, which stores the level
 * before the game state changes.
 */
#include "meta/InitScript.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "meta/LevelsMap.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "services/GameAnalytics.h"

namespace {

constexpr const char* kSettingsName = "LevelEditorBase";
constexpr double kExpiredUnlimitedDays = 10.0;
constexpr double kRewardWeekDays = 7.0;
// ResetAllLevelRewardRecord covers levels 1 to 500; records of higher levels are not cleared.
constexpr int kRewardLevels = 500;
// Indexed by the wins already recorded: 0 pays 5, 3 pays 1.
constexpr std::array<int32_t, 4> kLevelRewards = {5, 3, 2, 1};
// The analytics bonus sources of a level's gems: its first win, and the wins after it.
constexpr int32_t kFirstWinBonusSource = 2;
constexpr int32_t kRepeatWinBonusSource = 3;

// The boost kinds in the order their keys are stored, each with its key and count.
struct BoostKey {
    BoostType type;
    const char* key;
    // Points at the static field itself, so a change made through the table is the change the
    // screens see.
    int32_t* count;
};
// A boost kind without a row here is neither loaded nor stored, and its count reads as 0.
const std::array<BoostKey, 8> kBoostKeys = {{
    {BoostType::AimBoost, "BoostAim", &InitScript::boostAim},
    {BoostType::ColorBallBoost, "BoostColor", &InitScript::boostColor},
    {BoostType::ExtraMoves, "BoostMoves", &InitScript::boostMoves},
    {BoostType::ExtraSwitchBallsBoost, "BoostSwitch", &InitScript::boostSwitch},
    {BoostType::Grow, "BoostGrow", &InitScript::boostGrow},
    {BoostType::Lightning, "BoostLightning", &InitScript::boostLightning},
    {BoostType::Magic, "BoostMagic", &InitScript::boostMagic},
    {BoostType::Fire, "BoostFire", &InitScript::boostFire},
}};

// The settings the store reads: the shared settings object, or the built-in values without one.
const LevelEditorSettings& Settings() {
    static const LevelEditorSettings builtIn;
    // Chosen anew on each call, so a settings object made after the first call is still picked up.
    return LevelEditorBase::THIS ? static_cast<const LevelEditorSettings&>(*LevelEditorBase::THIS) : builtIn;
}

// If the template yields nothing, Settings falls back to the built-in values.
void EnsureSettingsObject() {
    if (LevelEditorBase::THIS) return;
    if (engine::GameObject* settings = engine::Resources::InstantiateTemplate(kSettingsName, glm::vec3(0.0f)))
        settings->SetName(kSettingsName);
}

engine::AudioSource* MusicSource() {
    engine::GameObject* music = engine::GameObject::Find("Music");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

// Writes the store only; the static DateOfExit follows at the next ReadStore.
void SaveDateOfExitNow() {
    engine::Prefs::SetString("DateOfExit", engine::Clock::Now().ToString());
}

}  // namespace

// --- creation and persistence ---

void InitScript::Awake() {
    // The newest component takes over even while an older one still exists.
    Instance = this;
    EnsureSettingsObject();
    ReadStore();
    ReadSettings();
    // The key must be spelled exactly as in SetUpFirstRun; a mismatch would repeat the first run
    // and overwrite lives and gems.
    if (engine::Prefs::GetInt("Lauched") == 0) SetUpFirstRun();
    ApplyAudioVolumes();
    boostPurchased = false;
    InitBoost();
}

void InitScript::ReadStore() {
    // An end ten days in the past means no unlimited lives unless a stored end replaces it.
    UnlimitedLifeTime = engine::Clock::Now().AddDays(-kExpiredUnlimitedDays);
    if (std::optional<engine::DateTime> end = StoredDateTime("UnlimitedLife")) UnlimitedLifeTime = *end;
    RestLifeTimer = engine::Prefs::GetFloat("RestLifeTimer");
    DateOfExit = engine::Prefs::GetString("DateOfExit");
    Gems = engine::Prefs::GetInt("Gems");
    Lifes = engine::Prefs::GetInt("Lifes");
}

void InitScript::ReadSettings() {
    const LevelEditorSettings& settings = Settings();
    CapOfLife = settings.CapOfLife;
    TotalTimeForRestLifeHours = settings.TotalTimeForRestLifeHours;
    TotalTimeForRestLifeMin = settings.TotalTimeForRestLifeMin;
    TotalTimeForRestLifeSec = settings.TotalTimeForRestLifeSec;
}

// Needs ReadSettings before it, because the starting lives come from CapOfLife.
void InitScript::SetUpFirstRun() {
    FirstTime = true;
    Lifes = CapOfLife;
    Gems = Settings().FirstGems;
    WriteGems();
    WriteLifes();
    engine::Prefs::SetInt("Lauched", 1);
    engine::Prefs::SetFloat("Music", 1.0f);
    engine::Prefs::SetInt("Sound", 1);
    engine::Prefs::Save();
}

// Follows SetUpFirstRun in Awake, so a first run already gets the volumes of 1 stored there. Music
// is kept as a float and Sound as an integer, and each must be read as it was written.
void InitScript::ApplyAudioVolumes() {
    if (engine::AudioSource* source = MusicSource()) source->volume = engine::Prefs::GetFloat("Music");
    if (SoundBase* registry = SoundBase::Instance.Get(); registry && registry->audioSource)
        registry->audioSource->volume = static_cast<float>(engine::Prefs::GetInt("Sound"));
}

void InitScript::Start() {
    engine::Application::targetFrameRate = 60;
}

void InitScript::OnApplicationPause(bool paused) {
    if (!paused) return;
    // With no interval running, the stored timer stays as it was; OnDisable writes it in either
    // case.
    if (RestLifeTimer > 0.0f) engine::Prefs::SetFloat("RestLifeTimer", RestLifeTimer);
    WriteLifes();
    SaveDateOfExitNow();
    WriteGems();
    engine::Prefs::Save();
}

void InitScript::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled component no longer reacts to the map.
    LevelsMap::LevelSelected += LevelsMap::LevelEvent::Handler::Bind(this, &InitScript::OnLevelClicked);
}

void InitScript::OnDisable() {
    LevelsMap::LevelSelected -= LevelsMap::LevelEvent::Handler::Bind(this, &InitScript::OnLevelClicked);
    engine::Prefs::SetFloat("RestLifeTimer", RestLifeTimer);
    WriteLifes();
    // While the play scene is active the stored date is left alone, so time away keeps counting
    // from the earlier one.
    if (engine::SceneManager::activeSceneName() != "game") SaveDateOfExitNow();
    WriteGems();
    engine::Prefs::Save();
}

void InitScript::OnDestroy() {
    // On a scene change a newer component may already be the instance, and the old one must not
    // clear it.
    if (Instance.Get() == this) Instance = nullptr;
}

void InitScript::OnApplicationFocus(bool /*focused*/) {
    engine::AudioSource* source = MusicSource();
    if (source && source->clip) source->Play();
}

void InitScript::WriteLifes() {
    engine::Prefs::SetInt("Lifes", Lifes);
}

void InitScript::WriteGems() {
    engine::Prefs::SetInt("Gems", Gems);
}

std::optional<engine::DateTime> InitScript::StoredDateTime(std::string_view key) {
    const std::string text = engine::Prefs::GetString(key);
    // An empty value is normal before the first write, so it returns ahead of the parse and its
    // warning.
    if (text.empty()) return std::nullopt;
    std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(text);
    if (!parsed)
        engine::LogWarning("The stored \"" + std::string(key) + "\" is not a date-time (\"" + text +
                           "\"); it counts as not set");
    return parsed;
}

// --- lives ---

bool InitScript::IsUnlimitedLife() {
    return engine::Clock::Now() < UnlimitedLifeTime;
}

int32_t InitScript::UnlimitedLifeSeconds() {
    // Integer division drops the fraction: 10.9 seconds left gives 10.
    const int64_t seconds =
        (UnlimitedLifeTime - engine::Clock::Now()).Ticks() / engine::TimeSpan::TicksPerSecond;
    // Spans beyond about 68 years do not fit 32 bits and stop at the limit instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void InitScript::AddUnlimitedLifeTime(float seconds) {
    // With 100 seconds left, adding 600 gives 700 from now; an end already past is ignored and
    // gives 600.
    const engine::DateTime from = IsUnlimitedLife() ? UnlimitedLifeTime : engine::Clock::Now();
    UnlimitedLifeTime = from.AddSeconds(seconds);
    engine::Prefs::SetString("UnlimitedLife", UnlimitedLifeTime.ToString());
    // Raises only: lives above the cap are kept.
    if (Lifes < CapOfLife) Lifes = CapOfLife;
}

void InitScript::AddLife(int32_t count) {
    Lifes += count;
    engine::Log("Add Life, " + std::to_string(Lifes));
    WriteLifes();
    engine::Prefs::Save();
}

void InitScript::SpendLife(int32_t count) {
    engine::Log("Lose life");
    if (IsUnlimitedLife() || !LifeSpendable || Lifes < 1) return;
    Lifes -= count;
    WriteLifes();
    engine::Prefs::Save();
}

void InitScript::RestoreLifes() {
    Lifes = CapOfLife;
    WriteLifes();
    engine::Prefs::Save();
}

void InitScript::RecoverLife() {
    // Follows the same switch as SpendLife, so a level that costs no life gives none back.
    if (LifeSpendable) ++Lifes;
    WriteLifes();
    engine::Prefs::Save();
}

// --- gems ---

void InitScript::AddGems(int32_t count) {
    SetGems(Gems + count);
}

void InitScript::SpendGems(int32_t count) {
    Gems -= count;
    if (Gems < 0) engine::LogError("金币小于0， Gems = " + std::to_string(Gems));
    WriteGems();
    engine::Prefs::Save();
}

void InitScript::SetGems(int32_t count) {
    Gems = count;
    WriteGems();
    engine::Prefs::Save();
}

// --- boosts ---

int32_t* InitScript::BoostField(BoostType type) {
    const auto boost = std::find_if(kBoostKeys.begin(), kBoostKeys.end(),
                                    [type](const BoostKey& entry) { return entry.type == type; });
    return boost == kBoostKeys.end() ? nullptr : boost->count;
}

int32_t InitScript::BoostCount(BoostType type) {
    const int32_t* count = BoostField(type);
    return count ? *count : 0;
}

// An unknown kind changes no count, but the eight counts are still stored.
void InitScript::AddBoost(BoostType type, int32_t count) {
    if (int32_t* held = BoostField(type)) *held += count;
    SaveBoost();
}

void InitScript::SpendBoost(BoostType type, int32_t count) {
    AddBoost(type, -count);
}

// Overwrites the counts in memory, so a change that was not stored is lost when the next component
// is made.
void InitScript::InitBoost() {
    for (const BoostKey& boost : kBoostKeys)
        *boost.count = engine::Prefs::GetInt(boost.key);
}

// The floor of 0 applies to the stored value; the field in memory is not altered.
void InitScript::SaveBoost() {
    for (const BoostKey& boost : kBoostKeys)
        engine::Prefs::SetInt(boost.key, *boost.count < 0 ? 0 : *boost.count);
}

// --- level rewards ---

std::string InitScript::LevelRewardKey(int32_t level) {
    return "LevelReward_" + std::to_string(level);
}

// Call it once per win, since each call moves the record on. A new level has record 0, pays 5 and
// stores 1; the fifth call finds 4, pays 0, reports nothing to analytics and stores 5.
int32_t InitScript::GetLevelReward(int32_t level) {
    const std::string key = LevelRewardKey(level);
    const int32_t granted = engine::Prefs::GetInt(key);
    // Guards the array index on both sides, so a negative record pays nothing either.
    const bool paid = granted >= 0 && granted < static_cast<int32_t>(kLevelRewards.size());
    const int32_t reward = paid ? kLevelRewards[static_cast<size_t>(granted)] : 0;
    if (reward > 0) GameAnalytics::Bonus(reward, granted == 0 ? kFirstWinBonusSource : kRepeatWinBonusSource);
    engine::Prefs::SetInt(key, granted + 1);
    return reward;
}

// A count of 0 makes the next win pay the first reward again.
void InitScript::SetLevelRewardRecord(int32_t level, int32_t count) {
    engine::Prefs::SetInt(LevelRewardKey(level), count);
}

void InitScript::ResetAllLevelRewardRecord() {
    for (int32_t level = 1; level <= kRewardLevels; ++level)
        SetLevelRewardRecord(level, 0);
}

// More than a query: it stores a start date when there is none and restarts the week when it
// returns true. The reward records are not touched here, so clearing them is up to the caller.
bool InitScript::IsLevelRewardNeedReset() {
    const engine::DateTime now = engine::Clock::Now();
    std::optional<engine::DateTime> start = StoredDateTime("LevelRewardResetDate");
    if (!start) engine::Prefs::SetString("LevelRewardResetDate", now.ToString());
    LevelRewarResetDate = start.value_or(now);
    // Exactly seven days still counts as the same week; a start stored just now gives false as
    // well.
    if (LevelRewarResetDate.AddDays(kRewardWeekDays) >= now) return false;
    engine::Prefs::SetString("LevelRewardResetDate", now.ToString());
    return true;
}

// --- levels ---

void InitScript::SeleckLevel(int32_t level) {
    // Stored before the state changes, so whatever reacts to PlayMenu reads the new level.
    engine::Prefs::SetInt("OpenLevel", level);
    engine::Prefs::Save();
    openLevel = level;
    LevelData::GetTargetOnLevel(level);
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::PlayMenu);
}

// The pre-play window and the life shop hold the map's clicks while they are open.
bool InitScript::BlockingWindowOpen() {
    // The windows are found by object name, so renaming one would let map clicks through while it
    // is open.
    return engine::GameObject::Find("MenuPlay") || engine::GameObject::Find("MenuLifeShop");
}

// The level map's level-selected event takes this handler while the store is enabled.
void InitScript::OnLevelClicked(engine::Object* /*sender*/, LevelNumberEventArgs args) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system the interface test is skipped and only the two windows block the
    // click.
    if ((events && events->IsPointerOverGameObject()) || BlockingWindowOpen()) return;
    engine::Log("Select Level: " + std::to_string(args.Number));
    SeleckLevel(args.Number);
}
