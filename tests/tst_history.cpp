// SPDX-License-Identifier: MIT
// Taking moves back and putting them back, the window's menu, its keys and its dialogs.
#include "config.h"
#include "window.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

// Drives the real game window through its buttons, keys and menus, and checks that moves and new
// games can be taken back and put back, and that the menu and the dialogs offer the actions and
// name the keys the window has. Each test, and each row of its data, gets a window of its own from
// init(), which cleanup() destroys. The history tests take a snapshot after each step, walk back
// and forth with the undo and redo keys, and compare what the window shows with the snapshots. The
// menu and dialog tests hand whileOpen() one function that opens the thing and another that looks
// at it while it is open.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    void undoAndRedoGiveBackEachPosition_data();
    void undoAndRedoGiveBackEachPosition();
    void aNewMoveDropsWhatCouldBeRedone();
    void aNewGameCanBeUndone_data();
    void aNewGameCanBeUndone();
    void aNewGameOnAFreshBoardIsNoStep();
    void refusedClicksAreNotSteps();
    void undoAndRedoAreSpoken();
    void redoOfAStepThatEndedTheGameSaysItsResult_data();
    void redoOfAStepThatEndedTheGameSaysItsResult();
    void menuOffersWhatCanBeDone();
    void menuIsOneMenuThatSaysItsKeys();
    void rightClickOpensTheWindowsMenu_data();
    void rightClickOpensTheWindowsMenu();
    void logBoxKeepsItsOwnMenu();
    void undoKeysInTheLogAreTheGames();
    void whatIsWrittenInTheLogKeepsItsPlace();
    void shortcutListIsTheWindowsKeys();
    void howToPlayTellsTheGame();
    void aboutNamesTheGame();

private:
    // Finds one of the window's actions by its exact visible text. A text that matches nothing
    // ends the whole run through qFatal, so callers use the result without a null check.
    QAction *action(const QString &text) const;

    // Owned here and not by a test function, so that cleanup() destroys the window even when a
    // failed check has returned early from the test.
    std::unique_ptr<TForm1> form;
};

void TestHistory::init()
{
    form = openWindow();
}

QAction *TestHistory::action(const QString &text) const
{
    return actionOf(*form, text);
}

// The rows name a preparation, an order of preference for cells and a limit on moves. The "set_up"
// strings are matched literally in the test, so a new one needs a branch there or it plays like
// the empty one.
void TestHistory::undoAndRedoGiveBackEachPosition_data()
{
    QTest::addColumn<QString>("set_up");
    QTest::addColumn<QList<Cell>>("cells"); // each move plays the first of these that is free
    QTest::addColumn<int>("moves");         // at most; a game that ends stops them

    // Both lists hold all nine cells, so as long as the game goes on there is a free one to find.
    const QList<Cell> centreFirst{{2, 2}, {1, 3}, {3, 1}, {1, 1}, {3, 3}, {1, 2}, {2, 1}, {2, 3}, {3, 2}};
    const QList<Cell> readingOrder{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    QTest::newRow("three moves against the computer") << "" << centreFirst << 3;
    QTest::newRow("against the computer to the end") << "" << readingOrder << 9;
    // Ends before the limit: in reading order X gets 11, 13, 22 and 31, and the seventh move
    // completes the diagonal 13, 22, 31.
    QTest::newRow("between people up to a win") << "two people" << readingOrder << 9;
    // This order fills the board without a line: X ends on 11, 13, 21, 32 and 33, O on 12, 22, 23
    // and 31.
    QTest::newRow("between people up to a full board")
        << "two people" << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}} << 9;
    // Two moves here make three steps, as the new game that the option starts is undone and redone
    // too.
    QTest::newRow("the computer opened") << "CPU starts" << centreFirst << 2;
    QTest::newRow("the mode changed mid-game") << "mode change" << centreFirst << 4;
    // Redo puts back what the computer did, not what it would do now.
    QTest::newRow("the level changed before redo") << "level change" << centreFirst << 4;
    QTest::newRow("the level changed before redo, to the end") << "level change" << readingOrder << 9;
}

