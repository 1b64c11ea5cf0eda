/*
 * Keeps a staggered bubble field in three parallel row-major arrays that share one index. Bounds
 * checks and neighbour lookup account for the shifted odd rows, and the hanging-cell pass builds
 * on both to prune the field and shrink it.
 */
#include "FieldLayout.h"

#include <deque>

// Odd rows also get 11 slots; their last one stays unused because Inside rejects it.
FieldLayout::FieldLayout(int rows)
    : rows_(rows),
      filled_(static_cast<size_t>(rows * kColumns), false),
      colours_(static_cast<size_t>(rows * kColumns), 0),
      codes_(static_cast<size_t>(rows * kColumns), 0) {}

bool FieldLayout::Inside(Cell cell) const {
    return cell.row >= 0 && cell.row < Rows() && cell.col >= 0 && cell.col < RowLength(cell.row);
}

std::vector<Cell> FieldLayout::Neighbours(Cell cell) const {
    // Rows above and below reach the columns to the lower left and right of a shifted row's cell.
    const int shift = cell.row % 2 == 0 ? -1 : 0;
    // For {2, 3} the shift is -1, giving columns 2 and 3 in rows 1 and 3; for {1, 3} it is 0,
    // giving columns 3 and 4.
    const Cell candidates[] = {
        {cell.row, cell.col - 1},         {cell.row, cell.col + 1},
        {cell.row - 1, cell.col + shift}, {cell.row - 1, cell.col + shift + 1},
        {cell.row + 1, cell.col + shift}, {cell.row + 1, cell.col + shift + 1},
    };
    std::vector<Cell> inside;
    for (const Cell& c : candidates) {
        if (Inside(c)) inside.push_back(c);
    }
    return inside;
}

std::vector<Cell> FieldLayout::FilledCells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col < RowLength(row); ++col) {
            if (Filled({row, col})) cells.push_back({row, col});
        }
    }
    return cells;
}

void FieldLayout::KeepHangingCells() {
    std::vector<bool> hanging(filled_.size(), false);
    std::deque<Cell> open;
    for (int col = 0; col < RowLength(0); ++col) {
        if (Filled({0, col})) {
            // Marked when queued, not when taken out, so no cell enters the queue twice.
            hanging[Index({0, col})] = true;
            open.push_back({0, col});
        }
    }
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (const Cell& next : Neighbours(cell)) {
            if (Filled(next) && !hanging[Index(next)]) {
                hanging[Index(next)] = true;
                open.push_back(next);
            }
        }
    }
    // Only the filled flags change here; emptied cells in the remaining rows keep their colour and
    // code.
    filled_ = hanging;
    while (rows_ > 0 && !RowFilled(rows_ - 1))
        --rows_;
    // Row-major order lets a cut at the tail drop exactly the bottom rows.
    const size_t size = static_cast<size_t>(rows_ * kColumns);
    filled_.resize(size);
    colours_.resize(size);
    codes_.resize(size);
}

bool FieldLayout::RowFilled(int row) const {
    for (int col = 0; col < RowLength(row); ++col) {
        if (Filled({row, col})) return true;
    }
    return false;
}

int FieldLayout::DistanceSquared(Cell a, Cell b) {
    // From {0, 0} to {1, 0}: dx = -33, dy = -58, so 1089 + 3364 = 4453, close to the 67 * 67 =
    // 4489 within a row.
    const int ax = 67 * a.col + (a.row % 2 == 0 ? 0 : 33);
    const int bx = 67 * b.col + (b.row % 2 == 0 ? 0 : 33);
    const int dx = ax - bx;
    const int dy = 58 * (a.row - b.row);
    return dx * dx + dy * dy;
}
