#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/render/Color.h"
#include "field/BallColor.h"
#include "field/PowerUpKind.h"
#include "play/EffectedBall.h"
#include "play/GameState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Ball;
class Square;
class creatorBall;

// The field controller of the play scene: the bookkeeping of one level while it is played (bubbles
// waiting to be destroyed, destroyed, falling, flying; the launcher slots; score and stars) and the
// round cycle after each shot. Every part of play reaches it through `Instance()`.
class mainscript : public engine::Behaviour {
public:
    // A pooled effect object and whether it is free.
    struct PooledEffect {
        bool isAvailable = true;
        engine::Ref<engine::GameObject> obj;
    };

    static mainscript* Instance() { return inst.Get(); }
    static void Instance(mainscript* value) { inst = value; }
    static int32_t Score() { return score; }
    static void Score(int32_t value) { score = value; }

    // --- blocking ---
    // Blocks play while bubbles are being destroyed or the field moves (the colour is not used).
    void BlockGame(BallColor color);
    // True when no power bubble is still pending and the field is not moving.
    bool CanMoveLevelDown();

    // --- destruction sequence ---
    // Enters a bubble (or each of a list) for destruction once; stones are never entered, and a list
    // entered not by power skips ice-covered bubbles.
    void AbouteToDestroy(Ball* ball, bool byPower);
    void AbouteToDestroy(const std::vector<engine::Ref<Ball>>& balls, bool byPower);
    // Destroys the bubbles one per physics step (the speed is not used), then runs `callback`.
    void destroyBallsArray(std::vector<engine::Ref<Ball>> balls, float speed, bool byPower,
                           std::function<void()> callback);
    engine::Routine DestroyCor(std::vector<engine::Ref<Ball>> balls, bool byPower,
                               std::function<void()> callback);
    // A destroyed bubble leaves the pending table (none: only the bubbles that are gone are purged);
    // an empty table lets the round go on.
    void RemoveDestroyedBall(Ball* ball = nullptr);
    // A destroyed bubble leaves the first of the falling, simple and power lists that holds it.
    void BallDestroyed(Ball* ball, bool byPower);
    void AddBoostBall(Ball* ball);
    // Removes one object's bubble from the field (the speed is not used).
    void DestroySingle(engine::GameObject* obj, float speed);
    // The frog-covered bubbles around the listed ones, each once.
    std::vector<engine::Ref<Ball>> CheckAroundFrogBalls(const std::vector<engine::Ref<Ball>>& balls);
    // The bubbles in the cells around a bubble's cell, in the builder's order.
    std::vector<Ball*> GetAroundBalls(Ball* ball, int radius) const;
    int32_t ComboCount() const { return _ComboCount; }
    // Stores the combo and plays its clip.
    void ComboCount(int32_t value);
    // A floating score and a bomb flash, from pools that grow on demand.
    void ShowPopupScore(int32_t value, glm::vec3 position, engine::Color color);
    void ShowBombEffect(glm::vec3 position);
    // The destruction has ended: the colour absorbers take their colours, then the field settles and
    // the round goes on.
    engine::Routine EffectColor();
    // A rescued pet is counted and flies to the target counter (none: it is only counted).
    void FlyToTarget(engine::GameObject* obj);
    // Raised with the number of each combo clip asked of the sound registry.
    static inline engine::Event<int> OnComboClip;
    // The bubble whose power-up is being run.
    engine::Ref<Ball> checkBall;
    // Templates by resource path: the bomb flash of the fire power-up, the sparkle of a pet brought
    // home.
    std::string fireEffect;
    std::string dragonCollectEffect;

    // --- hanging check and fall ---
    // Drops every bubble that no longer hangs from the top; bats wait to fly instead.
    void CheckFallBalls();
    // The field's settling after a destruction: hanging check, field move, hanging check again.
    engine::Routine SettleField();
    void FallBalls(const std::vector<engine::Ref<Ball>>& balls);
    void FallingBalls(const std::vector<engine::Ref<Ball>>& balls);
    // Binds every empty grid cell to the bubble sitting on it.
    engine::Routine getBallsForMesh();
    static bool findInArray(const std::vector<engine::Ref<Ball>>& balls, const Ball* ball);

