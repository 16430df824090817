// SPDX-License-Identifier: MIT
#include "computer/computer.h"

#include "board/board.h"
#include "board/texts.h"
#include "solver/solver.h"

#include <algorithm>

namespace {

int level(const Game &game)
{
    return game.scMind.position();
}

qint32 owner(const Game &game, Cell cell)
{
    return game.Field(cell);
}
bool isFree(const Game &game, Cell cell)
{
    return owner(game, cell) == Owner::Free;
}

qint32 sum(const Game &game, const Line &line)
{
    return owner(game, line[0]) + owner(game, line[1]) + owner(game, line[2]);
}

// Marks `cell` for `strategy`, which weighed `line`, and records it in `decision`.
void mark(Game &game, Decision &decision, Strategy strategy, Cell cell, std::optional<Line> line = {})
{
    ComputerMark(game, *game.CellButtons(cell));
    decision.strategy = strategy;
    decision.line = line;
    decision.cell = cell;
}

// Logs what `where` says of the line's first free cell and marks it; false when the line is full.
template <typename Where>
bool markFirstFreeOfLine(Game &game, Decision &decision, Strategy strategy, const Line &line, Where where)
{
    for (Cell cell : line) {
        if (isFree(game, cell)) {
            AddLog(game, where(cell));
            mark(game, decision, strategy, cell, line);
            return true;
        }
    }
    return false;
}

// Visits the cells in reading order, logging each before it is tried, and marks the first free one.
template <typename Visited>
bool markFirstFreeInReadingOrder(Game &game, Decision &decision, Strategy strategy, Visited visited)
{
    for (Cell cell : allCells) {
        AddLog(game, visited(cell.r, cell.c));
        if (isFree(game, cell)) {
            mark(game, decision, strategy, cell);
            return true;
        }
    }
    return false;
}

// Two computer marks and a free cell, in the order a row or a column is matched against them.
struct Completion
{
    std::array<qint32, 3> owners;
    int play; // position of the free cell in the line, 1..3
};
constexpr std::array<Completion, 3> completions{{
    {{Owner::Computer, Owner::Computer, Owner::Free}, 3},
    {{Owner::Computer, Owner::Free, Owner::Computer}, 2},
    {{Owner::Free, Owner::Computer, Owner::Computer}, 1},
}};

const Completion *completionOf(const Game &game, const Line &line)
{
    for (const Completion &completion : completions) {
        if (owner(game, line[0]) == completion.owners[0] && owner(game, line[1]) == completion.owners[1]
            && owner(game, line[2]) == completion.owners[2])
            return &completion;
    }
    return nullptr;
}

// A corner of the Cross strategy and the corner facing it, with the step's own log texts.
struct CrossStep
{
    Cell corner;
    Cell opposite;
    const Line *diagonal; // through the corner and the centre
    QString (*start)();
    QString (*play)();
    QString (*cancel)();
};

} // namespace

bool LowLevelChoice(Game &game, Decision &decision)
{
    return markFirstFreeInReadingOrder(game, decision, Strategy::LowLevelChoice, Texts::lowLevelChoice);
}

bool SpecialStrategy(Game &game, Decision &decision)
{
    AddLog(game, Texts::startSpecial());
    if (level(game) < 3)
        return false;

    for (int r = 1; r <= 3; ++r) {
        if (const Completion *completion = completionOf(game, row(r))) {
            const int c = completion->play;
            AddLog(game, c == 3 ? Texts::specialPlayableInRowEnd(r) : Texts::specialPlayable(r, c));
            mark(game, decision, Strategy::Completion, {r, c}, row(r));
            return true;
        }
    }
    for (int c = 1; c <= 3; ++c) {
        if (const Completion *completion = completionOf(game, column(c))) {
            const int r = completion->play;
            AddLog(game, Texts::specialPlayable(r, c));
            mark(game, decision, Strategy::Completion, {r, c}, column(c));
            return true;
        }
    }
    return false;
}

bool DefenceStrategy(Game &game, Decision &decision)
{
    AddLog(game, Texts::startDefence());
    if (level(game) < 2)
        return false;

    // Owner codes 0, 1 and 2 sum to 4 only as two marks of a person and a free cell, or as one
    // mark of a person and two of the computer; the latter has no cell left to defend.
    constexpr qint32 leak = 2 * Owner::Person;

    for (int r = 1; r <= 3; ++r) {
        AddLog(game, Texts::checkingRow(r));
        if (sum(game, row(r)) == leak) {
            AddLog(game, Texts::leakIn(r));
            if (markFirstFreeOfLine(game, decision, Strategy::Defence, row(r),
                                    [](Cell cell) { return Texts::defendIn(cell.c); }))
                return true;
        }
    }
    for (int c = 1; c <= 3; ++c) {
        AddLog(game, Texts::checkingColumn(c));
        if (sum(game, column(c)) == leak) {
            AddLog(game, Texts::leakIn(c));
            if (markFirstFreeOfLine(game, decision, Strategy::Defence, column(c),
                                    [](Cell cell) { return Texts::defendIn(cell.r); }))
                return true;
        }
    }
    const auto defendCell = [](Cell cell) { return Texts::defendIn(cell.r, cell.c); };
    AddLog(game, Texts::checkingDiagonal());
    if (sum(game, diagonal) == leak) {
        AddLog(game, Texts::leakInDiagonal());
        if (markFirstFreeOfLine(game, decision, Strategy::Defence, diagonal, defendCell))
            return true;
    }
    // The anti-diagonal has no leak line of its own.
    AddLog(game, Texts::checkingAntiDiagonal());
    if (sum(game, antiDiagonal) == leak
        && markFirstFreeOfLine(game, decision, Strategy::Defence, antiDiagonal, defendCell))
        return true;

    AddLog(game, Texts::noDefence());
    return false;
}

