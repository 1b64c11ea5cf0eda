#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "meta/BoostType.h"
#include "meta/LevelNumberEventArgs.h"

namespace engine {
class Object;
}

// The player's progress: lives, gems, the eight boost counts, the refill clock's state, the end of a
// period of unlimited lives and the selected level. One component sits in each scene that needs it;
// everything the screens share is static, so it outlives the scenes, and the component made last is
// `Instance`. Every change goes to the key-value store, and each new component reads the store back
// when it is made.
class InitScript : public engine::Behaviour {
public:
    // --- shared state ---
    static inline engine::Ref<InitScript> Instance;
    // The selected level, mirror of the stored "OpenLevel".
    static inline int32_t openLevel = 0;
    static inline int32_t Lifes = 0;
    // The most lives the refill clock fills to (from the settings).
    static inline int32_t CapOfLife = 5;
    static inline int32_t Gems = 0;
    static inline int32_t boostColor = 0;
    static inline int32_t boostAim = 0;
    static inline int32_t boostMoves = 0;
    static inline int32_t boostSwitch = 0;
    static inline int32_t boostMagic = 0;
    static inline int32_t boostFire = 0;
    static inline int32_t boostGrow = 0;
    static inline int32_t boostLightning = 0;
    // Seconds left until the refill clock's next life; 0 or less while no interval runs.
    static inline float RestLifeTimer = 0.0f;
    // Date-time text from which time away is credited to the refill clock.
    static inline std::string DateOfExit;
    // The last frame in which the refill clock was idle.
    static inline engine::DateTime DateOfRestLife;
    // The refill clock's last countdown text, for other screens to copy.
    static inline std::string timeForReps;
    // Whether starting the current level costs a life.
    static inline bool LifeSpendable = true;
    // End of the period of unlimited lives.
    static inline engine::DateTime UnlimitedLifeTime;
    // Start of the current week of level rewards.
    static inline engine::DateTime LevelRewarResetDate;
    // Set when this run is the game's first.
    static inline bool FirstTime = false;
    static inline bool boostPurchased = false;
    // The settings' sound and music switches, as the player last set them.
    static inline bool sound = true;
    static inline bool music = true;

    // --- this scene's component ---
    // The refill interval, copied from the settings when the component is made.
    float TotalTimeForRestLifeHours = 0.0f;
    float TotalTimeForRestLifeMin = 15.0f;
    float TotalTimeForRestLifeSec = 60.0f;
    // A boost is being launched: set by the boost buttons, cleared when the shot starts; the energy
    // meter and the in-play buttons refuse while it is set.
    bool BoostActivated = false;

    // --- lives ---
    // True while now is before UnlimitedLifeTime.
    static bool IsUnlimitedLife();
    // Whole seconds from now to the end of unlimited lives, towards zero (negative once over).
    static int32_t UnlimitedLifeSeconds();
    // Extends a running period, or starts one from now, and fills the lives to the cap in memory.
    static void AddUnlimitedLifeTime(float seconds);
    int32_t GetLife() const { return Lifes; }
    // Adds with no cap.
    void AddLife(int32_t count);
    // Charges only when unlimited lives are off, the level costs a life and a life is left.
    void SpendLife(int32_t count);
    void RestoreLifes();
    // Gives back the life of a started level.
    void RecoverLife();

    // --- gems ---
    void AddGems(int32_t count);
    // Callers check Gems first; a count left below 0 is logged as an error and kept.
    void SpendGems(int32_t count);
    void SetGems(int32_t count);

    // --- boosts ---
    // 0 for a value outside the boost kinds.
    static int32_t BoostCount(BoostType type);
    // Adds (or with a negative count takes away), then stores all eight counts.
    static void AddBoost(BoostType type, int32_t count);
    static void SpendBoost(BoostType type, int32_t count);
    void InitBoost();
    // Stores the eight counts, each never below 0; the file is not forced to disk.
    static void SaveBoost();

    // --- level rewards ---
    // Gems for a finished level: 5, 3, 2, 1 for its first four wins, then 0; counts the win.
    static int32_t GetLevelReward(int32_t level);
    static void SetLevelRewardRecord(int32_t level, int32_t count);
    static void ResetAllLevelRewardRecord();
    // True once a week has passed since the stored start of the reward week (which then restarts).
    static bool IsLevelRewardNeedReset();
    static std::string LevelRewardKey(int32_t level);

    // --- levels ---
    // Stores the level as the one to open and opens the pre-play window.
    void SeleckLevel(int32_t level);
    // A click on a level of the map; ignored over the interface and while the pre-play window or the
    // life shop is open.
    void OnLevelClicked(engine::Object* sender, LevelNumberEventArgs args);

    // The stored date-time under `key`; none when empty, and none with a warning when it does not parse.
    static std::optional<engine::DateTime> StoredDateTime(std::string_view key);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static int32_t* BoostField(BoostType type);
    void ReadSettings();
    void ReadStore();
    void SetUpFirstRun();
    static void ApplyAudioVolumes();
    static bool BlockingWindowOpen();
    static void WriteLifes();
    static void WriteGems();

    static inline engine::StaticReset reset_{[] {
        Instance = nullptr;
        openLevel = 0;
        Lifes = 0;
        CapOfLife = 5;
        Gems = 0;
        boostColor = boostAim = boostMoves = boostSwitch = boostMagic = boostFire = boostGrow =
            boostLightning = 0;
        RestLifeTimer = 0.0f;
        DateOfExit.clear();
        DateOfRestLife = {};
        timeForReps.clear();
        LifeSpendable = true;
        UnlimitedLifeTime = {};
        LevelRewarResetDate = {};
        FirstTime = false;
        boostPurchased = false;
        sound = true;
        music = true;
    }};
};
