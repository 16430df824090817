// SPDX-License-Identifier: MIT
#include "window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTableWidget>

// The session's score: every game that ends is counted once, in its row, for the person against
// the computer; undo and redo take it back and count it again.
class TestScore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    void endsAreCountedInTheirRow_data();
    void endsAreCountedInTheirRow();
    void onlyAnEndCounts();
    // A line is won by whoever placed its last mark, in the mode it was placed in, however the
    // mode has changed since: the score and the screen reader say the same.
    void aLineIsWonByWhoeverPlacedItsLastMark_data();
    void aLineIsWonByWhoeverPlacedItsLastMark();
    void undoTakesAnEndBackAndRedoCountsIt();
    void redoCountsAnEndAtTheLevelItWasPlayedAt();
    void dialogShowsTheScoreAndResetsIt();

private:
    QString scoreShown() const;
    std::unique_ptr<TForm1> form;
};

namespace {

// A row as "wins/draws/losses".
QString shortOf(const Tally &tally)
{
    return QStringLiteral("%1/%2/%3").arg(tally.wins).arg(tally.draws).arg(tally.losses);
}

} // namespace

void TestScore::init()
{
    form = openWindow();
}

// The five rows, levels 0 to 3 against the computer and then two people: "0/0/0 0/1/0 ...".
QString TestScore::scoreShown() const
{
    QStringList rows;
    for (int row = 0; row < Score::rows; ++row)
        rows << shortOf(form->sessionScore().row(row));
    return rows.join(u' ');
}

void TestScore::endsAreCountedInTheirRow_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("score");

    // At level 1 the computer takes the first free cell.
    QTest::newRow("you win at level 1") << false << 1 << QList<Cell>{{2, 2}, {1, 3}, {3, 1}}
                                        << "0/0/0 1/0/0 0/0/0 0/0/0 0/0/0 0/0/0";
    QTest::newRow("the computer wins at level 1")
        << false << 1 << QList<Cell>{{2, 2}, {3, 3}, {3, 1}} << "0/0/0 0/0/1 0/0/0 0/0/0 0/0/0 0/0/0";
    QTest::newRow("a draw at level 1") << false << 1 << QList<Cell>{{2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 3}}
                                       << "0/0/0 0/1/0 0/0/0 0/0/0 0/0/0 0/0/0";
    // At level 0 the computer takes the centre, then plays along its rows and columns.
    QTest::newRow("you win at level 0") << false << 0 << QList<Cell>{{2, 2}, {3, 3}, {1, 3}, {3, 1}}
                                        << "1/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0";
    QTest::newRow("the computer wins at level 0")
        << false << 0 << QList<Cell>{{2, 2}, {3, 3}, {3, 1}} << "0/0/1 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0";
    QTest::newRow("a draw at level 0") << false << 0 << QList<Cell>{{1, 2}, {2, 1}, {3, 3}, {1, 3}, {3, 2}}
                                       << "0/1/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0";
    // At level 3 the computer completes its column 1 once it holds two of it.
    QTest::newRow("the computer wins at level 3")
        << false << 3 << QList<Cell>{{1, 2}, {3, 3}, {3, 2}} << "0/0/0 0/0/0 0/0/0 0/0/1 0/0/0 0/0/0";
    QTest::newRow("X wins between people")
        << true << 3 << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << "0/0/0 0/0/0 0/0/0 0/0/0 1/0/0 0/0/0";
    QTest::newRow("O wins between people") << true << 0 << QList<Cell>{{1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 3}, {3, 1}}
                                           << "0/0/0 0/0/0 0/0/0 0/0/0 0/0/1 0/0/0";
    QTest::newRow("a draw between people")
        << true << 2 << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}}
        << "0/0/0 0/0/0 0/0/0 0/0/0 0/1/0 0/0/0";
}

void TestScore::endsAreCountedInTheirRow()
{
    QFETCH(bool, twoPeople);
    QFETCH(int, level);
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, score);
    if (twoPeople)
        click(control(*form, "rdHVsH"));
    setLevel(*form, level);
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    QVERIFY(!statusShown(*form).isEmpty());
    QCOMPARE(scoreShown(), score);
}

