// SPDX-License-Identifier: MIT
#pragma once

#include "computer/computer.h"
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
    Solver::Board before;             // the marks on the board before this one
    std::optional<Decision> decision; // for the computer's marks: what it decided and why
    QStringList log;                  // the lines the log gained with this mark, as it shows them

    friend bool operator==(const Ply &, const Ply &) = default;
};

// The marks of the game in play, in the order they were made. A new game starts it afresh; undo
// and redo put back what it held, as they do the board.
class Account : public QObject
{
    Q_OBJECT

public:
    const QList<Ply> &plies() const { return marks; }
    void setPlies(const QList<Ply> &plies);
    void append(const Ply &ply);

signals:
    void changed();

private:
    QList<Ply> marks;
};
