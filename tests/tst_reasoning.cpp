// SPDX-License-Identifier: MIT
// What the reasoning window tells of a game: the computer's decisions in plain words, every mark
// rated by a perfect player, and the window that shows them as the game goes.
#include "boards.h"
#include "computer/computer.h"
#include "menu/reasoning.h"
#include "session/review.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include <memory>

class TestReasoning : public QObject
{
    Q_OBJECT

private slots:
    // One position for each way the computer places a mark: the decision it hands up, and the
    // sentence that explains it, beside the move the log tells of.
    void decisionOfEachStrategy_data();
    void decisionOfEachStrategy();

    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    // Not there until it is asked for, then one window, beside the game and not in its way.
    void windowIsBuiltWhenFirstOpened();
    // Open from the start or only at the end, it shows the same account; every undo and redo
    // shows what was shown at that step, and a new game starts the account afresh.
    // Open, the window changes only the items that changed: what it shows is always what a window
    // made afresh on the same game shows, through moves, undo, redo, new games and mode changes.
    void anUpdatedListIsTheListMadeAfresh();
    // What it paints is what a window made afresh paints: a text or a small board kept from an
    // earlier move is never shown for another.
    void anUpdatedListPaintsAsTheListMadeAfresh();
    void followsMovesUndoRedoAndNewGames_data();
    void followsMovesUndoRedoAndNewGames();
    void openedLateShowsWhatFollowedLive();
    // A game lost to a fork: the review marks the person's move after which the fork could not be
    // stopped, with the cell that would have held the draw.
    void reviewNamesTheMoveThatAllowedAFork();
    void firstMistakeIsMarkedWithTheMoversBetterCell_data();
    void firstMistakeIsMarkedWithTheMoversBetterCell();
    // Each small board is the position before its move, the move's cell and mark, the cells weighed.
    void smallBoardsShowThePositionBeforeEachMove();
    // Each mark is a list item that a screen reader reads by what was done and why.
    void eachMoveIsAnItemNamedByItsExplanation();
    // The log's own lines fold away under each card until they are asked for, kept with the
    // settings; the computer's opening move keeps the lines the log box drops.
    void logLinesFoldAwayUntilAskedFor();
    // The mode and level that the next move follows, as they change.
    void showsTheModeAndLevel();

private:
    QWidget *openReasoning();
    QStringList shown();

    std::unique_ptr<TForm1> form;
};

namespace {

// The roles the list's delegate paints from.
using namespace MoveItem;

QString nameOf(Strategy strategy)
{
    switch (strategy) {
    case Strategy::None:
        return QStringLiteral("none");
    case Strategy::LowLevelChoice:
        return QStringLiteral("low level choice");
    case Strategy::Completion:
        return QStringLiteral("completion");
    case Strategy::Defence:
        return QStringLiteral("defence");
    case Strategy::Centre:
        return QStringLiteral("centre");
    case Strategy::Cross:
        return QStringLiteral("cross");
    case Strategy::Horizontal:
        return QStringLiteral("horizontal");
    case Strategy::Vertical:
        return QStringLiteral("vertical");
    case Strategy::LastResort:
        return QStringLiteral("last resort");
    case Strategy::Perfect:
        return QStringLiteral("perfect");
    }
    return QStringLiteral("not a strategy");
}

// A line by its three cells' names: "11 12 13".
QString nameOf(const std::optional<Line> &line)
{
    if (!line)
        return {};
    QStringList cells;
    for (Cell cell : *line)
        cells << cellName(cell);
    return cells.join(u' ');
}

} // namespace