// Clicks refused after the end, a new game and the ended game brought back by undo count nothing
// more; the next game that ends counts again.
void TestScore::onlyAnEndCounts()
{
    setLevel(*form, 1);
    clickCells(*form, {{2, 2}, {1, 3}, {3, 1}}); // you win
    const QString once = QStringLiteral("0/0/0 1/0/0 0/0/0 0/0/0 0/0/0 0/0/0");
    QCOMPARE(scoreShown(), once);
    QCOMPARE(answerMessageBox([this] { click(cellAt(*form, 3, 3)); }).text, QStringLiteral("The game has ended!"));
    QCOMPARE(answerMessageBox([this] { click(cellAt(*form, 2, 2)); }).text,
             QStringLiteral("Fild is already occupied!"));
    click(control(*form, "btnReset"));
    QCOMPARE(scoreShown(), once);
    actionOf(*form, QStringLiteral("Undo"))->trigger(); // the won game comes back
    QCOMPARE(boardShown(*form).count(u'X'), 3);
    QCOMPARE(scoreShown(), once);
    actionOf(*form, QStringLiteral("Redo"))->trigger();
    clickCells(*form, {{2, 2}, {3, 3}, {3, 1}}); // the computer wins
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 1/0/1 0/0/0 0/0/0 0/0/0 0/0/0"));
}

void TestScore::aLineIsWonByWhoeverPlacedItsLastMark_data()
{
    QTest::addColumn<int>("level");
    // Cells by their two digits, and "people", "computer" (the modes), "starts" ("CPU starts"),
    // "undo", "redo".
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("spoken");

    // The computer opens with X in 22 and answers 11 with X in 13; a person's X completes the line.
    QTest::newRow("a person's mark last on the computer's line")
        << 3 << QStringList{"starts", "11", "people", "12", "computer", "31"} << "OOX.X.X.."
        << "0/0/0 0/0/0 0/0/0 1/0/0 0/0/0 0/0/0"
        << "You win: diagonal from top right";
    // A person's X in 11, then the computer's X in 12 and 13: its mark completes row 1.
    QTest::newRow("the computer's mark last on a person's line")
        << 1 << QStringList{"people", "11", "computer", "33", "32"} << "XXX....OO"
        << "0/0/0 0/0/1 0/0/0 0/0/0 0/0/0 0/0/0"
        << "The computer wins: row 1";
    // The computer's own column, its last mark its reply to the person's third.
    QTest::newRow("the computer's line, wholly its own") << 3 << QStringList{"22", "13", "33"} << "O.XOX.O.X"
                                                         << "0/0/0 0/0/0 0/0/0 0/0/1 0/0/0 0/0/0"
                                                         << "The computer wins: column 1";
    // X's row 1 between two people, undone and redone after a change to play against the computer.
    QTest::newRow("a win between people redone against the computer")
        << 3 << QStringList{"people", "11", "21", "12", "22", "13", "undo", "computer", "redo"} << "XXXOO...."
        << "0/0/0 0/0/0 0/0/0 0/0/0 1/0/0 0/0/0"
        << "X wins: row 1";
    // A draw counts where its last mark was placed: X's 22 and the computer's 11 at level 1, then
    // two people to the end.
    QTest::newRow("a draw ended between people")
        << 1 << QStringList{"22", "people", "13", "31", "21", "23", "32", "12", "33", "computer"} << "OOXXXOOXX"
        << "0/0/0 0/0/0 0/0/0 0/0/0 0/1/0 0/0/0"
        << "Draw";
}

void TestScore::aLineIsWonByWhoeverPlacedItsLastMark()
{
    QFETCH(int, level);
    QFETCH(QStringList, script);
    QFETCH(QString, board);
    QFETCH(QString, score);
    QFETCH(QString, spoken);
    setLevel(*form, level);
    for (const QString &step : std::as_const(script)) {
        if (step == u"people")
            click(control(*form, "rdHVsH"));
        else if (step == u"computer")
            click(control(*form, "rdHVSC"));
        else if (step == u"starts")
            QVERIFY(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).shown);
        else if (step == u"undo")
            actionOf(*form, QStringLiteral("Undo"))->trigger();
        else if (step == u"redo")
            actionOf(*form, QStringLiteral("Redo"))->trigger();
        else if (step.size() == 2)
            click(cellAt(*form, step.at(0).digitValue(), step.at(1).digitValue()));
        else
            QFAIL(qPrintable(QStringLiteral("no step \"%1\"").arg(step)));
    }
    QCOMPARE(boardShown(*form), board);
    QCOMPARE(scoreShown(), score);
    QTRY_VERIFY2(control(*form, "announcer")->accessibleName().endsWith(spoken),
                 qPrintable(control(*form, "announcer")->accessibleName()));
}

void TestScore::undoTakesAnEndBackAndRedoCountsIt()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}); // X wins
    const QString won = QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 1/0/0 0/0/0");
    QCOMPARE(scoreShown(), won);
    QAction *undo = actionOf(*form, QStringLiteral("Undo"));
    undo->trigger();
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
    undo->trigger(); // a step that ended nothing
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
    QAction *redo = actionOf(*form, QStringLiteral("Redo"));
    redo->trigger();
    redo->trigger();
    QCOMPARE(scoreShown(), won);
    // Undone, then played otherwise: O's win instead of X's.
    undo->trigger();
    undo->trigger();
    clickCells(*form, {{2, 2}, {3, 3}, {2, 3}});
    QCOMPARE(statusShown(*form), QStringLiteral("O has won!"));
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/1 0/0/0"));
}

