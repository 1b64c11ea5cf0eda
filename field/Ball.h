#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/render/Color.h"
#include "field/BallColor.h"
#include "field/PowerUpKind.h"
#include "meta/BoostType.h"

namespace engine {
class Animation;
class Collider2D;
class Collision2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine
class ItemKind;
class Square;
class mainscript;

// A bubble: placed on the field, waiting in a launcher slot or in flight. Its kind (an entry of the
// settings table) decides its picture, decoration and behaviour; the field builder creates it and
// configures it through the members below, the field controller drives it between shots.
class Ball : public engine::Behaviour {
public:
    // Handlers of the static events: a bubble has been shot; a bubble of a colour has been destroyed.
    using BallThrewHandler = engine::Delegate<void()>;
    using BallDestroyedHandler = engine::Delegate<void(BallColor)>;
    static inline engine::Event<> OnThrew;
    static inline engine::Event<BallColor> OnDestroy;

    // --- kind and look ---
    const ItemKind* itemKind() const { return ItemKind_; }
    // Ignores none. Otherwise spawns the old kind's destroy effect, shows the new kind's picture,
    // stores it, starts the pet idle for a pet, adds the kind's decoration and shows the bubble again.
    void itemKind(const ItemKind* kind);
    bool scaling() const { return scaling_; }
    void scaling(bool value) { scaling_ = value; }
    PowerUpKind PowerUp() const { return powerUp_; }
    // Stores the power-up and switches the bubble to the kind that carries it (when the table has one).
    void PowerUp(PowerUpKind power);
    void SetPower(PowerUpKind power) { PowerUp(power); }
    Square* square() const;
    void square(Square* cell);
    bool Destroyed() const { return destroyed_; }
    // True hides the bubble (collider, picture, decorations); false brings the collider and, unless
    // the decoration replaces it, the picture back.
    void Destroyed(bool value);

    // Adds the kind's decoration as a child, once per decoration name.
    void AddPrefab();
    bool IsPrefabExist(std::string_view name) const;
    void DestroyPrefabs();
    // Lifts every decoration, and each decoration's direct children, 20 sorting steps.
    void SetOrderPrefabs();
    void HideBallAndPrefabs();
    // The kind's destroy effect at the bubble's position.
    void SetOnDestroyEffectPrefab();
    void SetupCollider() {}
    static bool SameColor(const ItemKind& item0, const ItemKind& item1);

    // Makes the bubble a launcher bubble (newball) or a field bubble of row `row`.
    void SetupBall(bool newball, int row, const ItemKind* kind);
    // Turns the launcher bubble into an in-play boost bubble.
    void SetBoost(BoostType boostType);

    // --- launcher and end of level ---
    // Lifts the field controller's launch lock after 2 s.
    engine::Routine AllowLaunchBall();
    // Takes one move and removes the bubble without the destruction sequence.
    void RecycleBall();
    // Fires a leftover launcher bubble up out of the field after a win.
    void PushBallAFterWin();
    // Lets a bubble that no longer hangs drop out of the field.
    void StartFall();
    // Hides the bubble, tells the game and removes it. `destroyAnyway` marks a destruction by power;
    // power-ups listed in `disablePower` do not run.
    void destroy(bool destroyAnyway = false, std::vector<PowerUpKind> disablePower = {},
                 std::function<void()> callback = {});

    // --- destruction and power-ups ---
    // The shot bubble's step once it has snapped: boosts, its colour group, neighbouring power-ups,
    // breakable neighbours and the stop sound.
    void AfterStopBall();
    // Searches the bubble's colour group; afterwards the controller forgets the bubble it checked.
    void DestroyMatchColors();
    // Runs the bubble's power-up at most once; a bubble without a cell only runs `callback`.
    void ExecutePowerup(std::function<void()> callback);
    // Whether the bubble carries a power-up that has yet to go off: one that has gone off stays on the
    // field until an area effect takes it, and never acts again.
    bool PowerUpStillToGo() const;
    // Opens one stage of a multi-stage bubble (its last stage is destroyed).
    void OpenBreakableBall();
    void PrepareOpenBreakableBall() { OpenBreakableBall(); }
    // A frog-covered bubble beside a destroyed group: opens one stage when it is a plain colour.
    void CheckFrog();
    // Half a second later, searches the bubble's colour group.
    engine::Routine HandleFrogBallOpen();
    // Adds `value` to the level score and, when the settings ask, floats it at `position`.
    void PopupScore(int32_t value, glm::vec3 position);
    engine::Color GetScoreColor() const;
    // A rescued pet leaves its bubble and is handed to the controller's flight to the target.
    engine::Routine FlyToTarget();
    // Swells the bubble a little over 0.1 s, then bursts it into an explosion effect.
    engine::Routine explode();
    engine::Routine DestroySelft(float delay);
    // Takes the bubble out of the controller's pending table.
    void DestroyByBlackhole();
    engine::Routine AfterSpiriteEffect(float delay, std::function<void()> callback);
    // Flies the bubble in an arc from `from` to `to`, spinning, for 0.6 s.
    engine::Routine FlyToTargetBall(glm::vec3 from, glm::vec3 to);
    // Meets the special objects close by: a light goes together with `activatedByBall`, a cloud
    // changes colour.
    void FindLight(engine::GameObject* activatedByBall);
    // Replaces every placed bubble close by with one of a random colour.
    void changeNearestColor();

