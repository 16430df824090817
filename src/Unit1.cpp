// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "board/board.h"
#include "board/texts.h"
#include "computer/computer.h"
#include "session/hint.h"
#include "solver/solver.h"
#include "window/accessibility.h"
#include "window/announcer.h"
#include "window/bind.h"
#include "window/cellbutton.h"
#include "window/deferred.h"
#include "window/focus.h"
#include "window/history.h"
#include "window/keyboard.h"
#include "window/lastmove.h"
#include "window/logbox.h"
#include "window/reasoning.h"
#include "window/scoredialog.h"
#include "window/tips.h"
#include "window/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <chrono>

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    // Before any control exists: Qt 6.8 makes the window's interface while the controls are set up
    // (and keeps it), and one made before the factory is a filler, not a frame.
    installAccessibleInterfaces();
    setupUi(this);
    // Enough for the last few games; a long session keeps no more than that.
    history.setUndoLimit(100);
    const std::optional<Remembered> kept = loadRemembered();
    if (kept)
        applyRemembered(*kept); // to the controls, before their widgets show them
    bindControls();
    connectHandlers();
    new BoardKeys(this, cellWidgets);
    windowActions = createActions(this, btnReset, &history);
    connect(windowActions.reasoning, &QAction::triggered, this, &TForm1::showReasoning);
    connect(windowActions.score, &QAction::triggered, this, [this] { showScore(this, score); });
    outlineComputersLastMove(windowActions.showLastMove, account, cellWidgets);
    connect(windowActions.pauseReply, &QAction::toggled, this, [this](bool on) {
        if (!on)
            replyNow(); // unticked during a pause, the reply comes at once
    });
    nameControls(*this, game);
    setTips(*this);
    tabToTheTicked(rdHVsH, rdHVSC);
    markFocus(scMind);
    FormCreate();
    if (kept) {
        if (game.rdHVsH.isChecked())
            game.PlayMode = Texts::humanVsHuman();
        windowActions.showLastMove->setChecked(kept->showLastMove);
        windowActions.pauseReply->setChecked(kept->pauseReply);
        for (int row = 0; row < Score::rows; ++row)
            score.setRow(row, kept->score.at(std::size_t(row)));
        windowActions.remember->setChecked(true);
    }
    keepSettings();
    announcer = new Announcer(game, account, this); // from here on: the window's opening game is not news
    connectReadouts();
}

// The options as they were left, set on the controls before the first game.
void TForm1::applyRemembered(const Remembered &remembered)
{
    game.rdHVsH.setChecked(remembered.twoPeople);
    game.rdHVSC.setChecked(!remembered.twoPeople);
    game.scMind.setPosition(remembered.level);
    game.chckHumanStarts.setChecked(remembered.computerStarts);
}

Remembered TForm1::remembered() const
{
    Remembered now;
    now.twoPeople = game.rdHVsH.isChecked();
    now.level = game.scMind.position();
    now.computerStarts = game.chckHumanStarts.isChecked();
    now.showLastMove = windowActions.showLastMove->isChecked();
    now.pauseReply = windowActions.pauseReply->isChecked();
    for (int row = 0; row < Score::rows; ++row)
        now.score.at(std::size_t(row)) = score.row(row);
    return now;
}

// While "Remember my settings" is ticked, every change is written at once; unticked, the file goes
// and nothing more is written.
void TForm1::keepSettings()
{
    const auto save = [this] {
        if (windowActions.remember->isChecked())
            saveRemembered(remembered());
    };
    connect(windowActions.remember, &QAction::toggled, this, [save](bool on) {
        if (on)
            save();
        else
            forgetRemembered();
    });
    for (Option *option : {&game.rdHVsH, &game.chckHumanStarts})
        connect(option, &Option::checkedChanged, this, save);
    connect(&game.scMind, &ScrollBar::positionChanged, this, save);
    for (QAction *option : {windowActions.showLastMove, windowActions.pauseReply})
        connect(option, &QAction::toggled, this, save);
    connect(&score, &Score::changed, this, save);
}