// A redone end counts in the row of the level it was played at, whatever the slider says since.
void TestScore::redoCountsAnEndAtTheLevelItWasPlayedAt()
{
    setLevel(*form, 1);
    clickCells(*form, {{2, 2}, {1, 3}, {3, 1}}); // you win at level 1
    const QString won = QStringLiteral("0/0/0 1/0/0 0/0/0 0/0/0 0/0/0 0/0/0");
    QCOMPARE(scoreShown(), won);
    actionOf(*form, QStringLiteral("Undo"))->trigger();
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
    setLevel(*form, 3);
    actionOf(*form, QStringLiteral("Redo"))->trigger();
    QCOMPARE(scoreShown(), won);
}

namespace {

// A row of the score as a screen reader that reads the whole row says it: its cells' names in turn.
QString rowSaid(QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->data(Qt::AccessibleTextRole).toString();
    return cells.join(QStringLiteral(", "));
}

} // namespace

// From the menu: the two tables, as they stand and as the games go on; "Reset scores" empties
// them and the score, and an undone end after a reset counts nothing below none.
void TestScore::dialogShowsTheScoreAndResetsIt()
{
    setLevel(*form, 1);
    for (int draws = 0; draws < 2; ++draws) {
        clickCells(*form, {{2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 3}}); // a draw at level 1
        click(control(*form, "btnReset"));
    }
    clickCells(*form, {{2, 2}, {1, 3}, {3, 1}}); // you win at level 1
    QVERIFY(whileOpen<QDialog>(
        [this] { actionOf(*form, QStringLiteral("Score"))->trigger(); },
        [this](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Score"));
            auto *computer = dialog->findChild<QTableWidget *>(QStringLiteral("scoreAgainstComputer"));
            auto *people = dialog->findChild<QTableWidget *>(QStringLiteral("scoreBetweenPeople"));
            QVERIFY(computer && people);
            QCOMPARE(computer->accessibleName(), QStringLiteral("Against the computer"));
            QCOMPARE(computer->rowCount(), 5);
            QCOMPARE(computer->verticalHeaderItem(4)->text(), QStringLiteral("Never lose"));
            QCOMPARE(computer->verticalHeaderItem(1)->text(), QStringLiteral("Level 1"));
            // Each count under its header: at level 1 one win, two draws, no loss.
            const QStringList columns{"You won", "Drawn", "The computer won"};
            const QStringList counts{"1", "2", "0"};
            for (int column = 0; column < 3; ++column) {
                QCOMPARE(computer->horizontalHeaderItem(column)->text(), columns[column]);
                QCOMPARE(computer->item(1, column)->text(), counts[column]);
            }
            QCOMPARE(people->horizontalHeaderItem(2)->text(), QStringLiteral("O won"));
            auto *reset = dialog->findChild<QPushButton *>(QStringLiteral("resetScores"));
            QVERIFY(reset);
            QCOMPARE(reset->text(), QStringLiteral("&Reset scores"));
            // A screen reader reads a row as one sentence, the level first.
            QCOMPARE(rowSaid(computer, 1), QStringLiteral("Level 1: you won 1, drawn 2, the computer won 0"));
            QCOMPARE(rowSaid(computer, 4), QStringLiteral("Never lose: you won 0, drawn 0, the computer won 0"));
            QCOMPARE(rowSaid(people, 0), QStringLiteral("Between two people: X won 0, drawn 0, O won 0"));
            // It asks first: Cancel keeps every count, Reset empties them and
            // says so.
            for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Reset}) {
                QVERIFY(whileOpen<QMessageBox>([reset] { reset->click(); },
                                               [answer](QMessageBox *box) {
                                                   QCOMPARE(box->windowTitle(), QStringLiteral("Reset scores"));
                                                   QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
                                                   box->button(answer)->click();
                                               }));
                QCOMPARE(computer->item(1, 0)->text(),
                         answer == QMessageBox::Reset ? QStringLiteral("0") : QStringLiteral("1"));
            }
            QCoreApplication::sendPostedEvents();
            QCOMPARE(control(*form, "announcer")->accessibleName(),
                     QStringLiteral("The score is reset: every count is 0."));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        }));
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
    actionOf(*form, QStringLiteral("Undo"))->trigger();
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
    actionOf(*form, QStringLiteral("Redo"))->trigger();
    QCOMPARE(scoreShown(), QStringLiteral("0/0/0 1/0/0 0/0/0 0/0/0 0/0/0 0/0/0"));
}

QTEST_MAIN(TestScore)
#include "tst_score.moc"
