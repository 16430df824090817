// SPDX-License-Identifier: MIT
#pragma once

#include "match/decision.h"
#include "session/account.h"
#include "solver/solver.h"

#include <QString>

// The account of a game that the reasoning window gives: what each mark was and, for the
// computer's, why it was placed.

// A cell as the log names it: "13" is row 1, column 3.
QString cellName(Cell cell);

// One plain sentence on what the computer decided, playing `mark` on the board `before`: "Blocked
// your line in row 1 at column 3"; none where its strategy's reason is not true of the board's
// marks, as after a change of mode.
QString explanation(const Decision &decision, const Solver::Board &before, Solver::Mark mark);

// The name of the step that placed a computer's mark, as the reasoning window writes it: "cross",
// "defence".
QString strategyName(Strategy strategy);

// What a perfect player says of one mark: what the position held for the side that made it, what
// the mark kept, and the best cell when it gave something away.
struct Verdict
{
    Solver::Outcome held = Solver::Outcome::Draw; // the best of its moves
    Solver::Outcome kept = Solver::Outcome::Draw;
    std::optional<Cell> better;

    bool isMistake() const { return kept < held; }
};

Verdict verdictOf(const Ply &ply);

// "Kept the draw", or "A mistake: after this the computer could force a win; 22 would have held
// the draw", from the view of the side that made the mark.
QString verdictText(const Ply &ply, const Verdict &verdict);
