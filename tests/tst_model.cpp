// SPDX-License-Identifier: MIT
#include "session/account.h"
#include "session/hint.h"
#include "session/review.h"
#include "session/score.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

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
    // The review names the idea behind a mark, in the player's words, in English and in German.
    void reviewNamesTheIdea_data();
    void reviewNamesTheIdea();
    // Over every move of every open position the game can reach, each idea the review names is
    // true of the board, as a perfect player and a count of lines find it.
    void everyIdeaIsTrueOfItsPosition();
};

namespace {

// Marks in the order made, each "X22c": its mark, its row and column, and who made it: c the
// computer, y you against the computer, p a person between two people. Anything else ends the
// test, which would judge another game than the one written.
QList<Ply> pliesOf(const QString &moves, int level)
{
    // Each ply keeps the board as it stood before its own mark, so the board is built up alongside
    // the list, starting empty.
    QList<Ply> plies;
    Solver::Board board;
    for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
        if (move.size() != 4 || !QStringLiteral("XO").contains(move[0]) || !QStringLiteral("cyp").contains(move[3]))
            qFatal("no move \"%s\"", qPrintable(move));
        Ply ply;
        ply.mark = move[0] == u'X' ? Solver::Mark::X : Solver::Mark::O;
        // Rows and columns count from 1, so "22" is the centre and "13" the top right corner.
        ply.cell = {move[1].digitValue(), move[2].digitValue()};
        ply.byComputer = move[3] == u'c';
        ply.againstComputer = move[3] != u'p';
        ply.level = level;
        // The copy has to be taken before the mark is placed on the next line; otherwise the ply
        // would show its own cell as already filled, and a verdict on it would judge the wrong
        // position.
        ply.before = board;
        board(ply.cell) = ply.mark;
        plies << ply;
    }
    return plies;
}

// Writes a line as its cells in two-digit form, so column 2 becomes "12 22 32". No line gives an
// empty string, which is what the draw rows expect.
QString lineName(const std::optional<Line> &line)
{
    QStringList cells;
    // Without a line this walks a default one only so that the loop has something to run over; the
    // return below then drops what it gathered.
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
    // The computer placed X22 and X13, but X31 by you completes the diagonal, so the win is yours
    // and not the computer's.
    QTest::newRow("yours last on the computer's line") << "X22c O11y X13c O12p X31y" << int(W::You) << "13 22 31" << "2 win";
    QTest::newRow("the computer's last on a person's line") << "X11p O33y X12c O32y X13c" << int(W::Computer) << "11 12 13" << "2 loss";
    QTest::newRow("X between people") << "X11p O21p X12p O22p X13p" << int(W::X) << "11 12 13" << "people win";
    // O22 was the computer's, but O23 by a person finishes row 2, so O wins between people. Score
    // results there are told from X's side, which makes a win for O a "loss".
    QTest::newRow("O between people, a line begun against the computer") << "X11y O22c X33p O21p X12p O23p" << int(W::O) << "21 22 23" << "people loss";
    // O13 completes row 1 as the seventh mark and X23 completes row 2 as the eighth. O is still
    // the winner, so a line made after the first changes nothing.
    QTest::newRow("the first of two lines") << "O11p X21p O12p X22p O33p X31p O13p X23p" << int(W::O) << "11 12 13" << "people loss";
    QTest::newRow("a draw, its last mark between people") << "X22y O11c X13p O31p X21p O23p X32p O12p X33p" << int(W::Nobody) << "" << "people draw";
    // The same cells as the row above, with only the last mark changed from p to y. That alone
    // moves the draw from the people's row to the row of level 2.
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
    // The optional is dereferenced below, and QVERIFY leaves the function when it is empty.
    QVERIFY(ending);
    QCOMPARE(int(ending->winner), winner);
    QCOMPARE(lineName(ending->line), line);
    const GameEnd end = gameEndOf(*ending);
    // Indexed by end.result, so the order here must match its values: 0 win, 1 draw, 2 loss.
    const char *const results[] = {"win", "draw", "loss"};
    // The number is the level given to pliesOf above, 2. Plies between people carry that level
    // too, so "people" in a row shows that the level was not used for them.
    const QString row = end.row == Score::betweenPeople ? QStringLiteral("people") : QString::number(end.row);
    QCOMPARE(QStringLiteral("%1 %2").arg(row, QLatin1StringView(results[end.result])), score);
}