bool CrossStrategy(Game &game, Decision &decision)
{
    AddLog(game, Texts::startCross());
    if (level(game) < 2)
        return false;

    // The last step's cancel line is the strategy's failure line.
    static constexpr std::array<CrossStep, 4> steps{{
        {{1, 3}, {3, 1}, &antiDiagonal, Texts::cross1Start, Texts::cross1Play, Texts::cross1Cancel},
        {{3, 1}, {1, 3}, &antiDiagonal, Texts::cross2Start, Texts::cross2Play, Texts::cross2Cancel},
        {{3, 3}, {1, 1}, &diagonal, Texts::cross3Start, Texts::cross3Play, Texts::cross3Cancel},
        {{1, 1}, {3, 3}, &diagonal, Texts::cross4Start, Texts::cross4Play, Texts::crossFailed},
    }};
    for (const CrossStep &step : steps) {
        AddLog(game, step.start());
        // A person's mark in the opposite corner spoils the diagonal.
        if (isFree(game, step.corner) && owner(game, step.opposite) != Owner::Person) {
            AddLog(game, step.play());
            mark(game, decision, Strategy::Cross, step.corner, *step.diagonal);
            return true;
        }
        AddLog(game, step.cancel());
    }
    return false;
}

bool HorizontalStrategy(Game &game, Decision &decision)
{
    AddLog(game, Texts::startHorizontal());
    for (int r = 1; r <= 3; ++r) {
        // At most 1: an empty row, or a single computer mark.
        if (sum(game, row(r)) <= Owner::Computer)
            return markFirstFreeOfLine(game, decision, Strategy::Horizontal, row(r),
                                       [r](Cell) { return Texts::playHorizontal(r); });
    }
    AddLog(game, Texts::horizontalFailed());
    return false;
}

bool VerticalStrategy(Game &game, Decision &decision)
{
    AddLog(game, Texts::startVertical());
    for (int c = 1; c <= 3; ++c) {
        // Exactly 1: a single computer mark; an empty column does not count.
        if (sum(game, column(c)) == Owner::Computer)
            return markFirstFreeOfLine(game, decision, Strategy::Vertical, column(c),
                                       [c](Cell) { return Texts::playVertical(c); });
    }
    AddLog(game, Texts::verticalFailed());
    return false;
}

bool NonsenseStrategy(Game &game, Decision &decision)
{
    if (!markFirstFreeInReadingOrder(game, decision, Strategy::LastResort, Texts::nonsense))
        return false;
    WriteResult(game, Texts::hasWon);
    return true;
}

Decision PerfectMove(Game &game, const std::function<qsizetype(qsizetype)> &pick)
{
    Decision decision;
    decision.level = level(game);
    decision.field = game.Field;
    AddLog(game, Texts::perfectPlay());
    const QList<Cell> best = Solver::bestCells(marksOf(game), markOf(game.lblCurrent.caption()));
    if (best.isEmpty()) {
        WriteResult(game, Texts::hasWon);
        return decision;
    }
    mark(game, decision, Strategy::Perfect, best.at(std::clamp<qsizetype>(pick(best.size()), 0, best.size() - 1)));
    return decision;
}

Decision ComputerMove(Game &game)
{
    Decision decision;
    decision.level = level(game);
    decision.field = game.Field;
    if (decision.level == 1 && LowLevelChoice(game, decision))
        return decision;
    if (SpecialStrategy(game, decision) || DefenceStrategy(game, decision))
        return decision;
    if (isFree(game, {2, 2})) {
        mark(game, decision, Strategy::Centre, {2, 2});
        return decision;
    }
    // The centre's owner is read from the cell itself, not from Field.
    const bool computerHoldsCentre = game.btn22.tag() == Owner::Computer;
    if (computerHoldsCentre ? CrossStrategy(game, decision) : HorizontalStrategy(game, decision))
        return decision;
    if (HorizontalStrategy(game, decision) || VerticalStrategy(game, decision) || NonsenseStrategy(game, decision))
        return decision;
    WriteResult(game, Texts::hasWon);
    return decision;
}
