// SPDX-License-Identifier: MIT
// The computer's move at each level on representative positions, with its log texts, headless.
#include "../tests/boards.h"
#include "computer/computer.h"
#include "medians.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Measures ComputerMove twice in one run. First main registers computerMove for each level and
// sample board, lets Google Benchmark run the lot, and reads the medians back from the reporter by
// the names nameOf builds. Then medianMove times ComputerMove with a plain clock on each board
// that reachablePositions lists. Both timing functions set up one Game and reuse it, so the undo
// steps after each move must restore the board before the next.
struct Position
{
    const char *name;
    const char *board;
};

// From the opening to a full board, where the chain runs to its end and logs the most.
constexpr Position positions[] = {
    {"empty board", "........."},     {"person in the centre", "....X...."}, {"threat to block", "XX..o...."},
    {"row to complete", "XX.oo.X.."}, {"full board", "XOXXOOOXX"},
};

// One move, then the position is put back for the next one; putting it back is timed too.
void computerMove(benchmark::State &state, int level, const QString &board)
{
    Game game;
    setBoard(game, board);
    BuildField(game);
    game.scMind.setPosition(level);
    // O is to move on all the sample boards, even the empty one, where medianMove's count of free
    // cells would choose X.
    game.lblCurrent.setCaption(QStringLiteral("O"));
    game.memAI.clear();
    qsizetype lines = 0;
    for (auto _ : state) {
        ComputerMove(game);
        // Read before the log is cleared below; the counter reports the count from the last
        // iteration.
        lines = game.memAI.lines().size();
        benchmark::DoNotOptimize(lines);
        // Only cells free in the starting board are emptied, which removes the new mark wherever
        // it went; the font colour is reset on all nine, as occupied cells may have been
        // recoloured too.
        for (std::size_t i = 0; i < 9; ++i) {
            if (board[qsizetype(i)] == u'.')
                game.CellButtons.cells[i]->setCaption({});
            game.CellButtons.cells[i]->setFontColour(Colour::clBlack);
        }
        game.lblStatus.setCaption({});
        game.memAI.clear();
    }
    state.counters["log lines"] = double(lines);
}

// Every position a game can reach with the computer to move, as a board for setBoard: the
// computer's marks in lower case. X moves first; the computer plays either mark.
QStringList reachablePositions()
{
    QStringList found;
    QSet<QString> seen;
    QList<QString> open{QStringLiteral(".........")};
    while (!open.isEmpty()) {
        // Taking from the end makes this a depth-first walk with an explicit stack; the order
        // affects only the order of the result.
        const QString board = open.takeLast();
        Solver::Board marks;
        for (qsizetype i = 0; i < 9; ++i)
            marks.cells.at(std::size_t(i)) = board[i] == u'X' ? Solver::Mark::X
                : board[i] == u'O'                            ? Solver::Mark::O
                                                              : Solver::Mark::None;
        if (Solver::isDecided(marks))
            continue;
        // X starts with nine cells free, so an odd number of free cells means X is to move: 9 free
        // gives X, 8 gives O.
        const QChar toMove = board.count(u'.') % 2 == 1 ? u'X' : u'O';
        // Only this copy gets lower case; the walk goes on from the upper-case board. With X to
        // move, "X...O...." is stored as "x...O....".
        QString computers = board;
        for (QChar &c : computers) {
            if (c == toMove)
                c = c.toLower();
        }
        found << computers;
        for (qsizetype i = 0; i < 9; ++i) {
            if (board[i] != u'.')
                continue;
            QString next = board;
            next[i] = toMove;
            // Different move orders meet in the same board, such as X in cells 0 and 8 taken in
            // either order around O in 4. Marking it when queued keeps it from being listed twice.
            if (!seen.contains(next)) {
                seen.insert(next);
                open << next;
            }
        }
    }
    return found;
}

// The median of `rounds` timings of `batch` moves on `board`, each put back as computerMove does.
double medianMove(int level, const QString &board, int rounds, int batch)
{
    Game game;
    setBoard(game, board);
    BuildField(game);
    game.scMind.setPosition(level);
    // Only free cells are counted, so the lower-case marks do not disturb the parity.
    game.lblCurrent.setCaption(board.count(u'.') % 2 == 1 ? QStringLiteral("X") : QStringLiteral("O"));
    game.memAI.clear();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            ComputerMove(game);
            for (std::size_t cell = 0; cell < 9; ++cell) {
                if (board[qsizetype(cell)] == u'.')
                    game.CellButtons.cells[cell]->setCaption({});
                game.CellButtons.cells[cell]->setFontColour(Colour::clBlack);
            }
            game.lblStatus.setCaption({});
            game.memAI.clear();
        }
        // Nanoseconds per move, with the undo steps included; batch must not be zero.
        times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count()
                        / batch);
    }
    // Only the middle element needs its sorted place: index 4 of 9 timings. At least one round is
    // required, or there is no element to return.
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Used both to register and to look up a result, so the two always agree; for example
// "ComputerMove/level 3/empty board".
std::string nameOf(int level, const Position &position)
{
    return "ComputerMove/level " + std::to_string(level) + "/" + position.name;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::vector<char *> arguments;
    initialize(argc, argv, arguments);
    for (int level = 0; level <= 3; ++level) {
        for (const Position &position : positions) {
            benchmark::RegisterBenchmark(nameOf(level, position).c_str(), computerMove, level,
                                         QString::fromLatin1(position.board))
                ->Repetitions(15)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kNanosecond);
        }
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nComputerMove, median per move with its log (goal: at most 2 us)\n");
    std::printf("%-24s %10s %10s %10s %10s\n", "position", "level 0", "level 1", "level 2", "level 3");
    double worst = 0;
    for (const Position &position : positions) {
        std::printf("%-24s", position.name);
        for (int level = 0; level <= 3; ++level) {
            // This is -1 when no median was recorded under the name, for instance if a
            // command-line filter left the benchmark out.
            const double ns = reporter.median(nameOf(level, position));
            worst = std::max(worst, ns);
            std::printf(" %8.0f ns", ns);
        }
        std::printf("\n");
    }
    // Medians are in nanoseconds, so the 2 us goal is 2000. Requiring more than zero keeps a run
    // without any results from counting as met.
    std::printf("slowest median: %.2f us: %s\n", worst / 1000, verdict(worst > 0 && worst <= 2000));

    // The same over every position the computer can be asked to move in.
    const QStringList reachable = reachablePositions();
    double slowest = 0;
    QString slowestBoard;
    int slowestLevel = 0;
    for (int level = 0; level <= 3; ++level) {
        for (const QString &board : reachable) {
            const double ns = medianMove(level, board, 9, 20);
            if (ns > slowest) {
                slowest = ns;
                slowestBoard = board;
                slowestLevel = level;
            }
        }
    }
    std::printf("\nComputerMove over every reachable position with the computer to move (%lld positions, four "
                "levels), median of 9 rounds of 20 moves each: slowest %.2f us, level %d on %s: %s\n",
                qint64(reachable.size()), slowest / 1000, slowestLevel, qPrintable(slowestBoard),
                verdict(slowest > 0 && slowest <= 2000));
    benchmark::Shutdown();
    return 0;
}
