// SPDX-License-Identifier: MIT
#include "boards.h"
#include "computer/computer.h"

#include <QTest>

#include <functional>

// Each row: a board (see boards.h) with Field built from it, the level and the mark written next;
// then whether a mark was placed, the board afterwards, the exact log and the status.
class TestComputer : public QObject
{
    Q_OBJECT

private slots:
    // The strategies share one signature, so these slots just hand their function to run, which
    // reads the current row of the table. ComputerMove has another signature and needs the adapter
    // at the end.
    void lowLevelChoice_data();
    void lowLevelChoice() { run(LowLevelChoice); }
    void specialStrategy_data();
    void specialStrategy() { run(SpecialStrategy); }
    void defenceStrategy_data();
    void defenceStrategy() { run(DefenceStrategy); }
    void crossStrategy_data();
    void crossStrategy() { run(CrossStrategy); }
    void horizontalStrategy_data();
    void horizontalStrategy() { run(HorizontalStrategy); }
    void verticalStrategy_data();
    void verticalStrategy() { run(VerticalStrategy); }
    void nonsenseStrategy_data();
    void nonsenseStrategy() { run(NonsenseStrategy); }
    void computerMove_data();
    void computerMove();

private:
    // A failed QCOMPARE returns from run alone, not from the slot that called it, so nothing that
    // relies on success may follow the call there.
    void run(const std::function<bool(Game &, Decision &)> &step);
};

namespace {

// run fetches these columns by name and addRow streams its values in this order; the three have to
// change together.
void addColumns()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("status");
}

// The parameters are not in column order: next is last here but third in the table. A row with X
// as the next mark must therefore pass a status too, {} where none is expected.
void addRow(const char *name, const QString &board, int level, bool placed, const QString &after,
            const QStringList &log, const QString &status = {}, const QString &next = "O")
{
    QTest::newRow(name) << board << level << next << placed << after << log << status;
}

// The log of a step that looks at all nine cells in reading order, 1-1 to 3-3. A step that stops
// early has logged the beginning of it: first(4) ends with 2-1.
QStringList eachCell(const QString &prefix)
{
    QStringList lines;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            lines << prefix + QString::number(r) + "-" + QString::number(c);
    }
    return lines;
}
// The spelling is that of the log, which is compared letter for letter, here and in the texts
// below.
const QStringList lowLevelAll = eachCell("Low Lewel Choice: ");
const QStringList nonsenseAll = eachCell("Check \"Nonsenese\" stragety: ");

} // namespace

void TestComputer::run(const std::function<bool(Game &, Decision &)> &step)
{
    QFETCH(QString, board);
    QFETCH(int, level);
    QFETCH(QString, next);
    QFETCH(bool, placed);
    QFETCH(QString, after);
    QFETCH(QStringList, log);
    QFETCH(QString, status);

    Game game;
    // The expected log holds the step's own lines only, so building Field must leave none in
    // memAI.
    preparePosition(game, board, level, next);
    const qint32 field = FieldNumber(game);

    // A step that places nothing has to leave this without a cell and without a strategy.
    Decision decision;
    QCOMPARE(step(game, decision), placed);
    QCOMPARE(game.memAI.lines(), log);
    QCOMPARE(boardOf(game), after);
    QCOMPARE(game.lblStatus.caption(), status);
    QCOMPARE(FieldNumber(game), field); // the computer never rebuilds Field
    QCOMPARE(game.lblCurrent.caption(), next);
    // The decision names the one cell that changed, or none.
    QCOMPARE(decision.cell.has_value(), placed);
    QCOMPARE(decision.strategy != Strategy::None, placed);
    // cell is empty when nothing was placed, and dereferencing it then would be undefined.
    if (placed) {
        // Rows and columns count from 1, characters from 0: cell 2-3 gives (2 - 1) * 3 + 3 - 1 =
        // 5.
        const qsizetype index = (decision.cell->r - 1) * 3 + decision.cell->c - 1;
        QCOMPARE(board[index], u'.');
        // after has already been found equal to the board in the game, so a small letter here
        // means the named cell got a computer's mark.
        QVERIFY(after[index].isLower());
    }
}

