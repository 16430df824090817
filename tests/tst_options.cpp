// SPDX-License-Identifier: MIT
// The options of the window's menu that change how a game looks and runs: off at start, and
// with them off the window is what it always was.
#include "window.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <memory>

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    void optionsAreOffAtStart();
    // Both options off and the reasoning window closed, whatever was on or open before: every
    // step of a game shows what a window that never had them shows, to the pixel.
    void offAndClosedIsTheGameAsItWas();
    // The outline is on the computer's last cell and nowhere else, in pixels: a frame near the
    // cell's edge that leaves its mark and colours alone. It follows moves, undo, redo and new games.
    void lastMoveIsOutlinedThereOnly();
    // A screen reader hears the outline as the cell's description, beside the winning line's.
    void outlinedCellIsDescribed();
    // Turned off again, the window is the same picture as before it was turned on.
    void lastMoveOffLeavesThePictureAsItWas();
    // "Never lose": the slider is disabled and says why, the computer plays a best cell and logs
    // "Perfect play" between the design's lines; off, the level is back with its tooltip.
    void neverLoseSetsTheLevelAside();

    // The person's mark shows at once; the reply about half a second later, as its own
    // announcement. A mark that ends the game is not held back: there is no reply to wait for.
    void pauseShowsThePersonsMarkFirst();
    // Whatever comes during the pause, the game ends up where it would without the pause: the
    // same board, log, messages and the same steps to undo and redo. In between, the board lacks
    // at most the computer's one reply.
    // The level is read when the computer replies, as it always is.
    void levelSetDuringThePauseIsTheReplys();
    // A modal window opened during the pause holds the reply back until it has closed: nothing
    // moves on the board under it.
    void noReplyUnderAModalWindow_data();
    void noReplyUnderAModalWindow();
    void inputDuringThePauseKeepsTheRules_data();
    void inputDuringThePauseKeepsTheRules();
    void randomInputDuringThePauseKeepsTheRules();

private:
    void playBoth(const QString &actions);
    QAction *option(const char *name) const;
    QString outlinedInPixels();
    QImage board() const;

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm1> unpaused; // the same input without the pause
};

void TestOptions::init()
{
    form = openWindow();
}

namespace {

// The session's score, row by row, which the snapshot of a game leaves out.
QString scoreOf(const TForm1 &form)
{
    QStringList rows;
    for (int row = 0; row < Score::rows; ++row) {
        const Tally tally = form.sessionScore().row(row);
        rows << QStringLiteral("%1/%2/%3").arg(tally.wins).arg(tally.draws).arg(tally.losses);
    }
    return rows.join(u' ');
}

// A cell by its index in reading order: 4 is the centre.
Cell cellOf(int index)
{
    return allCells[std::size_t(index)];
}

// The cells that hold a mark in `from` and are free in `to`.
QList<Cell> marksMissing(const TForm1 &from, const TForm1 &to)
{
    QList<Cell> missing;
    for (Cell cell : allCells) {
        if (!from.state().CellButtons(cell)->caption().isEmpty() && to.state().CellButtons(cell)->caption().isEmpty())
            missing << cell;
    }
    return missing;
}

// The pause of the tests that wait for the reply but not for the pause's length: short, yet far
// longer than the input a test sends within it, so that it ends only where the test waits for it.
// One test, pauseShowsThePersonsMarkFirst, waits for the designed half second.
constexpr std::chrono::milliseconds shortPause{50};

// Runs the event loop until the pause is over and the computer has replied; at once when nothing
// waits for its reply. False when the reply does not come.
[[nodiscard]] bool pauseEnds(const TForm1 &form)
{
    const auto *pause = form.findChild<QTimer *>(QStringLiteral("replyPause")); // made with the first pause
    return !pause || QTest::qWaitFor([pause] { return !pause->isActive(); }, 5000);
}

// Unticking the option ends a pause at once.
void finishPause(TForm1 &form)
{
    QAction *pause = actionOf(form, QStringLiteral("Pause before the computer replies"));
    pause->setChecked(false);
    pause->setChecked(true);
}

// One action of a person, by a letter and a digit or two: "c22" a click on a cell, "u" undo,
// "r" redo, "n" new game, "s" "CPU starts", "h" and "p" the modes (Human VS Human, VS CPU), "l0"
// to "l3" the level; "w" waits until the pause is over, "f" ends it by unticking the option and
// ticking it again. Each returns the text of the message box it raised.
QString act(TForm1 &form, const QString &action, bool paused)
{
    const QChar kind = action[0];
    MessageBoxSeen seen = answerMessageBox([&] {
        if (kind == u'c')
            click(cellAt(form, action[1].digitValue(), action[2].digitValue()));
        else if (kind == u'u')
            actionOf(form, QStringLiteral("Undo"))->trigger();
        else if (kind == u'r')
            actionOf(form, QStringLiteral("Redo"))->trigger();
        else if (kind == u'n')
            actionOf(form, QStringLiteral("New game"))->trigger();
        else if (kind == u's')
            click(control(form, "chckHumanStarts"));
        else if (kind == u'h')
            click(control(form, "rdHVsH"));
        else if (kind == u'p')
            click(control(form, "rdHVSC"));
        else if (kind == u'l') {
            // The level is read when the computer replies, so a level set during the pause is
            // the reply's (levelSetDuringThePauseIsTheReplys); here it follows the reply.
            if (paused)
                finishPause(form);
            setLevel(form, action[1].digitValue());
        } else if (kind == u'w' || kind == u'f')
            ; // below, for the paused window only
        else
            qFatal("no action %s", qPrintable(action));
    });
    QCoreApplication::sendPostedEvents();
    if (paused && kind == u'w' && !pauseEnds(form))
        qFatal("after %s the computer did not reply", qPrintable(action));
    if (paused && kind == u'f')
        finishPause(form);
    return seen.shown ? seen.text : QString();
}

} // namespace

