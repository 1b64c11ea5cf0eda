// The field builder: the start of a level, the grid of cells and the cell queries.
#include "field/creatorBall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/BallOverlapIndex.h"
#include "field/LevelEditorBase.h"
#include "field/LockLevelRounded.h"
#include "field/PreLevelBoosts.h"
#include "field/Square.h"
#include "field/StepRange.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

// Round levels place their map this many rows further down the grid: map row 0 fills cell row 6.
constexpr int kRoundRowShift = 6;
constexpr float kRoundLift = 3.0f;
constexpr float kBindRadius = 0.15f;
constexpr int kExtraMovesBoost = 3;
constexpr const char* kMapScene = "map";

// The cell collider, when the cell has one.
engine::CircleCollider2D* ColliderOf(Square* cell) {
    return cell ? cell->boxCollider.Get() : nullptr;
}

}  // namespace

// Builds the level in a fixed order: size, cells, bubbles, then the links between them. LoadMap
// takes bubble positions from the cells, and BindBallsToCells needs both in place. `balls` is
// emptied first because OnUpdate gathers the field's bubbles only while that list is empty.
void creatorBall::Start() {
    balls.clear();
    // A second builder destroys its object and returns before it loads a level or builds cells.
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    ball = ball_hd;
    // The scale is set on the template, before createMesh, so that the cells made from it take it
    // over.
    if (engine::Template* cell = engine::Resources::LoadTemplate(thePrefab))
        cell->SetLocalScale({kCellWidth, kCellHeight, 1.0f});
    Meshes = engine::GameObject::Find("-Ball");
    const bool read = LevelData::LoadLevel([this](int levelRows, int levelCols) {
        maxRows = levelRows;
        maxCols = levelCols;
    });
    if (!read) {
        LeaveUnplayableLevel();
        return;
    }
    if (PreLevelBoosts::ExtraMovesBoost) LevelData::LimitAmount(LevelData::LimitAmount() + kExtraMovesBoost);
    // Only the non-round branch starts a field move. Its routine waits briefly before it measures
    // anything, so it may be started here although cells, bubbles and topLine are set up further
    // down.
    if (IsRound())
        PrepareRoundField();
    else
        MoveLevelDown();
    createMesh();
    LoadMap(LevelData::map);
    if (mainscript* controller = mainscript::Instance()) controller->connectNearBallsGlobal(true);
    StartRoutine(BindBallsToCells());
    if (engine::GameObject* line = engine::GameObject::Find("Canvas/TopLine")) topLine = line->transform();
}

// A level that cannot be played builds no field and does not start: nothing waits for a field move
// that will never come, and the player goes back to the map when the game has one.
void creatorBall::LeaveUnplayableLevel() {
    if (GameEvent* status = GameEvent::Instance.Get()) status->GameStatus(GameState::Loading);
    if (engine::SceneManager::HasScene(kMapScene)) engine::SceneManager::LoadScene(kMapScene);
}

