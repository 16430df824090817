// SPDX-License-Identifier: MIT
// A whole click through the real window against the toolkit's floor for showing the same thing.
#include "Unit1.h"
#include "medians.h"
#include "samewidgets.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

void settle(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    QApplication::processEvents();
}

// The person's mark in the centre, the computer's reply, the log and the repaint; then Reset,
// and its repaint, so that the next click finds the same board.
void clicks(benchmark::State &state, bool reasoningOpen)
{
    TForm1 form;
    settle(form);
    if (reasoningOpen) {
        const QList<QAction *> actions = form.actions();
        const auto reasoning = std::ranges::find(actions, QStringLiteral("Computer's reasoning"), &QAction::text);
        if (reasoning == actions.end())
            qFatal("no action \"Computer's reasoning\"");
        (*reasoning)->trigger();
        auto *window = form.findChild<QWidget *>(QStringLiteral("reasoningWindow"));
        if (!window || !QTest::qWaitForWindowExposed(window))
            qFatal("the reasoning window was not shown");
        QApplication::processEvents();
    }
    auto *centre = form.findChild<QPushButton *>(QStringLiteral("btn22"));
    auto *reset = form.findChild<QPushButton *>(QStringLiteral("btnReset"));
    for (auto _ : state) {
        centre->click();
        QApplication::processEvents();
        reset->click();
        QApplication::processEvents();
    }
}

void gameClick(benchmark::State &state)
{
    clicks(state, false);
}

// The same with the reasoning window open beside it: each click adds the two moves to its list and
// Reset empties it, both windows painted before the next.
void gameClickReasoningOpen(benchmark::State &state)
{
    clicks(state, true);
}

// What one such click shows: the lines it writes and the cells it marks, in reading order.
struct OneClick
{
    QStringList lines;
    QList<int> marked;
};

OneClick oneClick()
{
    TForm1 form;
    form.findChild<QPushButton *>(QStringLiteral("btn22"))->click();
    OneClick shown{form.state().memAI.lines(), {}};
    for (int i = 0; i < 9; ++i) {
        if (!form.state().CellButtons.cells[std::size_t(i)]->caption().isEmpty())
            shown.marked << i;
    }
    return shown;
}

// The floor: the least a program must do to show the same change in the same window (the same
// widgets, fonts and places, built by plain Qt): the two cells' marks, the log's new lines in one
// append, a repaint; then, for Reset, nine captions emptied, the log emptied, a repaint.
void toolkitFloor(benchmark::State &state)
{
    const OneClick click = oneClick();
    const QString lines = click.lines.join(u'\n');
    QWidget window;
    const SameWidgets widgets = buildWindow(window);
    settle(window);
    for (auto _ : state) {
        widgets.cells[click.marked[0]]->setText(QStringLiteral("O"));
        widgets.cells[click.marked[1]]->setText(QStringLiteral("X"));
        widgets.log->appendPlainText(lines);
        QApplication::processEvents();
        for (QPushButton *cell : widgets.cells)
            cell->setText(QString());
        widgets.log->clear();
        QApplication::processEvents();
    }
    state.counters["lines"] = double(click.lines.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QUOXEL_OFFSCREEN_SCREEN);
    QApplication application(argc, argv);
    std::vector<char *> arguments;
    initialize(argc, argv, arguments);
    MedianReporter reporter;
    runRepeated(reporter,
                {{"click/game", gameClick},
                 {"click/toolkit floor", toolkitFloor},
                 {"click/game, reasoning open", gameClickReasoningOpen}},
                benchmark::kMicrosecond);

    const double game = reporter.median("click/game");
    const double floor = reporter.median("click/toolkit floor");
    const double ratio = game / floor;
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    std::printf("\nA click and its repaint (%s), median: game %.1f us, toolkit floor %.1f us\n", platform.constData(),
                game / 1000, floor / 1000);
    std::printf("ratio %.2f (goal: at most 1.20): %s\n", ratio, verdict(ratio <= 1.2));
    const double open = reporter.median("click/game, reasoning open");
    const double openRatio = open / game;
    std::printf("With the reasoning window open: %.1f us, over the click with it closed %.2f (goal: at most 1.20): "
                "%s\n",
                open / 1000, openRatio, verdict(openRatio <= 1.2));
    benchmark::Shutdown();
    return 0;
}
