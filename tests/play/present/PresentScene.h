#pragma once

#include <array>

#include <glm/geometric.hpp>

#include "tests/play/aim/AimScene.h"

// The aiming scene on a field of one row: green, with two blue bubbles side by side, a black hole
// further right and a lone blue bubble beyond it.
class PresentScene : public AimScene {
protected:
    static constexpr std::array<int, creatorBall::columns> kTopRow = {2, 2, 2, 1, 1, 2, 2, 51, 2, 1, 2};

    int LevelCode(int row, int col) const override { return row == 0 ? kTopRow[col] : 0; }

    // Gives the launcher bubble the plain kind of a colour.
    void LauncherColour(BallColor colour) { launcherBall->itemKind(creatorBall::GetItemKindByColor(colour)); }

    // The free cell of row 1 that touches both row-0 bubbles at `left` and `left` + 1.
    Square* CellUnder(int left) const {
        const glm::vec2 a = At(*builder->GetSquare(0, left));
        const glm::vec2 b = At(*builder->GetSquare(0, left + 1));
        for (int col = 0; col < creatorBall::columns; ++col) {
            Square* cell = builder->GetSquare(1, col);
            if (cell && glm::distance(At(*cell), a) < 0.9f && glm::distance(At(*cell), b) < 0.9f) return cell;
        }
        return nullptr;
    }
};
