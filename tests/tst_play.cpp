// SPDX-License-Identifier: MIT
#include "play/session.h"

#include "board/texts.h"
#include "boards.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The session beneath the window, driven without one: its steps, the history, the reply pause,
// the score and the kept options.
class TestPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Who won, the score and the account follow the marks, through changes of mode and undo.
    void aScriptEndsAsItsMarksSay_data();
    void aScriptEndsAsItsMarksSay();
    void thePauseHoldsTheReplyBackUntilItIsDue();
    void theHistoryKeepsTheLastHundredSteps();
    void keptOptionsComeBackAndGoWithRemember();
    // "Never lose": over every game a person can play from both starts, whichever best cell the
    // computer takes each time, it never loses; its games count in a row of their own.
    void neverLoseNeverLoses();
    // Two copies playing at once from one kept score: the file ends with the kept games and every
    // game of both, none lost and none counted twice.
    void twoCopiesKeepOneScore();
    void aKillLosesAtMostTheGameInPlay();
    void neverLoseLogsItsPlayAndCountsApart();

private:
    QTemporaryDir config; // the kept options of this test alone
};

namespace {

// Runs `script` on `session`, word by word: a cell "11".."33" is a person's click; "people" and
// "computer" choose the mode as its radio buttons' handlers do; "cpu" ticks or unticks
// "CPU starts"; "level N", "new", "undo", "redo". Anything else ends the test.
void run(Session &session, const QString &script)
{
    Game &game = session.game;
    const QStringList words = script.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        if (word.size() == 2 && word[0] >= u'1' && word[0] <= u'3' && word[1] >= u'1' && word[1] <= u'3') {
            session.move({word[0].digitValue(), word[1].digitValue()});
        } else if (word == u"people" || word == u"computer") {
            const bool people = word == u"people";
            game.rdHVsH.setChecked(people);
            game.rdHVSC.setChecked(!people);
            game.PlayMode = people ? Texts::humanVsHuman() : Texts::humanVsCpu();
        } else if (word == u"cpu") {
            game.chckHumanStarts.setChecked(!game.chckHumanStarts.isChecked());
            session.computerStartsChanged();
        } else if (word == u"level" && i + 1 < words.size()) {
            game.scMind.setPosition(words[++i].toInt());
        } else if (word == u"new") {
            session.newGameStep();
        } else if (word == u"undo") {
            session.undo();
        } else if (word == u"redo") {
            session.redo();
        } else {
            qFatal("no step \"%s\"", qPrintable(word));
        }
    }
}

QString tallies(const Score &score)
{
    QStringList rows;
    for (int row = 0; row < Score::rows; ++row)
        rows
            << QStringLiteral("%1/%2/%3").arg(score.row(row).wins).arg(score.row(row).draws).arg(score.row(row).losses);
    return rows.join(u' ');
}

} // namespace

void TestPlay::initTestCase()
{
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

void TestPlay::aScriptEndsAsItsMarksSay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("winner");      // Ending::Winner, -1 while the game is open
    QTest::addColumn<QString>("tallies"); // wins/draws/losses at levels 0..3, between people, never lose
    QTest::addColumn<int>("messages");

    const int open = -1;
    QTest::newRow("a person's line holding a computer mark is the person's")
        << "cpu 11 people 12 computer 31"
        << "OOx.x.X.." << int(Ending::Winner::You) << "0/0/0 0/0/0 0/0/0 1/0/0 0/0/0 0/0/0" << 1;
    QTest::newRow("a win between people redone against the computer stays between people")
        << "people 11 21 12 22 13 undo computer redo"
        << "XXXOO...." << int(Ending::Winner::X) << "0/0/0 0/0/0 0/0/0 0/0/0 1/0/0 0/0/0" << 0;
    QTest::newRow("the computer's win at level 1 counts a loss there")
        << "level 1 12 21 32 23"
        << "oXoXoXoX." << int(Ending::Winner::Computer) << "0/0/0 0/0/1 0/0/0 0/0/0 0/0/0 0/0/0" << 0;
    QTest::newRow("an undone end is taken back from the score")
        << "people 11 21 12 22 13 undo"
        << "XX.OO...." << open << "0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0" << 0;
    QTest::newRow("an occupied cell and a click after the end change nothing")
        << "people 11 21 12 22 13 11 33"
        << "XXXOO...." << int(Ending::Winner::X) << "0/0/0 0/0/0 0/0/0 0/0/0 1/0/0 0/0/0" << 2;
    QTest::newRow("a new game brings back nothing but can be undone whole")
        << "11 new undo"
        << "X...o...." << open << "0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0" << 0;
}