    // --- round cycle ---
    // The game status, read and set through the status holder (Loading while there is none).
    static GameState CurrentStatus();
    static void ChangeStatus(GameState value);
    // After a shot that matched nothing: the next round starts.
    void NewRound();
    // The destruction and the field's settling are over: the waiting spirits and bats go, or the next
    // round starts.
    void OnDestroyedBallsEmpty();
    // The end tests of the frame run once, also deciding a Round level waiting for its second target.
    void CheckWin();
    // A clear-field level whose last few bubbles show at most two colours is won.
    void CheckGameFinish();
    // Ends the swap's move.
    void SwitchAnimationEnd() { isTweening = false; }
    // Every bubble under `Balls` runs its border test.
    void CheckBallsBorderCross();
    // The share of the third star's score reached, for the progress bar; 0 while the level sets no
    // third star.
    float ProgressFraction() const;
    // `count` distinct visible bubbles drawn at random, never the last bubble that stopped (all of
    // them when there are no more); or three such bubbles other than `exclude`.
    std::vector<Ball*> RandomBallsInScreen(int count) const;
    std::vector<Ball*> RandomBallsInScreen(const Ball* exclude) const;

    // --- launcher ---
    // A new launcher bubble at `position`, coloured by the level's queue or by the colour rule.
    Ball* createFirstBall(glm::vec3 position);
    // The colour rule of a new launcher bubble: a colour of the visible field, never a third of one
    // colour in a row while the visible field shows two or more.
    BallColor checkFireBallColor();
    // Rebuilds `colorsDict` from the field's bubbles.
    void GetColorsInGame();
    // A waiting bubble whose colour has left the field takes a field colour (catapult, first and second
    // slot).
    void SetColorsForNewBall();
    void SetColorsForFirstBall();
    void SetColorsForSecondBall();
    // The swap of the catapult bubble with the waiting ones (the swap button).
    void ChangeBoost();
    // Gives the catapult bubble a power-up.
    void SetPower(PowerUpKind power);

    // --- bats in flight ---
    void AddFlyingBall(Ball* ball);
    void RemoveFlyingBall(Ball* ball);
    bool IsFlyingBall(const Ball* ball) const;
    int FlyingBallCount() const;
    bool AnyFlyingBall() const { return FlyingBallCount() > 0; }

    // --- the field ---
    // Every placed bubble on layer "Ball" rebuilds its neighbour list.
    void connectNearBallsGlobal(bool firstInit);
    // Steers a falling bubble into the pot and destroys it there.
    void StartRotate(engine::GameObject* obj);
    // Destroys every bubble under `Balls` except the rotation centre.
    void destroyAllballs();
    // The field's live bubbles (not missing, destroyed or falling); `BallsInScreen` only those in view.
    std::vector<Ball*> AllBalls() const;
    std::vector<Ball*> BallsInScreen() const;

    // --- area effects ---
    // Destroys the bubbles of the cells within `radius` of the bubble's cell: its own first, then the
    // near ring, then the farther cells; stones stay. A fire bubble always counts as by power.
    // `callback` runs when the destruction is done.
    void DestroyAround(Ball* ball, int radius, std::function<void()> callback, bool byPower);
    engine::Routine DestroyAroundCor(engine::Ref<Ball> ball, int radius, std::function<void()> callback,
                                     bool byPower);
    // Clears the row through the bubble. With water the launched bubble goes and a wave takes the
    // row's bubbles by power, nearest first; without it the row goes as one group. `callback` runs at
    // the end.
    void DestroyLine(Ball* ball, bool water, std::function<void()> callback);
    // The wave of a water bubble through the row of `cell`, taking every bubble of that row by power.
    void DestroyLine(Square* cell);
    engine::Routine DestroyLineEx(engine::Ref<Square> cell);
    // The bubble, then every placed bubble on a line through it from 10 units left to 10 units right.
    std::vector<engine::Ref<Ball>> GetLine(Ball* ball) const;
    engine::Routine WaterEffectCor(engine::Ref<Ball> ball, std::vector<engine::Ref<Square>> row,
                                   std::function<void()> callback);
    // The sweep of bubbles left alone, as after the last power bubble of a destruction.
    void SeekAloneBalls() { StartRoutine(SeekAndDestroyAloneBall()); }
    // The leaf column of a grow bubble: up to five rows above it are taken by power, scoring from 2.
    void GrowEffectPub(Ball* ball, std::function<void()> callback);
    engine::Routine GrowEffectCor(engine::Ref<Ball> ball, std::function<void()> callback);
    // Waits `seconds`, then runs `callback`; with `callbackFirst` runs it first, then waits.
    engine::Routine ExtraTimer(float seconds, bool callbackFirst, std::function<void()> callback);
    // Templates by resource path of the leaf column, growing to the right and to the left.
    std::string LeafEffect;
    std::string LeafEffect2;

