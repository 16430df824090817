// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "access/accessibility.h"
#include "access/announcer.h"
#include "board/texts.h"
#include "menu/lastmove.h"
#include "menu/placement.h"
#include "menu/reasoning.h"
#include "menu/scoredialog.h"
#include "session/hint.h"
#include "window/bind.h"
#include "window/cellbutton.h"
#include "window/deferred.h"
#include "window/focus.h"
#include "window/keyboard.h"
#include "window/logbox.h"
#include "window/tips.h"
#include "window/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    // Before any control exists: Qt 6.8 makes the window's interface while the controls are set up
    // (and keeps it), and one made before the factory is a filler, not a frame.
    installAccessibleInterfaces();
    setupUi(this);
    play = new Session(this); // with the kept options on its controls, before the widgets show them
    bindControls();
    connectHandlers();
    new BoardKeys(this, cellWidgets);
    windowActions = createActions(this, btnReset);
    outlineComputersLastMove(windowActions.showLastMove, play->account(), cellWidgets);
    nameControls(*this, play->game, play->account());
    setTips(*this);
    tabToTheTicked(rdHVsH, rdHVSC);
    markFocus(scMind);
    FormCreate();
    announcer = new Announcer(*play, this); // from here on: the window's opening game is not news
    connectMenu();
}

void TForm1::bindControls()
{
    Game &game = play->game;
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
    connect(play, &Session::message, this, &TForm1::showMessage);
}

// The menu's actions: the history, the options kept with the session, what a screen reader hears
// on request, and the windows of their own.
void TForm1::connectMenu()
{
    followHistory(windowActions, *play);
    windowActions.showLastMove->setChecked(play->showsLastMove());
    windowActions.pauseReply->setChecked(play->pausesBeforeReply());
    windowActions.neverLose->setChecked(play->neverLoses());
    setLevelApplies(scMind, !play->neverLoses());
    windowActions.remember->setChecked(play->remembers());
    connect(windowActions.showLastMove, &QAction::toggled, play, &Session::setShowLastMove);
    connect(windowActions.pauseReply, &QAction::toggled, play, &Session::setPauseBeforeReply);
    connect(windowActions.remember, &QAction::toggled, play, &Session::setRemember);
    tellKeeping();
    connect(windowActions.neverLose, &QAction::toggled, this, [this](bool on) {
        play->setNeverLose(on);
        setLevelApplies(scMind, !on);
    });

    const Account &account = play->account();
    // An option ticked or unticked by a person is confirmed: the menu closes at once, and the
    // focus it hands back is all a screen reader would say.
    for (QAction *option :
         {windowActions.showLastMove, windowActions.pauseReply, windowActions.neverLose, windowActions.remember}) {
        connect(option, &QAction::triggered, announcer,
                [this, option](bool on) { announcer->say(Spoken::option(option->text(), on)); });
    }
    connect(windowActions.readBoard, &QAction::triggered, this,
            [this, &account] { sayOverTheBoard(Spoken::board(account.board(), account.next(), account.ending())); });
    connect(windowActions.hint, &QAction::triggered, this, &TForm1::showHint);
    connect(&account, &Account::changed, this, [this] {
        for (CellButton *cell : cellWidgets.cells)
            cell->setHinted(false); // a hint holds until the next step
    });
    connect(windowActions.sayAgain, &QAction::triggered, this, [this] { sayOverTheBoard(announcer->lastSaid()); });
    connect(&play->game.scMind, &ScrollBar::positionChanged, announcer,
            [this](int level) { announcer->say(Spoken::level(level)); });
    connect(windowActions.reasoning, &QAction::triggered, this, &TForm1::showReasoning);
    connect(windowActions.score, &QAction::triggered, this,
            [this] { showScore(this, play->score(), [this](const QString &text) { announcer->say(text); }); });
}