    // --- shot flight ---
    // Fires the launcher bubble: at the aimed bubble when the aim does not reflect, else at
    // `pointer`. `loseMove` takes one move.
    void StartBall(glm::vec3 pointer, Ball* aimedBall, bool reflected, bool loseMove);
    // Ends the flight; with `pulltoMesh` the bubble then snaps into a cell.
    void StopBall(bool pulltoMesh, engine::GameObject* otherBall = nullptr);
    // Mirrors the flight off a side wall; after a reflected aim it heads straight for the aimed bubble.
    void SwitchVelocity();
    void CanceltouchedSide() { touchedSide = false; }
    // Destroys a placed bubble that lies on a removing line or on the launcher bubbles' layer.
    void CheckBallCrossedBorder();
    // The flight's speed rule: the speed kept within 15 … 20 (a standing body stays), and a slow
    // upward drift lifted to 1.7.
    static glm::vec2 ClampFlightVelocity(glm::vec2 velocity);
    static constexpr float kMinFlightSpeed = 15.0f;
    static constexpr float kMaxFlightSpeed = 20.0f;
    static constexpr float kBounceSpeed = 10.0f;

    // --- neighbours ---
    // Rebuilds `nearBalls` from the placed bubbles around this one.
    void connectNearBalls(bool firstInit);

    // --- snapping ---
    // The shove table: every bubble already shoved by one impact (key and value: its object).
    using ShoveTable =
        std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>;
    // Pulls a stopped shot into the nearest free cell, shoves its neighbours and runs the after-stop
    // step; `callback` runs at the end. A shot that finds no free cell within 15 units is removed.
    engine::Routine pullToMesh(engine::GameObject* otherBall, std::function<void()> callback);
    // Settles into the cell of `obj` when that cell is empty and not below `meshPos`.
    Square* SetMesh(engine::Collider2D* obj, Square* busyMesh);
    // The nearest empty cell among `colliders` (the first of equally near ones), or the aim's ghost
    // cell while the aim shows one; `busyMesh` when there is none.
    Square* FindNearestSquare(const std::vector<engine::Collider2D*>& colliders, Square* busyMesh);
    // Shoves the touching bubbles away from `newBallPos`, spreading outward until 50 have moved.
    void PlayHitAnim(glm::vec3 newBallPos, ShoveTable& animTable);
    void PlayHitAnimCorStart(glm::vec3 pos, float force, ShoveTable& table);
    // While the shot flies: every 0.2 s finds the empty cell in front of the bubble it heads for.
    engine::Routine DetectSquare(glm::vec3 dir);

    // --- colour groups and hanging ---
    // Whether `ball` counts as `color` for this bubble (the colour boost matches all but stone).
    bool ColorComparision(const Ball* ball, BallColor color) const;
    // Whether the bubble's kind may join a colour group at all.
    bool JoinsColorGroups() const;
    // One step of the flood through touching bubbles of `color`; the companion continues it.
    void checkNextNearestColor(std::vector<engine::Ref<Ball>>& list, int counter, BallColor color,
                               bool exceptFrog);
    // Every bubble tagged "Ball" that matches `color` for this bubble and may join a group.
    std::vector<Ball*> FindBallsByColor(BallColor color) const;
    // Searches the snapped shot's groups and hands the big enough ones to the destruction; without
    // any the round ends. `callback` runs for each small group, or when the destruction completes.
    void checkNearestColor(std::function<void()> callback);
    // Whether the bubble hangs from the top through its neighbours; `visited` gathers the bubbles
    // reached, and on success they are all remembered as hanging (in the field controller's
    // `controlArray`).
    bool checkNearestBall(std::vector<engine::Ref<Ball>>& visited);
    // One hanging check's walk over the field, for checks from many bubbles in a row: `seen` holds
    // the bubbles of `visited`, `hanging` those of the controller's `controlArray`, and `topY` is the
    // height of the top line (when there is one).
    using BallSet = std::unordered_set<engine::Ref<Ball>>;
    struct HangingWalk {
        mainscript& controller;
        std::vector<engine::Ref<Ball>>& visited;
        bool hasTop = false;
        float topY = 0.0f;
        BallSet seen;
        BallSet hanging;
    };
    static HangingWalk StartHangingWalk(mainscript& controller, std::vector<engine::Ref<Ball>>& visited);
    bool checkNearestBall(HangingWalk& walk);

