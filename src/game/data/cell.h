// Cells of a card's grid: x counts columns to the right and y rows downwards from the top-left
// cell; a cell rectangle's right edge is X + Width and its bottom edge Y + Height.
#pragma once

namespace Bagwright::Data {

struct Cell {
    int X = 0;
    int Y = 0;
    friend bool operator==(Cell, Cell) = default;
};

struct CellRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    friend bool operator==(CellRect, CellRect) = default;
};

}  // namespace Bagwright::Data
