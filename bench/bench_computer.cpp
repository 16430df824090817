// SPDX-License-Identifier: MIT
// The computer's move at each level on representative positions, with its log texts, headless.
#include "../tests/boards.h"
#include "computer/computer.h"
#include "medians.h"

#include <QCoreApplication>

namespace {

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
    game.lblCurrent.setCaption(QStringLiteral("O"));
    game.memAI.clear();
    qsizetype lines = 0;
    for (auto _ : state) {
        ComputerMove(game);
        lines = game.memAI.lines().size();
        benchmark::DoNotOptimize(lines);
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
            const double ns = reporter.median(nameOf(level, position));
            worst = std::max(worst, ns);
            std::printf(" %8.0f ns", ns);
        }
        std::printf("\n");
    }
    std::printf("slowest median: %.2f us: %s\n", worst / 1000, verdict(worst > 0 && worst <= 2000));
    benchmark::Shutdown();
    return 0;
}
