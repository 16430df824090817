// SPDX-License-Identifier: MIT
#include "board/position.h"
#include "board/texts.h"
#include "boards.h"

#include <QTest>

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void checkWinnerFindsFirstCompleteLine_data();
    void checkWinnerFindsFirstCompleteLine();
    void checkWinnerGivesTheSameAnswerTwice();
    // The captions become the model's marks in one place, and its letters are the design's marks.
    void captionsAreReadAsTheModelsMarks();
    void buildFieldCopiesOwnersOfOccupiedCells_data();
    void buildFieldCopiesOwnersOfOccupiedCells();
    void marksWriteNextMarkAndTheirOwnerOnly_data();
    void marksWriteNextMarkAndTheirOwnerOnly();
    void addLogAppendsOneLine();
    void positionComesBackExactly();
    void winningLineIsTheRedLine_data();
    void winningLineIsTheRedLine();
};

// The result and the red cells, for boards whose lines complete in every order that matters.
void TestBoard::checkWinnerFindsFirstCompleteLine_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("red");

    // clang-format off
    QTest::newRow("empty board is open") << "........." << "" << "";
    QTest::newRow("mixed row is no line") << "XOX......" << "" << "";
    QTest::newRow("row 1") << "XXX.O.O.." << "X" << "11 12 13";
    QTest::newRow("row 2") << "X..OOOX.." << "O" << "21 22 23";
    QTest::newRow("row 3") << "O.O.O.XXX" << "X" << "31 32 33";
    QTest::newRow("column 1") << "OX.OX.O.." << "O" << "11 21 31";
    QTest::newRow("column 2") << ".XO.XO.X." << "X" << "12 22 32";
    QTest::newRow("column 3") << "X.OX.O..O" << "O" << "13 23 33";
    QTest::newRow("diagonal") << "XO..XO..X" << "X" << "11 22 33";
    QTest::newRow("anti-diagonal") << "..X.X.X.." << "X" << "13 22 31";
    // Lines compare captions, not owners: tags 2, 1, 1 under three X still make a line.
    QTest::newRow("marks of both owners form a line") << "Xxx......" << "X" << "11 12 13";
    QTest::newRow("full board without a line") << "XOXXOOOXX" << "Nobody" << "";
    // No cell is free, yet the diagonal wins: Nobody is the answer only when no line is complete.
    QTest::newRow("full board completed by its last mark") << "XOXOXOOXX" << "X" << "11 22 33";
    QTest::newRow("two rows: the upper one wins") << "XXX...OOO" << "X" << "11 12 13";
    // O holds both 13, 23, 33 and 11, 22, 33. Rows are tried first, then columns, then diagonals,
    // and only the line found first turns red.
    QTest::newRow("column 3 comes before the diagonal") << "O.O.OO..O" << "O" << "13 23 33";
    QTest::newRow("row 3 comes before column 1") << "X..X..XXX" << "X" << "31 32 33";
    // clang-format on
}

void TestBoard::checkWinnerFindsFirstCompleteLine()
{
    QFETCH(QString, board);
    QFETCH(QString, result);
    QFETCH(QString, red);

    Game game;
    setBoard(game, board);
    QCOMPARE(CheckWinner(game), result);
    QCOMPARE(redCellsOf(game), red);
    QCOMPARE(game.lblStatus.caption(), QString()); // the callers write the status
}

// Its callers run it more than once on the same board.
void TestBoard::checkWinnerGivesTheSameAnswerTwice()
{
    Game game;
    setBoard(game, "XXX...OOO");
    QCOMPARE(CheckWinner(game), QStringLiteral("X"));
    // The first call has coloured row 1; the second must neither be misled by that nor add row 3
    // to the red cells.
    QCOMPARE(CheckWinner(game), QStringLiteral("X"));
    QCOMPARE(redCellsOf(game), QStringLiteral("11 12 13"));
}

