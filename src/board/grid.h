#pragma once

#include <array>

// Nine values of a 3 x 3 board, stored row by row.
template <typename T>
struct Grid
{
    // R and C run 1..3
    T &operator()(int r, int c) { return cells[(r - 1) * 3 + (c - 1)]; }
    const T &operator()(int r, int c) const { return cells[(r - 1) * 3 + (c - 1)]; }

    std::array<T, 9> cells{};
};
