// SPDX-License-Identifier: MIT
#include "session/account.h"

#include <algorithm>

// Holds the marks of the game in play and works out from them the board and how the game ended.
// setGame replaces all three fields before it emits changed, so a slot reads one consistent game.
// No board is stored: it is rebuilt from the last ply when asked for.
void Account::setGame(const QList<Ply> &plies, bool decided, Solver::Mark next)
{
    marks = plies;
    over = decided;
    toMove = next;
    emit changed();
}

Solver::Board Account::board() const
{
    if (marks.isEmpty())
        return {};
    // `before` lacks the ply's own mark, so that is added.
    Solver::Board board = marks.last().before;
    board(marks.last().cell) = marks.last().mark;
    return board;
}

qsizetype sameMarks(const QList<Ply> &before, const QList<Ply> &after)
{
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same])
        ++same;
    return same;
}

std::optional<Ending> endingOf(const QList<Ply> &plies, bool decided)
{
    if (!decided || plies.isEmpty())
        return std::nullopt;
    Solver::Board board = plies.last().before;
    board(plies.last().cell) = plies.last().mark;
    Ending ending;
    ending.line = firstCompleteLine(board);
    // The mark that decided: the last one placed on the winning line, or the last of a draw.
    const auto decider = std::find_if(plies.rbegin(), plies.rend(), [&ending](const Ply &ply) {
        // Without a line the test holds at once, which picks the last ply.
        return !ending.line || std::ranges::find(*ending.line, ply.cell) != ending.line->end();
    });
    ending.againstComputer = decider->againstComputer || decider->byComputer;
    ending.level = decider->level;
    ending.neverLose = decider->neverLose;
    if (ending.line) {
        // Tested first, so a mark with both flags counts as the computer's.
        if (decider->byComputer)
            ending.winner = Ending::Winner::Computer;
        else if (decider->againstComputer)
            ending.winner = Ending::Winner::You;
        else
            ending.winner = decider->mark == Solver::Mark::X ? Ending::Winner::X : Ending::Winner::O;
    }
    return ending;
}
