// SPDX-License-Identifier: MIT
#include "window.h"
#include "window/settings.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

// "Remember my settings": off at start, and then nothing is written; on, the options and the score
// come back at the next start; a file that cannot be read gives the designed start and a warning.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void offByDefaultAndNothingIsWritten();
    void aRunWritesNothingUnderHome();
    void onTheSettingsAndTheScoreComeBack();
    void turnedOffTheFileGoes();
    void aDamagedFileStartsAsDesigned_data();
    void aDamagedFileStartsAsDesigned();
    void aFileOfRandomBytesStartsTheProgramAsDesigned();

private:
    QTemporaryDir config;
};

namespace {

// What the designed start shows: the options and a fresh board.
void verifyDesignedStart(const TForm1 &form)
{
    QVERIFY(control<QRadioButton>(form, "rdHVSC")->isChecked());
    QVERIFY(!control<QRadioButton>(form, "rdHVsH")->isChecked());
    QVERIFY(!control<QCheckBox>(form, "chckHumanStarts")->isChecked());
    QCOMPARE(control<QScrollBar>(form, "scMind")->value(), 3);
    QCOMPARE(boardShown(form), QStringLiteral("........."));
    QVERIFY(!actionOf(form, QStringLiteral("Remember my settings"))->isChecked());
    QVERIFY(!actionOf(form, QStringLiteral("Show the computer's last move"))->isChecked());
    QVERIFY(!actionOf(form, QStringLiteral("Pause before the computer replies"))->isChecked());
    for (int row = 0; row < Score::rows; ++row)
        QCOMPARE(form.sessionScore().row(row), Tally{});
}

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    return files;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The program itself, started with `home` as its HOME and configuration folder, left to settle,
// then closed; what it wrote on stderr.
QString runProgram(const QString &home, const QString &configHome)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *elsewhere : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(QLatin1StringView(elsewhere));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUOXEL_PROGRAM), {});
    if (!program.waitForStarted())
        qFatal("the program did not start");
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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCOMPARE(rememberedPath(), config.path() + QStringLiteral("/quoxel/quoxel.conf"));
}

void TestSettings::cleanup()
{
    QFile::remove(rememberedPath());
}

void TestSettings::offByDefaultAndNothingIsWritten()
{
    TForm1 form;
    verifyDesignedStart(form);
    click(control(form, "rdHVsH"));
    setLevel(form, 1);
    clickCells(form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});
    actionOf(form, QStringLiteral("Show the computer's last move"))->trigger();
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
    QCOMPARE(filesUnder(home.path()), QStringList{"config"});
    QVERIFY2(!said.contains(u"settings"), qPrintable(said));
}

void TestSettings::onTheSettingsAndTheScoreComeBack()
{
    {
        TForm1 form;
        actionOf(form, QStringLiteral("Remember my settings"))->trigger();
        QVERIFY(QFile::exists(rememberedPath()));
        setLevel(form, 1);
        clickCells(form, {{2, 2}, {1, 3}, {3, 1}}); // you win at level 1
        click(control(form, "rdHVsH"));
        actionOf(form, QStringLiteral("Show the computer's last move"))->trigger();
        actionOf(form, QStringLiteral("Pause before the computer replies"))->trigger();
        const MessageBoxSeen seen = answerMessageBox([&form] { click(control(form, "chckHumanStarts")); });
        QVERIFY(seen.shown);
    }
    TForm1 again;
    QVERIFY(actionOf(again, QStringLiteral("Remember my settings"))->isChecked());
    QVERIFY(control<QRadioButton>(again, "rdHVsH")->isChecked());
    QVERIFY(!control<QRadioButton>(again, "rdHVSC")->isChecked());
    QCOMPARE(again.state().PlayMode, QStringLiteral("HumanVSHuman"));
    QCOMPARE(control<QScrollBar>(again, "scMind")->value(), 1);
    QVERIFY(control<QCheckBox>(again, "chckHumanStarts")->isChecked());
    QCOMPARE(boardShown(again), QStringLiteral("X........")); // the computer opened, at level 1
    QVERIFY(actionOf(again, QStringLiteral("Show the computer's last move"))->isChecked());
    QVERIFY(actionOf(again, QStringLiteral("Pause before the computer replies"))->isChecked());
    QCOMPARE(again.sessionScore().row(1), (Tally{1, 0, 0}));
    QCOMPARE(again.sessionScore().row(3), Tally{});
}

void TestSettings::turnedOffTheFileGoes()
{
    {
        TForm1 form;
        QAction *remember = actionOf(form, QStringLiteral("Remember my settings"));
        remember->trigger();
        setLevel(form, 0);
        QVERIFY(QFile::exists(rememberedPath()));
        remember->trigger();
        QVERIFY(!QFile::exists(rememberedPath()));
        setLevel(form, 2);
        QVERIFY(!QFile::exists(rememberedPath()));
    }
    TForm1 again;
    verifyDesignedStart(again);
}

void TestSettings::aDamagedFileStartsAsDesigned_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = "version=1\n[game]\ntwoPeople=true\nlevel=1\ncomputerStarts=false\n"
                            "[options]\nshowLastMove=false\npauseReply=false\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text, not settings") << QByteArray("Noughts and crosses\n\x01\x02\n");
    QTest::newRow("another version") << QByteArray(good).replace("version=1", "version=2");
    QTest::newRow("a level off the slider") << QByteArray(good).replace("level=1", "level=7");
    QTest::newRow("a tick that is not one") << QByteArray(good).replace("twoPeople=true", "twoPeople=maybe");
    QTest::newRow("no score") << good;
    QByteArray negative = good + "[score]\n";
    for (const char *row : {"level0", "level1", "level2", "level3", "people"})
        negative += QByteArray(row) + "\\wins=0\n" + row + "\\draws=0\n" + row + "\\losses=0\n";
    QTest::newRow("a score below none") << QByteArray(negative).replace("level2\\draws=0", "level2\\draws=-3");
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
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(
            QStringLiteral("quoxel: cannot read the settings in %1; the game starts as new").arg(rememberedPath())));
    TForm1 form;
    verifyDesignedStart(form);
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
    writeFile(configHome + QStringLiteral("/quoxel/quoxel.conf"), random);
    const QStringList said = runProgram(home.path(), configHome).split(u'\n', Qt::SkipEmptyParts);
    const QStringList ours = said.filter(QStringLiteral("quoxel:"));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.first().contains(u"cannot read the settings in"), qPrintable(ours.first()));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