// Every position comes back as it was, through Undo and Redo, on their keys.
void TestHistory::undoAndRedoGiveBackEachPosition()
{
    QFETCH(QString, set_up);
    QFETCH(QList<Cell>, cells);
    QFETCH(int, moves);

    if (set_up == u"two people")
        click(control(*form, "rdHVsH"));
    // positions[i] is the window after i steps, with the untouched start at index 0. Both loops
    // further down rely on this numbering.
    QList<Shown> positions{snapshot(*form)};
    if (set_up == u"CPU starts") { // the new game the computer opens is a step of its own
        QCOMPARE(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).text,
                 QStringLiteral("A new game will be started!"));
        positions << snapshot(*form);
    }
    // The status is empty while the game goes on, so a row that ends early, by a win or a full
    // board, stops here and not at its limit.
    for (int i = 0; i < moves && statusShown(*form).isEmpty(); ++i) {
        // Switched after two moves against the computer, so the later steps hold one mark each
        // where the first two hold a mark and its reply. No snapshot is added, because changing
        // the mode is no step.
        if (set_up == u"mode change" && i == 2)
            click(control(*form, "rdHVsH"));
        // Against the computer a reply may have taken the next cell of the list, so the choice is
        // made afresh for each move from what the buttons show.
        const auto free = std::find_if(cells.begin(), cells.end(),
                                       [this](Cell cell) { return cellAt(*form, cell)->text().isEmpty(); });
        // Wrapped so that an unexpected message box is answered and reported with its text. A
        // modal box left open would hold up the test instead.
        const MessageBoxSeen box = answerMessageBox([&] { clickCells(*form, {*free}); });
        QVERIFY2(!box.shown, qPrintable(box.text));
        positions << snapshot(*form);
    }
    // The rows with a limit of nine are meant to reach the end of the game. Without this check
    // they could pass with an unfinished game and never undo a final step.
    if (moves == 9)
        QVERIFY(!statusShown(*form).isEmpty()); // the step that ended the game is undone as well
    // Read after the moves, so in the "mode change" row this is the changed mode. Undo then goes
    // back past the point of the change and must still leave it alone.
    const QString mode = form->state().PlayMode;
    const qsizetype made = positions.size() - 1;

    // Undoing step i must show position i - 1. With three steps made, the comparisons are with
    // positions 2, 1 and 0.
    for (qsizetype i = made; i > 0; --i) {
        press(form.get(), QKeySequence::Undo);
        QCOMPARE(snapshot(*form), positions[i - 1]);
    }
    QVERIFY(!action(QStringLiteral("Undo"))->isEnabled());
    // Picks a level that surely differs from the present one: 0 becomes 3, and anything else
    // becomes 0. It has to happen between the undos and the redos, where a reply worked out anew
    // could come out differently from the recorded one.
    if (set_up == u"level change")
        setLevel(*form, form->state().scMind.position() == 0 ? 3 : 0);
    for (qsizetype i = 1; i <= made; ++i) {
        // Odd steps are redone with Ctrl+Shift+Z and even ones with Ctrl+Y, so a row of two or
        // more steps tries both keys.
        press(form.get(), i % 2 ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) : QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(snapshot(*form), positions[i]);
    }
    QVERIFY(!action(QStringLiteral("Redo"))->isEnabled());
    QCOMPARE(form->state().PlayMode, mode); // the options are settings, not steps
}

// X plays 11 and O plays 22. O's move is undone and O plays 33 instead, which makes the undone
// move unreachable: Redo goes grey, and the next undo leads to X alone on 11, not to the mark on
// 22.
void TestHistory::aNewMoveDropsWhatCouldBeRedone()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}, {2, 2}});
    press(form.get(), QKeySequence::Undo);
    QVERIFY(action(QStringLiteral("Redo"))->isEnabled());
    clickCells(*form, {{3, 3}});
    QVERIFY(!action(QStringLiteral("Redo"))->isEnabled());
    QCOMPARE(boardShown(*form), QStringLiteral("X.......O"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("X........"));
}

