// SPDX-License-Identifier: MIT
// A copy of the game beside another: plays GAMES games against the computer with "Remember my
// settings" on, each cell chosen by a generator seeded with SEED, and prints how many it ended.
// With "each", it prints the count after each game it ended (and so saved) too, as it goes.
// Usage: play_games GAMES SEED [each]
#include "play/session.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3 && !(argc == 4 && qstrcmp(argv[3], "each") == 0))
        return 2;
    const bool each = argc == 4;
    const int games = std::atoi(argv[1]);
    QRandomGenerator random(quint32(std::atoi(argv[2])));
    Session session;
    if (!session.remembers())
        session.setRemember(true);
    session.start();
    int ended = 0;
    while (ended < games) {
        const Solver::Board board = session.account().board();
        QList<Cell> free;
        for (Cell cell : allCells) {
            if (board(cell) == Solver::Mark::None)
                free << cell;
        }
        session.move(free.at(qsizetype(random.bounded(int(free.size())))));
        if (session.account().decided()) {
            ++ended;
            if (each) {
                std::printf("%d\n", ended);
                std::fflush(stdout);
            }
            session.newGameStep();
        }
    }
    std::printf("%d\n", ended);
    return 0;
}
