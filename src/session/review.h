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

// A cell and a line as a player names them, in the words screen readers hear too: "row 2 column 3",
// "column 2", "diagonal from top right".
QString cellWords(Cell cell);
QString lineWords(const Line &line);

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

// What the mark did, from the view of the side that made it, with the idea behind it where a
// perfect player sees one: a line completed, two lines made at once, the only move that held the
// draw; for a mistake a win missed, a threat not blocked, two lines at once allowed. Else "Kept the
// draw", or "A mistake: after this the computer could force a win; row 2 column 2 would have held
// the draw".
QString verdictText(const Ply &ply, const Verdict &verdict);

// How the game `plies` made ended, as the review's last word on it: who won, the line and where it
// was completed, and the two lines at once it came from, if it did; or a draw.
QString resultText(const QList<Ply> &plies, const Ending &ending);