void TestReasoning::decisionOfEachStrategy_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("explanation");

    // clang-format off
    QTest::newRow("completion of a row") << "X..oo.X.." << 3 << "completion" << "21 22 23" << "23"
        << "Completed its own line: row 2";
    QTest::newRow("completion of a column") << ".o.X...o." << 3 << "completion" << "12 22 32" << "22"
        << "Completed its own line: column 2";
    QTest::newRow("defence of a row") << "XX......." << 2 << "defence" << "11 12 13" << "13"
        << "Blocked your line in row 1 at column 3";
    QTest::newRow("defence of a column") << "X..X....." << 2 << "defence" << "11 21 31" << "31"
        << "Blocked your line in column 1 at row 3";
    QTest::newRow("defence of the diagonal") << "X...X...." << 3 << "defence" << "11 22 33" << "33"
        << "Blocked your line on the diagonal from top left at row 3 column 3";
    QTest::newRow("defence of the anti-diagonal") << "..X...X.." << 2 << "defence" << "13 22 31" << "22"
        << "Blocked your line on the diagonal from top right at row 2 column 2";
    QTest::newRow("corner 13, its opposite free") << "X...o...." << 3 << "cross" << "13 22 31" << "13"
        << "Took the corner at row 1 column 3: its opposite corner was free";
    QTest::newRow("corner 31, its opposite its own") << "X.o.o...." << 3 << "cross" << "13 22 31" << "31"
        << "Took the corner at row 3 column 1: it already held the opposite corner, at row 1 column 3";
    QTest::newRow("corner 33 past a person's corner") << "....o.X.." << 2 << "cross" << "11 22 33" << "33"
        << "Took the corner at row 3 column 3: its opposite corner was free";
    QTest::newRow("corner 11, its opposite its own") << "..X.o.X.o" << 2 << "cross" << "11 22 33" << "11"
        << "Took the corner at row 1 column 1: it already held the opposite corner, at row 3 column 3";
    QTest::newRow("centre") << "X........" << 3 << "centre" << "" << "22" << "Took the centre: it was free";
    QTest::newRow("horizontal, an empty row") << "....X...." << 3 << "horizontal" << "11 12 13" << "11"
        << "Started on row 1, which was empty: row 1 column 1";
    QTest::newRow("horizontal, a row with its mark") << "o...X...X" << 3 << "horizontal" << "11 12 13" << "12"
        << "Built on its own mark in row 1: row 1 column 2";
    QTest::newRow("vertical at level 0, which leaves a threat open") << "X.o.X.X.." << 0 << "vertical" << "13 23 33"
        << "23" << "Built on its own mark in column 3: row 2 column 3";
    QTest::newRow("last resort") << "X...X..X." << 0 << "last resort" << "" << "12"
        << "Took the first free cell, row 1 column 2: nothing else applied";
    QTest::newRow("level 0 takes the centre") << "X........" << 0 << "centre" << "" << "22"
        << "Took the centre: it was free";
    QTest::newRow("level 1 takes the first free cell") << "XO......." << 1 << "low level choice" << "" << "13"
        << "At level 1 it takes the first free cell: row 1 column 3";
    QTest::newRow("level 1 past a threat") << "XX..o...." << 1 << "low level choice" << "" << "13"
        << "At level 1 it takes the first free cell: row 1 column 3";
    QTest::newRow("full board") << "XOXXOOOXX" << 3 << "none" << "" << "" << "The board was full: it placed nothing";
    // After a change of mode, Field's "yours" and "its own" are not the letters on the board: the
    // computer, playing O, says only what the marks show, or nothing.
    QTest::newRow("defence of a line of an X and an O") << "XO......." << 2 << "defence" << "11 12 13" << "13" << "";
    QTest::newRow("defence of two O placed by people") << "OO......." << 2 << "defence" << "11 12 13" << "13"
        << "Completed a line at row 1 column 3 and won";
    QTest::newRow("defence of two X placed by people") << "X...X...." << 2 << "defence" << "11 22 33" << "33"
        << "Blocked your line on the diagonal from top left at row 3 column 3";
    // Row 2's X and O are nothing to block, but the O it plays there completes the diagonal.
    QTest::newRow("defence of an X and an O that wins elsewhere") << "..OO.XO.." << 2 << "defence" << "21 22 23"
        << "22" << "Completed a line at row 2 column 2 and won";
    QTest::newRow("completion of its X and its O") << "xo......." << 3 << "completion" << "11 12 13" << "13" << "";
    QTest::newRow("completion of two of its X") << ".x..x...." << 3 << "completion" << "12 22 32" << "32" << "";
    QTest::newRow("corner opposite its X") << "..x.o...." << 3 << "cross" << "13 22 31" << "31" << "Took the corner at row 3 column 1";
    QTest::newRow("row beside its X") << "x...O...." << 3 << "horizontal" << "11 12 13" << "12" << "";
    QTest::newRow("column below its X") << "X.x.X.X.." << 0 << "vertical" << "13 23 33" << "23" << "";
    // clang-format on
}

