// SPDX-License-Identifier: MIT
#include "session/settings.h"
#include "window.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>

#include <memory>

// "Remember my settings": off at start, and then nothing is written; on, the options and the score
// come back at the next start; a file that cannot be read gives the designed start and a warning.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs this after each test function and after each data row, so the next one starts
    // with no settings file.
    void cleanup();

    void offByDefaultAndNothingIsWritten();
    void aRunWritesNothingUnderHome();
    void onTheSettingsAndTheScoreComeBack();
    void turnedOffTheFileGoes();
    void aFailedSaveSaysTheChangeIsNotSaved();
    // While remembering, each change alone is in the file at once.
    void eachChangeIsWrittenAtOnce_data();
    void eachChangeIsWrittenAtOnce();
    // The file the first release wrote, without "Never lose" and its row of the score, still holds.
    void aFileOfTheFirstReleaseIsRead();
    void aDamagedFileStartsAsDesigned_data();
    void aDamagedFileStartsAsDesigned();
    void aFileOfRandomBytesStartsTheProgramAsDesigned();
    // A FIFO, a folder or an oversized file where the settings should be: read from no further
    // than its kind and size, it starts the game as designed at once, with one true line.
    // On a full disk or a read-only folder (tests/check-unwritable makes them): the player is told
    // once, with the system's reason, the game goes on, and once saving works again no game of
    // the meantime is lost.
    void anUnwritableFolderIsSaidAndNoGameLost();
    void onlyARegularFileOfItsSizeIsRead_data();
    void onlyARegularFileOfItsSizeIsRead();

private:
    // Stands in for the user's configuration folder for the windows opened inside this process.
    // All tests share it, and it is deleted with the test object.
    QTemporaryDir config;
};

namespace {

// What differs from the designed start, the options and a fresh board, item by item: "" when the
// window starts as designed.
QString unlikeTheDesignedStart(const TForm1 &form)
{
    // Differences are collected instead of stopping at the first, so a failed comparison with ""
    // prints all of them in one message.
    QStringList unlike;
    const auto expect = [&unlike](bool holds, const char *what) {
        if (!holds)
            unlike << QString::fromLatin1(what);
    };
    expect(control<QRadioButton>(form, "rdHVSC")->isChecked(), "against the computer");
    expect(!control<QRadioButton>(form, "rdHVsH")->isChecked(), "not two people");
    expect(!control<QCheckBox>(form, "chckHumanStarts")->isChecked(), "CPU starts unticked");
    expect(control<QScrollBar>(form, "scMind")->value() == 3, "level 3");
    expect(boardShown(form) == u".........", "an empty board");
    expect(!actionOf(form, QStringLiteral("Remember my settings"))->isChecked(), "not remembering");
    expect(!actionOf(form, QStringLiteral("Show the computer's last move"))->isChecked(), "no outline");
    expect(!actionOf(form, QStringLiteral("Pause before the computer replies"))->isChecked(), "no pause");
    // Covers each row of the score, so a tally that survived in a level other than the current one
    // is found as well.
    bool scoreless = true;
    for (int row = 0; row < Score::rows; ++row)
        scoreless = scoreless && form.sessionScore().row(row) == Tally{};
    expect(scoreless, "no score");
    return unlike.join(QStringLiteral(", "));
}

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden entries and folders count too, so a dot file or a newly made empty folder shows up in
    // the list.
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    return files;
}

// Makes the parent folders first, since open() does not create them. The file is closed when the
// function returns, so a window opened afterwards finds the bytes in place.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too: a test on half of the intended bytes would prove
    // nothing, so the whole run stops.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The program itself, started with `home` as its HOME and configuration folder, left to settle,
// then closed; what it wrote on stderr.
QString runProgram(const QString &home, const QString &configHome)
{
    QProcess program;
    // Starts from the inherited environment, so that whatever else the program needs to run stays
    // set, and changes just the variables that decide where files go and how it is displayed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With these unset, the standard fallbacks lie under HOME, so a file written to cache, data or
    // state still lands in the folder the caller searches.
    for (const char *elsewhere : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(QLatin1StringView(elsewhere));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUOXEL_PROGRAM), {});
    if (!program.waitForStarted())
        qFatal("the program did not start");
    // qWait keeps the event loop turning, so QProcess can notice an early exit before its state is
    // asked for below.
    QTest::qWait(1500);
    if (program.state() != QProcess::Running)
        qFatal("the program ended by itself: %s", program.readAllStandardError().constData());
    program.terminate();
    program.waitForFinished();
    return QString::fromLocal8Bit(program.readAllStandardError());
}

} // namespace