// Plays `actions` on the window with the pause and on one without. After each action the paused
// board lacks at most the computer's reply; at the end, with the pause over, both are the same,
// and so is every step that undo takes back and redo puts back.
void TestOptions::playBoth(const QString &actions)
{
    unpaused = openWindow();
    option("pauseReply")->setChecked(true);
    for (const QString &action : actions.split(u' ', Qt::SkipEmptyParts)) {
        const QString message = act(*form, action, true);
        const QString unpausedMessage = act(*unpaused, action, false);
        QCOMPARE(message, unpausedMessage);
        QVERIFY2(marksMissing(*form, *unpaused).isEmpty(),
                 qPrintable(action + QStringLiteral(": a mark the game without pause lacks")));
        const QList<Cell> held = marksMissing(*unpaused, *form);
        QVERIFY2(held.size() <= 1, qPrintable(action + QStringLiteral(": more than the reply is missing")));
        if (held.size() == 1)
            QCOMPARE(unpaused->state().CellButtons(held[0])->tag(), Owner::Computer);
    }
    QCOMPARE(act(*form, QStringLiteral("f"), true), QString());
    QCOMPARE(snapshot(*form), snapshot(*unpaused));
    QCOMPARE(scoreOf(*form), scoreOf(*unpaused));
    for (const QString &step : {QStringLiteral("Undo"), QStringLiteral("Redo")}) {
        while (actionOf(*unpaused, step)->isEnabled()) {
            QVERIFY(actionOf(*form, step)->isEnabled());
            actionOf(*form, step)->trigger();
            actionOf(*unpaused, step)->trigger();
            QCOMPARE(snapshot(*form), snapshot(*unpaused));
            QCOMPARE(scoreOf(*form), scoreOf(*unpaused));
        }
        QVERIFY(!actionOf(*form, step)->isEnabled());
    }
}

QAction *TestOptions::option(const char *name) const
{
    auto *action = form->findChild<QAction *>(QLatin1StringView(name));
    if (!action)
        qFatal("no option %s", name);
    return action;
}