// What a screen reader hears on request, and the level by its name as it changes.
void TForm1::connectReadouts()
{
    connect(windowActions.readBoard, &QAction::triggered, this,
            [this] { announcer->say(Spoken::board(marksOf(game), markOf(game.lblCurrent.caption()), ending())); });
    connect(windowActions.hint, &QAction::triggered, this, &TForm1::showHint);
    connect(windowActions.sayAgain, &QAction::triggered, announcer, &Announcer::repeatLast);
    connect(&game.scMind, &ScrollBar::positionChanged, announcer,
            [this](int level) { announcer->say(Spoken::level(level)); });
}

// The focus goes to the hinted cell, which is outlined for a moment, and the hint is spoken; a
// hint there is none of is said and shown over the board.
void TForm1::showHint()
{
    replyNow(); // during a pause the hint is for the person's next mark, after the reply
    using namespace std::chrono_literals;
    const Solver::Board board = marksOf(game);
    if (const std::optional<Cell> cell
        = hintCell(board, markOf(game.lblCurrent.caption()), !game.lblStatus.caption().isEmpty())) {
        CellButton *button = cellWidgets(*cell);
        button->setFocus(Qt::OtherFocusReason);
        button->showHintFor(2s);
        announcer->say(Spoken::hint(*cell));
        return;
    }
    const bool full = std::ranges::none_of(board.cells, [](Solver::Mark mark) { return mark == Solver::Mark::None; });
    const QString none = full ? Spoken::noHintBoardFull() : Spoken::noHintGameOver();
    QToolTip::showText(Panel1->mapToGlobal(Panel1->rect().center()), none, Panel1);
    announcer->say(none);
}

void TForm1::bindControls()
{
    for (Cell cell : allCells)
        bind(*game.CellButtons(cell), cellWidgets(cell));
    bind(game.lblCurrent, lblCurrent);
    bind(game.lblStatus, lblStatus);
    bind(game.memAI, memAI);
    bind(game.scMind, scMind);
    bind(game.rdHVsH, rdHVsH);
    bind(game.rdHVSC, rdHVSC);
    bind(game.chckHumanStarts, chckHumanStarts);
}

void TForm1::connectHandlers()
{
    connect(btn11, &QPushButton::clicked, this, &TForm1::btn11Click);
    connect(btn12, &QPushButton::clicked, this, &TForm1::btn12Click);
    connect(btn13, &QPushButton::clicked, this, &TForm1::btn13Click);
    connect(btn21, &QPushButton::clicked, this, &TForm1::btn21Click);
    connect(btn22, &QPushButton::clicked, this, &TForm1::btn22Click);
    connect(btn23, &QPushButton::clicked, this, &TForm1::btn23Click);
    connect(btn31, &QPushButton::clicked, this, &TForm1::btn31Click);
    connect(btn32, &QPushButton::clicked, this, &TForm1::btn32Click);
    connect(btn33, &QPushButton::clicked, this, &TForm1::btn33Click);
    connect(btnReset, &QPushButton::clicked, this, &TForm1::btnResetClick);
    // A tick runs the handler, however it comes: a click, a key, or the Toggle action of assistive
    // technology (which toggles without a click). A click ticks the button before.
    connect(rdHVSC, &QRadioButton::toggled, this, &TForm1::rdHVSCClick);
    connect(rdHVsH, &QRadioButton::toggled, this, &TForm1::rdHVsHClick);
    // The message box of "CPU starts" comes once the tick has been taken: assistive technology's
    // Toggle action returns at once, rather than when a person has closed the box.
    auto *cpuStarts = new Deferred(this, [this] { chckHumanStartsClick(); });
    connect(chckHumanStarts, &QCheckBox::toggled, cpuStarts, &Deferred::request);
}

// A right-click anywhere but in the log box (which has its menu of its own), or the Menu key.
void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(this, windowActions, event->globalPos());
}

// CellButtons is filled with the game itself.
void TForm1::FormCreate()
{
    game.PlayMode = Texts::humanVsCpu();
    NewGame();
}

void TForm1::btnResetClick()
{
    newGameStep();
}

// The mode changes at once; the board in play goes on under it.
void TForm1::rdHVSCClick()
{
    if (game.rdHVSC.isChecked())
        game.PlayMode = Texts::humanVsCpu();
}

