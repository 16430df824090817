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
// The words screen readers hear, in their catalogue's context.
class Said
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

} // namespace

QString cellWords(Cell cell)
{
    return Said::tr("row %1 column %2").arg(cell.r).arg(cell.c);
}

QString lineWords(const Line &line)
{
    if (line == diagonal)
        return Said::tr("diagonal from top left");
    if (line == antiDiagonal)
        return Said::tr("diagonal from top right");
    if (line[0].r == line[2].r)
        return Said::tr("row %1").arg(line[0].r);
    return Said::tr("column %1").arg(line[0].c);
}

namespace {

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
        return Reasoning::tr("Completed a line at %1 and won").arg(cellWords(cell));
    if (!both(others, Solver::opponent(mark)))
        return {}; // an X and an O: nothing to block
    if (isRow(line))
        return Reasoning::tr("Blocked your line in row %1 at column %2").arg(cell.r).arg(cell.c);
    if (isColumn(line))
        return Reasoning::tr("Blocked your line in column %1 at row %2").arg(cell.c).arg(cell.r);
    if (line == diagonal)
        return Reasoning::tr("Blocked your line on the diagonal from top left at %1").arg(cellWords(cell));
    return Reasoning::tr("Blocked your line on the diagonal from top right at %1").arg(cellWords(cell));
}

QString tookCorner(const Decision &decision, Cell corner, const Solver::Board &board, Solver::Mark mark)
{
    const Cell opposite{4 - corner.r, 4 - corner.c};
    if (decision.field(opposite) == Owner::Free)
        return Reasoning::tr("Took the corner at %1: its opposite corner was free").arg(cellWords(corner));
    if (board(opposite) != mark) // a mark it placed before, of the other letter
        return Reasoning::tr("Took the corner at %1").arg(cellWords(corner));
    return Reasoning::tr("Took the corner at %1: it already held the opposite corner, at %2")
        .arg(cellWords(corner), cellWords(opposite));
}

QString builtAlong(const Decision &decision, const Line &line, Cell cell, const Solver::Board &board, Solver::Mark mark)
{
    if (isRow(line) && sumOf(decision.field, line) == Owner::Free)
        return Reasoning::tr("Started on row %1, which was empty: %2").arg(line[0].r).arg(cellWords(cell));
    const std::array<Solver::Mark, 2> others = othersOf(line, cell, board);
    if (others[0] != mark && others[1] != mark)
        return {}; // the mark it built on is of the other letter
    if (!isRow(line))
        return Reasoning::tr("Built on its own mark in column %1: %2").arg(line[0].c).arg(cellWords(cell));
    return Reasoning::tr("Built on its own mark in row %1: %2").arg(line[0].r).arg(cellWords(cell));
}