// A cell is logged before it is tested, so taken cells appear too, and the list ends with the cell
// that was marked.
void TestComputer::lowLevelChoice_data()
{
    addColumns();
    addRow("empty board: 11 after one line", ".........", 1, true, "o........", {"Low Lewel Choice: 1-1"});
    addRow("first free cell in reading order", "XO.......", 1, true, "XOo......",
           {"Low Lewel Choice: 1-1", "Low Lewel Choice: 1-2", "Low Lewel Choice: 1-3"});
    addRow("second row", "XOX......", 1, true, "XOXo.....", lowLevelAll.first(4));
    // The mark fills the board, yet the status stays empty: unlike NonsenseStrategy, this step
    // writes no result.
    addRow("last cell after every line", "XOXOXOOX.", 1, true, "XOXOXOOXo", lowLevelAll);
    addRow("full board: nothing", "XOXXOOOXX", 1, false, "XOXXOOOXX", lowLevelAll);
}

// The step acts from level 3 on. Below that it logs its start line and returns false, even with 13
// free to complete row 1.
void TestComputer::specialStrategy_data()
{
    const QString start = "~ Starting Specialstragety ~";
    addColumns();
    addRow("below level 3 only announces", "oo.......", 2, false, "oo.......", {start});
    addRow("level 0 only announces", "oo.......", 0, false, "oo.......", {start});
    // In Field, row 1 sums to 2 with its single person's mark, just as row 2 does with 1 + 1 + 0.
    // Only row 2 may be played.
    addRow("row end has no blank before the row", "X..oo.X..", 3, true, "X..oooX..",
           {start, "Specialstragety playable in2 3"});
    addRow("row 3 end", "X.X...oo.", 3, true, "X.X...ooo", {start, "Specialstragety playable in3 3"});
    addRow("row middle", "o.oX.....", 3, true, "oooX.....", {start, "Specialstragety playable in 1 2"});
    addRow("row start", "X...ooX..", 3, true, "X..oooX..", {start, "Specialstragety playable in 2 1"});
    // Four cells would complete a line: 13 and 33 by rows, 21 and 22 by columns. Rows go first and
    // from the top, so 13 gets the mark.
    addRow("rows before columns, top row first", "oo....oo.", 3, true, "ooo...oo.",
           {start, "Specialstragety playable in1 3"});
    addRow("column middle", ".o.X...o.", 3, true, ".o.Xo..o.", {start, "Specialstragety playable in 2 2"});
    // Row 3 led to 33 with the text "in3 3" above; column 3 leads to the same cell with a blank.
    // The text depends on the path, not on the cell.
    addRow("column end keeps its blank", "..o..oX..", 3, true, "..o..oX.o", {start, "Specialstragety playable in 3 3"});
    addRow("column start", "X...o..o.", 3, true, "Xo..o..o.", {start, "Specialstragety playable in 1 2"});
    addRow("diagonal is not examined", "o...X...o", 3, false, "o...X...o", {start});
    addRow("a person's mark spoils the row", "ooX......", 3, false, "ooX......", {start});
    addRow("full row of computer marks", "oooX.X...", 3, false, "oooX.X...", {start});
}