void TestBoard::buildFieldCopiesOwnersOfOccupiedCells_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<qint32>("staleTag");
    QTest::addColumn<qint32>("number");

    // clang-format off
    QTest::newRow("fresh game is 0") << "........." << 0 << 0;
    QTest::newRow("free cells ignore stale person tags") << "........." << 2 << 0;
    // FieldNumber reads as nine digits with 11 first: 2 for the person in 11, 1 for the computer
    // in 33, and 0 for the cells between, although their buttons were given tag 1 beforehand.
    QTest::newRow("free cells ignore stale computer tags") << "X.......x" << 1 << 200000001;
    QTest::newRow("person in 33 loses the leading zeros") << "........X" << 0 << 2;
    QTest::newRow("person in 11, computer in 22") << "X...o...." << 0 << 200010000;
    QTest::newRow("computer row 1") << "oox......" << 0 << 111000000;
    QTest::newRow("largest number") << "XOXOXOXOX" << 0 << 222222222;
    // clang-format on
}

void TestBoard::buildFieldCopiesOwnersOfOccupiedCells()
{
    QFETCH(QString, board);
    QFETCH(qint32, staleTag);
    QFETCH(qint32, number);

    Game game;
    // Has to come before setBoard, which gives occupied cells their real owner; afterwards it
    // would overwrite them.
    for (Button *cell : game.CellButtons.cells)
        cell->setTag(staleTag);
    setBoard(game, board);
    // Shows that setBoard leaves Field alone; otherwise a BuildField that copies nothing could
    // pass.
    QCOMPARE(FieldNumber(game), 0);

    BuildField(game);
    QCOMPARE(game.memAI.lines(), QStringList{"Building Field..."});
    QCOMPARE(FieldNumber(game), number);
    for (int i = 0; i < 9; ++i) {
        const bool isFree = board[i] == u'.';
        QCOMPARE(game.Field.cells[i] == Owner::Free, isFree);
    }
}

// Whoever places it, a mark is the caption of lblCurrent; Field follows only at the next BuildField.
void TestBoard::marksWriteNextMarkAndTheirOwnerOnly_data()
{
    QTest::addColumn<bool>("byComputer");
    QTest::addColumn<QString>("next");
    QTest::addColumn<qint32>("tag");

    // clang-format off
    QTest::newRow("computer writes X") << true << "X" << 1;
    QTest::newRow("computer writes O") << true << "O" << 1;
    QTest::newRow("person writes X") << false << "X" << 2;
    QTest::newRow("person writes O") << false << "O" << 2;
    // clang-format on
}

void TestBoard::marksWriteNextMarkAndTheirOwnerOnly()
{
    QFETCH(bool, byComputer);
    QFETCH(QString, next);
    QFETCH(qint32, tag);

    Game game;
    setBoard(game, "X........");
    // Field now reads 200000000. Had the mark in 23 reached it, the sixth digit would change,
    // giving 200001000 or 200002000.
    BuildField(game);
    game.lblCurrent.setCaption(next);
    const qint32 before = FieldNumber(game);
    const QStringList log = game.memAI.lines();

    if (byComputer)
        ComputerMark(game, game.btn23);
    else
        PersonMark(game, game.btn23);

    QCOMPARE(game.btn23.caption(), next);
    QCOMPARE(game.btn23.tag(), tag);
    QCOMPARE(game.Field(2, 3), Owner::Free);
    QCOMPARE(FieldNumber(game), before);
    QCOMPARE(game.lblCurrent.caption(), next);
    QCOMPARE(game.lblStatus.caption(), QString());
    QCOMPARE(game.memAI.lines(), log);
}

void TestBoard::addLogAppendsOneLine()
{
    Game game;
    AddLog(game, "first");
    AddLog(game, "");
    AddLog(game, " second ");
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(game.memAI.lines(), (QStringList{"first", "", " second "}));
}

