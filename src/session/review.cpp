// SPDX-License-Identifier: MIT
#include "session/review.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

QString cellName(Cell cell)
{
    return QString::number(cell.r * 10 + cell.c);
}

namespace {

class Reasoning
{
    Q_DECLARE_TR_FUNCTIONS(Reasoning)
};

qint32 sumOf(const Grid<qint32> &field, const Line &line)
{
    return field(line[0]) + field(line[1]) + field(line[2]);
}

bool isRow(const Line &line)
{
    return line[0].r == line[2].r;
}

bool isColumn(const Line &line)
{
    return line[0].c == line[2].c;
}

// The marks of `line` other than at `cell`, as the board showed them before the move.
std::array<Solver::Mark, 2> othersOf(const Line &line, Cell cell, const Solver::Board &board)
{
    std::array<Solver::Mark, 2> others{};
    std::size_t next = 0;
    for (Cell at : line) {
        if (at != cell && next < others.size())
            others.at(next++) = board(at);
    }
    return others;
}

bool both(const std::array<Solver::Mark, 2> &marks, Solver::Mark mark)
{
    return marks[0] == mark && marks[1] == mark;
}

// Field calls every mark a person placed "yours" and every one the computer placed "its own",
// whatever letter each is: after a change of mode the two differ. Each sentence below says only
// what the board showed; where none would be true, there is none.
QString completed(const Line &line, Cell cell, const Solver::Board &board, Solver::Mark mark)
{
    if (!both(othersOf(line, cell, board), mark))
        return {};
    return isRow(line) ? Reasoning::tr("Completed its own line: row %1").arg(line[0].r)
                       : Reasoning::tr("Completed its own line: column %1").arg(line[0].c);
}

QString blocked(const Line &line, Cell cell, const Solver::Board &board, Solver::Mark mark)
{
    const std::array<Solver::Mark, 2> others = othersOf(line, cell, board);
    if (both(others, mark)) // two of its own letter, placed by people: it won
        return Reasoning::tr("Completed a line at %1 and won").arg(cellName(cell));
    if (!both(others, Solver::opponent(mark)))
        return {}; // an X and an O: nothing to block
    if (isRow(line))
        return Reasoning::tr("Blocked your line in row %1 at column %2").arg(cell.r).arg(cell.c);
    if (isColumn(line))
        return Reasoning::tr("Blocked your line in column %1 at row %2").arg(cell.c).arg(cell.r);
    if (line == diagonal)
        return Reasoning::tr("Blocked your line on the diagonal 11-22-33 at %1").arg(cellName(cell));
    return Reasoning::tr("Blocked your line on the diagonal 13-22-31 at %1").arg(cellName(cell));
}

QString tookCorner(const Decision &decision, Cell corner, const Solver::Board &board, Solver::Mark mark)
{
    const Cell opposite{4 - corner.r, 4 - corner.c};
    if (decision.field(opposite) == Owner::Free)
        return Reasoning::tr("Took the corner %1: its opposite corner was free").arg(cellName(corner));
    if (board(opposite) != mark) // a mark it placed before, of the other letter
        return Reasoning::tr("Took the corner %1").arg(cellName(corner));
    return Reasoning::tr("Took the corner %1: it already held the opposite corner %2")
        .arg(cellName(corner), cellName(opposite));
}

QString builtAlong(const Decision &decision, const Line &line, Cell cell, const Solver::Board &board, Solver::Mark mark)
{
    if (isRow(line) && sumOf(decision.field, line) == Owner::Free)
        return Reasoning::tr("Started on row %1, which was empty: %2").arg(line[0].r).arg(cellName(cell));
    const std::array<Solver::Mark, 2> others = othersOf(line, cell, board);
    if (others[0] != mark && others[1] != mark)
        return {}; // the mark it built on is of the other letter
    if (!isRow(line))
        return Reasoning::tr("Built on its own mark in column %1: %2").arg(line[0].c).arg(cellName(cell));
    return Reasoning::tr("Built on its own mark in row %1: %2").arg(line[0].r).arg(cellName(cell));
}

// "Never lose": what the best cell kept, from the computer's side.
QString perfectPlay(Cell cell, const Solver::Board &before, Solver::Mark mark)
{
    Solver::Board after = before;
    after(cell) = mark;
    if (Solver::winnerOf(after) == mark)
        return Reasoning::tr("Perfect play: won at %1").arg(cellName(cell));
    switch (Solver::rate(after, Solver::opponent(mark)).outcome) {
    case Solver::Outcome::Loss:
        return Reasoning::tr("Perfect play: kept the win");
    case Solver::Outcome::Win: // after a change of mode a lost position can come its way
        return Reasoning::tr("Perfect play: held out as long as it could");
    case Solver::Outcome::Draw:
        break;
    }
    return Reasoning::tr("Perfect play: kept the draw");
}

// What the step that placed the mark says of it, where that is true of the board.
QString stepSentence(const Decision &decision, const Solver::Board &before, Solver::Mark mark)
{
    if (!decision.cell)
        return Reasoning::tr("The board was full: it placed nothing");
    const Cell cell = *decision.cell;
    const Line line = decision.line.value_or(Line{});
    switch (decision.strategy) {
    case Strategy::LowLevelChoice:
        return Reasoning::tr("At level 1 it takes the first free cell: %1").arg(cellName(cell));
    case Strategy::Completion:
        return completed(line, cell, before, mark);
    case Strategy::Defence:
        return blocked(line, cell, before, mark);
    case Strategy::Centre:
        return Reasoning::tr("Took the centre: it was free");
    case Strategy::Cross:
        return tookCorner(decision, cell, before, mark);
    case Strategy::Horizontal:
    case Strategy::Vertical:
        return builtAlong(decision, line, cell, before, mark);
    case Strategy::LastResort:
        return Reasoning::tr("Took the first free cell, %1: nothing else applied").arg(cellName(cell));
    case Strategy::Perfect:
        return perfectPlay(cell, before, mark);
    case Strategy::None:
        break;
    }
    return Reasoning::tr("The board was full: it placed nothing");
}

} // namespace