// "Never lose": what the best cell kept, from the computer's side.
QString perfectPlay(Cell cell, const Solver::Board &before, Solver::Mark mark)
{
    Solver::Board after = before;
    after(cell) = mark;
    if (Solver::winnerOf(after) == mark)
        return Reasoning::tr("Perfect play: won at %1").arg(cellWords(cell));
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
        return Reasoning::tr("At level 1 it takes the first free cell: %1").arg(cellWords(cell));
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
        return Reasoning::tr("Took the first free cell, %1: nothing else applied").arg(cellWords(cell));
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
        return Reasoning::tr("Completed a line at %1 and won").arg(cellWords(*decision.cell));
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

namespace {

// Who made a mark and who plays against it, as the review says them.
enum class Side { You, Computer, Letter };

Side sideOf(const Ply &ply)
{
    return ply.byComputer ? Side::Computer : ply.againstComputer ? Side::You : Side::Letter;
}

// A line holding two of `mark` and a free cell: the free cell completes it.
struct Threat
{
    Line line;
    Cell cell;
};

QList<Threat> threatsOf(const Solver::Board &board, Solver::Mark mark)
{
    QList<Threat> threats;
    for (const Line &line : allLines) {
        int own = 0;
        std::optional<Cell> free;
        for (Cell cell : line) {
            if (board(cell) == mark)
                ++own;
            else if (board(cell) == Solver::Mark::None)
                free = cell;
        }
        if (own == 2 && free)
            threats.append({line, *free});
    }
    return threats;
}

Solver::Board played(const Ply &ply)
{
    Solver::Board after = ply.before;
    after(ply.cell) = ply.mark;
    return after;
}

// Where `mark` could make two lines at once on `board`, at `only` where it must play there: the cell
// and the first two lines.
std::optional<std::pair<Cell, std::array<Line, 2>>> forkOf(const Solver::Board &board, Solver::Mark mark,
                                                           std::optional<Cell> only)
{
    for (Cell cell : allCells) {
        if (board(cell) != Solver::Mark::None || (only && cell != *only))
            continue;
        Solver::Board after = board;
        after(cell) = mark;
        const QList<Threat> threats = threatsOf(after, mark);
        if (threats.size() >= 2)
            return std::pair{cell, std::array<Line, 2>{threats[0].line, threats[1].line}};
    }
    return std::nullopt;
}

// The mistake's idea, where there is one to name; else the plain account of what it gave away.
QString mistakeText(const Ply &ply, const Verdict &verdict)
{
    const Side side = sideOf(ply);
    const Solver::Mark other = Solver::opponent(ply.mark);
    const QString otherLetter = Solver::letterOf(other);
    const QString ownLetter = Solver::letterOf(ply.mark);
    // A line of its own to complete, left: the win was there at once.
    if (const QList<Threat> wins = threatsOf(ply.before, ply.mark); !wins.isEmpty()) {
        const QString at = cellWords(wins.first().cell);
        const QString line = lineWords(wins.first().line);
        switch (side) {
        case Side::You:
            return Reasoning::tr("A mistake: you could have won at once at %1, completing %2").arg(at, line);
        case Side::Computer:
            return Reasoning::tr("A mistake: it could have won at once at %1, completing %2").arg(at, line);
        case Side::Letter:
            return Reasoning::tr("A mistake: %3 could have won at once at %1, completing %2").arg(at, line, ownLetter);
        }
    }
    // The other side's one threat, not blocked.
    if (const QList<Threat> threats = threatsOf(ply.before, other);
        threats.size() == 1 && threats.first().cell != ply.cell) {
        const QString line = lineWords(threats.first().line);
        const QString at = cellWords(threats.first().cell);
        switch (side) {
        case Side::You:
            return Reasoning::tr("A mistake: the computer threatened %1, and only %2 stopped it").arg(line, at);
        case Side::Computer:
            return Reasoning::tr("A mistake: you threatened %1, and only %2 stopped it").arg(line, at);
        case Side::Letter:
            return Reasoning::tr("A mistake: %3 threatened %1, and only %2 stopped it").arg(line, at, otherLetter);
        }
    }
    // Two lines at once left to the other side, which cannot be met by one block: anywhere, or where
    // it must block the one line this mark made.
    const Solver::Board after = played(ply);
    const QList<Threat> made = threatsOf(after, ply.mark);
    if (verdict.kept == Solver::Outcome::Loss && made.size() <= 1) {
        if (const auto fork = forkOf(after, other, made.isEmpty() ? std::nullopt : std::optional(made.first().cell))) {
            const QString at = cellWords(fork->first);
            const QString first = lineWords(fork->second[0]);
            const QString second = lineWords(fork->second[1]);
            switch (side) {
            case Side::You:
                return Reasoning::tr("A mistake: after this the computer could make two lines at once at %1, %2 and "
                                     "%3, and only one can be blocked")
                    .arg(at, first, second);
            case Side::Computer:
                return Reasoning::tr("A mistake: after this you could make two lines at once at %1, %2 and %3, and "
                                     "only one can be blocked")
                    .arg(at, first, second);
            case Side::Letter:
                return Reasoning::tr("A mistake: after this %4 could make two lines at once at %1, %2 and %3, and "
                                     "only one can be blocked")
                    .arg(at, first, second, otherLetter);
            }
        }
    }
    const QString better = verdict.better ? cellWords(*verdict.better) : QString();
    const bool heldWin = verdict.held == Solver::Outcome::Win;
    if (verdict.kept == Solver::Outcome::Draw)
        return Reasoning::tr("A mistake: after this the game can only be drawn; %1 would have kept the win")
            .arg(better);
    switch (side) {
    case Side::Computer:
        return heldWin
            ? Reasoning::tr("A mistake: after this you could force a win; %1 would have kept the win").arg(better)
            : Reasoning::tr("A mistake: after this you could force a win; %1 would have held the draw").arg(better);
    case Side::You:
        return heldWin
            ? Reasoning::tr("A mistake: after this the computer could force a win; %1 would have kept the win")
                  .arg(better)
            : Reasoning::tr("A mistake: after this the computer could force a win; %1 would have held the draw")
                  .arg(better);
    case Side::Letter:
        break;
    }
    return heldWin ? Reasoning::tr("A mistake: after this %2 could force a win; %1 would have kept the win")
                         .arg(better, otherLetter)
                   : Reasoning::tr("A mistake: after this %2 could force a win; %1 would have held the draw")
                         .arg(better, otherLetter);
}

} // namespace

QString verdictText(const Ply &ply, const Verdict &verdict)
{
    using Solver::Outcome;
    if (verdict.isMistake())
        return mistakeText(ply, verdict);
    const Solver::Board after = played(ply);
    if (const std::optional<Line> line = firstCompleteLine(after);
        line && std::ranges::find(*line, ply.cell) != line->end())
        return Reasoning::tr("Completed %1 and won").arg(lineWords(*line));
    // Two lines at once, where the other side has no win of its own to answer with.
    const Solver::Mark other = Solver::opponent(ply.mark);
    const QList<Threat> made = threatsOf(after, ply.mark);
    if (made.size() >= 2 && threatsOf(after, other).isEmpty())
        return Reasoning::tr("Made two lines at once, %1 and %2: only one can be blocked")
            .arg(lineWords(made[0].line), lineWords(made[1].line));
    // One line, which the other side must block where that leaves it no line of its own, and a
    // mark after the block makes two at once.
    if (made.size() == 1 && verdict.kept == Outcome::Win && threatsOf(after, other).isEmpty()) {
        Solver::Board blocked = after;
        blocked(made[0].cell) = other;
        if (threatsOf(blocked, other).isEmpty()) {
            if (const auto fork = forkOf(blocked, ply.mark, std::nullopt))
                return Reasoning::tr("Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two")
                    .arg(lineWords(made[0].line), cellWords(made[0].cell), cellWords(fork->first));
        }
    }
    switch (verdict.held) {
    case Outcome::Win:
        return Reasoning::tr("Kept the win");
    case Outcome::Draw: {
        const QList<Solver::MoveRating> moves = Solver::rateMoves(ply.before, ply.mark);
        const auto draws = std::ranges::count_if(
            moves, [](const Solver::MoveRating &move) { return move.rating.outcome == Outcome::Draw; });
        if (draws == 1 && moves.size() > 1)
            return Reasoning::tr("Kept the draw: the only move that did");
        return Reasoning::tr("Kept the draw");
    }
    case Outcome::Loss:
        break;
    }
    return Reasoning::tr("The game was already lost");
}

QString resultText(const QList<Ply> &plies, const Ending &ending)
{
    if (!ending.line || plies.isEmpty())
        return Reasoning::tr("Result: a draw, the board full and no line complete");
    // The winner's mark on the line, the last one placed there.
    const auto last = std::find_if(plies.rbegin(), plies.rend(), [&ending](const Ply &ply) {
        return std::ranges::find(*ending.line, ply.cell) != ending.line->end();
    });
    const QString line = lineWords(*ending.line);
    const QString at = cellWords(last->cell);
    // The winner's two lines at once, if the win came from them.
    std::optional<Cell> fork;
    for (const Ply &ply : plies) {
        const Solver::Board after = played(ply);
        if (ply.mark == last->mark && threatsOf(after, ply.mark).size() >= 2
            && threatsOf(after, Solver::opponent(ply.mark)).isEmpty()) {
            fork = ply.cell;
            break;
        }
    }
    const QString from = fork ? cellWords(*fork) : QString();
    QString said;
    switch (ending.winner) {
    case Ending::Winner::You:
        said = fork
            ? Reasoning::tr("Result: you won, completing %1 at %2, after two lines at once at %3").arg(line, at, from)
            : Reasoning::tr("Result: you won, completing %1 at %2").arg(line, at);
        break;
    case Ending::Winner::Computer:
        said = fork ? Reasoning::tr("Result: the computer won, completing %1 at %2, after two lines at once at %3")
                          .arg(line, at, from)
                    : Reasoning::tr("Result: the computer won, completing %1 at %2").arg(line, at);
        break;
    default:
        said = fork ? Reasoning::tr("Result: %4 won, completing %1 at %2, after two lines at once at %3")
                          .arg(line, at, from, Solver::letterOf(last->mark))
                    : Reasoning::tr("Result: %3 won, completing %1 at %2").arg(line, at, Solver::letterOf(last->mark));
        break;
    }
    return said;
}
