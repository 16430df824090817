// SPDX-License-Identifier: MIT
// What the reasoning window tells of a game: the computer's decisions in plain words.
#include "boards.h"
#include "window/review.h"

#include <QTest>

class TestReasoning : public QObject
{
    Q_OBJECT

private slots:
    // One position for each way the computer places a mark: the decision it hands up, and the
    // sentence that explains it, beside the move the log tells of.
    void decisionOfEachStrategy_data();
    void decisionOfEachStrategy();
};

namespace {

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
        << "Blocked your line on the diagonal 11-22-33 at 33";
    QTest::newRow("defence of the anti-diagonal") << "..X...X.." << 2 << "defence" << "13 22 31" << "22"
        << "Blocked your line on the diagonal 13-22-31 at 22";
    QTest::newRow("corner 13, its opposite free") << "X...o...." << 3 << "cross" << "13 22 31" << "13"
        << "Took the corner 13: its opposite corner was free";
    QTest::newRow("corner 31, its opposite its own") << "X.o.o...." << 3 << "cross" << "13 22 31" << "31"
        << "Took the corner 31: it already held the opposite corner 13";
    QTest::newRow("corner 33 past a person's corner") << "....o.X.." << 2 << "cross" << "11 22 33" << "33"
        << "Took the corner 33: its opposite corner was free";
    QTest::newRow("corner 11, its opposite its own") << "..X.o.X.o" << 2 << "cross" << "11 22 33" << "11"
        << "Took the corner 11: it already held the opposite corner 33";
    QTest::newRow("centre") << "X........" << 3 << "centre" << "" << "22" << "Took the centre: it was free";
    QTest::newRow("horizontal, an empty row") << "....X...." << 3 << "horizontal" << "11 12 13" << "11"
        << "Started on row 1, which was empty: 11";
    QTest::newRow("horizontal, a row with its mark") << "o...X...X" << 3 << "horizontal" << "11 12 13" << "12"
        << "Built on its own mark in row 1: 12";
    QTest::newRow("vertical at level 0, which leaves a threat open") << "X.o.X.X.." << 0 << "vertical" << "13 23 33"
        << "23" << "Built on its own mark in column 3: 23";
    QTest::newRow("last resort") << "X...X..X." << 0 << "last resort" << "" << "12"
        << "Took the first free cell, 12: nothing else applied";
    QTest::newRow("level 0 takes the centre") << "X........" << 0 << "centre" << "" << "22"
        << "Took the centre: it was free";
    QTest::newRow("level 1 takes the first free cell") << "XO......." << 1 << "low level choice" << "" << "13"
        << "At level 1 it takes the first free cell: 13";
    QTest::newRow("level 1 past a threat") << "XX..o...." << 1 << "low level choice" << "" << "13"
        << "At level 1 it takes the first free cell: 13";
    QTest::newRow("full board") << "XOXXOOOXX" << 3 << "none" << "" << "" << "The board was full: it placed nothing";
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
    const Decision decision = ComputerMove(game);

    QCOMPARE(decision.level, level);
    QCOMPARE(nameOf(decision.strategy), strategy);
    QCOMPARE(nameOf(decision.line), line);
    QCOMPARE(decision.cell ? cellName(*decision.cell) : QString(), cell);
    QCOMPARE(decision.field, field);
    QCOMPARE(::explanation(decision), explanation);
    // The decision is the move the board shows.
    const QString after = boardOf(game);
    for (Cell at : allCells) {
        const qsizetype index = (at.r - 1) * 3 + at.c - 1;
        QCOMPARE(after[index] != board[index], decision.cell == at);
    }
}

QTEST_GUILESS_MAIN(TestReasoning)
#include "tst_reasoning.moc"