void TestReasoning::decisionOfEachStrategy()
{
    QFETCH(QString, board);
    QFETCH(int, level);
    QFETCH(QString, strategy);
    QFETCH(QString, line);
    QFETCH(QString, cell);
    QFETCH(QString, explanation);

    Game game;
    preparePosition(game, board, level);
    const Grid<qint32> field = game.Field;
    const Solver::Board before = marksOf(game);
    const Decision decision = ComputerMove(game);

    QCOMPARE(decision.level, level);
    QCOMPARE(nameOf(decision.strategy), strategy);
    QCOMPARE(nameOf(decision.line), line);
    QCOMPARE(decision.cell ? cellName(*decision.cell) : QString(), cell);
    QCOMPARE(decision.field, field);
    QCOMPARE(::explanation(decision, before, Solver::Mark::O), explanation);
    // The decision is the move the board shows.
    const QString after = boardOf(game);
    for (Cell at : allCells) {
        const qsizetype index = (at.r - 1) * 3 + at.c - 1;
        QCOMPARE(after[index] != board[index], decision.cell == at);
    }
}

void TestReasoning::init()
{
    form = openWindow();
}

// Ctrl+L, as a person opens it.
QWidget *TestReasoning::openReasoning()
{
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *window = form->findChild<QWidget *>(QStringLiteral("reasoningWindow"));
    if (!window || !window->isVisible())
        qFatal("Ctrl+L opened no reasoning window");
    return window;
}

// What the window shows: its two lines over the list, then each item's text, accessible name and
// description.
QStringList TestReasoning::shown()
{
    auto *window = form->findChild<QWidget *>(QStringLiteral("reasoningWindow"));
    if (!window || !window->isVisible())
        window = openReasoning();
    QStringList seen{window->findChild<QLabel *>(QStringLiteral("reasoningSettings"))->text(),
                     window->findChild<QLabel *>(QStringLiteral("reasoningSummary"))->text()};
    auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    for (int i = 0; i < moves->count(); ++i) {
        const QListWidgetItem *item = moves->item(i);
        seen << item->text() << item->data(Qt::AccessibleTextRole).toString()
             << item->data(Qt::AccessibleDescriptionRole).toString();
    }
    return seen;
}