// The focus goes to the hinted cell, which is ringed until the next step, and the hint is said and
// shown at the cell; a hint there is none of is said and shown over the board.
void TForm1::showHint()
{
    play->replyNow(); // during a pause the hint is for the person's next mark, after the reply
    const Account &account = play->account();
    const Solver::Board board = account.board();
    if (const std::optional<Cell> cell = hintCell(board, account.next(), account.decided())) {
        CellButton *button = cellWidgets(*cell);
        // As a key moves it, so that the focus frame shows.
        button->setFocus(Qt::ShortcutFocusReason);
        button->setHinted(true);
        const QString said = Spoken::hint(*cell, Solver::rate(board, account.next()).outcome);
        announcer->say(said);
        showTip(button, said);
        return;
    }
    const bool full = std::ranges::none_of(board.cells, [](Solver::Mark mark) { return mark == Solver::Mark::None; });
    sayOverTheBoard(full ? Spoken::noHintBoardFull() : Spoken::noHintGameOver());
}

// Said, and shown over the board for a sighted person beside the one who hears it.
void TForm1::sayOverTheBoard(const QString &text)
{
    announcer->say(text);
    showTip(Panel1, text);
}

// A right-click anywhere but in the log box (which has its menu of its own), or the Menu key.
void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(this, windowActions, event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
}

// A reply the pause holds back waits while a modal window (a message, How to play, the keys, the
// score, About) is open over the game, and comes once it has closed.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        play->holdReply(event->type() == QEvent::WindowBlocked);
    return QWidget::event(event);
}

// CellButtons is filled with the game itself.
void TForm1::FormCreate()
{
    play->start();
}

void TForm1::btnResetClick()
{
    play->newGameStep();
}

// The mode changes at once; the board in play goes on under it.
void TForm1::rdHVSCClick()
{
    if (play->game.rdHVSC.isChecked())
        play->game.PlayMode = Texts::humanVsCpu();
}

void TForm1::rdHVsHClick()
{
    if (play->game.rdHVsH.isChecked())
        play->game.PlayMode = Texts::humanVsHuman();
}

void TForm1::chckHumanStartsClick()
{
    play->computerStartsChanged();
}

void TForm1::HumanMove(Button &button)
{
    const Game &game = play->game;
    play->move(*std::ranges::find(allCells, &button, [&game](Cell cell) { return game.CellButtons(cell); }));
}

// The reasoning window is built the first time it is asked for, and kept from then on.
void TForm1::showReasoning()
{
    if (!reasoning) {
        reasoning = new ReasoningWindow(*play, this);
        placeBesideTheGame(reasoning, this, Panel1);
        keepOnScreen(reasoning);
        // Undo and redo step through the game from there too.
        reasoning->addActions({windowActions.undo, windowActions.redo});
    }
    reasoning->show();
    reasoning->raise();
    reasoning->activateWindow();
}

// That the settings cannot be kept is said in a box once a run, with the system's reason, and so is
// their being kept again; after the step that found it, not in the middle of it.
void TForm1::tellKeeping()
{
    auto *told = new Deferred(this, [this] { showMessage(keepingTold); });
    connect(play, &Session::keepingFailed, told, [this, told](const QString &reason) {
        if (std::exchange(toldFailing, true))
            return;
        keepingTold = tr("Your settings and score cannot be kept: %1. The game goes on, and tries again at each "
                         "change.")
                          .arg(reason);
        told->request();
    });
    connect(play, &Session::keepingWorksAgain, told, [this, told] {
        if (std::exchange(toldWorking, true))
            return;
        keepingTold = tr("Your settings and score are kept again.");
        told->request();
    });
}

// A box of its own for every message. One box kept and opened again costs more in Qt 6.4: every
// activation of its window leaves a disconnected connection on that window, which the next one
// walks (20,000 openings: 2.5 MiB more heap, the last thousand twice as slow as the first). A box
// made and destroyed each time leaves nothing under Fusion, Windows or Adwaita
// (bench_session --boxes).
void TForm1::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
    // Fusion gives each new box's OK button an icon of its own, and the pixmap cache keeps what
    // each one drew under a key of its own: about 1.9 KiB a box on a real X server, a plain Qt
    // program's boxes alike. Every box shows the first one's icon instead, which is drawn once.
    if (QAbstractButton *ok = box.button(QMessageBox::Ok); ok && !ok->icon().isNull()) {
        if (okIcon.isNull() || okIconStyle != style()->name()) {
            okIcon = ok->icon();
            okIconStyle = style()->name();
        }
        ok->setIcon(okIcon);
    }
    box.exec();
    // Without a window manager nothing would hand the keyboard back, and the keys would be dead.
    activateWindow();
}
