// SPDX-License-Identifier: MIT
// A long session through the real window: many games in both modes, every move painted, under
// each widget style installed. Prints the resident set and the heap in use after a warm-up and at
// the end; a window that kept something per move or per game would show it here.
// In the box mode every click is refused (a taken cell, or any cell after the end of a game) and
// answered by its message box, opened, painted and closed with its OK button.
// In the reasoning mode the computer's reasoning is open beside the window from the start, so
// every move is also an item of its list, made and painted, and every new game empties it.
// Usage: bench_session [MOVES]             (100000 by default)
//        bench_session --reasoning [MOVES] (100000 by default)
//        bench_session --boxes [CLICKS]     (20000 by default)
#include "Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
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

QList<QPushButton *> cellsOf(const TForm1 &form)
{
    QList<QPushButton *> cells;
    for (const char *name : {"btn11", "btn12", "btn13", "btn21", "btn22", "btn23", "btn31", "btn32", "btn33"})
        cells << form.findChild<QPushButton *>(QLatin1StringView(name));
    return cells;
}

// Plays `moves` clicks on free cells, a new game after each result, the mode switched every game.
void play(TForm1 &form, int moves, QRandomGenerator &random)
{
    const QList<QPushButton *> cells = cellsOf(form);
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

// Makes `clicks` refused clicks on a game that has ended: on a taken cell ("Fild is already
// occupied!") and on a free one ("The game has ended!") in turn, each box painted and answered.
void refuse(TForm1 &form, int clicks, QRandomGenerator &random)
{
    const QList<QPushButton *> cells = cellsOf(form);
    QList<QPushButton *> taken;
    QList<QPushButton *> free;
    for (QPushButton *cell : cells)
        (cell->text().isEmpty() ? free : taken) << cell;
    for (int click = 0; click < clicks; ++click) {
        const QList<QPushButton *> &from = click % 2 || free.isEmpty() ? taken : free;
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                qFatal("a refused click opened no message box");
            QApplication::processEvents(); // paints the box
            box->button(QMessageBox::Ok)->click();
        });
        from[int(random.bounded(quint32(from.size())))]->click();
        QApplication::processEvents();
    }
}

// Opens the computer's reasoning as its menu item does, and lets it paint.
void openReasoning(TForm1 &form)
{
    const QList<QAction *> actions = form.actions();
    const auto reasoning = std::ranges::find(actions, QStringLiteral("Computer's reasoning"), &QAction::text);
    if (reasoning == actions.end())
        qFatal("no action \"Computer's reasoning\"");
    (*reasoning)->trigger();
    auto *window = form.findChild<QWidget *>(QStringLiteral("reasoningWindow"));
    if (!window || !window->isVisible())
        qFatal("the reasoning window was not shown");
    QApplication::processEvents();
}

// Plays moves until the game on the board has a result.
void finishGame(TForm1 &form, QRandomGenerator &random)
{
    while (form.state().lblStatus.caption().isEmpty())
        play(form, 1, random);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QUOXEL_OFFSCREEN_SCREEN);
    QApplication application(argc, argv);
    const bool boxes = argc > 1 && std::strcmp(argv[1], "--boxes") == 0;
    const bool reasoning = argc > 1 && std::strcmp(argv[1], "--reasoning") == 0;
    const int countAt = boxes || reasoning ? 2 : 1;
    const char *count = argc > countAt ? argv[countAt] : nullptr;
    const int steps = qMax(2000, count ? std::atoi(count) : boxes ? 20000 : 100000);
    const int warmUp = 2000;
    // One step: a move on a free cell, or in the box mode a refused click and its message box.
    const std::function<void(TForm1 &, int, QRandomGenerator &)> session = boxes ? refuse : play;

    QStringList styles{QStringLiteral("Fusion"), QStringLiteral("Windows")};
    if (QStyleFactory::keys().contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive))
        styles << QStringLiteral("Adwaita");
    if (boxes)
        std::printf("%d refused clicks, each answered by a message box, after %d of warm-up (offscreen)\n", steps,
                    warmUp);
    else if (reasoning)
        std::printf("%d moves after %d of warm-up, every move painted, the computer's reasoning open (offscreen)\n",
                    steps, warmUp);
    else
        std::printf("%d moves after %d of warm-up, every move painted (offscreen)\n", steps, warmUp);
    std::printf("%-10s %14s %10s %12s %10s %18s\n", "style", "resident MiB", "growth", "heap MiB", "growth",
                boxes ? "µs per click" : "µs per move");
    bool flat = true;
    for (const QString &name : styles) {
        QApplication::setStyle(QStyleFactory::create(name));
        QRandomGenerator random(7919);
        auto form = std::make_unique<TForm1>();
        form->show();
        if (reasoning)
            openReasoning(*form);
        if (boxes) {
            play(*form, warmUp, random);
            finishGame(*form, random);
        }
        session(*form, warmUp, random);
        const Memory start = memoryInUse();
        // The time per step over the first and the last thousand steps of the session.
        QElapsedTimer clock;
        clock.start();
        session(*form, 1000, random);
        const double first = double(clock.nsecsElapsed()) / 1000.0 / 1000.0;
        session(*form, steps - 2000, random);
        clock.restart();
        session(*form, 1000, random);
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