// Everything a player sees or the computer reads comes back; the options are left alone.
void TestBoard::positionComesBackExactly()
{
    Game game;
    setBoard(game, "Xo.x.O...");
    BuildField(game);
    // A second, equal line, so that a restore which drops duplicates would show.
    AddLog(game, QStringLiteral("Building Field..."));
    game.lblCurrent.setCaption(QStringLiteral("O"));
    const Position before = positionOf(game);

    // Row 3 is complete here, so CheckWinner leaves red cells for the restore to clear.
    setBoard(game, "XoOx.OXXX");
    CheckWinner(game);
    game.lblStatus.setCaption(QStringLiteral("X has won"));
    game.lblCurrent.setCaption(QStringLiteral("X"));
    BuildField(game);
    AddLog(game, QStringLiteral("Anylse: 212102222"));
    game.scMind.setPosition(1);
    game.chckHumanStarts.setChecked(true);
    // Guards the comparison below, which would prove nothing if the changes above went unnoticed.
    QVERIFY(positionOf(game) != before);

    restorePosition(game, before);
    QCOMPARE(positionOf(game), before);
    QCOMPARE(boardOf(game), QStringLiteral("Xo.x.O..."));
    QCOMPARE(redCellsOf(game), QString());
    QCOMPARE(game.lblStatus.caption(), QString());
    QCOMPARE(game.lblCurrent.caption(), QStringLiteral("O"));
    QCOMPARE(game.Field.cells, (std::array<qint32, 9>{2, 1, 0, 1, 0, 2, 0, 0, 0}));
    QCOMPARE(game.memAI.lines(), (QStringList{"Building Field...", "Building Field..."}));
    QCOMPARE(game.scMind.position(), 1);
    QVERIFY(game.chckHumanStarts.isChecked());
}

// The line a result names is the red one, read from the cells and from a kept position alike.
void TestBoard::winningLineIsTheRedLine_data()
{
    // A board added there is checked here as well, so its columns must suit both tests.
    checkWinnerFindsFirstCompleteLine_data();
}

void TestBoard::winningLineIsTheRedLine()
{
    QFETCH(QString, board);
    QFETCH(QString, result);
    QFETCH(QString, red);

    Game game;
    setBoard(game, board);
    // Holds even where a line is complete, because the line is named only once the status shows a
    // result.
    QCOMPARE(WinningLine(game), std::nullopt); // no result is shown yet
    CheckWinner(game);
    game.lblStatus.setCaption(result.isEmpty() ? QString() : result + QStringLiteral(" has won"));
    // Cell 1, 3 becomes 13. Sorting makes the text independent of the end a line starts from, and
    // nullopt gives the empty text that also stands for no red cells.
    const auto names = [](const std::optional<Line> &line) {
        QStringList cells;
        if (line) {
            for (Cell cell : *line)
                cells << QString::number(cell.r * 10 + cell.c);
        }
        cells.sort();
        return cells.join(u' ');
    };
    QCOMPARE(names(WinningLine(game)), red);
    QCOMPARE(names(winningLine(positionOf(game))), red);
}

void TestBoard::captionsAreReadAsTheModelsMarks()
{
    QCOMPARE(markOf(Texts::markX()), Solver::Mark::X);
    QCOMPARE(markOf(Texts::markO()), Solver::Mark::O);
    QCOMPARE(markOf(QString()), Solver::Mark::None);
    QCOMPARE(Solver::letterOf(Solver::Mark::X), Texts::markX());
    QCOMPARE(Solver::letterOf(Solver::Mark::O), Texts::markO());
    Game game;
    setBoard(game, "Xo.x.O...");
    const Solver::Board marks = marksOf(game);
    QString read;
    for (Solver::Mark mark : marks.cells)
        read += mark == Solver::Mark::None ? QStringLiteral(".") : Solver::letterOf(mark);
    QCOMPARE(read, QStringLiteral("XO.X.O..."));
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