void TestModel::hintIsTheFirstBestCellUntilTheEnd_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("decided");
    // Row and column as two digits; empty when no hint is expected.
    QTest::addColumn<QString>("hint");
    QTest::newRow("the empty board: every cell draws, the first") << "" << false << "11";
    // X is to move and can complete row 1 at 13, while 23 would only block O's row 2.
    QTest::newRow("a win at once before a block") << "X11p O21p X12p O22p" << false << "13";
    // O is to move. A corner loses: after O13, X31 blocks the diagonal and opens both row 3 and
    // column 1. The edge cells draw, and 12 is the first of them.
    QTest::newRow("the only cell that holds the draw") << "X11p O22p X33p" << false << "12";
    QTest::newRow("decided") << "X11p O21p X12p O22p X13p" << true << "";
}

void TestModel::hintIsTheFirstBestCellUntilTheEnd()
{
    QFETCH(QString, moves);
    QFETCH(bool, decided);
    QFETCH(QString, hint);
    const QList<Ply> plies = pliesOf(moves, 3);
    // The marks are replayed here because the last ply's own board lacks the mark it made.
    Solver::Board board;
    for (const Ply &ply : plies)
        board(ply.cell) = ply.mark;
    // X begins in these rows, so an even number of marks means X is next: four marks give X, three
    // give O.
    const Solver::Mark toMove = plies.size() % 2 == 0 ? Solver::Mark::X : Solver::Mark::O;
    const std::optional<Cell> cell = hintCell(board, toMove, decided);
    QCOMPARE(cell ? QString::number(cell->r * 10 + cell->c) : QString(), hint);
}

void TestModel::reviewNamesTheIdea_data()
{
    QTest::addColumn<QString>("moves"); // the last mark is the one judged; "result" judges the end
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // clang-format off
    QTest::newRow("a win missed") << "X11y O22c X12y O31c X33y"
        << "A mistake: you could have won at once at row 1 column 3, completing row 1"
        << "Ein Fehler: Sie hätten sofort bei Zeile 1, Spalte 3 gewinnen können, Linie: Zeile 1";
    // O holds 22 and 12, so 32 would complete column 2, and X13 leaves it free.
    QTest::newRow("a threat not blocked") << "X11y O22c X33y O12c X13y"
        << "A mistake: the computer threatened column 2, and only row 3 column 2 stopped it"
        << "Ein Fehler: Der Computer drohte mit Spalte 2, und nur ein Zug auf Zeile 3, Spalte 2 konnte das verhindern";
    // Here the computer's mark O13 is judged. X holds 11 and 33, so X31 would open column 1 at 21
    // and row 3 at 32.
    QTest::newRow("two lines at once allowed") << "X11y O22c X33y O13c"
        << "A mistake: after this you could make two lines at once at row 3 column 1, row 3 and column 1, and only one can be blocked"
        << "Ein Fehler: Danach konnten Sie bei Zeile 3, Spalte 1 zwei Linien auf einmal bilden, Zeile 3 und Spalte 1, und nur eine davon lässt sich blockieren";
    QTest::newRow("two lines at once made") << "X11y O22c X33y O13c X31y"
        << "Made two lines at once, row 3 and column 1: only one can be blocked"
        << "Zwei Linien auf einmal gebildet, Zeile 3 und Spalte 1: Nur eine lässt sich blockieren";
    // X holds 11 and 22 and threatens 33. Once O answers there, X21 opens column 1 at 31 and row 2
    // at 23.
    QTest::newRow("two lines at once set up") << "X11y O12c X22y"
        << "Set up two lines at once: once diagonal from top left is blocked at row 3 column 3, a mark at row 2 column 1 makes two"
        << "Zwei Linien auf einmal vorbereitet: Sobald Diagonale von links oben bei Zeile 3, Spalte 3 blockiert ist, bildet ein Zeichen bei Zeile 2, Spalte 1 zwei";
    QTest::newRow("the only move that held the draw") << "X11y O22c"
        << "Kept the draw: the only move that did"
        << "Unentschieden gewahrt: der einzige Zug, der das schaffte";
    QTest::newRow("a line completed") << "X11y O22c X33y O13c X31y O21c X32y"
        << "Completed row 3 and won"
        << "Linie vervollständigt und gewonnen: Zeile 3";
    // The moves are those of the row above; only the tag "result" makes the test ask for the text
    // on the whole game. Renaming this row would change what it checks.
    QTest::newRow("result") << "X11y O22c X33y O13c X31y O21c X32y"
        << "Result: you won, completing row 3 at row 3 column 2, after two lines at once at row 3 column 1"
        << "Ergebnis: Sie haben gewonnen, Linie: Zeile 3, vervollständigt bei Zeile 3, Spalte 2, nach zwei Linien auf einmal bei Zeile 3, Spalte 1";
    // clang-format on
}

