// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"
#include "solver/solver.h"

#include <optional>

// The rules: placing marks, the computer's snapshot of the board, the log and the result.

// The marks as the cells' captions show them: the one place where a caption becomes a mark of
// the game as a player knows it ("X", "O", anything else none).
Solver::Mark markOf(const QString &caption);
Solver::Board marksOf(const Game &game);

// Appends one line to the log.
void AddLog(Game &game, const QString &text);

// Logs "Building Field..." and copies the owner codes of the occupied cells into Field.
void BuildField(Game &game);

// Field's nine digits in row order, read as one decimal number (leading zeros drop out).
qint32 FieldNumber(const Game &game);

// Both write the mark shown in lblCurrent and nothing else: not Field, not lblCurrent.
void ComputerMark(Game &game, Button &button);
void PersonMark(Game &game, Button &button);

// The line of the result the game shows, the one painted red: none while the game is open or
// when nobody has won.
std::optional<Line> WinningLine(const Game &game);

// The mark of the first complete line in the fixed order, whose three cells turn red;
// "Nobody" for a full board without a line; "" while the game is open. Reads captions only.
QString CheckWinner(Game &game);

// Runs CheckWinner and, once the game is decided, writes the result `text` gives for its answer
// (Texts::hasWon or Texts::hasWonBetweenPeople) into lblStatus.
void WriteResult(Game &game, const QString &(*text)(const QString &winner));
