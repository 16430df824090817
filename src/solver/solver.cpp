// SPDX-License-Identifier: MIT
#include "solver/solver.h"

#include <algorithm>
#include <vector>

namespace Solver {

namespace {

// A rating as one number from the mover's view that orders ratings as a player prefers them:
// 10 - n for a win in n moves, n - 10 for a loss in n moves, 0 for a draw. No game lasts ten moves.
using Score = int;

int freeCells(const Board &board)
{
    return int(std::ranges::count(board.cells, Mark::None));
}

Rating ratingOf(Score score, const Board &board)
{
    if (score > 0)
        return {Outcome::Win, 10 - score};
    if (score < 0)
        return {Outcome::Loss, score + 10};
    return {Outcome::Draw, freeCells(board)}; // a drawn game fills the board
}

Score scoreOf(Rating rating)
{
    switch (rating.outcome) {
    case Outcome::Win:
        return 10 - rating.moves;
    case Outcome::Loss:
        return rating.moves - 10;
    case Outcome::Draw:
        break;
    }
    return 0;
}

// What a reply's score, seen by the side that replies, is worth to the side before it: the
// sign turns and the result comes one move later.
Score before(Score reply)
{
    if (reply > 0)
        return 1 - reply;
    if (reply < 0)
        return -1 - reply;
    return 0;
}

// The search, remembering every position it has judged.
class Search
{
public:
    Score judge(Board &board, Mark toMove)
    {
        if (const Mark winner = winnerOf(board); winner != Mark::None)
            return winner == toMove ? 10 : -10;
        qint8 &known = scores[keyOf(board, toMove)];
        if (known != unknown)
            return known;

        Score best = 0; // a full board without a line
        bool anyFree = false;
        for (Mark &cell : board.cells) {
            if (cell != Mark::None)
                continue;
            cell = toMove;
            const Score score = before(judge(board, opponent(toMove)));
            cell = Mark::None;
            best = anyFree ? std::max(best, score) : score;
            anyFree = true;
        }
        known = qint8(best);
        return best;
    }

private:
    static constexpr qint8 unknown = 127;
    static constexpr std::size_t positions = std::size_t(2) * 19683; // 3^9 boards, either side to move

    static std::size_t keyOf(const Board &board, Mark toMove)
    {
        std::size_t key = toMove == Mark::O ? 1 : 0;
        for (Mark cell : board.cells)
            key = key * 3 + std::size_t(cell);
        return key;
    }

    std::vector<qint8> scores = std::vector<qint8>(positions, unknown);
};

} // namespace

QString letterOf(Mark mark)
{
    switch (mark) {
    case Mark::X:
        return QStringLiteral("X");
    case Mark::O:
        return QStringLiteral("O");
    case Mark::None:
        break;
    }
    return {};
}

Mark opponent(Mark mark)
{
    return mark == Mark::X ? Mark::O : Mark::X;
}

Mark winnerOf(const Board &board)
{
    const std::optional<Line> line = firstCompleteLine(board);
    return line ? board((*line)[0]) : Mark::None;
}

bool isDecided(const Board &board)
{
    return winnerOf(board) != Mark::None || freeCells(board) == 0;
}

Rating rate(const Board &board, Mark toMove)
{
    Board scratch = board;
    return ratingOf(Search().judge(scratch, toMove), board);
}

QList<MoveRating> rateMoves(const Board &board, Mark toMove)
{
    QList<MoveRating> moves;
    if (isDecided(board))
        return moves;
    Search search;
    Board scratch = board;
    for (Cell cell : allCells) {
        if (scratch(cell) != Mark::None)
            continue;
        scratch(cell) = toMove;
        const Score score = before(search.judge(scratch, opponent(toMove)));
        scratch(cell) = Mark::None;
        moves.append({cell, ratingOf(score, board)});
    }
    return moves;
}

QList<Cell> bestCells(const Board &board, Mark toMove)
{
    return bestCells(rateMoves(board, toMove));
}

QList<Cell> bestCells(const QList<MoveRating> &moves)
{
    Score best = -10;
    for (const MoveRating &move : moves)
        best = std::max(best, scoreOf(move.rating));
    QList<Cell> cells;
    for (const MoveRating &move : moves) {
        if (scoreOf(move.rating) == best)
            cells.append(move.cell);
    }
    return cells;
}

} // namespace Solver
