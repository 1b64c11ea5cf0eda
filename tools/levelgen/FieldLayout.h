#pragma once

#include <cstddef>
#include <vector>

// A cell of the field: row and column. Even rows have 11 cells, odd rows 10, shifted half a cell
// to the right.
struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// The cells a level fills, with the colour and the kind code of each. A code of 0 on a filled cell
// means the plain bubble of its colour.
class FieldLayout {
public:
    static constexpr int kColumns = 11;

    explicit FieldLayout(int rows);

    int Rows() const { return rows_; }
    static int RowLength(int row) { return row % 2 == 0 ? kColumns : kColumns - 1; }
    bool Inside(Cell cell) const;

    bool Filled(Cell cell) const { return Inside(cell) && filled_[Index(cell)]; }
    void SetFilled(Cell cell, bool filled) { filled_[Index(cell)] = filled; }
    int Colour(Cell cell) const { return colours_[Index(cell)]; }
    void SetColour(Cell cell, int colour) { colours_[Index(cell)] = colour; }
    int Code(Cell cell) const { return codes_[Index(cell)]; }
    void SetCode(Cell cell, int code) { codes_[Index(cell)] = code; }

    // The cells next to a cell that lie on the field (filled or not).
    std::vector<Cell> Neighbours(Cell cell) const;
    // Filled cells, row by row.
    std::vector<Cell> FilledCells() const;
    int FilledCount() const { return static_cast<int>(FilledCells().size()); }

    // Empties every cell that does not hang from row 0 through filled neighbours, then drops the
    // empty rows at the bottom.
    void KeepHangingCells();

    // Centre distance between two cells, in hundredths of a unit (cells are 0.67 apart).
    static int DistanceSquared(Cell a, Cell b);

private:
    bool RowFilled(int row) const;
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.row * kColumns + cell.col); }

    int rows_;
    std::vector<bool> filled_;
    std::vector<int> colours_;
    std::vector<int> codes_;
};