// A line counts as a leak when its owners in Field sum to 4. Two person's marks and a free cell
// give 2 + 2 + 0, but one person's mark and two computer marks give 2 + 1 + 1, so a leak can be
// logged where no cell is left to block.
void TestComputer::defenceStrategy_data()
{
    const QString start = "~ Starting defence~";
    addColumns();
    addRow("below level 2 only announces", "XX.......", 1, false, "XX.......", {start});
    addRow("row 1 blocked in 13", "XX.......", 2, true, "XXo......",
           {start, "Checking Strategy 1 for leaks", "Leak in Row1 found", "Possibility to defend in: 3"});
    addRow("row 2 blocked in 21", "o...XX...", 3, true, "o..oXX...",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Leak in Row2 found",
            "Possibility to defend in: 1"});
    // Row 1 gives 2 + 1 + 1 and has no free cell, so the search has to go on to row 3, 2 + 2 + 0,
    // where 33 is blocked.
    addRow("a full row summing to 4 is logged and passed", "Xoo...XX.", 2, true, "Xoo...XXo",
           {start, "Checking Strategy 1 for leaks", "Leak in Row1 found", "Checking Strategy 2 for leaks",
            "Checking Strategy 3 for leaks", "Leak in Row3 found", "Possibility to defend in: 3"});
    // In these texts "Strategy" with a number is a row and "Row" is a column. The last number is
    // the place within the line, so 3 in column 1 is cell 31.
    addRow("columns are logged as rows", "X..X.....", 2, true, "X..X..o..",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Leak in Row1 found", "Possibility to defend in: 3"});
    addRow("column 3 blocked in 13", ".o..oX..X", 2, true, ".oo.oX..X",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Checking Row 2 for leaks", "Checking Row 3 for leaks", "Leak in Row3 found",
            "Possibility to defend in: 1"});
    addRow("computer centre makes column 2 sum 5", ".X..o..X.", 2, false, ".X..o..X.", defenceChecksAll);
    // For the diagonals the log names the blocked cell itself, as row and column.
    addRow("diagonal blocked in 33", "X...X....", 2, true, "X...X...o",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Checking Row 2 for leaks", "Checking Row 3 for leaks",
            "Checking Strategy 11-22-33 for leaks", "Leak in Stragety 11-22-33 found!",
            "Possibility to defend in: 3-3"});
    addRow("full diagonal summing to 4 is passed", "X...o...o", 2, false, "X...o...o",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Checking Row 2 for leaks", "Checking Row 3 for leaks",
            "Checking Strategy 11-22-33 for leaks", "Leak in Stragety 11-22-33 found!",
            "Checking Strategy 13-22-33 for leaks", "~ No need of defence ~"});
    // The anti-diagonal 13, 22, 31 is the last line checked. It sums to 2 + 0 + 2, and its check
    // is followed directly by the blocked cell.
    addRow("anti-diagonal blocked in the centre, no leak line", "..X...X..", 2, true, "..X.o.X..",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Checking Row 2 for leaks", "Checking Row 3 for leaks",
            "Checking Strategy 11-22-33 for leaks", "Checking Strategy 13-22-33 for leaks",
            "Possibility to defend in: 2-2"});
    addRow("anti-diagonal blocked in 31", "..X.X....", 3, true, "..X.X.o..",
           {start, "Checking Strategy 1 for leaks", "Checking Strategy 2 for leaks", "Checking Strategy 3 for leaks",
            "Checking Row 1 for leaks", "Checking Row 2 for leaks", "Checking Row 3 for leaks",
            "Checking Strategy 11-22-33 for leaks", "Checking Strategy 13-22-33 for leaks",
            "Possibility to defend in: 3-1"});
    addRow("no threat anywhere", "....X....", 2, false, "....X....", defenceChecksAll);
}

// Corners are tried in the order 13, 31, 33, 11. One is taken if it is free and the opposite
// corner has no person's mark; otherwise the next is tried.
void TestComputer::crossStrategy_data()
{
    const QString start = "~ Starting Cross strageties ~";
    // The texts are uneven and have to match as they are: the last two starts lack the quoted
    // word, and only the first cancel ends in an exclamation mark.
    const QString start1 = "Stragety \"Cross\" 13-22-31 inizialised:";
    const QString start2 = "Stragety \"Cross\" 31-13-13 inizialised:";
    const QString start3 = "Stragety 33-11-11 inizialised:";
    const QString start4 = "Stragety 11-33-33 inizialised:";
    const QString cancel1 = "Stragety \"Cross\" 13-22-31 canceled!";
    const QString cancel2 = "Stragety \"Cross\" 31-13-13 canceled";
    const QString cancel3 = "Stragety \"Cross\" 33-11-11 canceled";
    addColumns();
    addRow("below level 2 only announces", "....o....", 1, false, "....o....", {start});
    addRow("13 first", "....o....", 2, true, "..o.o....", {start, start1, "Playing Stragety 13-22-31"});
    addRow("computer in the opposite corner", "....o.o..", 3, true, "..o.o.o..",
           {start, start1, "Playing Stragety 13-22-31"});
    addRow("31 when the computer holds 13", "..o.o....", 2, true, "..o.o.o..",
           {start, start1, cancel1, start2, "Playing Stragety 31-13-13"});
    // The person's mark in 31 rules out 13, which lies opposite, and 31 itself, which is taken. 33
    // and 11 are both free, so 33 is marked.
    addRow("a person opposite cancels, 33 logs 11-22-33", "....o.X..", 2, true, "....o.X.o",
           {start, start1, cancel1, start2, cancel2, start3, "Playing Stragety 11-22-33"});
    addRow("11 last", "..X.o.X.o", 2, true, "o.X.o.X.o",
           {start, start1, cancel1, start2, cancel2, start3, cancel3, start4, "Playing Stragety 11-33-33"});
    // 33 is free but faces the person's mark in 11; the other corners are taken. The fourth try
    // has no cancel line, the failure line follows at once.
    addRow("every corner cancelled", "X.o.o.X..", 2, false, "X.o.o.X..",
           {start, start1, cancel1, start2, cancel2, start3, cancel3, start4, "~ Cross-Stragety failed! ~"});
}

