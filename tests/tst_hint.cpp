// SPDX-License-Identifier: MIT
#include "boards.h"
#include "session/hint.h"
#include "window.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QToolTip>

// A hint names the best cell for the side to move, moves the focus there and rings it until the
// next step, and says it and shows it at the cell; it changes nothing of the game.
class TestHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    void hintNamesAGoodCell_data();
    void hintNamesAGoodCell();
    void theRingStaysUntilTheNextStep();
    void noPositionGetsAWorseCell();
    void noHintOnceTheGameIsOver_data();
    void noHintOnceTheGameIsOver();
    void hintAgainstTheComputerChangesNothing();
    // With the pause on, H during the pause is a hint for the person's next mark, after the reply.
    void hintIsThePersonsWhateverThePause_data();
    void hintIsThePersonsWhateverThePause();

private:
    void pressH();
    QString said();
    std::unique_ptr<TForm1> form;
};

namespace {

// The mark whose line is complete on `board` (in reading order, '.' free), or '.'.
QChar lineOwner(const QString &board)
{
    for (const Line &line : allLines) {
        const auto at = [&board](Cell cell) { return board[(cell.r - 1) * 3 + cell.c - 1]; };
        if (at(line[0]) != u'.' && at(line[0]) == at(line[1]) && at(line[1]) == at(line[2]))
            return at(line[0]);
    }
    return u'.';
}

// How a position ends for the side to move under perfect play, worked out plainly: +1 a win, 0 a
// draw, -1 a loss. `board` in reading order, '.' free; `toMove` 'X' or 'O'.
int outcomeFor(QString &board, QChar toMove)
{
    static QHash<QString, int> known; // by the board and the side to move
    const QString key = board + toMove;
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QChar other = toMove == u'X' ? u'O' : u'X';
    int best = -1;
    if (const QChar owner = lineOwner(board); owner != u'.') {
        best = owner == toMove ? 1 : -1;
    } else if (!board.contains(u'.')) {
        best = 0;
    } else {
        for (qsizetype i = 0; i < 9; ++i) {
            if (board[i] != u'.')
                continue;
            board[i] = toMove;
            best = std::max(best, -outcomeFor(board, other));
            board[i] = u'.';
        }
    }
    known.insert(key, best);
    return best;
}

// What the cell at `index` holds for `toMove`, playing it.
int outcomeOfMove(QString board, qsizetype index, QChar toMove)
{
    board[index] = toMove;
    return -outcomeFor(board, toMove == u'X' ? u'O' : u'X');
}

bool decided(const QString &board)
{
    return lineOwner(board) != u'.' || !board.contains(u'.');
}

} // namespace

void TestHint::init()
{
    form = openWindow();
}

void TestHint::pressH()
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_H);
    QCoreApplication::sendPostedEvents();
}

QString TestHint::said()
{
    QCoreApplication::sendPostedEvents();
    return control(*form, "announcer")->accessibleName();
}

void TestHint::hintNamesAGoodCell_data()
{
    QTest::addColumn<QList<Cell>>("cells"); // played between two people, X first
    QTest::addColumn<QList<Cell>>("good");  // every cell that keeps the best the position holds
    QTest::addColumn<QString>("holds");     // what the hint says best play holds, beyond a draw
    const QString wins = QStringLiteral(". Played well from here, this wins");
    const QString lost = QStringLiteral(". The game is lost against best play; this holds out longest");

    QTest::newRow("the win at once") << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}} << QList<Cell>{{1, 3}} << wins;
    QTest::newRow("a block, or the game is lost") << QList<Cell>{{1, 1}, {2, 2}, {1, 2}} << QList<Cell>{{1, 3}} << "";
    QTest::newRow("one's own win before a block")
        << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 3}} << QList<Cell>{{2, 3}} << wins;
    QTest::newRow("after a corner only the centre draws") << QList<Cell>{{1, 1}} << QList<Cell>{{2, 2}} << "";
    QTest::newRow("after the centre only a corner draws")
        << QList<Cell>{{2, 2}} << QList<Cell>{{1, 1}, {1, 3}, {3, 1}, {3, 3}} << "";
    // X on a corner, O beside it: X forces a win (centre, the corner's column or row, the far
    // corners of that row or column), and a drawing cell would throw it away.
    QTest::newRow("a forced win, not a draw")
        << QList<Cell>{{1, 1}, {1, 2}} << QList<Cell>{{2, 1}, {2, 2}, {3, 1}} << wins;
    // X on 11 and 22 against O on 21: O must block 33, and X's 13 then makes two lines at once.
    QTest::newRow("a lost position: the longest resistance")
        << QList<Cell>{{1, 1}, {2, 1}, {2, 2}} << QList<Cell>{{3, 3}} << lost;
    QTest::newRow("the empty board: every cell draws")
        << QList<Cell>{} << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}} << "";
}

