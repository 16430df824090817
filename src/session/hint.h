// SPDX-License-Identifier: MIT
#pragma once

#include "solver/solver.h"

#include <optional>

// The cell a hint names for `toMove`, the side whose mark is written next: the first, in reading
// order, of the cells that keep the most the position holds for it under perfect play (the
// quickest win, else a draw, else the longest loss). None once the game is decided (`decided`,
// its result shown) or the board is full. It only reads the game; the computer's play is its own.
std::optional<Cell> hintCell(const Solver::Board &board, Solver::Mark toMove, bool decided);