void TestSettings::initTestCase()
{
    dropOffscreenSizeHintWarnings();
    QVERIFY(config.isValid());
    // Has to come before the first window is opened, because rememberedPath() is expected to
    // follow this variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Guards the user's own settings: cleanup() deletes whatever rememberedPath() names. If this
    // check fails, QtTest runs none of the test functions.
    QCOMPARE(rememberedPath(), config.path() + QStringLiteral("/quoxel/quoxel.conf"));
}

void TestSettings::cleanup()
{
    QFile::remove(rememberedPath());
}

void TestSettings::offByDefaultAndNothingIsWritten()
{
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    QCOMPARE(unlikeTheDesignedStart(form), QString());
    click(control(form, "rdHVsH"));
    setLevel(form, 1);
    // Two people take turns: the first gets 1-1, 1-2 and 1-3, the second 2-1 and 2-2, so the fifth
    // click completes a line and ends the game.
    clickCells(form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});
    actionOf(form, QStringLiteral("Show the computer's last move"))->trigger();
    // Shows that the game was counted, so there really was a score that could have been written.
    QCOMPARE(form.sessionScore().row(Score::betweenPeople).wins, 1);
    QCOMPARE(filesUnder(config.path()), QStringList());
}

// The real program, with an empty home and configuration folder of its own: it leaves them empty.
void TestSettings::aRunWritesNothingUnderHome()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString configHome = home.path() + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(configHome));
    const QString said = runProgram(home.path(), configHome);
    // The one entry allowed is the folder made above; anything else was created by the program.
    QCOMPARE(filesUnder(home.path()), QStringList{"config"});
    // A missing file is the normal first start and must not be reported as a problem.
    QVERIFY2(!said.contains(u"settings"), qPrintable(said));
}

void TestSettings::onTheSettingsAndTheScoreComeBack()
{
    {
        const std::unique_ptr<TForm1> window = openWindow();
        TForm1 &form = *window;
        actionOf(form, QStringLiteral("Remember my settings"))->trigger();
        // Checked before any other change, so it is the switch itself that has to create the file.
        QVERIFY(QFile::exists(rememberedPath()));
        setLevel(form, 1);
        clickCells(form, {{2, 2}, {1, 3}, {3, 1}}); // you win at level 1
        click(control(form, "rdHVsH"));
        actionOf(form, QStringLiteral("Show the computer's last move"))->trigger();
        actionOf(form, QStringLiteral("Pause before the computer replies"))->trigger();
        // This click starts a new game and brings up a message box, so it has to run inside
        // answerMessageBox.
        const MessageBoxSeen seen = answerMessageBox([&form] { click(control(form, "chckHumanStarts")); });
        QVERIFY(seen.shown);
    }
    const std::unique_ptr<TForm1> next = openWindow(); // made from what was written
    const TForm1 &again = *next;
    QVERIFY(actionOf(again, QStringLiteral("Remember my settings"))->isChecked());
    QVERIFY(control<QRadioButton>(again, "rdHVsH")->isChecked());
    QVERIFY(!control<QRadioButton>(again, "rdHVSC")->isChecked());
    // The mode is checked in the form's state as well as on the radio buttons, so that the two
    // cannot disagree after a start from the file.
    QCOMPARE(again.state().PlayMode, QStringLiteral("HumanVSHuman"));
    QCOMPARE(control<QScrollBar>(again, "scMind")->value(), 1);
    QVERIFY(control<QCheckBox>(again, "chckHumanStarts")->isChecked());
    QCOMPARE(boardShown(again), QStringLiteral("X........")); // the computer opened, at level 1
    QVERIFY(actionOf(again, QStringLiteral("Show the computer's last move"))->isChecked());
    QVERIFY(actionOf(again, QStringLiteral("Pause before the computer replies"))->isChecked());
    // The win belongs to the level it was played at: row 1 holds it, while row 3, the level a
    // fresh window starts with, stays empty.
    QCOMPARE(again.sessionScore().row(1), (Tally{1, 0, 0}));
    QCOMPARE(again.sessionScore().row(3), Tally{});
}