    // --- state (per bubble) ---
    bool destroyStarted = false;
    bool executed = false;
    bool falling = false;
    bool isTarget = false;
    bool targetAdded = false;
    bool newBall = false;
    bool launched = false;
    bool moving = false;
    bool setTarget = false;
    bool stopedBall = false;
    bool findMesh = false;
    bool touchBegin = false;
    bool touchTheBorder = false;
    bool touchedSide = false;
    glm::vec3 target{0.0f};
    glm::vec3 worldPos{0.0f};
    glm::vec3 dropTarget{0.0f};
    glm::vec3 startPos{0.0f};
    glm::vec3 meshPos{0.0f};
    glm::vec3 prevPos{0.0f};
    glm::vec2 speed{250.0f, 250.0f};
    float mTouchOffsetX = 0.0f;
    float mTouchOffsetY = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float startTime = 0.0f;
    float duration = 1.0f;
    engine::Ref<Ball> targetBall;
    engine::Ref<Square> targetSquare;
    int32_t num = 0;
    std::vector<engine::Ref<Ball>> nearBalls;
    int32_t countNEarBalls = 0;
    std::vector<engine::Ref<Ball>> fireballArray;
    bool fireBall = false;
    int32_t fireBallLimit = 10;
    bool colorBoost = false;
    bool lightningBoost = false;
    bool growBoost = false;
    bool magicBoost = false;
    bool fireBoost = false;
    bool anyDestroy = false;
    int32_t scoreCombo = 1;
    bool disableBasicExplosion = false;
    bool NotSorting = false;
    bool animStarted = false;
    std::vector<engine::Ref<engine::GameObject>> prefabList;
    engine::Ref<engine::GameObject> Meshes;
    // Copied from the field controller when the bubble starts.
    float bottomBorder = 0.0f;
    float topBorder = 0.0f;
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;
    float gameOverBorder = 0.0f;
    bool gameOver = false;
    bool isPaused = false;
    bool dropedDown = false;
    engine::Ref<engine::Rigidbody2D> rb;
    // The launcher character's animation (object "Character").
    engine::Ref<engine::Animation> character;
    // Boost pictures by resource path: 0 colour, 3 grow, 4 lightning, 5 magic, 6 fire.
    std::vector<std::string> boosts;
    // Template path of the flying pet spawned when a pet bubble is rescued.
    std::string cubAnimObj;
    // The pet's idle animation.
    engine::Ref<engine::Animation> anim;

    // --- area effects ---
    // Template by resource path of the wave that a row clear sends along the row.
    std::string waterEffect;

    // Physics layers and their masks.
    static constexpr int kLayerFieldBall = 9;
    static constexpr int kLayerMesh = 10;
    static constexpr int kLayerFalling = 13;
    static constexpr int kLayerRemover = 14;
    static constexpr int kLayerLauncher = 17;

protected:
    void Start() override;
    void LateUpdate() override;
    // --- shot flight ---
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collision2D* collision) override;

private:
    // --- shot flight ---
    // The player's release; false when the frame ends there (the pointer is over the interface).
    bool ReadRelease();
    void TryLaunch();
    void LeaveField();
    void CheckArrival();
    void TestBorders();
    void Touch(engine::GameObject& other);
    void TouchAsShot(engine::GameObject& other);
    void TouchAsFireBall(engine::GameObject& other);
    void StopAtTopBorder();
    engine::Routine CancelTouchedSideAfter(float seconds);
    // --- snapping ---
    engine::Routine PlayHitAnimCor(glm::vec3 newBallPos, float force, ShoveTable* animTable);
    void ClearAroundEmptyBalls();

    engine::Routine PetIdle();
    engine::Routine DestroyAfter(float seconds);
    void ApplyPrefabMode(engine::GameObject& decoration);
    void ShowBoostPicture(size_t index);

    // --- destruction and power-ups ---
    // The shot is over: its aim slot is freed and the launcher may shoot again.
    void FinishShot();
    void ExecutPowerupsAround();
    void CheckNearBreakable();
    Square* WaterLineCell() const;
    void DestroyShotBubble(bool byPower);
    // Leaves the controller's pending table, unless falling or the level is already being won.
    void LeavePendingTable();
    void OpenStage(bool frogRules);
    void RunPowerUp(PowerUpKind power, std::function<void()> callback);
    void RunWaterPowerUp(std::function<void()> callback);
    void RunMovesPowerUp(std::function<void()> callback);
    void RunAreaPowerUp(std::function<void()> callback);
    void RescuePet(std::function<void()> callback);
    void BurstIntoEffects(const glm::vec3& position);
    void FinishDestroy(const std::vector<PowerUpKind>& disablePower, std::function<void()> callback);
    // --- energy meter ---
    void FeedEnergyMeter();

    const ItemKind* ItemKind_ = nullptr;
    bool scaling_ = false;
    PowerUpKind powerUp_ = PowerUpKind::NONE;
    engine::Ref<Square> square_;
    bool destroyed_ = false;

    static inline engine::StaticReset reset_{[] {
        OnThrew.Clear();
        OnDestroy.Clear();
    }};
};