QImage TestOptions::board() const
{
    QCoreApplication::sendPostedEvents();
    return control(*form, "Panel1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cells that "Show the computer's last move" changes, by name ("22"), read from the board's
// pixels with the option off and on. Every changed pixel must lie in a cell, within 5 pixels of
// its edge, and an outline must show on all four sides.
QString TestOptions::outlinedInPixels()
{
    QAction *showLastMove = option("showLastMove");
    const bool wasOn = showLastMove->isChecked();
    showLastMove->setChecked(false);
    const QImage off = board();
    showLastMove->setChecked(true);
    const QImage on = board();
    showLastMove->setChecked(wasOn);
    if (off.size() != on.size())
        qFatal("the board changed its size");

    QStringList cells;
    int changed = 0;
    int placed = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QRect area = cellAt(*form, r, c)->geometry();
            const QRect inner = area.adjusted(5, 5, -5, -5);
            bool top = false;
            bool bottom = false;
            bool left = false;
            bool right = false;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (on.pixel(x, y) == off.pixel(x, y))
                        continue;
                    ++placed;
                    if (inner.contains(x, y))
                        qFatal("the outline of cell %d%d reaches into its mark at %d, %d", r, c, x, y);
                    top = top || y < inner.top();
                    bottom = bottom || y > inner.bottom();
                    left = left || x < inner.left();
                    right = right || x > inner.right();
                }
            }
            if (top || bottom || left || right) {
                if (!(top && bottom && left && right))
                    qFatal("cell %d%d is outlined on some sides only", r, c);
                cells << QString::number(r * 10 + c);
            }
        }
    }
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x)
            changed += on.pixel(x, y) != off.pixel(x, y) ? 1 : 0;
    }
    if (changed != placed)
        qFatal("the outline changed %d pixels outside the cells", changed - placed);
    return cells.join(u' ');
}

void TestOptions::optionsAreOffAtStart()
{
    for (const char *name : {"showLastMove", "pauseReply", "neverLose"}) {
        QVERIFY(option(name)->isCheckable());
        QVERIFY(!option(name)->isChecked());
    }
    clickCells(*form, {{1, 1}});
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            QVERIFY(!cellAt(*form, r, c)->isOutlined());
    }
}

void TestOptions::offAndClosedIsTheGameAsItWas()
{
    unpaused = openWindow(); // the window that never had them
    unpaused->move(form->pos());
    actionOf(*form, QStringLiteral("Computer's reasoning"))->trigger();
    for (const char *name : {"showLastMove", "pauseReply", "neverLose"}) {
        option(name)->setChecked(true);
        option(name)->setChecked(false);
    }
    form->findChild<QWidget *>(QStringLiteral("reasoningWindow"))->close();
    const QString game = QStringLiteral("c22 c11 c33 u c13 c31 c12 c21 c23 c32 n s c11 h c33 p c12 u r l1 c31 c13");
    for (const QString &action : game.split(u' ')) {
        QCOMPARE(act(*form, action, false), act(*unpaused, action, false));
        QCOMPARE(snapshot(*form), snapshot(*unpaused));
        QCOMPARE(scoreOf(*form), scoreOf(*unpaused));
        QCOMPARE(form->grab().toImage(), unpaused->grab().toImage());
    }
}

void TestOptions::neverLoseSetsTheLevelAside()
{
    auto *level = control<QScrollBar>(*form, "scMind");
    const QString described = level->toolTip();
    option("neverLose")->trigger();
    QVERIFY(!level->isEnabled());
    QCOMPARE(level->toolTip(),
             QStringLiteral("The level does not apply while \"Never lose\" is on: the computer plays perfectly"));
    clickCells(*form, {{1, 1}});
    QCOMPARE(boardShown(*form), QStringLiteral("X...O....")); // after a corner only the centre draws
    QCOMPARE(form->state().memAI.lines().mid(0, 2), (QStringList{"Building Field...", "Perfect play"}));
    QVERIFY(form->state().memAI.lines().at(2).startsWith(u"Anylse: "));
    option("neverLose")->trigger();
    QVERIFY(level->isEnabled());
    QCOMPARE(level->toolTip(), described);
}

void TestOptions::lastMoveIsOutlinedThereOnly()
{
    QCOMPARE(outlinedInPixels(), QString()); // the computer has not played yet
    clickCells(*form, {{1, 1}});
    QCOMPARE(boardShown(*form), QStringLiteral("X...O...."));
    QCOMPARE(outlinedInPixels(), QStringLiteral("22"));
    clickCells(*form, {{3, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("X.O.O...X"));
    QCOMPARE(outlinedInPixels(), QStringLiteral("13"));

    option("showLastMove")->setChecked(true);
    const auto outlined = [this] {
        QStringList cells;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                if (cellAt(*form, r, c)->isOutlined())
                    cells << QString::number(r * 10 + c);
            }
        }
        return cells.join(u' ');
    };
    QCOMPARE(outlined(), QStringLiteral("13"));
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(outlined(), QStringLiteral("22"));
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(outlined(), QStringLiteral("13"));
    click(control(*form, "btnReset"));
    QCOMPARE(outlined(), QString());
    // The computer's opening is its last move, and stays so between two people.
    QVERIFY(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).shown);
    QCOMPARE(outlined(), QStringLiteral("22"));
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}, {3, 3}});
    QCOMPARE(outlined(), QStringLiteral("22"));
    QCOMPARE(outlinedInPixels(), QStringLiteral("22"));
}