// Stands in for the opening move in round levels: lifts the field by a fixed height and sets the
// pre-play status directly, since no field move will end and do it.
void creatorBall::PrepareRoundField() {
    if (engine::GameObject* top = engine::GameObject::Find("TopBorder")) {
        // Detached before the lift below, so that a border hanging under the field's root does not
        // rise with it.
        top->transform()->SetParent(nullptr);
        if (auto* picture = top->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
    }
    if (engine::Transform* meshes = MeshesRoot()) {
        meshes->SetPosition(meshes->position() + glm::vec3(0.0f, kRoundLift, 0.0f));
        meshes->gameObject()->AddComponent<LockLevelRounded>();
    }
    if (GameEvent* status = GameEvent::Instance.Get()) status->GameStatus(GameState::PrePlayBanner);
}

engine::Transform* creatorBall::MeshesRoot() const {
    engine::GameObject* meshes = engine::GameObject::Find("-Meshes");
    return meshes ? meshes->transform() : nullptr;
}

bool creatorBall::IsRound() {
    return LevelData::GetTarget() == LevelTargetType::Round;
}

// Rows run downwards and odd rows sit offsetStep to the right. With the default step of 0.33, row
// 3, column 2 lies 2 × 0.67 + 0.33 = 1.67 right of the builder and 3 × 0.58 = 1.74 below it.
glm::vec3 creatorBall::CellPosition(int row, int col) const {
    const glm::vec3 origin = transform()->position();
    const float shift = row % 2 == 1 ? offsetStep : 0.0f;
    return {origin.x + kCellWidth * static_cast<float>(col) + shift,
            origin.y - kCellHeight * static_cast<float>(row), origin.z};
}

// Makes one cell and appends it to `squares`. `worldSpace` decides whether the computed position
// is taken in the world (AddMesh) or relative to "-Meshes" (createMesh).
Square* creatorBall::CreateSquare(int row, int col, bool worldSpace) {
    engine::Transform* parent = MeshesRoot();
    const engine::Template* cellTemplate = engine::Resources::LoadTemplate(thePrefab);
    if (!cellTemplate) {
        engine::LogError("No cell template at \"" + thePrefab + "\"");
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(cellTemplate, parent);
    if (worldSpace)
        object->transform()->SetPosition(CellPosition(row, col));
    else
        object->transform()->SetLocalPosition(CellPosition(row, col));
    Square* cell = object->GetComponent<Square>();
    if (!cell) cell = object->AddComponent<Square>();
    cell->row = row;
    cell->col = col;
    cell->offset = row % 2 == 1 ? offsetStep : 0.0f;
    // SquareIndex relies on this order: cells must be created row by row, left to right, with none
    // skipped. Row 3, column 2 has index 2 + 33 − 1 = 34, after the 11 + 10 + 11 cells of rows 0
    // to 2.
    squares.emplace_back(cell);
    return cell;
}

void creatorBall::createMesh() {
    // The end is inclusive, so 71 rows are built, one more than LoadMap reads. Even rows hold 11
    // cells and odd rows 10, 746 in all.
    for (int row = 0; row <= rows; ++row) {
        const int rowLength = row % 2 == 1 ? columns - 1 : columns;
        for (int col = 0; col < rowLength; ++col)
            CreateSquare(row, col, false);
    }
    // GetSquare and BuiltSquare limit rows by lastRow, so it must be set before any cell is asked
    // for.
    lastRow = rows;
    OffGridColliders();
}

void creatorBall::AddMesh() {
    const int row = lastRow + 1;
    const int rowLength = row % 2 == 1 ? columns - 1 : columns;
    for (int col = 0; col < rowLength; ++col)
        CreateSquare(row, col, true);
    lastRow = row;
}

// Answers with a near cell instead of refusing: in a level 11 columns wide, (-1, 20) gives cell
// (0, 10). Callers that must tell inside from outside use BuiltSquare.
Square* creatorBall::GetSquare(int row, int col) const {
    if (squares.empty()) return nullptr;
    // The inner max keeps the upper bound at 0 or more for a level without a size; std::clamp is
    // undefined when the upper bound is below the lower one.
    row = std::clamp(row, 0, std::min(std::max(maxRows, 1) - 1, lastRow));
    col = std::clamp(col, 0, std::max(maxCols, 1) - 1);
    const int index = std::min(SquareIndex(row, col), static_cast<int>(squares.size()) - 1);
    return squares[static_cast<size_t>(index)].Get();
}

// Refuses positions outside the grid with null and is limited by lastRow, not maxRows, so rows
// added by AddMesh are found too.
Square* creatorBall::BuiltSquare(int row, int col) const {
    const int rowLength = row % 2 == 1 ? columns - 1 : columns;
    if (row < 0 || row > lastRow || col < 0 || col >= rowLength) return nullptr;
    const size_t index = static_cast<size_t>(SquareIndex(row, col));
    return index < squares.size() ? squares[index].Get() : nullptr;
}

// Turns the level's codes into bubbles. A code is an index into the settings' items; 0 is an empty
// cell, and codes past the end of the table place nothing. In levels with the Top target, each
// empty cell of row 0 gets a star.
void creatorBall::LoadMap(const std::array<int32_t, LevelData::kMapSize>& levelMap) {
    map = levelMap;
    const LevelEditorBase* settings = LevelEditorBase::THIS;
    const int kindCount = settings ? static_cast<int>(settings->items.size()) : 0;
    const bool topTarget = LevelData::GetTarget() == LevelTargetType::Top;
    const int rowShift = IsRound() ? kRoundRowShift : 0;
    const engine::Template* star =
        topTarget ? engine::Resources::LoadTemplate("Prefabs/TargetStar") : nullptr;
    for (int row = 0; row < rows; ++row) {
        const int rowLength = row % 2 == 1 ? columns - 1 : columns;
        for (int col = 0; col < rowLength; ++col) {
            // The map stores 11 entries for every row, odd ones included, so its index differs
            // from SquareIndex: row 3, column 2 is entry 35 here but cell 34 in `squares`.
            const int code = map[static_cast<size_t>(col + columns * row)];
            if (code == 0 && row == 0 && star) {
                if (Square* cell = GetSquare(row, col))
                    engine::Object::Instantiate(star, cell->transform()->position(), glm::quat(1, 0, 0, 0));
            } else if (code > 0 && code < kindCount) {
                const ItemKind& kind = settings->items[static_cast<size_t>(code)];
                // Only the cell lookup is shifted for round levels; createBall still receives the
                // unshifted map row.
                if (Square* cell = GetSquare(row + rowShift, col))
                    createBall(cell->transform()->position(), kind.color, false, row, &kind);
            }
        }
    }
}

// Links cells and bubbles purely by where they lie in the world, so it works alike for shifted
// round levels and needs LoadMap to have run.
engine::Routine creatorBall::BindBallsToCells() {
    std::vector<BallOverlapIndex::Hit> found;
    for (engine::GameObject* cellObject : engine::GameObject::FindGameObjectsWithTag("Mesh")) {
        Square* cell = cellObject->GetComponent<Square>();
        if (!cell) continue;
        // Every cell asks: the index of the field's bubbles answers them all.
        BallOverlapIndex::Refresh();
        const glm::vec2 at(cellObject->transform()->position());
        BallOverlapIndex::OverlapCircleAll(at, kBindRadius, found);
        for (const BallOverlapIndex::Hit& hit : found) {
            if (Ball* placed = hit.ball) cell->Busy(placed);
        }
    }
    co_await engine::WaitSeconds(0.5f);
}

// Returns the cell itself and its up to six neighbours, row by row. The rows above and below are
// offset by half a cell, so the columns touched depend on the shift: for column 5 they are 4 and 5
// from an unshifted row, 5 and 6 from a shifted one.
std::vector<Square*> creatorBall::Ring(Square* square) const {
    std::vector<Square*> ring;
    if (!square) return ring;
    const bool shifted = square->offset > 0.0f;
    for (int row = square->row - 1; row <= square->row + 1; ++row) {
        const bool ownRow = row == square->row;
        const int first = ownRow || !shifted ? square->col - 1 : square->col;
        const int last = ownRow || shifted ? square->col + 1 : square->col;
        for (int col = first; col <= last; ++col) {
            // Columns stop at the level's width, while rows are limited only by what is built.
            // Negative columns are refused by BuiltSquare.
            if (col >= maxCols) continue;
            if (Square* cell = BuiltSquare(row, col)) ring.push_back(cell);
        }
    }
    return ring;
}

std::vector<Square*> creatorBall::GetSquaresAround(Square* square, int radius) const {
    std::vector<Square*> around = Ring(square);
    for (int grow = 1; grow < radius; ++grow) {
        // A snapshot to walk over, because push_back may reallocate `around` during the loop.
        const std::vector<Square*> sofar = around;
        for (Square* cell : sofar) {
            for (Square* next : Ring(cell)) {
                if (std::find(sofar.begin(), sofar.end(), next) == sofar.end()) around.push_back(next);
            }
        }
    }
    return around;
}

// Stores a column span that leans the same way as the neighbour rows in Ring. For column 5 and
// radius 2 it is 3 to 5 in an unshifted row and 5 to 7 in a shifted one.
void creatorBall::InitRanges(Square* square, int radius) {
    if (!square) return;
    firstCol = square->col - radius;
    lastCol = square->col;
    if (square->offset > 0.0f) {
        firstCol = square->col;
        lastCol = square->col + radius;
    }
}

// Walks from `origin` to `section`, where x is a column and y a row, in either direction: the step
// turns to -1 when the end lies before the start.
std::vector<Square*> creatorBall::GetSquares(glm::vec3 section, glm::vec3 origin, bool withEmpty) const {
    const int endCol = static_cast<int>(std::clamp(section.x, 0.0f, static_cast<float>(maxCols)));
    const int endRow =
        static_cast<int>(std::clamp(section.y, 0.0f, static_cast<float>(std::max(maxRows, 0))));
    const int startCol = static_cast<int>(origin.x);
    const int startRow = static_cast<int>(origin.y);
    const StepRange rowsWalk{startRow, endRow, endRow >= startRow ? 1 : -1};
    const StepRange colsWalk{startCol, endCol, endCol >= startCol ? 1 : -1};
    std::vector<Square*> found;
    for (int row = rowsWalk.start; rowsWalk.GetEnd(row, rowsWalk.max); row += rowsWalk.step) {
        for (int col = colsWalk.start; colsWalk.GetEnd(col, colsWalk.max); col += colsWalk.step) {
            Square* cell = GetSquare(row, col);
            if (!cell) continue;
            if (!withEmpty && !cell->Busy()) {
                // An empty cell gives way to a busy left neighbour. At column 0 the lookup clamps
                // back to the same empty cell, so that cell is kept.
                Square* left = GetSquare(row, col - 1);
                if (left && left->Busy()) cell = left;
            }
            found.push_back(cell);
        }
    }
    return found;
}

void creatorBall::EnableGridColliders() {
    for (const auto& cell : squares) {
        if (auto* collider = ColliderOf(cell.Get())) collider->SetEnabled(true);
    }
}

void creatorBall::EnableGridCollidersAroundSquare(Square* square) {
    for (Square* cell : GetSquaresAround(square, 1)) {
        if (auto* collider = ColliderOf(cell)) collider->SetEnabled(true);
    }
}

// Row 0 keeps its colliders on. Round levels keep all of theirs.
void creatorBall::OffGridColliders() {
    if (IsRound()) return;
    for (const auto& cell : squares) {
        auto* collider = ColliderOf(cell.Get());
        if (collider && collider->enabled() && cell->row > 0) collider->SetEnabled(false);
    }
}