// Pressed as a person would: the focus goes to the hinted cell, with its focus frame, which is
// ringed, and the hint is spoken and shown at the cell.
void TestHint::hintNamesAGoodCell()
{
    QFETCH(QList<Cell>, cells);
    QFETCH(QList<Cell>, good);
    QFETCH(QString, holds);
    click(control(*form, "rdHVsH"));
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    const QString board = boardShown(*form);
    const QStringList log = logShown(*form);
    control(*form, "memAI")->setFocus();
    control<QPlainTextEdit>(*form, "memAI")->clearFocus();
    pressH();
    auto *focus = qobject_cast<CellButton *>(QApplication::focusWidget());
    QVERIFY(focus);
    const auto hinted = std::find_if(allCells.begin(), allCells.end(),
                                     [this, focus](Cell cell) { return cellAt(*form, cell) == focus; });
    QVERIFY(hinted != allCells.end());
    QVERIFY2(good.contains(*hinted), qPrintable(focus->objectName()));
    QVERIFY(focus->isHinted());
    QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange)); // the styles draw the focus frame
    const QString sentence = QStringLiteral("Hint: row %1 column %2").arg(hinted->r).arg(hinted->c) + holds;
    QCOMPARE(said(), sentence);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString(sentence).replace(QStringLiteral(". "), QStringLiteral(".\n")));
    QCOMPARE(boardShown(*form), board);
    QCOMPARE(logShown(*form), log);
}

// The ring stays while the position does, and goes with the next step, whatever it is: a move,
// an undo, a new game.
void TestHint::theRingStaysUntilTheNextStep()
{
    click(control(*form, "rdHVsH"));
    const auto hinted = [this] {
        int rings = 0;
        for (Cell cell : allCells)
            rings += cellAt(*form, cell)->isHinted() ? 1 : 0;
        return rings;
    };
    const QList<std::function<void()>> steps{
        [this] {
            clickCells(*form, {{3, 2}});
        },
        [this] { press(form.get(), QKeySequence::Undo); },
        [this] { press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_N)); },
    };
    for (const auto &step : steps) {
        pressH();
        QCOMPARE(hinted(), 1);
        QTest::qWait(50);
        QCOMPARE(hinted(), 1);
        step();
        QCOMPARE(hinted(), 0);
    }
}

void TestHint::noPositionGetsAWorseCell()
{
    Game game;
    int positions = 0;
    QList<QString> open{QStringLiteral(".........")};
    QSet<QString> seen;
    while (!open.isEmpty()) {
        const QString board = open.takeLast();
        if (seen.contains(board))
            continue;
        seen.insert(board);
        const QChar toMove = board.count(u'X') == board.count(u'O') ? u'X' : u'O';
        setBoard(game, board);
        game.lblCurrent.setCaption(toMove);
        game.lblStatus.setCaption({});
        const std::optional<Cell> hint = hintCell(marksOf(game), markOf(game.lblCurrent.caption()), false);
        if (decided(board)) {
            QVERIFY2(!hint, qPrintable(board));
            continue;
        }
        QVERIFY2(hint, qPrintable(board));
        const qsizetype at = (hint->r - 1) * 3 + hint->c - 1;
        QVERIFY2(board[at] == u'.', qPrintable(board));
        QString copy = board;
        QCOMPARE(outcomeOfMove(board, at, toMove), outcomeFor(copy, toMove));
        ++positions;
        for (qsizetype i = 0; i < 9; ++i) {
            if (board[i] == u'.') {
                QString next = board;
                next[i] = toMove;
                open.append(next);
            }
        }
    }
    QCOMPARE(positions, 4520); // the open positions of the game (the 5478 legal ones less the 958 decided)
}

void TestHint::noHintOnceTheGameIsOver_data()
{
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("said");
    QTest::newRow("a win") << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << "No hint: the game is over";
    QTest::newRow("a full board") << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}}
                                  << "No hint: the board is full";
}

void TestHint::noHintOnceTheGameIsOver()
{
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, said);
    click(control(*form, "rdHVsH"));
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    cellAt(*form, 3, 2)->setFocus();
    pressH();
    QCOMPARE(this->said(), said);
    QCOMPARE(QApplication::focusWidget(), cellAt(*form, 3, 2));
    QCOMPARE(QToolTip::text(), said); // shown over the board, too
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            QVERIFY(!cellAt(*form, r, c)->isHinted());
    }
}

// Against the computer, from its menu item: the hint is the person's; the computer plays as it
// always does.
void TestHint::hintAgainstTheComputerChangesNothing()
{
    clickCells(*form, {{2, 2}}); // the computer answers on 11
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QAction *hintAction = actionOf(*form, QStringLiteral("Hint"));
    QCOMPARE(hintAction->shortcut(), QKeySequence(Qt::Key_H));
    hintAction->trigger();
    auto *focus = qobject_cast<CellButton *>(QApplication::focusWidget());
    QVERIFY(focus);
    QVERIFY(focus->text().isEmpty());
    QVERIFY(said().startsWith(u"Hint: row "));
    // The hinted cell, played with Space: the computer's reply is what it would be anyway.
    QTest::keyClick(focus, Qt::Key_Space);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(boardShown(*form).count(u'O'), 2);
}

void TestHint::hintIsThePersonsWhateverThePause_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("without the pause") << false;
    QTest::newRow("during the pause") << true;
}

void TestHint::hintIsThePersonsWhateverThePause()
{
    QFETCH(bool, paused);
    actionOf(*form, QStringLiteral("Pause before the computer replies"))->setChecked(paused);
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), paused ? QStringLiteral("....X....") : QStringLiteral("O...X...."));
    pressH();
    QCOMPARE(boardShown(*form), QStringLiteral("O...X....")); // the reply came first
    // X's first cell that keeps the draw; O's would have been the corner 11 the reply took.
    QCOMPARE(QApplication::focusWidget(), cellAt(*form, 1, 2));
    QCOMPARE(said(), QStringLiteral("Hint: row 1 column 2"));
}

QTEST_MAIN(TestHint)
#include "tst_hint.moc"
