// SPDX-License-Identifier: MIT
// A whole click through the real window against the toolkit's floor for showing the same thing.
#include "Unit1.h"
#include "medians.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
void gameClick(benchmark::State &state)
{
    TForm1 form;
    settle(form);
    auto *centre = form.findChild<QPushButton *>(QStringLiteral("btn22"));
    auto *reset = form.findChild<QPushButton *>(QStringLiteral("btnReset"));
    for (auto _ : state) {
        QTest::mouseClick(centre, Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(reset, Qt::LeftButton);
        QApplication::processEvents();
    }
}

// The lines one such click writes.
QStringList linesOfOneClick()
{
    TForm1 form;
    form.findChild<QPushButton *>(QStringLiteral("btn22"))->click();
    return form.state().memAI.lines();
}

// The floor: the same lines appended to a text box of the log's size, one button's text set,
// and a repaint; then both emptied and repainted again.
void toolkitFloor(benchmark::State &state)
{
    const QStringList lines = linesOfOneClick();
    QWidget window;
    window.setFixedSize(566, 473);
    QFont small;
    small.setPixelSize(11);
    window.setFont(small);
    QPlainTextEdit log(&window);
    log.setGeometry(16, 448, 513, 25);
    QPushButton cell(&window);
    cell.setGeometry(80, 72, 65, 57);
    QFont large;
    large.setPixelSize(32);
    large.setBold(true);
    cell.setFont(large);
    settle(window);
    for (auto _ : state) {
        for (const QString &line : lines)
            log.appendPlainText(line);
        cell.setText(QStringLiteral("X"));
        QApplication::processEvents();
        log.clear();
        cell.setText(QString());
        QApplication::processEvents();
    }
    state.counters["lines"] = double(lines.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments;
    initialize(argc, argv, arguments);
    using Benchmark = void (*)(benchmark::State &);
    const std::pair<const char *, Benchmark> benchmarks[]
        = {{"click/game", gameClick}, {"click/toolkit floor", toolkitFloor}};
    for (const auto &[name, function] : benchmarks) {
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double game = reporter.median("click/game");
    const double floor = reporter.median("click/toolkit floor");
    const double ratio = game / floor;
    std::printf("\nA click and its repaint (offscreen), median: game %.1f us, toolkit floor %.1f us\n", game / 1000,
                floor / 1000);
    std::printf("ratio %.2f (goal: at most 1.20): %s\n", ratio, verdict(ratio <= 1.2));
    benchmark::Shutdown();
    return 0;
}
