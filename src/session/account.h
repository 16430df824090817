// SPDX-License-Identifier: MIT
#pragma once

#include "match/decision.h"
#include "solver/solver.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

// One mark of the game in play.
struct Ply
{
    Cell cell;
    Solver::Mark mark = Solver::Mark::None;
    bool byComputer = false;
    bool againstComputer = false;     // made in "Human VS CPU" play
    int level = 0;                    // the level on the slider as it was made, 0..3
    bool neverLose = false;           // made while "Never lose" was on
    Solver::Board before;             // the marks on the board before this one
    std::optional<Decision> decision; // for the computer's marks: what it decided and why
    QStringList log;                  // the lines the log gained with this mark, as it shows them

    friend bool operator==(const Ply &, const Ply &) = default;
};

// How a game ended, by the one rule of who won: the side that placed the last mark of the winning
// line (the first complete line in the fixed order), whatever the mode is now; a draw where its
// last mark was placed. A mark keeps the mode and the level it was made at, through undo and redo.
struct Ending
{
    enum class Winner { Nobody, Computer, You, X, O };
    Winner winner = Winner::Nobody; // Nobody: a draw
    std::optional<Line> line;       // the winning line; none for a draw
    bool againstComputer = false;   // where the deciding mark was placed
    int level = 0;                  // the level it was placed at
    bool neverLose = false;         // placed while "Never lose" was on
    friend bool operator==(const Ending &, const Ending &) = default;
};

// The end of the game `plies` made, once it is decided (`decided`: its result is shown); none while
// it is open.
std::optional<Ending> endingOf(const QList<Ply> &plies, bool decided);

// How many marks `before` and `after` have in common from the first: what follows in `after` is
// what a step made.
qsizetype sameMarks(const QList<Ply> &before, const QList<Ply> &after);

// The game in play as a player knows it: its marks in the order they were made, whether it is
// over (its result shown), and the mark written next. A new game starts it afresh; undo and redo
// put back what it held, as they do the board.
class Account : public QObject
{
    Q_OBJECT

public:
    const QList<Ply> &plies() const { return marks; }
    bool decided() const { return over; }
    Solver::Mark next() const { return toMove; }
    std::optional<Ending> ending() const { return endingOf(marks, over); }
    // The marks on the board now.
    Solver::Board board() const;

    void setGame(const QList<Ply> &plies, bool decided, Solver::Mark next);

signals:
    void changed();

private:
    QList<Ply> marks;
    bool over = false;
    Solver::Mark toMove = Solver::Mark::X;
};