    // --- bats and spirits ---
    // The waiting bats fly to new cells, their old ones emptied; the first to land runs `callback`,
    // once (at once when no bat can fly). Afterwards no bat waits and no cell is chosen.
    void StartFlyingBall(std::function<void()> callback);
    // The empty cell a bat flies to, never one already chosen for another bat: beside a visible
    // bubble of its colour, else beside any visible bubble, then the same over the whole field, then
    // beside a cell already chosen, else a cell of the top row. None without a field.
    Square* TargetSquare(Ball* bat);
    // A spirit bubble releases three spirits beside it, which wait for the end of the destruction; the
    // bubble goes and `callback` runs.
    void SpiriteEffectPub(Ball* ball, std::function<void()> callback);
    // Each waiting spirit flies to a visible bubble of its own and blows up the bubbles around it;
    // spirits left without a bubble are removed at once.
    void SpiritesFly();
    // A new list holding every element of `list`: each in turn goes to a random position of the list
    // built so far (never after its last element).
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list);
    // The spirits waiting or on their way.
    std::vector<engine::Ref<engine::GameObject>> spirites;
    // Templates by resource path: the flash where a spirit bubble goes, the burst where a spirit hits.
    std::string spiriteHitEffect;
    std::string spiriteExplosion;

    // --- colour effects ---
    // Records every colour absorber beside a bubble destroyed not by power, once, with that bubble's
    // colour; the absorbers take it when the destruction has ended (EffectColor).
    void CheckEffecedBall(Ball* ball);
    // Shows the colour's flash on the bubble and, once the flash is over, gives the bubble the plain
    // kind of the first single colour of `color`.
    engine::Routine ChangeBallColor(engine::Ref<Ball> ball, BallColor color);
    // Every bubble tagged "Ball" that matches the colour and may join a colour group.
    std::vector<Ball*> FindBallsByColor(BallColor color) const;
    // Equal colours, or a two-colour value that names the other.
    bool ColorComparision(const Ball* ball, BallColor color) const;
    // Whether a magic-boost shot recolours from this aimed bubble.
    static bool MagicBoostTakes(const Ball* aimed);
    // The magic boost: every visible bubble of the target's colour takes another field colour, row by
    // row, then the next round starts.
    void HandleMagicBall(Ball* target);
    // The colour-changing bubbles under "-Ball" step on to their next field colour.
    void HandleChangeColorBalls();
    // The next colour after the bubble's own (YELLOW wraps to BLUE) that the field shows, at most five
    // steps on; the bubble keeps its colour while the field shows fewer than two colours or none is met.
    void ChangeToNextColor(Ball* ball);
    // Gives the bubble the colour-changing kind of the colour.
    void ChangeColor(Ball* ball, BallColor color);
    void AddEffectedBall(BallColor /*color*/) {}
    std::vector<EffectedBall> effectedBalls;
    // Templates by resource path: the flash of an absorber taking a colour, by colour BLUE … YELLOW
    // (each removes itself after its `DelayDestroy` delay); the sparkle on a bubble the magic boost
    // recolours.
    static constexpr std::array<const char*, 5> kEffectedColorFx = {
        "Particles/ColorFxBlue", "Particles/ColorFxGreen", "Particles/ColorFxRed", "Particles/ColorFxViolet",
        "Particles/ColorFxYellow"};
    static constexpr const char* kChangeColorEffect = "Particles/ChangeColorEffect";
    std::array<std::string, 5> effectedColorFx{kEffectedColorFx[0], kEffectedColorFx[1], kEffectedColorFx[2],
                                               kEffectedColorFx[3], kEffectedColorFx[4]};

    // --- statics ---
    static inline engine::Ref<mainscript> inst;
    static inline int32_t score = 0;
    static inline int32_t stage = 1;
    // While set the launcher ignores touches.
    static inline bool StopControl = false;
    // The colours on the field, keys 0, 1, 2 ... in order of discovery.
    static inline std::map<int32_t, BallColor> colorsDict;
    // The level being played: set from the stored "OpenLevel" when the level is read.
    static inline int currentLevel = 1;

    // --- level ---
    int32_t stars = 0;
    int32_t prevStars = 0;
    std::array<engine::Ref<engine::GameObject>, 3> starsObject;
    int32_t videoPlayCount = 0;

    // --- aiming results ---
    engine::Ref<Ball> targetBall;
    engine::Ref<Square> targetPositionSquare;
    engine::Ref<engine::GameObject> targetPositionBall;
    bool showTargetPositionBall = false;
    glm::vec2 targetHitPoint{0.0f};
    std::vector<bool> touchTheBorder;
    std::vector<engine::Ref<Ball>> BallOnLine;
    std::array<engine::Ref<Square>, 3> reverseMesh;
    std::vector<engine::Ref<Ball>> raycastHitBalls;
    std::vector<engine::Ref<Ball>> raycastHitEmptyBalls;

    // --- shot ---
    engine::Ref<engine::GameObject> newBall;
    bool ballFlying = false;
    engine::Ref<Ball> lauchingBall;
    engine::Ref<Ball> latestLaunchedBall;
    int32_t fallballCount = 0;
    int32_t bounceCounter = 0;

    // --- shot flight ---
    // The aim's first wall contact, per launcher slot.
    std::array<glm::vec2, 3> collidingPoints{};
    // While the field drops down (until this game time) the shot's speed rule rests.
    float dropDownTime = 0.0f;
    // Where the last shot stopped.
    static inline glm::vec3 lastBall{0.0f};
    static inline engine::StaticReset flightReset_{[] { lastBall = glm::vec3(0.0f); }};

    // --- launcher ---
    engine::Ref<engine::GameObject> boxCatapult;
    engine::Ref<engine::GameObject> boxFirst;
    engine::Ref<engine::GameObject> boxSecond;
    std::vector<BallColor> fireBallColorList;
    bool isTweening = false;

    // --- destruction bookkeeping ---
    std::unordered_map<engine::Ref<Ball>, bool> allToDestroyBalls;
    std::vector<engine::Ref<Ball>> allDestroyedBalls;
    std::vector<engine::Ref<Ball>> destroyingBalls;
    std::vector<engine::Ref<Ball>> toDestroySimpleBall;
    std::vector<engine::Ref<Ball>> toDestroyPowerBalls;
    std::vector<engine::Ref<Ball>> allDestroyBalls;
    std::vector<engine::Ref<Ball>> fallingBalls;
    int32_t countOfPreparedToDestroy = 0;
    int32_t _ComboCount = 0;

    // --- special bubbles ---
    std::vector<engine::Ref<Ball>> flyingBalls;
    std::vector<engine::Ref<Square>> flyTargetSquares;

    // --- blocking ---
    bool block = false;
    bool blockCheckStarted = false;
    float _timer = 0.0f;

    // --- hanging check ---
    std::vector<engine::Ref<Ball>> controlArray;
    int32_t arraycounter = 0;
    std::vector<engine::Ref<engine::GameObject>> fixedBalls;
    bool dropingDown = false;

    // --- scene parents ---
    engine::Ref<engine::GameObject> destroyBallParent;
    engine::Ref<engine::GameObject> fallingBallParent;
    engine::Ref<engine::GameObject> rotatingBallParent;
    engine::Ref<engine::GameObject> ballsParent;
    engine::Ref<engine::GameObject> mesh;
    engine::Ref<engine::GameObject> ballParent;
    engine::Ref<engine::GameObject> Balls;
    engine::Ref<engine::GameObject> scoreParent;
    engine::Ref<::creatorBall> creatorBall;

    // --- presentation ---
    engine::Ref<engine::GameObject> arrows;
    engine::Ref<engine::GameObject> perfect;
    std::string popupScore;
    std::vector<PooledEffect> popupScoreList;
    std::vector<PooledEffect> bomEffectList;
    engine::Ref<engine::GameObject> enegyCircleEffect;
    // The field's top line.
    engine::Ref<engine::GameObject> TopBorder;

    // --- field limits ---
    float bottomBorder = 0.0f;
    float topBorder = 0.0f;
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;
    float gameOverBorder = 0.0f;
    bool gameOver = false;
    bool isPaused = false;

    // --- sound and misc ---
    bool noSound = false;
    float deltaTime = 0.0f;
    float lowerLineAngle = -2.5f;
    float switchTweenTime = 0.4f;
    float creatBallDelay = 0.1f;
    float moveDownSpeed = 7.0f;
    std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> animTable;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // --- round cycle ---
    void Update() override;

