// SPDX-License-Identifier: MIT
#include "solver/solver.h"

#include <QTest>

using Solver::Board;
using Solver::Mark;
using Solver::MoveRating;
using Solver::Outcome;
using Solver::Rating;

namespace {

// A rating written short: "W3" a win in three moves, "L2" a loss in two, "D" a draw.
QString shortOf(Rating rating)
{
    // A draw's move count is dropped, while a decided board keeps its zero, as "W0" or "L0".
    switch (rating.outcome) {
    case Outcome::Win:
        return QStringLiteral("W%1").arg(rating.moves);
    case Outcome::Loss:
        return QStringLiteral("L%1").arg(rating.moves);
    case Outcome::Draw:
        break;
    }
    return QStringLiteral("D");
}

// Nine ratings in reading order, "." for a taken cell.
QString ratingsOf(const QList<MoveRating> &moves, const Board &board)
{
    QStringList cells;
    // Index of the next unread rating; it moves on only at a free cell, so board and list are
    // walked in step.
    qsizetype next = 0;
    for (Cell cell : allCells) {
        if (board(cell) != Mark::None) {
            cells << QStringLiteral(".");
            continue;
        }
        // The size is tested first, so a list that is too short ends here instead of being read
        // past its end. The message takes the place of the ratings and shows up in the failed
        // comparison.
        if (next >= moves.size() || !(moves[next].cell == cell))
            return QStringLiteral("cell %1%2 not rated in reading order").arg(cell.r).arg(cell.c);
        cells << shortOf(moves[next++].rating);
    }
    // Ratings left over after the ninth cell make the list too long; a surplus one further forward
    // has already stopped the loop at the mismatch.
    return next == moves.size() ? cells.join(u' ') : QStringLiteral("a taken cell was rated");
}

// Row and column become one two-digit number, so row 2, column 3 reads "23". The list's order is
// kept, which makes the comparison check the order as well.
QString namesOf(const QList<Cell> &cells)
{
    QStringList names;
    for (Cell cell : cells)
        names << QString::number(cell.r * 10 + cell.c);
    return names.join(u' ');
}

// "X", "O" (either case) or "" as a mark; anything else ends the test, which would judge another
// board than the one written.
Mark markOf(QStringView letter)
{
    if (letter.compare(u"x", Qt::CaseInsensitive) == 0)
        return Mark::X;
    if (letter.compare(u"o", Qt::CaseInsensitive) == 0)
        return Mark::O;
    if (letter.isEmpty() || letter == u".")
        return Mark::None;
    qFatal("no mark \"%s\"", qPrintable(letter.toString()));
}

// Nine characters in reading order: X or O in either case for a mark, '.' for a free cell.
Board boardFrom(const QString &board)
{
    if (board.size() != 9)
        qFatal("a board of %d cells: %s", int(board.size()), qPrintable(board));
    Board marks;
    for (std::size_t cell = 0; cell < 9; ++cell)
        marks.cells.at(cell) = markOf(QStringView(board).mid(qsizetype(cell), 1));
    return marks;
}

} // namespace

// Qt Test runs each private slot as a test; one with a "_data" partner runs once for every row of
// that table.
class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    // Positions whose value is known by hand, each with every move rated and the best cells.
    void ratesPositionsOfKnownValue_data();
    void ratesPositionsOfKnownValue();
    // The board is read from the captions: who placed a mark does not matter, only which mark.
    void readsTheMarksNotTheOwners();
    // A decided position is judged by its line, first in the rules' order, as the status names it.
    void decidedPositions_data();
    void decidedPositions();
};