void TestPlay::aScriptEndsAsItsMarksSay()
{
    QFETCH(QString, script);
    QFETCH(QString, board);
    QFETCH(int, winner);
    QFETCH(QString, tallies);
    QFETCH(int, messages);

    Session session;
    QSignalSpy said(&session, &Session::message);
    session.start();
    run(session, script);
    QCOMPARE(boardOf(session.game), board);
    const std::optional<Ending> ending = session.account().ending();
    QCOMPARE(ending ? int(ending->winner) : -1, winner);
    QCOMPARE(session.account().decided(), !session.game.lblStatus.caption().isEmpty());
    QCOMPARE(session.account().board(), marksOf(session.game));
    QCOMPARE(::tallies(session.score()), tallies);
    QCOMPARE(said.size(), messages);
}

// The person's mark is a step of its own at once; the reply comes when the pause is over, or at
// once when a person acts or turns the pause off; undo during the pause takes the whole step back.
void TestPlay::thePauseHoldsTheReplyBackUntilItIsDue()
{
    using namespace std::chrono_literals;
    Session session;
    session.start();
    session.setPauseBeforeReply(true);
    session.setReplyPause(20ms);
    session.move({1, 1});
    const auto *pause = session.findChild<QTimer *>(QStringLiteral("replyPause"));
    QVERIFY(pause && pause->isActive());
    QCOMPARE(boardOf(session.game), QStringLiteral("X........"));
    QCOMPARE(session.account().plies().size(), 1);
    QVERIFY(session.canUndo());
    QTRY_COMPARE(boardOf(session.game), QStringLiteral("X...o...."));
    QCOMPARE(session.account().plies().size(), 2);

    session.move({3, 3});
    session.undo(); // the reply is made, and the step goes with it
    QCOMPARE(boardOf(session.game), QStringLiteral("X...o...."));
    QVERIFY(!pause->isActive());
    session.redo();
    QCOMPARE(session.account().plies().size(), 4);

    session.move({1, 2}); // where the computer has not replied
    QVERIFY(pause->isActive() || session.account().decided());
    session.setPauseBeforeReply(false);
    QVERIFY(!pause->isActive());
    QCOMPARE(session.account().plies().size() % 2, 0); // every mark of the person answered
}

void TestPlay::theHistoryKeepsTheLastHundredSteps()
{
    Session session;
    session.start();
    run(session, QStringLiteral("people"));
    QSignalSpy changes(&session, &Session::historyChanged);
    for (int game = 0; game < 60; ++game)
        run(session, QStringLiteral("11 new"));
    QCOMPARE(changes.size(), 120);
    int undone = 0;
    while (session.canUndo()) {
        session.undo();
        ++undone;
    }
    QCOMPARE(undone, 100);
    QCOMPARE(boardOf(session.game), QStringLiteral("........."));
    QVERIFY(session.canRedo());
    run(session, QStringLiteral("22")); // a new step ends what could be redone
    QVERIFY(!session.canRedo());
}