private:
    engine::Routine GameBlocker();
    engine::Routine ShowArrows();
    engine::Routine ShowEnegyCircleEffect();
    // --- round cycle ---
    engine::Routine StartNewRound();
    void RunWatchdog();
    bool CheckClearFieldWin();
    bool CheckTargetWin();
    void CheckOutOfMoves(bool onlyWhilePlaying);
    void UpdateStars();
    // --- launcher ---
    Square* LauncherCell(const engine::Ref<engine::GameObject>& slot) const;
    void CorrectSlotColor(const engine::Ref<engine::GameObject>& slot, bool secondSlot);
    void SwapMove(Ball* ball, Square& to, bool intoCatapult);
    bool AnyDestroyingBallAlive() const;
    bool FieldMoving() const;
    void FindSceneParents();
    void DropIntoPot(engine::GameObject* obj);
    void ReachPot(engine::GameObject* obj);

    // --- destruction sequence ---
    engine::Routine SeekAndDestroyAloneBall();
    engine::Routine ShowScore(int32_t value, glm::vec3 position, engine::Color color);
    glm::vec3 ClearOfShownPopups(size_t slot, glm::vec3 position) const;
    engine::Routine ShowBomb(glm::vec3 position);
    engine::Routine ShowPooled(std::vector<PooledEffect>* pool, size_t slot, glm::vec3 position,
                               float seconds);
    engine::Routine PetFlight(engine::Ref<engine::GameObject> pet);
    int TakePooled(std::vector<PooledEffect>& pool, const std::string& templatePath, glm::vec3 position,
                   engine::GameObject* parent);
    void PlayComboClip(int clip);
    engine::Routine DestroyTurn(engine::Ref<Ball> member, int32_t order, bool byPower, bool large);
    std::vector<engine::Ref<Ball>> IceAround(const std::vector<engine::Ref<Ball>>& group) const;

    // --- bats and spirits ---
    // A flight's share of the spirits: how many are still on their way, and whether one hit a bubble.
    struct SpiritFlight {
        size_t flying = 0;
        bool struck = false;
        bool arrived = false;
    };
    Square* FreeCellBeside(const std::vector<Ball*>& bubbles,
                           const std::function<bool(const Ball*)>& takes) const;
    Square* FreeCellBesideChosen() const;
    Square* TopRowCell() const;
    bool FreeTarget(const Square* cell) const;
    void LandBat(Ball* bat, Square* cell);
    engine::Routine BatFlight(engine::Ref<Ball> bat, engine::Ref<Square> cell,
                              std::shared_ptr<std::function<void()>> landing);
    engine::Routine SpiriteFlight(engine::Ref<engine::GameObject> spirit, engine::Ref<Ball> target,
                                  std::shared_ptr<SpiritFlight> flight);
    engine::Routine FlyOnto(engine::Ref<engine::GameObject> object, engine::Ref<engine::GameObject> goal,
                            float seconds);
    bool AnySpiriteWaiting();

    // --- colour effects ---
    engine::Routine MagicRecolour(engine::Ref<Ball> target);
    std::vector<engine::Ref<Ball>> AbsorberGroup(Ball& absorber) const;

    static inline engine::StaticReset reset_{[] {
        inst = nullptr;
        score = 0;
        stage = 1;
        StopControl = false;
        colorsDict.clear();
        currentLevel = 1;
        OnComboClip.Clear();
    }};
};

template <class T>
std::vector<T> mainscript::RandomSort(const std::vector<T>& list) {
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const T& item : list) {
        const size_t at = sorted.empty() ? 0 : engine::Random::Index(sorted.size());
        sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    return sorted;
}