void TestOptions::outlinedCellIsDescribed()
{
    option("showLastMove")->setChecked(true);
    // X 12, 32, 31, 11 loses to the fork: O ends in 23, on the winning column 3.
    clickCells(*form, {{1, 2}, {3, 2}, {3, 1}, {1, 1}});
    QCOMPARE(statusShown(*form), QStringLiteral("O has won"));
    QCOMPARE(cellAt(*form, 2, 3)->accessibleDescription(), QStringLiteral("Winning line, placed by the computer"));
    QCOMPARE(cellAt(*form, 1, 3)->accessibleDescription(), QStringLiteral("Winning line"));
    QCOMPARE(cellAt(*form, 1, 1)->accessibleDescription(), QString());
    press(form.get(), QKeySequence::Undo);
    QCOMPARE(cellAt(*form, 3, 3)->accessibleDescription(), QStringLiteral("placed by the computer"));
    option("showLastMove")->setChecked(false);
    QCOMPARE(cellAt(*form, 3, 3)->accessibleDescription(), QString());
}

void TestOptions::lastMoveOffLeavesThePictureAsItWas()
{
    clickCells(*form, {{1, 1}, {3, 3}});
    QCoreApplication::sendPostedEvents();
    const QImage before = form->grab().toImage();
    option("showLastMove")->setChecked(true);
    QCoreApplication::sendPostedEvents();
    QVERIFY(form->grab().toImage() != before);
    option("showLastMove")->setChecked(false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form->grab().toImage(), before);
}

void TestOptions::pauseShowsThePersonsMarkFirst()
{
    option("pauseReply")->setChecked(true);
    QElapsedTimer clock;
    clock.start();
    clickCells(*form, {{1, 1}});
    QCOMPARE(boardShown(*form), QStringLiteral("X........"));
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    QCOMPARE(control(*form, "announcer")->accessibleName(), QStringLiteral("X, row 1 column 1"));
    QTRY_COMPARE_WITH_TIMEOUT(boardShown(*form), QStringLiteral("X...O...."), 5000);
    QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(nextShown(*form), QStringLiteral("X"));
    QTRY_COMPARE(control(*form, "announcer")->accessibleName(), QStringLiteral("Computer: O, row 2 column 2"));
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 200000000"));

    // A mark that ends the game has no reply to wait for: its result is there at once. Between
    // two people nothing waits at all.
    form->setReplyPause(shortPause);
    click(control(*form, "btnReset"));
    setLevel(*form, 0);
    const auto marks = [this] { return int(9 - boardShown(*form).count(u'.')); };
    while (statusShown(*form).isEmpty()) {
        const int before = marks();
        clickCells(*form, {cellOf(int(boardShown(*form).indexOf(u'.')))});
        if (!statusShown(*form).isEmpty())
            break;
        QCOMPARE(marks(), before + 1);
        QVERIFY(pauseEnds(*form));
        QVERIFY2(statusShown(*form).isEmpty(), "the computer ended the game: the row proves nothing");
        QCOMPARE(marks(), before + 2);
    }
    QCOMPARE(statusShown(*form), QStringLiteral("X has won"));
    click(control(*form, "rdHVsH"));
    click(control(*form, "btnReset"));
    const QString mark = nextShown(*form);
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("....%1....").arg(mark));
    QVERIFY(nextShown(*form) != mark);
}

void TestOptions::noReplyUnderAModalWindow_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("How to play") << "How to play";
    QTest::newRow("the keys") << "Keyboard shortcuts";
    QTest::newRow("the score") << "Score";
    QTest::newRow("About") << "About Quoxel";
    // A click on a taken cell during the pause plays the reply first, as every click does, so the
    // design's box opens with no reply held back: nothing may move under it all the same.
    QTest::newRow("the message of a taken cell") << "taken cell";
    // The question opens over the score, which holds the reply already; it must not let it go.
    QTest::newRow("the question of Reset scores") << "reset question";
}

