// SPDX-License-Identifier: MIT
#pragma once

#include "board/grid.h"

#include <optional>

class Game;

// The cell a hint names for the side whose mark is written next: the first, in reading order, of
// the cells that keep the most the position holds for it under perfect play (the quickest win,
// else a draw, else the longest loss). None once the game is decided or the board is full. It
// only reads the game; the computer's play is its own.
std::optional<Cell> hintCell(const Game &game);
