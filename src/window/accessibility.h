// SPDX-License-Identifier: MIT
#pragma once

#include "board/grid.h"

#include <QString>

#include <optional>

class Game;
struct Form1Layout;
struct Position;

// Names for assistive technology, kept up to date with the game. A cell says where it is and what
// it holds, and whether it is part of the winning line, so that red is not the only sign of the
// result.
void nameControls(const Form1Layout &form, Game &game);

// What the window says to assistive technology after a move, a new game, an undo or a redo, in
// one utterance.
namespace Spoken {

QString cell(Cell cell);                            // "row 2 column 3"
QString mark(const QString &mark, Cell at);         // "X, row 2 column 3"
QString computerMark(const QString &mark, Cell at); // "Computer: O, row 1 column 1"
QString line(const Line &line);                     // "row 3", "diagonal from top left"
// "X has won: row 3", from the status "X has won" or "X has won!" and the winning line; "Nobody
// has won"; "" for an empty status.
QString result(const QString &status, const std::optional<Line> &winningLine);
QString result(const Position &position);
QString newGame();
QString undone(const QString &marks);
QString redone(const QString &marks);
QString separator(); // between the parts of one utterance

// The marks `after` holds that `before` does not, the person's first: "X, row 2 column 2; O, row 1
// column 1".
QString marksBetween(const Position &before, const Position &after);

} // namespace Spoken