// Crosses the ways to start a new game with the state of the game that is left: one move made, a
// win of the computer, or a win between two people.
void TestHistory::aNewGameCanBeUndone_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("set_up");
    QTest::newRow("Reset") << "Reset"
                           << "";
    QTest::newRow("Ctrl+N") << "Ctrl+N"
                            << "";
    QTest::newRow("CPU starts") << "CPU starts"
                                << "";
    QTest::newRow("Reset after a win") << "Reset"
                                       << "win";
    QTest::newRow("CPU starts after a win between people") << "CPU starts"
                                                           << "win between people";
}

// Undo brings the last game back whole, and a second undo goes on into its moves; redo goes
// forward again to the new game.
void TestHistory::aNewGameCanBeUndone()
{
    QFETCH(QString, how);
    QFETCH(QString, set_up);
    if (set_up == u"win between people")
        click(control(*form, "rdHVsH"));
    const Shown fresh = snapshot(*form);
    QList<Cell> cells{{2, 2}};
    if (set_up == u"win") {
        setLevel(*form, 1); // the computer takes 11, 12 and 13 and wins
        cells = {{2, 2}, {3, 3}, {3, 1}};
    } else if (set_up == u"win between people")
        cells = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}};
    QList<Shown> positions;
    for (Cell cell : std::as_const(cells)) {
        clickCells(*form, {cell});
        positions << snapshot(*form);
    }
    QCOMPARE(statusShown(*form).isEmpty(), set_up.isEmpty());

    if (how == u"Reset")
        click(control(*form, "btnReset"));
    else if (how == u"Ctrl+N")
        press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
    else
        QCOMPARE(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).text,
                 QStringLiteral("A new game will be started!"));
    const Shown newGame = snapshot(*form);
    QVERIFY(newGame != positions.last());
    const bool cpuStarts = form->state().chckHumanStarts.isChecked();

    press(form.get(), QKeySequence::Undo);
    QCOMPARE(snapshot(*form), positions.last()); // marks, colours, result, "Next:", Field and the log
    QCOMPARE(control(*form, "announcer")->accessibleName(), QStringLiteral("Undone: New game"));
    QCOMPARE(form->state().chckHumanStarts.isChecked(), cpuStarts); // an option is a setting
    for (qsizetype i = positions.size() - 1; i > 0; --i) {
        press(form.get(), QKeySequence::Undo);
        QCOMPARE(snapshot(*form), positions[i - 1]);
    }
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(snapshot(*form), fresh);
    QVERIFY(!action(QStringLiteral("Undo"))->isEnabled());

    for (const Shown &position : std::as_const(positions)) {
        press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(snapshot(*form), position);
    }
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(snapshot(*form), newGame);
    // Between two people the new game put back says whose turn it is: X, which wrote the last game's
    // last mark.
    QCOMPARE(control(*form, "announcer")->accessibleName(),
             set_up == u"win between people" ? QStringLiteral("Redone: New game. X to play")
                                             : QStringLiteral("Redone: New game"));
    QVERIFY(!action(QStringLiteral("Redo"))->isEnabled());
}

// Reset twice, or on the board the window opened with, leaves nothing that undo could bring back.
void TestHistory::aNewGameOnAFreshBoardIsNoStep()
{
    click(control(*form, "btnReset"));
    QVERIFY(!action(QStringLiteral("Undo"))->isEnabled());
    clickCells(*form, {{2, 2}});
    click(control(*form, "btnReset"));
    // The second reset finds the board already fresh. Had it been recorded, the single undo below
    // would bring back an empty board and not the game with its two marks.
    click(control(*form, "btnReset"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
}

// The click on the taken cell is answered with a message and must leave the history as it was. A
// single undo therefore empties the board, and a single redo brings back the position from before
// the refused click, with nothing more to redo.
void TestHistory::refusedClicksAreNotSteps()
{
    clickCells(*form, {{2, 2}});
    const Shown afterMove = snapshot(*form);
    QCOMPARE(answerMessageBox([this] {
                 clickCells(*form, {{2, 2}});
             }).text,
             QStringLiteral("Fild is already occupied!"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(snapshot(*form), afterMove);
    QVERIFY(!action(QStringLiteral("Redo"))->isEnabled());
}

void TestHistory::undoAndRedoAreSpoken()
{
    clickCells(*form, {{2, 2}});
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(control(*form, "announcer")->accessibleName(),
             QStringLiteral("Undone: X, row 2 column 2. Computer: O, row 1 column 1"));
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(control(*form, "announcer")->accessibleName(),
             QStringLiteral("Redone: X, row 2 column 2. Computer: O, row 1 column 1"));
    // Between two people, whose turn it is once the mark is taken back or put back.
    click(control(*form, "btnReset"));
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}});
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(control(*form, "announcer")->accessibleName(), QStringLiteral("Undone: X, row 1 column 1. X to play"));
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(control(*form, "announcer")->accessibleName(), QStringLiteral("Redone: X, row 1 column 1. O to play"));
}

void TestHistory::redoOfAStepThatEndedTheGameSaysItsResult_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("said");
    QTest::newRow("between people") << true << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}
                                    << "Redone: X, row 1 column 3. X wins: row 1";
    QTest::newRow("the computer wins")
        << false << QList<Cell>{{2, 2}, {3, 3}, {3, 1}}
        << "Redone: X, row 3 column 1. Computer: O, row 1 column 3. The computer wins: row 1";
}

