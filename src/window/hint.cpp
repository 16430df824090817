// SPDX-License-Identifier: MIT
#include "window/hint.h"

#include "board/game.h"
#include "solver/solver.h"

std::optional<Cell> hintCell(const Game &game)
{
    // The status is empty while the game runs; any text there ends the hint before the solver is
    // asked.
    if (!game.lblStatus.caption().isEmpty())
        return std::nullopt;
    const Solver::Board board = Solver::boardOf(game);
    const QList<Cell> best = Solver::bestCells(board, Solver::markOf(game.lblCurrent.caption()));
    if (best.isEmpty())
        return std::nullopt;
    return best.first();
}