// The kept options are on the controls before the first game; while "Remember my settings" is on,
// each change is written at once; turned off, the file goes and stays gone.
void TestPlay::keptOptionsComeBackAndGoWithRemember()
{
    Remembered kept;
    kept.twoPeople = true;
    kept.level = 1;
    kept.computerStarts = true;
    kept.pauseReply = true;
    kept.score.at(2) = {3, 2, 1};
    QVERIFY(!saveRemembered(kept));

    Session session;
    QCOMPARE(session.kept(), std::optional(kept));
    QVERIFY(session.game.rdHVsH.isChecked() && !session.game.rdHVSC.isChecked());
    QCOMPARE(session.level(), 1);
    QVERIFY(session.game.chckHumanStarts.isChecked());
    QVERIFY(session.pausesBeforeReply() && !session.showsLastMove() && session.remembers());
    QCOMPARE(session.score().row(2), (Tally{3, 2, 1}));
    session.start();
    QVERIFY(session.betweenPeople());
    QCOMPARE(session.account().plies().size(), 1); // the computer opened, between people too

    session.setShowLastMove(true);
    session.setShowLogLines(true);
    session.game.scMind.setPosition(2);
    std::optional<Remembered> written = loadRemembered();
    QVERIFY(written && written->showLastMove && written->showLogLines && written->level == 2);

    session.setRemember(false);
    QVERIFY(!QFile::exists(rememberedPath()));
    session.setShowLastMove(false);
    run(session, QStringLiteral("people 22"));
    QVERIFY(!QFile::exists(rememberedPath()));
}

namespace {

struct Walk
{
    int games = 0;
    int lost = 0;
    int won = 0;
};

// Every person's move from here, each computer reply taken in turn at each of its best cells:
// `choice` is the index the session's pick answers, and each branch is undone before the next.
void walk(Session &session, qsizetype &choice, Walk &seen)
{
    if (const std::optional<Ending> ending = session.account().ending()) {
        ++seen.games;
        seen.lost += ending->winner == Ending::Winner::You ? 1 : 0;
        seen.won += ending->winner == Ending::Winner::Computer ? 1 : 0;
        return;
    }
    const Solver::Board board = session.account().board();
    for (Cell cell : allCells) {
        if (board(cell) != Solver::Mark::None)
            continue;
        for (qsizetype branch = 0;; ++branch) {
            choice = branch;
            qsizetype count = 0;
            session.setPick([&choice, &count](qsizetype best) {
                count = best;
                return choice;
            });
            session.move(cell);
            walk(session, choice, seen);
            session.undo();
            if (branch + 1 >= count) // a person's winning move leaves no reply to branch on
                break;
        }
    }
}

} // namespace

void TestPlay::neverLoseNeverLoses()
{
    Session session;
    session.start();
    session.setNeverLose(true);
    qsizetype choice = 0;
    Walk seen;
    walk(session, choice, seen); // the person first
    const int personFirst = seen.games;
    for (qsizetype opening = 0; opening < 9; ++opening) {
        session.setPick([opening](qsizetype best) { return best == 9 ? opening : 0; });
        run(session, QStringLiteral("cpu")); // ticked: a new game the computer opens, at each cell
        walk(session, choice, seen);
        run(session, QStringLiteral("cpu")); // unticked again, so that the next tick opens anew
    }
    qInfo("%d games with the person first, %d with the computer first; the computer won %d", personFirst,
          seen.games - personFirst, seen.won);
    QCOMPARE(seen.lost, 0);
    QVERIFY(personFirst > 1000 && seen.games > personFirst && seen.won > 0);
}