QString explanation(const Decision &decision, const Solver::Board &before, Solver::Mark mark)
{
    QString said = stepSentence(decision, before, mark);
    if (!said.isEmpty() || !decision.cell)
        return said;
    // Where the step's own reason is not true of the marks, a win still is: the mark completed a line.
    Solver::Board after = before;
    after(*decision.cell) = mark;
    const std::optional<Line> line = firstCompleteLine(after);
    if (line && std::ranges::find(*line, *decision.cell) != line->end())
        return Reasoning::tr("Completed a line at %1 and won").arg(cellName(*decision.cell));
    return {};
}

QString strategyName(Strategy strategy)
{
    switch (strategy) {
    case Strategy::LowLevelChoice:
        return Reasoning::tr("first free cell");
    case Strategy::Completion:
        return Reasoning::tr("completion");
    case Strategy::Defence:
        return Reasoning::tr("defence");
    case Strategy::Centre:
        return Reasoning::tr("centre");
    case Strategy::Cross:
        return Reasoning::tr("cross");
    case Strategy::Horizontal:
        return Reasoning::tr("horizontal");
    case Strategy::Vertical:
        return Reasoning::tr("vertical");
    case Strategy::LastResort:
        return Reasoning::tr("last resort");
    case Strategy::Perfect:
        return Reasoning::tr("perfect play");
    case Strategy::None:
        break;
    }
    return Reasoning::tr("none");
}

Verdict verdictOf(const Ply &ply)
{
    // One search for every move: what the position holds is what its best move keeps.
    Verdict verdict;
    verdict.held = Solver::Outcome::Loss;
    const QList<Solver::MoveRating> moves = Solver::rateMoves(ply.before, ply.mark);
    for (const Solver::MoveRating &move : moves) {
        verdict.held = std::max(verdict.held, move.rating.outcome);
        if (move.cell == ply.cell)
            verdict.kept = move.rating.outcome;
    }
    if (verdict.isMistake())
        verdict.better = Solver::bestCells(moves).value(0);
    return verdict;
}

QString verdictText(const Ply &ply, const Verdict &verdict)
{
    using Solver::Outcome;
    if (!verdict.isMistake()) {
        switch (verdict.held) {
        case Outcome::Win:
            return Reasoning::tr("Kept the win");
        case Outcome::Draw:
            return Reasoning::tr("Kept the draw");
        case Outcome::Loss:
            break;
        }
        return Reasoning::tr("The game was already lost");
    }
    const QString better = verdict.better ? cellName(*verdict.better) : QString();
    const bool heldWin = verdict.held == Outcome::Win;
    if (verdict.kept == Outcome::Draw)
        return Reasoning::tr("A mistake: after this the game can only be drawn; %1 would have kept the win")
            .arg(better);
    if (ply.byComputer) {
        return heldWin
            ? Reasoning::tr("A mistake: after this you could force a win; %1 would have kept the win").arg(better)
            : Reasoning::tr("A mistake: after this you could force a win; %1 would have held the draw").arg(better);
    }
    if (ply.againstComputer) {
        return heldWin
            ? Reasoning::tr("A mistake: after this the computer could force a win; %1 would have kept the win")
                  .arg(better)
            : Reasoning::tr("A mistake: after this the computer could force a win; %1 would have held the draw")
                  .arg(better);
    }
    const QString other = Solver::letterOf(Solver::opponent(ply.mark));
    return heldWin
        ? Reasoning::tr("A mistake: after this %2 could force a win; %1 would have kept the win").arg(better, other)
        : Reasoning::tr("A mistake: after this %2 could force a win; %1 would have held the draw").arg(better, other);
}