// The step is said again as it was first heard: its marks, and the result it brought.
void TestHistory::redoOfAStepThatEndedTheGameSaysItsResult()
{
    QFETCH(bool, twoPeople);
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, said);
    if (twoPeople)
        click(control(*form, "rdHVsH"));
    else
        setLevel(*form, 1); // the computer takes 11, 12 and 13
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    QVERIFY(!statusShown(*form).isEmpty());
    press(form.get(), QKeySequence::Undo);
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(control(*form, "announcer")->accessibleName(), said);
}

// A right-click on the board: every action with its key, Undo and Redo only when they can run.
void TestHistory::menuOffersWhatCanBeDone()
{
    const auto menuOn = [this](const QStringList &enabled) {
        QVERIFY(whileOpen<QMenu>(
            [this] {
                // What a right-click or the Menu key sends to the cell, which passes it on.
                QWidget *cell = cellAt(*form, 2, 2);
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(cell, &event);
            },
            [&](QMenu *menu) {
                QStringList items;
                QStringList on;
                for (QAction *item : menu->actions()) {
                    if (item->isSeparator())
                        continue;
                    items << item->text() + u'\t' + item->shortcut().toString();
                    if (item->isEnabled())
                        on << withoutAccessLetter(item->text());
                }
                QCOMPARE(items,
                         (QStringList{"&New game\tCtrl+N", "&Undo\tCtrl+Z", "R&edo\tCtrl+Shift+Z", "&Hint\tH",
                                      "Read the &board\tB", "Sa&y that again\tR", "&Computer's reasoning\tCtrl+L",
                                      "Show the computer's &last move\t", "&Pause before the computer replies\t",
                                      "Ne&ver lose\t", "&Score\tS", "Re&member my settings\t", "Ho&w to play\tF1",
                                      "&Keyboard shortcuts\tCtrl+?", "&About Quoxel\t", "&Quit\tCtrl+Q"}));
                QCOMPARE(on, enabled);
            }));
    };
    menuOn({"New game", "Hint", "Read the board", "Say that again", "Computer's reasoning",
            "Show the computer's last move", "Pause before the computer replies", "Never lose", "Score",
            "Remember my settings", "How to play", "Keyboard shortcuts", "About Quoxel", "Quit"});
    clickCells(*form, {{2, 2}});
    menuOn({"New game", "Undo", "Hint", "Read the board", "Say that again", "Computer's reasoning",
            "Show the computer's last move", "Pause before the computer replies", "Never lose", "Score",
            "Remember my settings", "How to play", "Keyboard shortcuts", "About Quoxel", "Quit"});
    press(form.get(), QKeySequence::Undo);
    menuOn({"New game", "Redo", "Hint", "Read the board", "Say that again", "Computer's reasoning",
            "Show the computer's last move", "Pause before the computer replies", "Never lose", "Score",
            "Remember my settings", "How to play", "Keyboard shortcuts", "About Quoxel", "Quit"});
    clickCells(*form, {{3, 3}});
    click(control(*form, "btnReset"));
    menuOn({"New game", "Undo", "Hint", "Read the board", "Say that again", "Computer's reasoning",
            "Show the computer's last move", "Pause before the computer replies", "Never lose", "Score",
            "Remember my settings", "How to play", "Keyboard shortcuts", "About Quoxel",
            "Quit"}); // the game comes back
}