void TestModel::reviewNamesTheIdea()
{
    QFETCH(QString, moves);
    QFETCH(QString, english);
    QFETCH(QString, german);
    const QList<Ply> plies = pliesOf(moves, 3);
    // Called twice, before and after the catalogue is installed, so the text must be made anew on
    // each call for the German to appear.
    const auto said = [&] {
        if (QTest::currentDataTag() == QLatin1StringView("result"))
            return resultText(plies, *endingOf(plies, true));
        return verdictText(plies.last(), verdictOf(plies.last()));
    };
    QCOMPARE(said(), english);
    QTranslator catalogue;
    // The catalogue is read from the directory the build passes in as QUOXEL_CATALOGUES, so the
    // test fails here if it has not been generated there.
    QVERIFY(catalogue.load(QStringLiteral(QUOXEL_CATALOGUES "/quoxel_de.qm")));
    QCoreApplication::installTranslator(&catalogue);
    const QString inGerman = said();
    // Taken out before the comparison, since QCOMPARE leaves the function on a mismatch.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(inGerman, german);
}

namespace {

// Lines of `board` with two of `mark` and a free cell, counted here on their own.
int twoOf(const Solver::Board &board, Solver::Mark mark)
{
    int lines = 0;
    for (const Line &line : allLines) {
        const auto count = [&](Solver::Mark of) {
            return std::ranges::count_if(line, [&](Cell cell) { return board(cell) == of; });
        };
        // X, X and a free cell count; X, X and O do not, as that line can no longer be completed.
        lines += count(mark) == 2 && count(Solver::Mark::None) == 1 ? 1 : 0;
    }
    return lines;
}

// The board comes in by value, so the caller's stays as it was and trial moves can be stacked one
// on another.
Solver::Board with(Solver::Board board, Cell cell, Solver::Mark mark)
{
    board(cell) = mark;
    return board;
}

// Every cell a text names, in order: "row 1 column 3" is 13.
QList<Cell> cellsIn(const QString &text)
{
    QList<Cell> cells;
    // Matches the English wording only. "row 3 and column 1" names two lines and is passed over,
    // because "and" stands between them, so the count of cells found is not inflated by line
    // names.
    static const QRegularExpression named(QStringLiteral("row (\\d) column (\\d)"));
    for (const QRegularExpressionMatch &match : named.globalMatch(text))
        cells.append({match.captured(1).toInt(), match.captured(2).toInt()});
    return cells;
}

} // namespace

