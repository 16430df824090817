// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"

#include <QList>
#include <QString>

// A perfect player of the game: an exhaustive search of the positions that can follow a board. It
// judges positions and never plays; the computer's own play is ComputerMove's alone.
namespace Solver {

enum class Mark : quint8 { None, X, O };

// The marks on the cells, whoever placed them.
using Board = Grid<Mark>;

// What a position holds for one side when both sides play perfectly from it.
enum class Outcome : qint8 { Loss = -1, Draw = 0, Win = 1 };

struct Rating
{
    Outcome outcome = Outcome::Draw;
    // Moves until the game ends under perfect play: the winner wins as soon as it can, the loser
    // holds out as long as it can. 0 for a position that is already decided.
    int moves = 0;

    friend bool operator==(Rating, Rating) = default;
};

struct MoveRating
{
    Cell cell;
    Rating rating; // for the side that plays `cell`, counting that move

    friend bool operator==(MoveRating, MoveRating) = default;
};

Mark opponent(Mark mark);
QString letterOf(Mark mark); // "X", "O", "" for None

// The mark of the first complete line in the order of allLines; None when no line is complete.
Mark winnerOf(const Board &board);
// True once a line is complete or every cell is taken.
bool isDecided(const Board &board);

// The position for `toMove`, the side whose mark is written next. A decided position is a win for
// the side whose line is complete, a loss for the other, a draw when the board is full.
Rating rate(const Board &board, Mark toMove);

// Every free cell in reading order, rated for `toMove` as if it played there; none once the
// position is decided.
QList<MoveRating> rateMoves(const Board &board, Mark toMove);

// The free cells that keep the most the position holds for `toMove`: among wins the quickest,
// among losses the slowest, every drawing cell when the best is a draw. In reading order.
QList<Cell> bestCells(const Board &board, Mark toMove);
// The same, of moves `rateMoves` has rated.
QList<Cell> bestCells(const QList<MoveRating> &moves);

} // namespace Solver
