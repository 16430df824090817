// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// Who placed a mark. Free appears only in Field; the cells keep the code of their last mark.
namespace Owner {
constexpr qint32 Free = 0;
constexpr qint32 Computer = 1;
constexpr qint32 Person = 2;
} // namespace Owner

// A cell of the board by its row and column, each 1..3 from the top and from the left.
struct Cell
{
    int r;
    int c;

    friend constexpr bool operator==(Cell, Cell) = default;
};

// The nine cells in reading order, the order in which a Grid stores them.
constexpr std::array<Cell, 9> allCells{{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}};

// Three cells in a row, a column or a diagonal, in the order the rules and the log visit them.
using Line = std::array<Cell, 3>;

constexpr Line row(int r)
{
    return {{{r, 1}, {r, 2}, {r, 3}}};
}
constexpr Line column(int c)
{
    return {{{1, c}, {2, c}, {3, c}}};
}
constexpr Line diagonal{{{1, 1}, {2, 2}, {3, 3}}};
constexpr Line antiDiagonal{{{1, 3}, {2, 2}, {3, 1}}};

// The eight lines in the order a result is looked for: rows, columns, then the diagonals.
constexpr std::array<Line, 8> allLines{row(1), row(2), row(3), column(1), column(2), column(3), diagonal, antiDiagonal};

// Nine values of a 3 x 3 board, stored row by row.
template <typename T>
struct Grid
{
    T &operator()(Cell cell) { return cells[index(cell)]; }
    const T &operator()(Cell cell) const { return cells[index(cell)]; }
    // R and C run 1..3
    T &operator()(int r, int c) { return (*this)(Cell{r, c}); }
    const T &operator()(int r, int c) const { return (*this)(Cell{r, c}); }

    std::array<T, 9> cells{};

    friend bool operator==(const Grid &, const Grid &) = default;

private:
    static constexpr std::size_t index(Cell cell) { return std::size_t(cell.r - 1) * 3 + std::size_t(cell.c - 1); }
};

// The first line, in the fixed order of allLines, whose three cells hold the same value other than
// `none` (a free cell). The rules, the model of the game and the perfect player all find a result
// with it.
template <typename T>
std::optional<Line> firstCompleteLine(const Grid<T> &grid, const T &none = T{})
{
    for (const Line &line : allLines) {
        const T &first = grid(line[0]);
        if (first != none && grid(line[1]) == first && grid(line[2]) == first)
            return line;
    }
    return std::nullopt;
}