// Screen readers keep the items of a menu they have read: the menu is one and the same each time
// it opens, and each item says its key.
void TestHistory::menuIsOneMenuThatSaysItsKeys()
{
    QList<QMenu *> menus;
    QList<QAccessible::Id> ids;
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(whileOpen<QMenu>([this] { press(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
                                 [&](QMenu *menu) {
                                     menus << menu;
                                     QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
                                     if (!face || !face->isValid())
                                         QFAIL("the menu has no accessible interface");
                                     ids << QAccessible::uniqueId(face);
                                     int items = 0;
                                     for (int i = 0; i < face->childCount(); ++i) {
                                         QAccessibleInterface *item = face->child(i);
                                         if (item->role() == QAccessible::Separator)
                                             continue;
                                         ++items;
                                         const QAction *action = menu->actions().at(i);
                                         QCOMPARE(item->text(QAccessible::Name), withoutAccessLetter(action->text()));
                                         QCOMPARE(item->text(QAccessible::Accelerator), action->shortcut().toString());
                                     }
                                     QCOMPARE(items, 16);
                                 }));
    }
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0], menus[1]);
    QCOMPARE(ids[0], ids[1]);
}

void TestHistory::rightClickOpensTheWindowsMenu_data()
{
    QTest::addColumn<QString>("control");
    // Takes in the window itself, the panels, labels, buttons and options, and the slider. The log
    // box is left out, as it has a menu of its own with its own test.
    for (const char *name :
         {"Form1", "imgTitle", "Panel1", "btn11", "btn33", "gbPlaymode", "rdHVsH", "rdHVSC", "chckHumanStarts",
          "lblKILevel", "scMind", "Label1", "btnReset", "lblStatus", "bllAmZug", "lblCurrent", "Label4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Wherever a person right-clicks, but in the log, the window's menu opens: the slider has none of
// its own.
void TestHistory::rightClickOpensTheWindowsMenu()
{
    QFETCH(QString, control);
    // The fetched variable hides the helper function of the same name, so the helper is reached
    // through the global scope. "Form1" stands for the window itself, which is used directly.
    QWidget *widget = control == u"Form1" ? form.get() : ::control(*form, qPrintable(control));
    QVERIFY(whileOpen<QMenu>(
        [widget] {
            const QPoint inside(widget->width() / 2, widget->height() / 2);
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
            QApplication::sendEvent(widget, &event);
        },
        [](QMenu *menu) { QCOMPARE(menu->objectName(), QStringLiteral("windowMenu")); }));
}

// The log's own menu edits its text, and has no undo of its own to offer.
void TestHistory::logBoxKeepsItsOwnMenu()
{
    auto *log = control<QPlainTextEdit>(*form, "memAI");
    QVERIFY(whileOpen<QMenu>(
        [log] {
            // The text box is a scroll area, and mouse and context menu events reach such a widget
            // through its viewport. The event is therefore sent there, in the viewport's
            // coordinates.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), log->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(log->viewport(), &event);
        },
        [](QMenu *menu) {
            QVERIFY(menu->objectName() != u"windowMenu");
            QStringList items;
            // Takes away the mnemonic mark and the key written after a tab, so that
            // "&Copy\tCtrl+C" is compared as "Copy".
            for (QAction *item : menu->actions())
                items << item->text().remove(u'&').section(u'\t', 0, 0);
            QVERIFY2(items.contains(u"Copy") && items.contains(u"Select All"), qPrintable(items.join(u'|')));
            QVERIFY2(!items.contains(u"Undo") && !items.contains(u"Redo"), qPrintable(items.join(u'|')));
            // Qt's standard menu for an editable text box starts with Undo, Redo and a separator.
            // Leaving out only the two items would put the separator on top.
            QVERIFY2(!menu->actions().constFirst()->isSeparator(), qPrintable(items.join(u'|')));
        }));
}

// With the focus in the log, the keys of undo and redo take back the game's moves, as everywhere
// in the window; the box has no history of its text to go back through.
void TestHistory::undoKeysInTheLogAreTheGames()
{
    clickCells(*form, {{2, 2}, {1, 3}});
    const Shown twoMoves = snapshot(*form);
    auto *log = control<QPlainTextEdit>(*form, "memAI");
    log->setFocus();
    // Sent to the log and not to the window: an editable text box normally claims the undo keys
    // for its own text before a window's shortcut sees them.
    QTest::keySequence(log, QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    // The first move alone writes 15 lines, so this shows that the lines of the second move went
    // away together with its marks.
    QCOMPARE(logShown(*form).size(), 15);
    QTest::keySequence(log, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(snapshot(*form), twoMoves);
    QTest::keySequence(log, QKeySequence::Undo);
    QTest::keySequence(log, QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    QCOMPARE(logShown(*form), QStringList());
    QTest::keySequence(log, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    // The log's text was replaced with each undo and redo, and the focus must survive that, or the
    // next key would go elsewhere.
    QVERIFY(log->hasFocus());
}

// What a person writes into the log belongs to the position it was written in: undo takes it away
// with that position, and redo brings it back.
void TestHistory::whatIsWrittenInTheLogKeepsItsPlace()
{
    clickCells(*form, {{2, 2}});
    auto *log = control<QPlainTextEdit>(*form, "memAI");
    log->setFocus();
    // Typing goes in at the cursor, which need not be at the end of the log. The text has to join
    // the last line for the comparison below to hold.
    log->moveCursor(QTextCursor::End);
    QTest::keyClicks(log, QStringLiteral("hello"));
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 20000hello"));
    clickCells(*form, {{1, 3}});
    const QStringList written = logShown(*form);
    // Index 14 is the last of the first move's 15 lines. The second move adds its lines after the
    // written text and leaves that text where it was.
    QCOMPARE(written.at(14), QStringLiteral("Anylse: 20000hello"));

    press(form.get(), QKeySequence::Undo);
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 20000hello"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(logShown(*form), QStringList());
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The word was typed after the first move was complete, so redo must show the log as it stood
    // when that position was left, not just the lines the move wrote.
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 20000hello"));
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(logShown(*form), written);

    // Written at the start, before the first move.
    press(form.get(), QKeySequence::Undo);
    // Two moves were made, so this second undo is back at the start, where the log is empty and
    // the note becomes its first line.
    press(form.get(), QKeySequence::Undo);
    log->setFocus();
    QTest::keyClicks(log, QStringLiteral("note"));
    clickCells(*form, {{2, 2}});
    QCOMPARE(logShown(*form).constFirst(), QStringLiteral("note"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(logShown(*form), QStringList{"note"});

    // Written while a step is undone: redo shows the step's own lines, and undo brings back what
    // was written.
    log->setFocus();
    log->moveCursor(QTextCursor::End);
    QTest::keyClicks(log, QStringLiteral(" again"));
    // Typing is no move and does not drop what can be redone. The redone step shows its log as
    // recorded, with "note" alone on the first line, while the longer "note again" is kept for the
    // position being left.
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QCOMPARE(logShown(*form).constFirst(), QStringLiteral("note"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(logShown(*form), QStringList{"note again"});
}

// The dialog's list is made from the window's own actions: every key there is a key here.
void TestHistory::shortcutListIsTheWindowsKeys()
{
    QVERIFY(whileOpen<QDialog>(
        [this] { press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Question)); },
        [this](QDialog *dialog) {
            // The label's text is HTML, so the keys are escaped before they are looked for. A key
            // with a character such as "<" would otherwise not be found.
            const QString table = dialog->findChild<QLabel *>(QStringLiteral("shortcutTable"))->text();
            for (QAction *action : form->actions()) {
                // Goes through all the keys of an action and not just the first, which is the only
                // one the menu shows.
                for (const QKeySequence &key : action->shortcuts())
                    QVERIFY2(table.contains(key.toString(QKeySequence::NativeText).toHtmlEscaped()),
                             qPrintable(key.toString()));
            }
            // These are named outright and not taken from the actions. They are read as UTF-8
            // because the ellipsis is not a Latin-1 character.
            for (const char *key : {"1 … 9", "Keypad 1 … 9", "Arrow keys", "Space", "Shift+F10"})
                QVERIFY2(table.contains(QString::fromUtf8(key)), key);
        }));
}

// F1 opens "How to play": a text for a player, with the focus in it, that tells each thing a new
// player asks about and every key of the window, as the keys are set.
void TestHistory::howToPlayTellsTheGame()
{
    QVERIFY(whileOpen<QDialog>(
        [this] { press(form.get(), QKeySequence(Qt::Key_F1)); },
        [this](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("How to play"));
            auto *text = dialog->findChild<QTextEdit *>(QStringLiteral("howToPlayText"));
            QVERIFY(text);
            QCOMPARE(dialog->focusWidget(), text);
            QCOMPARE(text->accessibleName(), QStringLiteral("How to play"));
            // A document to read with a caret, line by line, its headings headings, and nothing in
            // its text that is no character of a language (a table's frame marks).
            QVERIFY(text->isReadOnly());
            QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(text);
            QVERIFY(face && face->textInterface());
            QCOMPARE(face->role(), QAccessible::EditableText);
            QVERIFY(face->state().readOnly);
            const QString read = face->textInterface()->text(0, face->textInterface()->characterCount());
            for (const QChar c : read)
                QVERIFY2(c.category() != QChar::Other_PrivateUse && c.category() != QChar::Other_NotAssigned
                             && c != QChar::ObjectReplacementCharacter,
                         qPrintable(QString::number(c.unicode(), 16)));
            QStringList headings;
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
                if (block.blockFormat().headingLevel() > 0)
                    headings << block.text();
            }
            QCOMPARE(headings.first(), QStringLiteral("The game"));
            QCOMPARE(headings.last(), QStringLiteral("Keys"));
            const QTextCursor start = text->textCursor();
            QTest::keyClick(text, Qt::Key_Down);
            QVERIFY(text->textCursor().position() > start.position());
            const QString plain = text->toPlainText();
            for (const char *part :
                 {"a row, a column or a diagonal", "Human VS CPU", "Human VS Human", "Level 0",
                  "Level 1: takes the first free cell", "Level 2: blocks your lines", "Level 3, Hard: completes",
                  "CPU starts", "the mark the last game ended on", "Anylse:", "Computer's reasoning", "H gives a hint",
                  "Score", "Right-click", "the Menu key or Shift+F10", "B reads the whole board", "R says the last"})
                QVERIFY2(plain.contains(QLatin1StringView(part)), part);
            for (QAction *action : form->actions()) {
                for (const QKeySequence &key : action->shortcuts())
                    QVERIFY2(plain.contains(key.toString(QKeySequence::NativeText)), qPrintable(key.toString()));
            }
            // The text names each action's own key where it tells of it, not only in the key table.
            const QList<std::pair<const char *, const char *>> told{
                {"New game", "\"Reset\", or %1, starts a new game"},
                {"Undo", "%1 undoes"},
                {"Redo", "%1 redoes"},
                {"Hint", "%1 gives a hint"},
                {"Computer's reasoning", "\"Computer's reasoning\" (%1) tells"},
                {"Read the board", "%1 reads the whole board"},
                {"Say that again", "%1 says the last"},
            };
            for (const auto &[name, sentence] : told) {
                const QString key = action(QLatin1StringView(name))->shortcut().toString(QKeySequence::NativeText);
                QVERIFY2(plain.contains(QString::fromUtf8(sentence).arg(key)), name);
            }
        }));
}

void TestHistory::aboutNamesTheGame()
{
    QVERIFY(whileOpen<QMessageBox>(
        [this] { action(QStringLiteral("About Quoxel"))->trigger(); },
        [](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("About Quoxel"));
            // The version is joined to the name by the compiler, which works only while the macro
            // is a string literal.
            for (const char *part : {"Quoxel " QUOXEL_VERSION, "MIT", QUOXEL_WEB_ADDRESS, QUOXEL_CONTACT_EMAIL})
                QVERIFY2(box->text().contains(QLatin1StringView(part)), part);
        }));
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests, apart from the set-up, clean-up and data functions.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
