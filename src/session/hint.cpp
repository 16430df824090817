// SPDX-License-Identifier: MIT
#include "session/hint.h"

// Takes the first of the solver's best cells; an empty list gives no hint.
std::optional<Cell> hintCell(const Solver::Board &board, Solver::Mark toMove, bool decided)
{
    if (decided)
        return std::nullopt;
    const QList<Cell> best = Solver::bestCells(board, toMove);
    if (best.isEmpty())
        return std::nullopt;
    return best.first();
}
