// SPDX-License-Identifier: MIT
// Opening the computer's reasoning on a finished game, to its first painted frame: it is made
// then, so its whole cost is the menu's answer. Goal: within one frame at 60 Hz.
#include "Unit1.h"
#include "medians.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A game lost by a fork at level 3, eight marks: every one rated by the solver, four explained.
void playFinishedGame(TForm1 &form)
{
    for (const char *name : {"btn12", "btn32", "btn31", "btn11"})
        form.findChild<QPushButton *>(QLatin1StringView(name))->click();
    if (form.state().lblStatus.caption().isEmpty())
        qFatal("the game did not end");
}

QAction *reasoningAction(const TForm1 &form)
{
    for (QAction *action : form.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
            return action;
    }
    qFatal("no action on Ctrl+L");
}

// Waits for `window` to be painted once, children included.
class Painted : public QObject
{
public:
    explicit Painted(QWidget &window) { window.installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

void waitForPaint(QWidget *window)
{
    Painted painted(*window);
    while (!painted.seen)
        QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::processEvents(); // the children's paints
}

// From Ctrl+L's action to the window's first frame: made, filled, laid out and painted.
void openReasoning(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was not shown");
        playFinishedGame(*form);
        QApplication::processEvents();
        QAction *open = reasoningAction(*form);
        state.ResumeTiming();

        open->trigger();
        auto *window = form->findChild<QWidget *>(QStringLiteral("reasoningWindow"));
        waitForPaint(window);

        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// For comparison, not a floor: a plain list of the same size with the same eight items as plain
// text, made and painted the same way (no small boards, no ratings, no labels above it).
void plainList(benchmark::State &state)
{
    TForm1 form;
    playFinishedGame(form);
    reasoningAction(form)->trigger();
    QApplication::processEvents();
    QStringList texts;
    const auto *moves = form.findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    for (int i = 0; i < moves->count(); ++i)
        texts << moves->item(i)->text();
    const QSize size = form.findChild<QWidget *>(QStringLiteral("reasoningWindow"))->size();
    form.findChild<QWidget *>(QStringLiteral("reasoningWindow"))->close();

    for (auto _ : state) {
        auto window = std::make_unique<QListWidget>();
        window->resize(size);
        window->addItems(texts);
        window->show();
        waitForPaint(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["items"] = double(texts.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments;
    initialize(argc, argv, arguments);
    MedianReporter reporter;
    runRepeated(reporter, {{"reasoning/open on a finished game", openReasoning}, {"reasoning/plain list", plainList}},
                benchmark::kMillisecond);

    const double game = reporter.median("reasoning/open on a finished game");
    const double floor = reporter.median("reasoning/plain list");
    constexpr double frame = 1e9 / 60;
    std::printf("\nThe computer's reasoning opened on a finished game, to its first frame (offscreen), median: "
                "%.2f ms; a plain list of the same items %.2f ms\n",
                game / 1e6, floor / 1e6);
    std::printf("goal: within one frame at 60 Hz (%.1f ms): %s\n", frame / 1e6, verdict(game < frame));
    benchmark::Shutdown();
    return 0;
}