// A row qualifies with no person's mark and at most one computer mark. The first such row from the
// top gets the mark in its first free cell.
void TestComputer::horizontalStrategy_data()
{
    const QString start = "~ Starting stragety \"Horizontal\" ~";
    const QString failed = "~ Stragety \"Horizontal\" failed ~";
    addColumns();
    addRow("a person's mark in every row", "X...X...X", 3, false, "X...X...X", {start, failed});
    addRow("row with one computer mark", "o...X....", 3, true, "oo..X....",
           {start, "Playing stragety \"Horizontal\" in 1"});
    addRow("first free cell of an empty row", ".X.o.....", 2, true, ".X.oo....",
           {start, "Playing stragety \"Horizontal\" in 2"});
    // Row 1 has two computer marks and row 2 a person's, so the empty row 3 is used. Completing
    // row 1 is left to SpecialStrategy.
    addRow("two computer marks are too many", "oo.X.....", 3, true, "oo.X..o..",
           {start, "Playing stragety \"Horizontal\" in 3"});
    addRow("level does not matter", "X..o.....", 0, true, "X..oo....", {start, "Playing stragety \"Horizontal\" in 2"});
}

// Here an empty line is passed over, which HorizontalStrategy would accept: a column needs a
// computer mark and no person's mark. The number logged is the column.
void TestComputer::verticalStrategy_data()
{
    const QString start = "~ Begin stragety \"Vertical\" ~";
    const QString failed = "~ Strategy \"Vertical\" failed ~";
    addColumns();
    addRow("an empty column does not count", "XX.......", 3, false, "XX.......", {start, failed});
    addRow("empty board", ".........", 3, false, ".........", {start, failed});
    addRow("single computer mark in 21", "...o.....", 3, true, "o..o.....",
           {start, "Playing Stragety \"Vertical\" in 1"});
    addRow("first free cell from the top", "X...o....", 0, true, "Xo..o....",
           {start, "Playing Stragety \"Vertical\" in 2"});
    // Column 1 holds person's marks and column 2 is empty, which leaves column 3; 13 is taken, so
    // 23 gets the mark.
    addRow("computer mark at the top", "X.oX.....", 2, true, "X.oX.o...",
           {start, "Playing Stragety \"Vertical\" in 3"});
}

// The first free cell is taken at whatever level, and a status is written only if that mark ends
// the game.
void TestComputer::nonsenseStrategy_data()
{
    addColumns();
    addRow("first free cell, game open", "XO.......", 3, true, "XOo......", nonsenseAll.first(3));
    addRow("completes a line", "oo.XX....", 0, true, "oooXX....", nonsenseAll.first(3), "O has won");
    addRow("last free cell without a line", "XOXXOOOX.", 2, true, "XOXXOOOXo", nonsenseAll, "Nobody has won");
    addRow("full board: nothing, status untouched", "XOXXOOOXX", 3, false, "XOXXOOOXX", nonsenseAll);
}