void TestReasoning::windowIsBuiltWhenFirstOpened()
{
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("reasoningWindow")));
    QWidget *window = openReasoning();
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), QStringLiteral("Computer's reasoning"));
    QVERIFY(window->minimumSize().width() < window->maximumSize().width()); // resizable
    // The game goes on with the window open.
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QCOMPARE(window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"))->count(), 2);
    // Closed, it is kept, and opened again it shows what was played meanwhile.
    window->close();
    clickCells(*form, {{3, 3}});
    QCOMPARE(openReasoning(), window);
    QCOMPARE(form->findChildren<ReasoningWindow *>().size(), 1);
    QCOMPARE(window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"))->count(), 4);
    // Undo and redo work from the reasoning window, and it follows them.
    press(window, QKeySequence::Undo);
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QCOMPARE(window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"))->count(), 2);
    press(window, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"))->count(), 4);
}

namespace {

// Every item of a reasoning window's list, with every role it is painted and read from.
QStringList itemsOf(const QWidget *window)
{
    QStringList items;
    const auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    for (int i = 0; i < moves->count(); ++i) {
        const QListWidgetItem *item = moves->item(i);
        QStringList roles;
        for (int role :
             {int(BoardRole), int(PlayedRole), int(MarkRole), int(BetterRole), int(TitleRole), int(MistakeRole),
              int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)})
            roles << item->data(role).toString();
        for (int role : {int(WeighedRole), int(ParagraphsRole), int(LogRole)}) {
            QStringList values;
            for (const QVariant &value : item->data(role).toList())
                values << value.toString();
            roles << values.join(u',');
        }
        items << roles.join(u'|');
    }
    items << window->findChild<QLabel *>(QStringLiteral("reasoningSummary"))->text();
    return items;
}

} // namespace

namespace {

// One step of a script: "undo" and "redo" by their keys in the reasoning window, "new" (Reset),
// "people" and "computer" (the mode), or a cell ("12") clicked, its message box answered.
void takeStep(TForm1 &form, QWidget *window, const QString &step)
{
    if (step == u"undo")
        press(window, QKeySequence::Undo);
    else if (step == u"redo")
        press(window, QKeySequence(Qt::CTRL | Qt::Key_Y));
    else if (step == u"new")
        click(control(form, "btnReset"));
    else if (step == u"people")
        click(control(form, "rdHVsH"));
    else if (step == u"computer")
        click(control(form, "rdHVSC"));
    else
        (void)answerMessageBox([&] { click(cellAt(form, step.at(0).digitValue(), step.at(1).digitValue())); });
}

} // namespace

void TestReasoning::anUpdatedListIsTheListMadeAfresh()
{
    QWidget *window = openReasoning();
    // A lost game with a mistake, undone into and out of, a new game undone, a change of mode.
    const QStringList script{"12",   "32",     "31",   "undo", "undo",     "redo", "redo", "11",  "new", "undo",
                             "undo", "people", "undo", "33",   "computer", "21",   "redo", "new", "22"};
    for (const QString &step : script) {
        takeStep(*form, window, step);
        ReasoningWindow fresh(form->session(), nullptr);
        fresh.show();
        QCOMPARE(itemsOf(window), itemsOf(&fresh));
    }
}

namespace {

// The list as it is painted, scrolled where it is, without the focus frame, which only the active
// window shows.
QImage paintedList(QWidget *window)
{
    auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    moves->clearFocus();
    return moves->viewport()->grab().toImage();
}

} // namespace

void TestReasoning::anUpdatedListPaintsAsTheListMadeAfresh()
{
    QWidget *window = openReasoning();
    // Tall enough for every item to be in view: the pictures compare what is painted, not where
    // each list is scrolled to.
    window->resize(520, 1400);
    // The same moves come back as other items and rows: the opening after undo and a new game, a
    // first mistake undone and made again, the same cells between people.
    const QStringList script{"12", "32",  "31", "undo",   "undo", "33", "undo", "redo", "new",  "12",       "32", "31",
                             "11", "new", "12", "people", "32",   "31", "undo", "undo", "undo", "computer", "32", "31"};
    int changes = 0;
    QImage before = paintedList(window);
    for (const QString &step : script) {
        takeStep(*form, window, step);
        ReasoningWindow fresh(form->session(), nullptr);
        fresh.resize(window->size());
        fresh.show();
        QApplication::processEvents();
        const QImage live = paintedList(window);
        QCOMPARE(live, paintedList(&fresh));
        changes += int(live != before);
        before = live;
    }
    // Every step but the two changes of mode shows another list.
    QCOMPARE(changes, int(script.size()) - 2);
}

void TestReasoning::followsMovesUndoRedoAndNewGames_data()
{
    QTest::addColumn<QString>("set_up");
    QTest::addColumn<QList<Cell>>("cells"); // each move plays the first of these that is free

    const QList<Cell> readingOrder{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    const QList<Cell> centreFirst{{2, 2}, {1, 3}, {3, 1}, {1, 1}, {3, 3}, {1, 2}, {2, 1}, {2, 3}, {3, 2}};
    QTest::newRow("against the computer") << "" << readingOrder;
    QTest::newRow("between people") << "two people" << centreFirst;
    QTest::newRow("the computer opened") << "CPU starts" << centreFirst;
    QTest::newRow("the mode changed mid-game") << "mode change" << centreFirst;
    QTest::newRow("at level 1") << "level 1" << centreFirst;
}

void TestReasoning::followsMovesUndoRedoAndNewGames()
{
    QFETCH(QString, set_up);
    QFETCH(QList<Cell>, cells);

    openReasoning();
    if (set_up == u"two people")
        click(control(*form, "rdHVsH"));
    if (set_up == u"level 1")
        setLevel(*form, 1);
    if (set_up == u"CPU starts")
        QVERIFY(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).shown);
    const auto marks = [this] { return int(9 - boardShown(*form).count(u'.')); };

    // What the window shows after each step, recorded as the game is played.
    QList<QStringList> steps;
    QList<int> marksAt;
    const auto record = [&] {
        steps << shown();
        marksAt << marks();
    };
    record();
    for (int i = 0; statusShown(*form).isEmpty(); ++i) {
        if (set_up == u"mode change" && i == 2)
            click(control(*form, "rdHVsH"));
        const auto free = std::find_if(cells.begin(), cells.end(),
                                       [this](Cell cell) { return cellAt(*form, cell)->text().isEmpty(); });
        QVERIFY(!answerMessageBox([&] { clickCells(*form, {*free}); }).shown);
        record();
    }
    const QStringList last = steps.last();
    // Each item is one mark on the board; two lines stand over them, three entries each.
    QVERIFY(steps.size() >= 3);
    for (qsizetype i = 0; i < steps.size(); ++i)
        QCOMPARE((steps[i].size() - 2) / 3, marksAt[i]);

    // The mode is a setting that undo leaves alone, so the line that names it is left out.
    for (qsizetype i = steps.size() - 1; i > 0; --i) {
        press(form.get(), QKeySequence::Undo);
        QCOMPARE(shown().mid(1), steps[i - 1].mid(1));
    }
    for (qsizetype i = 1; i < steps.size(); ++i) {
        press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(shown().mid(1), steps[i].mid(1));
    }
    // A new game empties the account, or holds the computer's opening; undo brings the game back.
    click(control(*form, "btnReset"));
    const QStringList fresh = shown();
    QCOMPARE((fresh.size() - 2) / 3, set_up == u"CPU starts" ? 1 : 0);
    QCOMPARE(fresh.mid(1, 1),
             QStringList{set_up == u"CPU starts" ? "No mistake so far: every move kept what the position held."
                                                 : "No moves yet in this game."});
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(shown(), last);
}

void TestReasoning::openedLateShowsWhatFollowedLive()
{
    const auto play = [](TForm1 &window) {
        clickCells(window, {{1, 1}, {1, 2}});
        setLevel(window, 2);
        clickCells(window, {{3, 1}});
        click(control(window, "rdHVsH"));
        clickCells(window, {{3, 3}, {2, 3}});
    };
    openReasoning();
    play(*form);
    const QStringList live = shown();
    form = openWindow();
    play(*form);
    QCOMPARE(shown(), live);
    QCOMPARE((live.size() - 2) / 3, 8);
}

void TestReasoning::reviewNamesTheMoveThatAllowedAFork()
{
    // X 12, O 22; X 32, O 13 (threatening 31); X 31 is forced, O 33 blocks row 3 and forks 11 and
    // 23; X 11, O 23 wins.
    clickCells(*form, {{1, 2}, {3, 2}, {3, 1}, {1, 1}});
    QCOMPARE(statusShown(*form), QStringLiteral("O has won"));
    const QStringList seen = shown();
    QCOMPARE(seen[1], QStringLiteral("The first mistake: move 3, X in row 3 column 2."));
    const auto descriptionOf = [&seen](int move) { return seen[2 + 3 * (move - 1) + 2]; };
    QCOMPARE(descriptionOf(1), QStringLiteral("Kept the draw"));
    QCOMPARE(descriptionOf(2), QStringLiteral("Kept the draw"));
    QCOMPARE(descriptionOf(3),
             QStringLiteral("A mistake: after this the computer could force a win; row 1 column 1 would have "
                            "held the draw. The game's first mistake"));
    QCOMPARE(descriptionOf(4), QStringLiteral("Kept the win"));
    QCOMPARE(descriptionOf(5), QStringLiteral("The game was already lost"));
    // O's 33 makes two lines at once; its 23 completes one of them, and the review ends with the
    // result and how it came.
    QCOMPARE(descriptionOf(6),
             QStringLiteral("Made two lines at once, column 3 and diagonal from top left: only one "
                            "can be blocked"));
    QCOMPARE(descriptionOf(8),
             QStringLiteral("Completed column 3 and won. Result: the computer won, completing column "
                            "3 at row 2 column 3, after two lines at once at row 3 column 3"));
}

void TestReasoning::firstMistakeIsMarkedWithTheMoversBetterCell_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<int>("move"); // the first mistake's
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("better"); // index 0..8 in reading order

    QTest::newRow("a fork let in")
        << false << QList<Cell>{{1, 2}, {3, 2}, {3, 1}, {1, 1}} << 3
        << "A mistake: after this the computer could force a win; row 1 column 1 would have held the draw" << 0;
    // O's best cell is not X's: 12 would be X's best on the board O answered.
    QTest::newRow("O beside X's corner")
        << true << QList<Cell>{{1, 1}, {1, 2}} << 2
        << "A mistake: after this X could force a win; row 2 column 2 would have held the draw" << 4;
}

void TestReasoning::firstMistakeIsMarkedWithTheMoversBetterCell()
{
    QFETCH(bool, twoPeople);
    QFETCH(QList<Cell>, cells);
    QFETCH(int, move);
    QFETCH(QString, verdict);
    QFETCH(int, better);
    if (twoPeople)
        click(control(*form, "rdHVsH"));
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    auto *moves = openReasoning()->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    const QListWidgetItem *mistake = moves->item(move - 1);
    QCOMPARE(mistake->data(ParagraphsRole).toStringList().last(), verdict);
    QCOMPARE(mistake->data(BetterRole).toInt(), better);
    QCOMPARE(mistake->data(Qt::AccessibleDescriptionRole).toString(),
             verdict + QStringLiteral(". The game's first mistake"));
    // The bold line is painted for the first mistake only.
    for (int i = 0; i < moves->count(); ++i)
        QCOMPARE(moves->item(i)->data(MistakeRole).toInt() == 2, i == move - 1);
}

void TestReasoning::smallBoardsShowThePositionBeforeEachMove()
{
    clickCells(*form, {{1, 1}, {3, 3}}); // O takes the centre, then the corner 13 on 13-22-31
    auto *moves = openReasoning()->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    QStringList painted;
    for (int i = 0; i < moves->count(); ++i) {
        const QListWidgetItem *item = moves->item(i);
        QStringList weighed;
        for (const QVariant &cell : item->data(WeighedRole).toList())
            weighed << cell.toString();
        painted << QStringLiteral("%1 %2%3 [%4]")
                       .arg(item->data(BoardRole).toString())
                       .arg(item->data(MarkRole).toString())
                       .arg(item->data(PlayedRole).toInt())
                       .arg(weighed.join(u' '));
    }
    QCOMPARE(painted, (QStringList{"......... X0 []", "X........ O4 []", "X...O.... X8 []", "X...O...X O2 [2 4 6]"}));
}

void TestReasoning::eachMoveIsAnItemNamedByItsExplanation()
{
    clickCells(*form, {{1, 1}, {3, 3}});
    auto *moves = openReasoning()->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(moves);
    QVERIFY(list);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        if (item->role() == QAccessible::ListItem)
            names << item->text(QAccessible::Name);
    }
    QCOMPARE(names,
             (QStringList{
                 "Move 1: you played X in row 1 column 1",
                 "Move 2: the computer played O in row 2 column 2 at level 3, strategy: centre. Took the centre: it "
                 "was free",
                 "Move 3: you played X in row 3 column 3",
                 "Move 4: the computer played O in row 1 column 3 at level 3, strategy: cross. Took the corner at row "
                 "1 column 3: its "
                 "opposite corner was free",
             }));
}