void TestOptions::noReplyUnderAModalWindow()
{
    QFETCH(QString, opened);
    form->setReplyPause(shortPause);
    option("pauseReply")->setChecked(true);
    clickCells(*form, {{1, 1}});
    QCOMPARE(boardShown(*form), QStringLiteral("X........"));
    QString atOpening;
    QString under;
    const auto wait = [&] {
        atOpening = boardShown(*form);
        QTest::qWait(int(4 * shortPause.count())); // four pauses long
        under = boardShown(*form);
    };
    if (opened == u"taken cell") {
        QVERIFY(whileOpen<QMessageBox>([&] { click(cellAt(*form, 1, 1)); }, [&](QMessageBox *) { wait(); }));
    } else if (opened == u"reset question") {
        QVERIFY(whileOpen<QDialog>([&] { actionOf(*form, QStringLiteral("Score"))->trigger(); },
                                   [&](QDialog *score) {
                                       auto *reset = score->findChild<QPushButton *>(QStringLiteral("resetScores"));
                                       QVERIFY(whileOpen<QMessageBox>([reset] { reset->click(); },
                                                                      [&](QMessageBox *) { wait(); }));
                                   }));
    } else {
        QVERIFY(whileOpen<QDialog>([&] { actionOf(*form, opened)->trigger(); }, [&](QDialog *) { wait(); }));
    }
    QCOMPARE(under, atOpening);
    // A click on the board plays the reply held back before it is answered, as any click during
    // the pause does; the menu's windows open over the person's mark alone.
    QCOMPARE(atOpening, opened == u"taken cell" ? QStringLiteral("X...O....") : QStringLiteral("X........"));
    QTRY_COMPARE(boardShown(*form), QStringLiteral("X...O...."));
}

void TestOptions::levelSetDuringThePauseIsTheReplys()
{
    form->setReplyPause(shortPause);
    option("pauseReply")->setChecked(true);
    clickCells(*form, {{1, 1}});
    setLevel(*form, 1);
    QCOMPARE(boardShown(*form), QStringLiteral("X........"));
    QVERIFY(pauseEnds(*form));
    // At level 3 the computer would take the centre; at level 1 it takes the first free cell.
    QCOMPARE(boardShown(*form), QStringLiteral("XO......."));
}

void TestOptions::inputDuringThePauseKeepsTheRules_data()
{
    QTest::addColumn<QString>("actions");
    QTest::newRow("the reply comes after the pause") << "c11 w c33 w";
    QTest::newRow("a click on a free cell is held, then played") << "c11 c33 w";
    QTest::newRow("a click on the cell the computer then takes") << "c11 c22 w";
    QTest::newRow("a click on the person's own cell") << "c11 c11";
    QTest::newRow("many clicks at once") << "c11 c12 c13 c21 c22 c23 c31 c32 c33";
    QTest::newRow("undo takes back the person's mark") << "c11 u";
    QTest::newRow("undo, then redo puts back the mark and its reply") << "c11 c33 u r";
    QTest::newRow("undo twice") << "c11 w c33 u u r r";
    QTest::newRow("a new game") << "c11 n u";
    QTest::newRow("CPU starts") << "c11 s c33 s";
    QTest::newRow("the mode changed") << "c11 h c33 c22 p c21";
    QTest::newRow("the mode changed before the winning reply") << "c12 w c32 w c31 w c11 h w c33";
    QTest::newRow("the level changed") << "c11 l1 w c33 l2 c21 l0";
    QTest::newRow("a click after the end") << "c12 c32 c31 c11 c21 c33";
    QTest::newRow("redo during a pause") << "c11 w u c22 r w";
}

void TestOptions::inputDuringThePauseKeepsTheRules()
{
    QFETCH(QString, actions);
    form->setReplyPause(shortPause);
    playBoth(actions);
}

void TestOptions::randomInputDuringThePauseKeepsTheRules()
{
    const QStringList kinds{"c", "c", "c", "c", "c", "u", "r", "n", "s", "h", "p", "l", "f"};
    QRandomGenerator random(21);
    for (int session = 0; session < 40; ++session) {
        QStringList actions;
        for (int i = 0; i < 14; ++i) {
            QString action = kinds[random.bounded(int(kinds.size()))];
            if (action == u"c")
                action += QString::number(random.bounded(1, 4) * 10 + random.bounded(1, 4));
            else if (action == u"l")
                action += QString::number(random.bounded(4));
            actions << action;
        }
        cleanup();
        init();
        playBoth(actions.join(u' ')); // with the designed pause, which no action waits for
        if (QTest::currentTestFailed())
            qFatal("the session %s broke a rule", qPrintable(actions.join(u' ')));
    }
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
