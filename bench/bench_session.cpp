// SPDX-License-Identifier: MIT
// A long session through the real window: many games in both modes, every move painted, under
// each widget style installed. Prints the resident set and the heap in use after a warm-up and at
// the end; a window that kept something per move or per game would show it here.
// Usage: bench_session [MOVES]   (100000 by default)
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleFactory>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct Memory
{
    double residentMiB;
    double heapMiB;
};

Memory memoryInUse()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    return {double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0),
            double(heap.uordblks) / (1024.0 * 1024.0)};
}

// Plays `moves` clicks on free cells, a new game after each result, the mode switched every game.
void play(TForm1 &form, int moves, QRandomGenerator &random)
{
    QList<QPushButton *> cells;
    for (const char *name : {"btn11", "btn12", "btn13", "btn21", "btn22", "btn23", "btn31", "btn32", "btn33"})
        cells << form.findChild<QPushButton *>(QLatin1StringView(name));
    auto *reset = form.findChild<QPushButton *>(QStringLiteral("btnReset"));
    auto *twoPeople = form.findChild<QRadioButton *>(QStringLiteral("rdHVsH"));
    auto *computer = form.findChild<QRadioButton *>(QStringLiteral("rdHVSC"));
    int games = 0;
    for (int move = 0; move < moves; ++move) {
        if (!form.state().lblStatus.caption().isEmpty()) {
            (++games % 2 ? twoPeople : computer)->click();
            reset->click();
            QApplication::processEvents();
        }
        QList<QPushButton *> free;
        for (QPushButton *cell : std::as_const(cells)) {
            if (cell->text().isEmpty())
                free << cell;
        }
        free[int(random.bounded(quint32(free.size())))]->click();
        QApplication::processEvents(); // paints the move
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int moves = qMax(2000, argc > 1 ? std::atoi(argv[1]) : 100000);
    const int warmUp = 2000;

    QStringList styles{QStringLiteral("Fusion"), QStringLiteral("Windows")};
    if (QStyleFactory::keys().contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive))
        styles << QStringLiteral("Adwaita");
    std::printf("%d moves after %d of warm-up, every move painted (offscreen)\n", moves, warmUp);
    std::printf("%-10s %14s %10s %12s %10s %18s\n", "style", "resident MiB", "growth", "heap MiB", "growth",
                "µs per move");
    bool flat = true;
    for (const QString &name : styles) {
        QApplication::setStyle(QStyleFactory::create(name));
        QRandomGenerator random(7919);
        auto form = std::make_unique<TForm1>();
        form->show();
        play(*form, warmUp, random);
        const Memory start = memoryInUse();
        // The time per move over the first and the last thousand moves of the session.
        QElapsedTimer clock;
        clock.start();
        play(*form, 1000, random);
        const double first = double(clock.nsecsElapsed()) / 1000.0 / 1000.0;
        play(*form, moves - 2000, random);
        clock.restart();
        play(*form, 1000, random);
        const double last = double(clock.nsecsElapsed()) / 1000.0 / 1000.0;
        const Memory end = memoryInUse();
        const double growth = end.residentMiB - start.residentMiB;
        std::printf("%-10s %6.1f → %5.1f %10.2f %5.1f → %4.1f %10.2f %8.0f → %6.0f\n", qPrintable(name),
                    start.residentMiB, end.residentMiB, growth, start.heapMiB, end.heapMiB, end.heapMiB - start.heapMiB,
                    first, last);
        flat = flat && growth < 1.0 && end.heapMiB - start.heapMiB < 1.0;
    }
    std::printf("growth under 1 MiB in every style: %s\n", flat ? "met" : "NOT MET");
    return 0;
}