void TestSettings::turnedOffTheFileGoes()
{
    const QString folder = QFileInfo(rememberedPath()).absolutePath();
    {
        const std::unique_ptr<TForm1> window = openWindow();
        TForm1 &form = *window;
        QAction *remember = actionOf(form, QStringLiteral("Remember my settings"));
        remember->trigger();
        setLevel(form, 0);
        QVERIFY(QFile::exists(rememberedPath()));
        remember->trigger();
        QVERIFY(!QFile::exists(rememberedPath()));
        QVERIFY(!QFileInfo::exists(folder)); // made for the file, it goes with it
        setLevel(form, 2);
        QVERIFY(!QFile::exists(rememberedPath()));

        // A folder that holds something else of the player's stays, with it.
        remember->trigger();
        writeFile(folder + QStringLiteral("/notes.txt"), "mine");
        remember->trigger();
        QVERIFY(!QFile::exists(rememberedPath()));
        QCOMPARE(filesUnder(folder), QStringList{QStringLiteral("notes.txt")});
        QVERIFY(QFile::remove(folder + QStringLiteral("/notes.txt")));
        QVERIFY(QDir().rmdir(folder));
    }
    QCOMPARE(unlikeTheDesignedStart(*openWindow()), QString());
}

// A file where the settings' folder should be: no save can succeed, and the warning says what was
// lost, a change, not that the game starts as new.
void TestSettings::aFailedSaveSaysTheChangeIsNotSaved()
{
    const QString folder = QFileInfo(rememberedPath()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    writeFile(folder, "not a folder");
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    const QString reason = qt_error_string(ENOTDIR);
    const QString warning = QStringLiteral("quoxel: cannot keep the settings in %1 (%2); the change is not saved")
                                .arg(rememberedPath(), reason);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    MessageBoxSeen told = answerMessageBox([&form] {
        actionOf(form, QStringLiteral("Remember my settings"))->trigger();
        QCoreApplication::sendPostedEvents();
    });
    QVERIFY(told.shown);
    QCOMPARE(told.text,
             QStringLiteral("Your settings and score cannot be kept: %1. The game goes on, and tries again "
                            "at each change.")
                 .arg(reason));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    told = answerMessageBox([&form] { setLevel(form, 2); });
    QVERIFY(!told.shown);                                      // said once
    QCOMPARE(control<QScrollBar>(form, "scMind")->value(), 2); // the game goes on
    QVERIFY(QFile::remove(folder));
    told = answerMessageBox([&form] { setLevel(form, 1); });
    QVERIFY(told.shown);
    QCOMPARE(told.text, QStringLiteral("Your settings and score are kept again."));
    const std::optional<Remembered> kept = loadRemembered();
    QVERIFY(kept && kept->level == 1);
}

void TestSettings::eachChangeIsWrittenAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("written"); // what the file holds then, unlike the designed start
    QTest::newRow("the level") << "level 0"
                               << "level 0";
    QTest::newRow("the mode") << "two people"
                              << "two people";
    QTest::newRow("an option") << "show last move"
                               << "show last move";
    QTest::newRow("the score") << "a game lost"
                               << "score 0/0/1 at level 3";
    QTest::newRow("never lose") << "never lose"
                                << "never lose";
    QTest::newRow("a game against perfect play") << "never lose, a game"
                                                 << "never lose, score 0/1/0 at level 5";
}