void TestModel::everyIdeaIsTrueOfItsPosition()
{
    // How many moves were given each idea, by the names used in the branches below.
    QHash<QString, int> seen;
    QSet<quint32> visited; // boards, two bits a cell
    // Nine cells take 18 of the 32 bits. The side to move needs no bit, since it follows from the
    // number of marks.
    const auto key = [](const Solver::Board &board) {
        quint32 bits = 0;
        for (std::size_t i = 0; i < board.cells.size(); ++i)
            bits |= quint32(board.cells.at(i)) << (2 * i);
        return bits;
    };
    // Used as a stack: the search takes the newest board, tries each free cell, and puts back the
    // boards that are still open.
    QList<Solver::Board> open{Solver::Board{}};
    while (!open.isEmpty()) {
        const Solver::Board before = open.takeLast();
        const int marks
            = int(std::ranges::count_if(before.cells, [](Solver::Mark m) { return m != Solver::Mark::None; }));
        const Solver::Mark mark = marks % 2 == 0 ? Solver::Mark::X : Solver::Mark::O;
        const Solver::Mark other = Solver::opponent(mark);
        for (Cell cell : allCells) {
            if (before(cell) != Solver::Mark::None)
                continue;
            Ply ply;
            ply.mark = mark;
            ply.cell = cell;
            ply.before = before;
            // X is played as you and O as the computer, so both ways of addressing the player
            // occur. The fragments searched for below therefore leave out who is meant.
            ply.againstComputer = true;
            ply.byComputer = mark == Solver::Mark::O;
            const QString text = verdictText(ply, verdictOf(ply));
            const Solver::Board after = with(before, cell, mark);
            const QList<Cell> named = cellsIn(text);
            if (text.contains(u"could have won at once")) {
                ++seen[QStringLiteral("win missed")];
                // The cell must have been free before the move and must win there for the mover;
                // the move actually made must not have won.
                QVERIFY2(named.size() == 1 && before(named[0]) == Solver::Mark::None
                             && Solver::winnerOf(with(before, named[0], mark)) == mark,
                         qPrintable(text));
                QVERIFY(Solver::winnerOf(after) != mark);
            } else if (text.contains(u"threatened")) {
                ++seen[QStringLiteral("threat not blocked")];
                // Checked on the board after the move: the threat counts as not blocked only if
                // the opponent can still win at the named cell.
                QVERIFY2(named.size() == 1 && after(named[0]) == Solver::Mark::None
                             && Solver::winnerOf(with(after, named[0], other)) == other,
                         qPrintable(text));
            } else if (text.contains(u"could make two lines at once")) {
                ++seen[QStringLiteral("two lines allowed")];
                QVERIFY2(named.size() == 1 && after(named[0]) == Solver::Mark::None, qPrintable(text));
                const Solver::Board fork = with(after, named[0], other);
                // Two open lines alone would not prove the point, as the mover might win first or
                // block both with one mark. The solver must also rate the position lost for the
                // side now to move.
                QVERIFY2(twoOf(fork, other) >= 2 && Solver::rate(fork, mark).outcome == Solver::Outcome::Loss,
                         qPrintable(text));
                // One open line of the mover's own is allowed. In the table's example O13 and O22
                // leave 31 free, and X31 both blocks that and makes X's two lines.
                QVERIFY2(twoOf(after, mark) == 0 || twoOf(after, mark) == 1, qPrintable(text));
            } else if (text.startsWith(u"Made two lines at once")) {
                ++seen[QStringLiteral("two lines made")];
                QVERIFY2(twoOf(after, mark) >= 2 && Solver::rate(after, other).outcome == Solver::Outcome::Loss,
                         qPrintable(text));
            } else if (text.startsWith(u"Set up two lines at once")) {
                ++seen[QStringLiteral("two lines set up")];
                // The first cell named is where the opponent must block, the second where the two
                // lines are then made. The single open line is what forces the block.
                QVERIFY2(named.size() == 2 && twoOf(after, mark) == 1 && after(named[0]) == Solver::Mark::None,
                         qPrintable(text));
                const Solver::Board blocked = with(after, named[0], other);
                // The block must not give the opponent an open line, or the mover would have to
                // answer it instead of making the two lines.
                QVERIFY2(twoOf(blocked, other) == 0 && blocked(named[1]) == Solver::Mark::None, qPrintable(text));
                const Solver::Board fork = with(blocked, named[1], mark);
                QVERIFY2(twoOf(fork, mark) >= 2 && Solver::rate(fork, other).outcome == Solver::Outcome::Loss,
                         qPrintable(text));
            } else if (text == u"Kept the draw: the only move that did") {
                ++seen[QStringLiteral("only drawing move")];
                int draws = 0;
                for (const Solver::MoveRating &move : Solver::rateMoves(before, mark))
                    draws += move.rating.outcome == Solver::Outcome::Draw ? 1 : 0;
                // Exactly one move draws, and the next check shows that the move made is a drawing
                // one, so it is that one.
                QCOMPARE(draws, 1);
                QCOMPARE(Solver::rate(after, other).outcome, Solver::Outcome::Draw);
            } else if (text.startsWith(u"Completed")) {
                ++seen[QStringLiteral("line completed")];
                QCOMPARE(Solver::winnerOf(after), mark);
            }
            // Decided boards are not played on. A board is marked as visited when it is put on the
            // stack, so one reached by several orders of moves is searched once.
            if (!Solver::isDecided(after) && !visited.contains(key(after))) {
                visited.insert(key(after));
                open.append(after);
            }
        }
    }
    // The empty board is never entered in visited, hence "after the first" in the message.
    qInfo("%lld open positions after the first; ideas named: %s", qint64(visited.size()), qPrintable([&seen] {
              QStringList counts;
              for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                  counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
              // QHash has no fixed order, so the counts are sorted to keep the message the same
              // from run to run.
              counts.sort();
              return counts.join(QStringLiteral(", "));
          }()));
    // An idea that never came up would leave its branch above unrun and the test would pass
    // without checking it. These names must match the keys counted there.
    for (const char *idea : {"win missed", "threat not blocked", "two lines allowed", "two lines made",
                             "two lines set up", "only drawing move", "line completed"})
        QVERIFY2(seen.value(QLatin1StringView(idea)) > 0, idea);
}

// Starts a QCoreApplication without a GUI, which is enough to install the translator.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