void TForm1::rdHVsHClick()
{
    if (game.rdHVsH.isChecked())
        game.PlayMode = Texts::humanVsHuman();
}

void TForm1::chckHumanStartsClick()
{
    replyNow();
    showMessage(Texts::newGameStarts());
    newGameStep();
}

// A new game a person asks for is a step of the history: undo brings the last game back whole.
void TForm1::newGameStep()
{
    replyNow(); // the game that a new game can bring back is the one with the computer's reply
    Step before = stepNow();
    NewGame();
    Step after = stepNow();
    if (after.position != before.position) // a second Reset on a fresh board is nothing to take back
        history.push(
            new MoveCommand(game, account, *announcer, std::move(before), std::move(after), Spoken::newGame()));
}

// lblCurrent is left as it is: a game starts with the mark the last one ended on.
void TForm1::NewGame()
{
    for (Cell cell : allCells) {
        game.Field(cell) = Owner::Free;
        game.CellButtons(cell)->setFontColour(Colour::clBlack);
    }
    game.lblStatus.setCaption({});
    for (Button *cell : game.CellButtons.cells)
        cell->setCaption({}); // tags stay
    QList<Ply> plies;
    if (game.chckHumanStarts.isChecked()) {
        const qsizetype logged = game.memAI.lines().size();
        Ply opening = plyAt({}, true);
        opening.decision = ComputerMove(game);
        if (opening.decision->cell) {
            opening.cell = *opening.decision->cell;
            // The log box drops these lines below; the reasoning window keeps them.
            opening.log = game.memAI.lines().mid(logged);
            plies.append(opening);
        }
        toggleCurrent();
    }
    // Emptied last, so the account of the computer's opening move does not remain.
    game.memAI.clear();
    account.setPlies(plies);
}

void TForm1::HumanMove(Button &button)
{
    // A click during the pause is held: the computer replies first, and the click is answered then.
    replyNow();
    // An occupied cell is reported as such even after the end of the game.
    if (!button.caption().isEmpty()) {
        showMessage(Texts::fieldOccupied());
        return;
    }
    if (!game.lblStatus.caption().isEmpty()) {
        showMessage(Texts::gameEnded());
        return;
    }
    Step before = stepNow();
    const qsizetype logged = game.memAI.lines().size();
    QList<Ply> plies = account.plies();
    plies.append(plyAt(cellOf(button), false));
    PersonMark(game, button);
    toggleCurrent();

    if (game.PlayMode == Texts::humanVsHuman()) {
        WriteResult(game, Texts::hasWonBetweenPeople);
        // Field is not rebuilt between two people: the number is what the last snapshot left.
        AddLog(game, Texts::fieldNumberBetweenPeople(FieldNumber(game)));
        finishStep(std::move(before), std::move(plies), logged, nullptr);
        return;
    }

    BuildField(game);
    if (windowActions.pauseReply->isChecked() && !Solver::isDecided(marksOf(game))) {
        pauseBeforeReply(std::move(before), std::move(plies), logged);
        return;
    }
    reply(std::move(before), std::move(plies), logged, nullptr);
}

// The person's mark is a step of the history at once, so that undo during the pause finds it; the
// computer's reply completes it.
void TForm1::pauseBeforeReply(Step before, QList<Ply> plies, qsizetype logged)
{
    account.setPlies(plies);
    Step now = stepNow();
    QString marks = Spoken::marks(Spoken::added(before.plies, now.plies));
    auto *step = new MoveCommand(game, account, *announcer, before, std::move(now), std::move(marks));
    step->setUnfinished([this] { replyNow(); });
    history.push(step);
    pending = PendingReply{step, std::move(before), std::move(plies), logged};
    if (!pause) {
        pause = new QTimer(this);
        pause->setObjectName(QStringLiteral("replyPause"));
        pause->setSingleShot(true);
        connect(pause, &QTimer::timeout, this, &TForm1::replyNow);
    }
    pause->start(replyPause);
}

void TForm1::replyNow()
{
    if (!pending)
        return;
    PendingReply waiting = std::move(*pending);
    pending.reset();
    pause->stop();
    reply(std::move(waiting.before), std::move(waiting.plies), waiting.logged, waiting.step);
}