void TestSettings::eachChangeIsWrittenAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QString, written);
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    actionOf(form, QStringLiteral("Remember my settings"))->trigger();
    if (change == u"level 0")
        setLevel(form, 0);
    else if (change == u"two people")
        click(control(form, "rdHVsH"));
    else if (change == u"show last move")
        actionOf(form, QStringLiteral("Show the computer's last move"))->trigger();
    else if (change.startsWith(u"never lose")) {
        actionOf(form, QStringLiteral("Never lose"))->trigger();
        if (change.endsWith(u"a game")) {
            while (statusShown(form).isEmpty()) // best play against best play: a draw
                clickCells(form, {Solver::bestCells(form.marks().board(), form.marks().next()).first()});
        }
    } else
        clickCells(form, {{1, 2}, {3, 3}, {3, 2}}); // the computer wins at level 3
    const std::optional<Remembered> kept = loadRemembered();
    QVERIFY(kept);
    QStringList unlike;
    if (kept->level != 3)
        unlike << QStringLiteral("level %1").arg(kept->level);
    if (kept->twoPeople)
        unlike << QStringLiteral("two people");
    if (kept->showLastMove)
        unlike << QStringLiteral("show last move");
    if (kept->neverLose)
        unlike << QStringLiteral("never lose");
    for (int row = 0; row < Score::rows; ++row) {
        const Tally tally = kept->score.at(std::size_t(row));
        if (tally != Tally{})
            unlike << QStringLiteral("score %1/%2/%3 at level %4")
                          .arg(tally.wins)
                          .arg(tally.draws)
                          .arg(tally.losses)
                          .arg(row);
    }
    QCOMPARE(unlike.join(QStringLiteral(", ")), written);
}

void TestSettings::aFileOfTheFirstReleaseIsRead()
{
    QByteArray first = "version=1\n[game]\ntwoPeople=true\nlevel=1\ncomputerStarts=false\n"
                       "[options]\nshowLastMove=true\npauseReply=false\n[score]\n";
    for (const char *row : {"level0", "level1", "level2", "level3", "people"})
        first += QByteArray(row) + "\\wins=1\n" + row + "\\draws=2\n" + row + "\\losses=3\n";
    writeFile(rememberedPath(), first);
    const std::optional<Remembered> kept = loadRemembered();
    QVERIFY(kept);
    QVERIFY(kept->twoPeople && kept->showLastMove && !kept->neverLose);
    QCOMPARE(kept->level, 1);
    for (int row = 0; row < Score::rows; ++row)
        QCOMPARE(kept->score.at(std::size_t(row)), row == Score::neverLose ? Tally{} : (Tally{1, 2, 3}));
}

void TestSettings::aDamagedFileStartsAsDesigned_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A file as the game writes it, each row below with one fault of its own.
    const QByteArray options = "version=1\n[game]\ntwoPeople=true\nlevel=1\ncomputerStarts=false\n"
                               "[options]\nshowLastMove=false\npauseReply=false\n";
    QByteArray good = options + "[score]\n";
    for (const char *row : {"level0", "level1", "level2", "level3", "people"})
        good += QByteArray(row) + "\\wins=0\n" + row + "\\draws=0\n" + row + "\\losses=0\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text, not settings") << QByteArray("Noughts and crosses\n\x01\x02\n");
    QTest::newRow("another version") << QByteArray(good).replace("version=1", "version=2");
    QTest::newRow("a level off the slider") << QByteArray(good).replace("level=1", "level=7");
    QTest::newRow("a level just past Hard") << QByteArray(good).replace("level=1", "level=4");
    QTest::newRow("a level just below Easy") << QByteArray(good).replace("level=1", "level=-1");
    QTest::newRow("a tick that is not one") << QByteArray(good).replace("twoPeople=true", "twoPeople=maybe");
    QTest::newRow("no score") << options;
    QTest::newRow("a score below none") << QByteArray(good).replace("level2\\draws=0", "level2\\draws=-3");
    QTest::newRow("a Never lose that is not a tick")
        << QByteArray(good).replace("pauseReply=false\n", "pauseReply=false\nneverLose=2\n");
    QTest::newRow("a Never lose score below none") << good + "perfect\\wins=-1\n";
    QByteArray random(4096, '\0');
    QRandomGenerator generator(22);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random;
}

void TestSettings::aDamagedFileStartsAsDesigned()
{
    QFETCH(QByteArray, bytes);
    writeFile(rememberedPath(), bytes);
    // Must be set up before the window is opened. It also makes the warning compulsory: QtTest
    // fails the test if the message does not arrive.
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(
            QStringLiteral("quoxel: cannot read the settings in %1; the game starts as new").arg(rememberedPath())));
    QCOMPARE(unlikeTheDesignedStart(*openWindow()), QString());
    QFile file(rememberedPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes); // left as it was
}