// The log of each row shows the path through the strategies, in the order they are tried.
void TestComputer::computerMove_data()
{
    const QString special = "~ Starting Specialstragety ~";
    const QString defence = "~ Starting defence~";
    const QStringList horizontalFails{"~ Starting stragety \"Horizontal\" ~", "~ Stragety \"Horizontal\" failed ~"};
    const QStringList verticalFails{"~ Begin stragety \"Vertical\" ~", "~ Strategy \"Vertical\" failed ~"};
    addColumns();

    // Level 1 goes straight to LowLevelChoice and tries nothing else while a cell is free.
    addRow("level 1, empty board: 11", ".........", 1, true, "x........", {"Low Lewel Choice: 1-1"}, {}, "X");
    addRow("level 0, empty board: centre, no line for it", ".........", 0, true, "....x....", {special, defence}, {},
           "X");
    addRow("level 2, empty board: centre", ".........", 2, true, "....x....", QStringList{special} + defenceChecksAll,
           {}, "X");
    addRow("level 3, empty board: centre", ".........", 3, true, "....x....", QStringList{special} + defenceChecksAll,
           {}, "X");
    // 13 would block the person's row 1, 23 completes the computer's row 2. SpecialStrategy runs
    // before DefenceStrategy, so 23 is marked.
    addRow("level 3 completes before it defends", "XX.oo....", 3, true, "XX.ooo...",
           {special, "Specialstragety playable in2 3"});
    addRow("level 2 defends before taking a corner", "XX..o....", 2, true, "XXo.o....",
           {special, defence, "Checking Strategy 1 for leaks", "Leak in Row1 found", "Possibility to defend in: 3"});
    // The board comes out as at level 2 above, but only because 13 is the first free cell. The log
    // alone tells the two paths apart.
    addRow("level 1 ignores a threat", "XX..o....", 1, true, "XXo.o....",
           {"Low Lewel Choice: 1-1", "Low Lewel Choice: 1-2", "Low Lewel Choice: 1-3"});
    // The owner of the centre decides what follows the defence: CrossStrategy if the computer
    // holds it, HorizontalStrategy if a person does.
    addRow("level 3, person in the centre", "....X....", 3, true, "o...X....",
           QStringList{special} + defenceChecksAll
               + QStringList{"~ Starting stragety \"Horizontal\" ~", "Playing stragety \"Horizontal\" in 1"});
    addRow("level 3, computer in the centre, person in 11", "X...o....", 3, true, "X.o.o....",
           QStringList{special} + defenceChecksAll
               + QStringList{"~ Starting Cross strageties ~",
                             "Stragety \"Cross\" 13-22-31 inizialised:", "Playing Stragety 13-22-31"});
    addRow("level 0, computer in the centre: Cross only announces", "X...o....", 0, true, "X..oo....",
           {special, defence, "~ Starting Cross strageties ~", "~ Starting stragety \"Horizontal\" ~",
            "Playing stragety \"Horizontal\" in 2"});
    // Each row has a person's mark, so HorizontalStrategy fails both times. Columns 1 and 2 have
    // one too and column 3 is empty, so VerticalStrategy fails as well and NonsenseStrategy takes
    // 12.
    addRow("person in the centre: Horizontal runs twice", "X...X..X.", 0, true, "Xo..X..X.",
           QStringList{special, defence} + horizontalFails + horizontalFails + verticalFails + nonsenseAll.first(2));
    // All four corners are taken, so CrossStrategy fails. Row 2 has just the computer's centre
    // mark, so the first run of HorizontalStrategy already succeeds, in 21.
    addRow("Cross fails, then Horizontal", "X.o.o.o.X", 2, true, "X.ooo.o.X",
           QStringList{special} + defenceChecksAll
               + QStringList{"~ Starting Cross strageties ~",
                             "Stragety \"Cross\" 13-22-31 inizialised:", "Stragety \"Cross\" 13-22-31 canceled!",
                             "Stragety \"Cross\" 31-13-13 inizialised:", "Stragety \"Cross\" 31-13-13 canceled",
                             "Stragety 33-11-11 inizialised:", "Stragety \"Cross\" 33-11-11 canceled",
                             "Stragety 11-33-33 inizialised:", "~ Cross-Stragety failed! ~"}
               + QStringList{"~ Starting stragety \"Horizontal\" ~", "Playing stragety \"Horizontal\" in 2"});
    addRow("last resort fills the last cell", "XOXXOOOX.", 0, true, "XOXXOOOXo",
           QStringList{special, defence} + horizontalFails + horizontalFails + verticalFails + nonsenseAll,
           "Nobody has won");
    // NonsenseStrategy leaves the status alone on a full board, as its own test shows, so this
    // result is written by ComputerMove.
    addRow("full board: nothing placed, result written", "XOXXOOOXX", 3, false, "XOXXOOOXX",
           QStringList{special} + defenceChecksAll + horizontalFails + horizontalFails + verticalFails + nonsenseAll,
           "Nobody has won");
    // LowLevelChoice finds no cell and the move falls through to the chain of level 0, where the
    // first two strategies only announce. X wins by the diagonal 11, 22, 33.
    addRow("level 1, full board: the level 0 chain follows", "XOXOXOOXX", 1, false, "XOXOXOOXX",
           lowLevelAll + QStringList{special, defence} + horizontalFails + horizontalFails + verticalFails
               + nonsenseAll,
           "X has won");
}

void TestComputer::computerMove()
{
    // ComputerMove returns its Decision and no bool, so the lambda fits it to run. Whether a mark
    // was placed is read from a change of the board, with the old board taken before the move; the
    // decision is thus checked against the board and not against itself.
    run([](Game &game, Decision &decision) {
        const QString before = boardOf(game);
        decision = ComputerMove(game);
        return boardOf(game) != before;
    });
}

// Runs the slots under a QCoreApplication, so the strategies are tested without a display.
QTEST_GUILESS_MAIN(TestComputer)
#include "tst_computer.moc"
