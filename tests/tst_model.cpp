// SPDX-License-Identifier: MIT
#include "session/account.h"
#include "session/hint.h"
#include "session/score.h"

#include <QTest>

// The game as a player knows it, without a window or the design's controls: who won by the one
// rule, how the score counts it, and the hint.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    // The side that placed the last mark of the winning line wins, in the mode it was placed in.
    void endingIsDecidedByTheLineItsLastMark_data();
    void endingIsDecidedByTheLineItsLastMark();
    void hintIsTheFirstBestCellUntilTheEnd_data();
    void hintIsTheFirstBestCellUntilTheEnd();
};

namespace {

// Marks in the order made, each "X22c": its mark, its row and column, and who made it: c the
// computer, y you against the computer, p a person between two people. Anything else ends the
// test, which would judge another game than the one written.
QList<Ply> pliesOf(const QString &moves, int level)
{
    QList<Ply> plies;
    Solver::Board board;
    for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
        if (move.size() != 4 || !QStringLiteral("XO").contains(move[0]) || !QStringLiteral("cyp").contains(move[3]))
            qFatal("no move \"%s\"", qPrintable(move));
        Ply ply;
        ply.mark = move[0] == u'X' ? Solver::Mark::X : Solver::Mark::O;
        ply.cell = {move[1].digitValue(), move[2].digitValue()};
        ply.byComputer = move[3] == u'c';
        ply.againstComputer = move[3] != u'p';
        ply.level = level;
        ply.before = board;
        board(ply.cell) = ply.mark;
        plies << ply;
    }
    return plies;
}

QString lineName(const std::optional<Line> &line)
{
    QStringList cells;
    for (Cell cell : line.value_or(Line{}))
        cells << QString::number(cell.r * 10 + cell.c);
    return line ? cells.join(u' ') : QString();
}

} // namespace

void TestModel::endingIsDecidedByTheLineItsLastMark_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("winner"); // Ending::Winner
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("score"); // row/result as the score counts it: "3 win", "people loss"

    using W = Ending::Winner;
    // clang-format off
    QTest::newRow("your line") << "X22y O11c X13y O31c X21y O23c X12y O33c X32y" << int(W::You) << "12 22 32" << "2 win";
    QTest::newRow("the computer's line") << "X11y O22c X33y O12c X13y O32c" << int(W::Computer) << "12 22 32" << "2 loss";
    QTest::newRow("yours last on the computer's line") << "X22c O11y X13c O12p X31y" << int(W::You) << "13 22 31" << "2 win";
    QTest::newRow("the computer's last on a person's line") << "X11p O33y X12c O32y X13c" << int(W::Computer) << "11 12 13" << "2 loss";
    QTest::newRow("X between people") << "X11p O21p X12p O22p X13p" << int(W::X) << "11 12 13" << "people win";
    QTest::newRow("O between people, a line begun against the computer") << "X11y O22c X33p O21p X12p O23p" << int(W::O) << "21 22 23" << "people loss";
    QTest::newRow("the first of two lines") << "O11p X21p O12p X22p O33p X31p O13p X23p" << int(W::O) << "11 12 13" << "people loss";
    QTest::newRow("a draw, its last mark between people") << "X22y O11c X13p O31p X21p O23p X32p O12p X33p" << int(W::Nobody) << "" << "people draw";
    QTest::newRow("a draw, its last mark against the computer") << "X22p O11p X13p O31p X21p O23p X32p O12p X33y" << int(W::Nobody) << "" << "2 draw";
    // clang-format on
}

void TestModel::endingIsDecidedByTheLineItsLastMark()
{
    QFETCH(QString, moves);
    QFETCH(int, winner);
    QFETCH(QString, line);
    QFETCH(QString, score);
    const QList<Ply> plies = pliesOf(moves, 2);
    QVERIFY(!endingOf(plies, false)); // the result not shown: open
    const std::optional<Ending> ending = endingOf(plies, true);
    QVERIFY(ending);
    QCOMPARE(int(ending->winner), winner);
    QCOMPARE(lineName(ending->line), line);
    const GameEnd end = gameEndOf(*ending);
    const char *const results[] = {"win", "draw", "loss"};
    const QString row = end.row == Score::betweenPeople ? QStringLiteral("people") : QString::number(end.row);
    QCOMPARE(QStringLiteral("%1 %2").arg(row, QLatin1StringView(results[end.result])), score);
}

void TestModel::hintIsTheFirstBestCellUntilTheEnd_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("decided");
    QTest::addColumn<QString>("hint");
    QTest::newRow("the empty board: every cell draws, the first") << "" << false << "11";
    QTest::newRow("a win at once before a block") << "X11p O21p X12p O22p" << false << "13";
    QTest::newRow("the only cell that holds the draw") << "X11p O22p X33p" << false << "12";
    QTest::newRow("decided") << "X11p O21p X12p O22p X13p" << true << "";
}

void TestModel::hintIsTheFirstBestCellUntilTheEnd()
{
    QFETCH(QString, moves);
    QFETCH(bool, decided);
    QFETCH(QString, hint);
    const QList<Ply> plies = pliesOf(moves, 3);
    Solver::Board board;
    for (const Ply &ply : plies)
        board(ply.cell) = ply.mark;
    const Solver::Mark toMove = plies.size() % 2 == 0 ? Solver::Mark::X : Solver::Mark::O;
    const std::optional<Cell> cell = hintCell(board, toMove, decided);
    QCOMPARE(cell ? QString::number(cell->r * 10 + cell->c) : QString(), hint);
}

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