void TestReasoning::logLinesFoldAwayUntilAskedFor()
{
    QVERIFY(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).shown);
    QCOMPARE(logShown(*form), QStringList());
    QWidget *window = openReasoning();
    auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    auto *logLines = window->findChild<QCheckBox *>(QStringLiteral("reasoningShowLog"));
    QVERIFY(logLines && !logLines->isChecked()); // folded away at first: what happened and why
    const QStringList told{"Move 1: the computer played X in row 2 column 2 at level 3, strategy: centre",
                           "Took the centre: it was free", "Kept the draw"};
    QCOMPARE(moves->count(), 1);
    QCOMPARE(moves->item(0)->text().split(u'\n'), told);
    QVERIFY(moves->item(0)->data(LogRole).toStringList().isEmpty());
    const auto toggle = [logLines] { // by its key, as the checkbox takes one
        logLines->setFocus();
        QTest::keyClick(logLines, Qt::Key_Space);
    };
    toggle();
    QVERIFY(form->session().showsLogLines()); // kept with the settings
    QCOMPARE(moves->count(), 1);
    QCOMPARE(moves->item(0)->text().split(u'\n'),
             told + QStringList{"~ Starting Specialstragety ~"} + defenceChecksAll);
    QCOMPARE(moves->item(0)->data(LogRole).toStringList().size(), 1 + defenceChecksAll.size());
    toggle();
    QCOMPARE(moves->item(0)->text().split(u'\n'), told);
}