// The computer's answer to a person's mark against the computer, and the end of the step: a new
// step of the history, or the completion of `unfinished`.
void TForm1::reply(Step before, QList<Ply> plies, qsizetype logged, MoveCommand *unfinished)
{
    // The first side to complete a line wins: the computer does not answer a winning move.
    const QString beforeReply = CheckWinner(game);
    if (beforeReply.isEmpty() || beforeReply == Texts::nobody()) {
        Ply answer = plyAt({}, true);
        answer.againstComputer = true; // whatever the mode has been switched to during a pause
        answer.decision = ComputerMove(game);
        if (answer.decision->cell) {
            answer.cell = *answer.decision->cell;
            plies.append(answer);
        }
    }
    WriteResult(game, Texts::hasWon);
    toggleCurrent();
    // The snapshot the computer reasoned on, without its reply.
    AddLog(game, Texts::fieldNumberAgainstComputer(FieldNumber(game)));
    finishStep(std::move(before), std::move(plies), logged, unfinished);
}

// The step's lines go with its last mark, and the step onto the history.
void TForm1::finishStep(Step before, QList<Ply> plies, qsizetype logged, MoveCommand *unfinished)
{
    plies.last().log = game.memAI.lines().mid(logged);
    account.setPlies(plies);
    Step after = stepNow();
    QString marks = Spoken::marks(Spoken::added(before.plies, after.plies));
    // Who won is what the step's marks say, whatever the mode has been switched to since.
    std::optional<GameEnd> end;
    if (before.position.status.isEmpty())
        if (const std::optional<Ending> ending = endingOf(plies, !after.position.status.isEmpty()))
            end = gameEndOf(*ending);
    MoveCommand *step = unfinished;
    if (unfinished)
        unfinished->complete(std::move(after), std::move(marks));
    else
        step = new MoveCommand(game, account, *announcer, std::move(before), std::move(after), std::move(marks));
    if (end) {
        score.count(*end);
        step->countsTowards(score, *end);
    }
    if (!unfinished)
        history.push(step);
}

Cell TForm1::cellOf(const Button &button) const
{
    return *std::ranges::find(allCells, &button, [this](Cell cell) { return game.CellButtons(cell); });
}

std::optional<Ending> TForm1::ending() const
{
    return endingOf(account.plies(), !game.lblStatus.caption().isEmpty());
}

Step TForm1::stepNow() const
{
    return {positionOf(game), account.plies()};
}

// A mark about to be made at `cell` with the mark that lblCurrent shows.
Ply TForm1::plyAt(Cell cell, bool byComputer) const
{
    Ply ply;
    ply.cell = cell;
    ply.mark = markOf(game.lblCurrent.caption());
    ply.byComputer = byComputer;
    ply.againstComputer = game.PlayMode != Texts::humanVsHuman();
    ply.level = game.scMind.position();
    ply.before = marksOf(game);
    return ply;
}

// The reasoning window is built the first time it is asked for, and kept from then on.
void TForm1::showReasoning()
{
    if (!reasoning) {
        reasoning = new ReasoningWindow(game, account, this);
        // Beside the game, where the whole of it fits on the screen.
        reasoning->move(frameGeometry().topRight() + QPoint(8, 0));
        keepOnScreen(reasoning);
        // Undo and redo step through the game from there too.
        reasoning->addActions({windowActions.undo, windowActions.redo});
    }
    reasoning->show();
    reasoning->raise();
    reasoning->activateWindow();
}

void TForm1::toggleCurrent()
{
    game.lblCurrent.setCaption(game.lblCurrent.caption() == Texts::markX() ? Texts::markO() : Texts::markX());
}

// A box of its own for every message. One box kept and opened again costs more in Qt 6.4: every
// activation of its window leaves a disconnected connection on that window, which the next one
// walks (20,000 openings: 2.5 MiB more heap, the last thousand twice as slow as the first). A box
// made and destroyed each time leaves nothing under Fusion, Windows or Adwaita
// (bench_session --boxes).
void TForm1::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
    box.exec();
    // Without a window manager nothing would hand the keyboard back, and the keys would be dead.
    activateWindow();
}