// The log keeps the design's first and last lines of a reply and says "Perfect play" between them;
// the game counts in its own row, whatever the level.
void TestPlay::neverLoseLogsItsPlayAndCountsApart()
{
    Session session;
    session.start();
    session.setNeverLose(true);
    session.setPick([](qsizetype) { return 0; });
    run(session, QStringLiteral("level 1 12"));
    const QStringList log = session.game.memAI.lines();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0), QStringLiteral("Building Field..."));
    QCOMPARE(log.at(1), QStringLiteral("Perfect play"));
    QVERIFY(log.at(2).startsWith(u"Anylse: "));
    const Ply &reply = session.account().plies().last();
    QVERIFY(reply.byComputer && reply.neverLose && reply.decision->strategy == Strategy::Perfect);
    // The first best cell for O after X on 12, in reading order: 11.
    QCOMPARE(reply.cell, (Cell{1, 1}));
    while (!session.account().decided()) {
        const Solver::Board board = session.account().board();
        session.move(*std::ranges::find(allCells, Solver::Mark::None, [&board](Cell cell) { return board(cell); }));
    }
    QCOMPARE(tallies(session.score()),
             QStringLiteral("0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 %1")
                 .arg(session.account().ending()->winner == Ending::Winner::Nobody ? QStringLiteral("0/1/0")
                                                                                   : QStringLiteral("0/0/1")));
    session.setNeverLose(false); // off, the level's chain plays again
    run(session, QStringLiteral("new 22"));
    QCOMPARE(session.account().plies().last().decision->strategy, Strategy::LowLevelChoice);
}

void TestPlay::twoCopiesKeepOneScore()
{
    Remembered kept;
    kept.score.at(3) = {2, 2, 2};
    kept.level = 2;
    QVERIFY(!saveRemembered(kept));
    const auto forget = qScopeGuard([] { QFile::remove(rememberedPath()); }); // whatever the outcome
    QList<QProcess *> copies;
    for (const char *seed : {"1", "2"}) {
        auto *copy = new QProcess(this);
        copy->start(QStringLiteral(QUOXEL_PLAY_GAMES), {QStringLiteral("1000"), QString::fromLatin1(seed)});
        copies << copy;
    }
    int played = 0;
    for (QProcess *copy : copies) {
        QVERIFY(copy->waitForFinished(120'000));
        QCOMPARE(copy->exitCode(), 0);
        played += copy->readAllStandardOutput().trimmed().toInt();
    }
    QCOMPARE(played, 2000);
    const std::optional<Remembered> now = loadRemembered();
    QVERIFY(now);
    int games = 0;
    for (const Tally &tally : now->score)
        games += tally.wins + tally.draws + tally.losses;
    QCOMPARE(games, 6 + played);
    QCOMPARE(now->level, 2); // neither copy changed it
}

// A copy killed in the middle of play: every game it ended is in the file, the game in play at
// most is lost. It tells each game it ended once that game's save has returned; the kill may come
// after a save and before its line, so the file holds what it told or one game more.
void TestPlay::aKillLosesAtMostTheGameInPlay()
{
    QVERIFY(!saveRemembered(Remembered{}));
    const auto forget = qScopeGuard([] { QFile::remove(rememberedPath()); });
    for (const char *seed : {"3", "4", "5"}) {
        QProcess copy;
        copy.start(QStringLiteral(QUOXEL_PLAY_GAMES), {QStringLiteral("100000"), QString::fromLatin1(seed), "each"});
        QVERIFY(copy.waitForStarted());
        QByteArray told;
        while (told.count('\n') < 20 && copy.waitForReadyRead(10'000))
            told += copy.readAllStandardOutput();
        copy.kill();
        QVERIFY(copy.waitForFinished(10'000));
        told += copy.readAllStandardOutput();
        const QList<QByteArray> lines = told.trimmed().split('\n');
        QVERIFY(lines.size() >= 20);
        const int ended = lines.last().toInt();
        const std::optional<Remembered> now = loadRemembered();
        QVERIFY(now);
        int games = 0;
        for (const Tally &tally : now->score)
            games += tally.wins + tally.draws + tally.losses;
        QVERIFY2(games == ended || games == ended + 1,
                 qPrintable(QStringLiteral("%1 told, %2 kept").arg(ended).arg(games)));
        QVERIFY(saveRemembered(Remembered{}) == std::nullopt); // the next copy starts from none
    }
}

QTEST_GUILESS_MAIN(TestPlay)
#include "tst_play.moc"