void TestReasoning::showsTheModeAndLevel()
{
    QWidget *window = openReasoning();
    auto *settings = window->findChild<QLabel *>(QStringLiteral("reasoningSettings"));
    QCOMPARE(settings->text(), QStringLiteral("Human VS CPU, the computer at level 3"));
    setLevel(*form, 1);
    QCOMPARE(settings->text(), QStringLiteral("Human VS CPU, the computer at level 1"));
    click(control(*form, "rdHVsH"));
    QCOMPARE(settings->text(), QStringLiteral("Human VS Human: the computer does not play"));
    click(control(*form, "rdHVSC"));
    QCOMPARE(settings->text(), QStringLiteral("Human VS CPU, the computer at level 1"));
    actionOf(*form, QStringLiteral("Never lose"))->trigger();
    QCOMPARE(settings->text(), QStringLiteral("Human VS CPU, the computer playing perfectly: Never lose"));
    clickCells(*form, {{1, 1}});
    auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    QCOMPARE(moves->item(1)->text().split(u'\n').mid(0, 3),
             (QStringList{"Move 2: the computer played O in row 2 column 2 at level 1, strategy: perfect play",
                          "Perfect play: kept the draw", "Kept the draw: the only move that did"}));
    actionOf(*form, QStringLiteral("Never lose"))->trigger();
    QCOMPARE(settings->text(), QStringLiteral("Human VS CPU, the computer at level 1"));
}

QTEST_MAIN(TestReasoning)
#include "tst_reasoning.moc"
