#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "field/BallColor.h"
#include "field/LevelData.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class Ball;
class ItemKind;
class Square;

// Lays out the field of a level: the grid of cells, the level's bubbles in them, new bubbles on
// request; answers cell and neighbourhood queries; switches the cells' colliders; moves the field
// vertically so that its lowest bubbles stay near the play line.
class creatorBall : public engine::Behaviour {
public:
    static constexpr int columns = 11;
    static constexpr int rows = 70;
    // The cell spacing: the cell template's scale.
    static constexpr float kCellWidth = 0.67f;
    static constexpr float kCellHeight = 0.58f;

    static creatorBall* Instance() { return instance_.Get(); }

    // The cell of row r, column c in `squares`.
    static int SquareIndex(int row, int col) { return col + columns * row - row / 2; }

    // Builds rows 0 to `rows` of cells under "-Meshes", then switches the upper colliders off.
    void createMesh();
    // Appends the next row of cells.
    void AddMesh();
    // Places the level's bubbles.
    void LoadMap(const std::array<int32_t, LevelData::kMapSize>& levelMap);
    // The cell at (row, col), both clamped to the level's size and to the cells built; none when no
    // cell exists.
    Square* GetSquare(int row, int col) const;
    // Creates one bubble; none (with an error in the log) when no kind matches.
    Ball* createBall(glm::vec3 position, BallColor color, bool newball, int row,
                     const ItemKind* kind = nullptr);
    // A row of random bubbles at the positions of row j.
    void createRow(int j);
    Ball* CreateItem(glm::vec3 position, const ItemKind& kind);
    // A colour of the level's table; `fallback` (with a warning) when the table is empty.
    BallColor GetRandomColor(BallColor fallback = BallColor::random) const;
    // The first Simple kind of the colour, or none.
    static const ItemKind* GetItemKindByColor(BallColor color);
    // The cell and its ring of neighbours, grown `radius` − 1 times. The rows built below the level's
    // size take part, so that a shot stopped under the lowest row finds the cell under it.
    std::vector<Square*> GetSquaresAround(Square* square, int radius = 1) const;
    void InitRanges(Square* square, int radius);
    std::vector<Square*> GetSquares(glm::vec3 section, glm::vec3 origin, bool withEmpty) const;

    void EnableGridColliders();
    void EnableGridCollidersAroundSquare(Square* square);
    void OffGridColliders();

    void MoveLevelDown();
    // The field move; every caller passes inGameCheck true.
    engine::Routine MoveUpDownCor(bool inGameCheck, std::function<void()> callback,
                                  std::function<void()> onUpdate);
    void OnUpdate();
    void SpeedUpMove();
    void StopMove();

    // The target height and duration of a field move that brings the lowest listed bubble height
    // `lowest` near the play line `playLine`, starting from the field height `current`.
    struct FieldMove {
        float target = 0.0f;
        float duration = 0.0f;
    };
    static FieldMove PlanMove(float current, float lowest, float playLine, float floor);
    static FieldMove PlanCrowdMove(float current, float floor);
    // The lowest height the field may settle at, by the screen's shape.
    static float FloorHeight(float screenHeight, float screenWidth);

    // Horizontal shift of the odd rows.
    float offsetStep = 0.33f;
    // Templates by resource path: the cell, the bubble (`ball` is the one in use, set from `ball_hd`
    // at the start) and the bat decoration of bat bubbles.
    std::string thePrefab;
    std::string ball_hd;
    std::string ball;
    std::string bat;
    // The parent of placed bubbles ("-Ball").
    engine::Ref<engine::GameObject> Meshes;
    // Every cell in creation order: row by row, left to right.
    std::vector<engine::Ref<Square>> squares;
    std::array<int32_t, LevelData::kMapSize> map{};
    // The level's size.
    int32_t maxCols = 0;
    int32_t maxRows = 0;
    // The row of the last cells created.
    int32_t lastRow = 0;
    // The field's bubbles, gathered at the first step of the opening move.
    std::vector<engine::Ref<Ball>> balls;
    // Target height of the current field move, and whether one runs.
    float levelMoveEndPosY = 0.0f;
    bool levelMoving = false;
    // "Canvas/TopLine": the play line lies 7 below it.
    engine::Ref<engine::Transform> topLine;
    // Column range worked out by InitRanges.
    int32_t firstCol = 0;
    int32_t lastCol = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void LeaveUnplayableLevel();
    void PrepareRoundField();
    engine::Routine BindBallsToCells();
    Square* CreateSquare(int row, int col, bool worldSpace);
    // The cell built at (row, col), below the level's size too; none outside the cells built.
    Square* BuiltSquare(int row, int col) const;
    // Where the cell of (row, col) lies, from the builder's own position.
    glm::vec3 CellPosition(int row, int col) const;
    std::vector<Square*> Ring(Square* square) const;
    static bool IsRound();
    BallColor LauncherColor(BallColor color) const;
    void StartMoveTween(float target, float duration, std::function<void()> onUpdate);
    void EndMove();
    engine::Transform* MeshesRoot() const;

    static inline engine::Ref<creatorBall> instance_;
    static inline engine::StaticReset reset_{[] { instance_ = nullptr; }};
};