// The program itself on such a file: it starts, runs and says so in one line.
void TestSettings::aFileOfRandomBytesStartsTheProgramAsDesigned()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString configHome = home.path() + QStringLiteral("/config");
    QByteArray random(4096, '\0');
    QRandomGenerator generator(2022);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    // The same place below the configuration folder that initTestCase() checks for
    // rememberedPath().
    writeFile(configHome + QStringLiteral("/quoxel/quoxel.conf"), random);
    const QStringList said = runProgram(home.path(), configHome).split(u'\n', Qt::SkipEmptyParts);
    // Qt or the platform may write lines of their own to stderr, so just the program's lines are
    // counted.
    const QStringList ours = said.filter(QStringLiteral("quoxel:"));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.first().contains(u"cannot read the settings in"), qPrintable(ours.first()));
}

void TestSettings::anUnwritableFolderIsSaidAndNoGameLost()
{
    const QString mode = qEnvironmentVariable("QUOXEL_UNWRITABLE");
    if (mode.isEmpty())
        QSKIP("needs a full disk or a read-only folder: tests/check-unwritable runs it on each");
    const QString folder = qEnvironmentVariable("QUOXEL_UNWRITABLE_FOLDER");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    const QString reason = mode == u"full" ? qt_error_string(ENOSPC) : qt_error_string(EROFS);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quoxel: cannot keep the settings in ")));
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    MessageBoxSeen told = answerMessageBox([&form] {
        actionOf(form, QStringLiteral("Remember my settings"))->trigger();
        QCoreApplication::sendPostedEvents();
    });
    QVERIFY(told.shown);
    QVERIFY2(told.text.contains(reason), qPrintable(told.text));
    // Two games lost to the computer at level 3, each end a save that fails, said no more.
    for (int game = 0; game < 2; ++game) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quoxel: cannot keep the settings in ")));
        told = answerMessageBox([&form] { clickCells(form, {{1, 2}, {3, 3}, {3, 2}}); });
        QVERIFY(!told.shown);
        QCOMPARE(statusShown(form), QStringLiteral("O has won"));
        click(control(form, "btnReset"));
    }
    QCOMPARE(form.sessionScore().row(3), (Tally{0, 0, 2})); // the game goes on
    if (mode != u"full")
        return; // a read-only folder stays so here; the full disk is given room
    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    told = answerMessageBox([&form] { setLevel(form, 2); });
    QVERIFY(told.shown);
    QCOMPARE(told.text, QStringLiteral("Your settings and score are kept again."));
    const std::optional<Remembered> kept = loadRemembered();
    QVERIFY(kept);
    QCOMPARE(kept->score.at(3), (Tally{0, 0, 2})); // no game of the meantime lost
    QCOMPARE(kept->level, 2);
}

void TestSettings::onlyARegularFileOfItsSizeIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    const QString notRegular
        = QStringLiteral("quoxel: the settings in %1 are not a regular file; the game starts as new "
                         "and leaves it as it is");
    QTest::newRow("a FIFO") << "fifo" << notRegular;
    QTest::newRow("a folder") << "folder" << notRegular;
    QTest::newRow("a file of a megabyte") << "large"
                                          << "quoxel: the settings in %1 are larger than the game ever writes; the "
                                             "game starts as new and leaves them as they are";
}

void TestSettings::onlyARegularFileOfItsSizeIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString path = rememberedPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, QByteArray("version=1\n") + QByteArray(qsizetype(1024) * 1024, '#'));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(said.arg(path)));
    QCOMPARE(unlikeTheDesignedStart(*openWindow()), QString()); // a FIFO read would hang it here
    const QFileInfo left(path);
    QVERIFY(left.exists()); // left as it is
    QCOMPARE(left.isFile(), kind == u"large");
    if (kind == u"folder")
        QVERIFY(QDir(path).removeRecursively());
    else
        QVERIFY(QFile::remove(path));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