void TestSolver::ratesPositionsOfKnownValue_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("toMove");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("ratings");
    QTest::addColumn<QString>("best");

    // clang-format off
    QTest::newRow("empty board is a draw, whatever the first move")
        << "........." << "X" << "D" << "D D D D D D D D D" << "11 12 13 21 22 23 31 32 33";
    // Ratings are for the side to move and count both sides' moves: O at 12 gives the board of the
    // next row, where X wins in five, hence a loss in six here.
    QTest::newRow("a corner is answered only by the centre")
        << "X........" << "O" << "D" << ". L6 L6 L6 D L6 L6 L6 L6" << "22";
    // For example X 22 threatens 33, O blocks there, X 21 then opens both 23 and 31, and O can
    // close only one: five moves.
    QTest::newRow("a corner answered by an edge loses to a fork")
        << "XO......." << "X" << "W5" << ". . D W5 W5 D W5 D D" << "21 22 31";
    QTest::newRow("the centre answered by a corner holds for both")
        << "O...X...." << "X" << "D" << ". D D D . D D D D" << "12 13 21 23 31 32 33";
    // 23 and 32 win too, but in three moves, so they are not among the best.
    QTest::newRow("two open lines of the side to move: won at once")
        << "XX.XO...O" << "X" << "W1" << ". . W1 . . W3 W1 W3 ." << "13 31";
    QTest::newRow("two open lines of the other side: lost")
        << "XX.XO..O." << "O" << "L2" << ". . L2 . . L2 L2 . L2" << "13 23 31 33";
    QTest::newRow("only the block keeps the draw")
        << "XX..O...." << "O" << "D" << ". . D L2 . L2 L2 L2 L2" << "13";
    // 23 blocks O's row and draws; any other cell but 13 lets O finish that row at once, a loss in
    // two.
    QTest::newRow("taking the win beats blocking")
        << "XX.OO...." << "X" << "W1" << ". . W1 . . D L2 L2 L2" << "13";
    QTest::newRow("the side to move is given, not counted from the marks")
        << "XX......." << "X" << "W1" << ". . W1 W3 W3 W5 W3 W3 W3" << "13";
    // Every move loses, and the longest loss counts as best: 13 holds out for four moves, the
    // others for two.
    QTest::newRow("the other mark to move on the same board")
        << "XX......." << "O" << "L4" << ". . L4 L2 L2 L2 L2 L2 L2" << "13";
    QTest::newRow("the last free cell draws")
        << "XOXXOOOX." << "X" << "D" << ". . . . . . . . D" << "33";
    // clang-format on
}

void TestSolver::ratesPositionsOfKnownValue()
{
    QFETCH(QString, board);
    QFETCH(QString, toMove);
    QFETCH(QString, value);
    QFETCH(QString, ratings);
    QFETCH(QString, best);

    const Board position = boardFrom(board);
    const Mark mover = markOf(toMove);
    QCOMPARE(shortOf(Solver::rate(position, mover)), value);
    QCOMPARE(ratingsOf(Solver::rateMoves(position, mover), position), ratings.simplified());
    QCOMPARE(namesOf(Solver::bestCells(position, mover)), best);
}

void TestSolver::readsTheMarksNotTheOwners()
{
    const Board byPeople = boardFrom("XO.......");
    QCOMPARE(boardFrom("xo......."), byPeople);
    QCOMPARE(boardFrom("xO......."), byPeople);
    // Equal boards could all be misread in the same way, so three cells are also checked against
    // fixed marks; rows and columns count from 1.
    QCOMPARE(byPeople(1, 1), Mark::X);
    QCOMPARE(byPeople(1, 2), Mark::O);
    QCOMPARE(byPeople(1, 3), Mark::None);
}

void TestSolver::decidedPositions_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("forX");
    QTest::addColumn<QString>("forO");

    // clang-format off
    QTest::newRow("open") << "XO......." << "" << "W5" << "D";
    QTest::newRow("row 1 for X") << "XXXOO...." << "X" << "W0" << "L0";
    QTest::newRow("anti-diagonal for O") << "X.OXO.O.X" << "O" << "L0" << "W0";
    QTest::newRow("two lines: the first in order decides") << "XXX...OOO" << "X" << "W0" << "L0";
    QTest::newRow("full board without a line") << "XOXXOOOXX" << "" << "D" << "D";
    // clang-format on
}

void TestSolver::decidedPositions()
{
    QFETCH(QString, board);
    QFETCH(QString, winner);
    QFETCH(QString, forX);
    QFETCH(QString, forO);

    const Board position = boardFrom(board);
    QCOMPARE(Solver::winnerOf(position), markOf(winner));
    QCOMPARE(shortOf(Solver::rate(position, Mark::X)), forX);
    QCOMPARE(shortOf(Solver::rate(position, Mark::O)), forO);
    const bool decided = board.count(u'.') == 0 || !winner.isEmpty();
    QCOMPARE(Solver::isDecided(position), decided);
    if (decided) {
        // Four cells are still free in "XXXOO....", yet no move is rated once the game is decided.
        QVERIFY(Solver::rateMoves(position, Mark::X).isEmpty());
        QVERIFY(Solver::bestCells(position, Mark::O).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
