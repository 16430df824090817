// SPDX-License-Identifier: MIT
#include "access/accessibility.h"
#include "board/position.h"
#include "boards.h"
#include "config.h"
#include "window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QToolTip>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <tuple>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { form.reset(); }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void everyFocusableControlIsNamed();
    void cellNamesFollowTheMarks();
    void winningLineIsDescribedNotOnlyPainted();
    void resultAndLogAreAnnounced();
    void eachHandlerIsSpokenOnce_data();
    void eachHandlerIsSpokenOnce();
    void newGameWithTheComputerFirstIsSpoken();
    void toggleActionRunsTheHandlerOnce();
    void windowIsAFrameAndEveryPartIsNamed();
    void levelIsReadWithItsMeaning_data();
    void levelIsReadWithItsMeaning();
    void marksAreSaidInTheOrderMadeForWhoMadeThem();
    void spokenResultNamesTheWinningLine_data();
    void spokenResultNamesTheWinningLine();
    void boardIsReadOnRequest_data();
    void boardIsReadOnRequest();
    void lastAnnouncementIsSaidAgain();
    void menuItemsSayTheirKeys_data();
    void menuItemsSayTheirKeys();
    void eachKeyReachesOneActionOnce();
    void reasoningWindowIsWalkedWithoutWarnings();
    void firstTabIntoTheModesTellsOfTheTickedOne();
    void menuOpenedByAKeyStartsOnItsFirstItem();
    void optionTickedIsConfirmed();
    void reasoningWindowOpensOnItsCurrentItem();

private:
    std::unique_ptr<TForm1> form;
};

namespace {

QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("(no interface)");
}

// Runs `action` and answers every message box it opens with OK; how many it opened.
int messageBoxesAnswered(const std::function<void()> &action)
{
    int boxes = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start(0);
    action();
    QCoreApplication::processEvents();
    return boxes;
}

QString nameOf(const TForm1 &form, const char *name)
{
    return accessible(control(form, name), QAccessible::Name);
}

// What assistive technology was told: "objectName event", one entry per event.
QStringList announced;
// What the window's notification said, one entry per utterance.
QStringList spoken;
// Each focus change told: the object's name, and the child's index where it names one.
QStringList focused;

void recordUpdate(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (!widget)
        return;
    const char *type = event->type() == QAccessible::NameChanged ? "name"
        : event->type() == QAccessible::TextInserted             ? "text inserted"
        : event->type() == QAccessible::TextUpdated              ? "text updated"
        : event->type() == QAccessible::DescriptionChanged       ? "description"
        : event->type() == QAccessible::ObjectShow               ? "shown"
        : event->type() == QAccessible::ValueChanged             ? "value"
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        : event->type() == QAccessible::Announcement ? "announcement"
#endif
                                                     : nullptr;
    if (type)
        announced << widget->objectName() + u' ' + QLatin1StringView(type);
    if (event->type() == QAccessible::Focus)
        focused << widget->objectName() + (event->child() < 0 ? QString() : u' ' + QString::number(event->child()));
    if (widget->objectName() != u"announcer")
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What a screen reader speaks: the announcement's words; a change of name it does not speak.
    if (event->type() == QAccessible::Announcement)
        spoken << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    if (event->type() == QAccessible::NameChanged) {
        const QString text = accessible(const_cast<QWidget *>(widget), QAccessible::Name);
        if (!text.isEmpty())
            spoken << text;
    }
#endif
}

} // namespace

void TestAccessibility::initTestCase()
{
    dropOffscreenSizeHintWarnings();
    QAccessible::installUpdateHandler(recordUpdate);
    // As when a screen reader is running; the offscreen platform has no bridge that would say so.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccessibility::init()
{
    form = openWindow();
    announced.clear();
    QCoreApplication::sendPostedEvents();
    spoken.clear();
    focused.clear();
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("title") << "imgTitle" << "Quoxel";
    QTest::newRow("board") << "Panel1" << "Board";
    QTest::newRow("a free cell") << "btn23" << "Row 2, column 3: empty";
    QTest::newRow("mode group") << "gbPlaymode" << "Spiel";
    QTest::newRow("two people") << "rdHVsH" << "Human VS Human";
    QTest::newRow("against the computer") << "rdHVSC" << "Human VS CPU";
    QTest::newRow("computer first") << "chckHumanStarts" << "CPU starts";
    QTest::newRow("level") << "scMind" << "Level 3, Hard: completes its own lines, then blocks yours; the strongest level";
    QTest::newRow("reset") << "btnReset" << "Reset";
    QTest::newRow("result") << "lblStatus" << "No result yet";
    QTest::newRow("next mark") << "lblCurrent" << "Next mark: X";
    QTest::newRow("log") << "memAI" << "Computer's log";
    QTest::newRow("web address") << "Label3" << QUOXEL_WEB_ADDRESS;
    // clang-format on
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(nameOf(*form, control.toLatin1().constData()), name);
}

void TestAccessibility::everyFocusableControlIsNamed()
{
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    int focusable = 0;
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty())
            continue;
        ++focusable;
        QVERIFY2(!accessible(widget, QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(focusable, 15); // the log, four options (the unticked mode by a click), Reset and nine cells
}

void TestAccessibility::cellNamesFollowTheMarks()
{
    clickCells(*form, {{2, 2}});
    QCOMPARE(nameOf(*form, "btn22"), QStringLiteral("Row 2, column 2: X"));
    QCOMPARE(nameOf(*form, "btn11"), QStringLiteral("Row 1, column 1: O"));
    QCOMPARE(nameOf(*form, "btn12"), QStringLiteral("Row 1, column 2: empty"));
    QCOMPARE(nameOf(*form, "lblCurrent"), QStringLiteral("Next mark: X"));
    click(control(*form, "btnReset"));
    QCOMPARE(nameOf(*form, "btn22"), QStringLiteral("Row 2, column 2: empty"));
}

void TestAccessibility::winningLineIsDescribedNotOnlyPainted()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});
    QCOMPARE(nameOf(*form, "lblStatus"), QStringLiteral("Result: X has won!"));
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString description = accessible(cellAt(*form, r, c), QAccessible::Description);
            QCOMPARE(description, r == 1 ? QStringLiteral("Winning line") : QString());
        }
    }
    click(control(*form, "btnReset"));
    QCOMPARE(accessible(cellAt(*form, 1, 2), QAccessible::Description), QString());
    QCOMPARE(nameOf(*form, "lblStatus"), QStringLiteral("No result yet"));
}

void TestAccessibility::resultAndLogAreAnnounced()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    QVERIFY(announced.contains("btn22 name"));
    QVERIFY(announced.contains("lblCurrent name"));
    QVERIFY(announced.contains("memAI text inserted") || announced.contains("memAI text updated"));
    QVERIFY(!announced.contains("lblStatus name"));

    announced.clear();
    clickCells(*form, {{1, 3}});
    QVERIFY(announced.contains("lblStatus name"));
    QVERIFY(announced.contains("btn13 description"));
    QVERIFY(announced.contains("memAI text inserted") || announced.contains("memAI text updated"));
}

void TestAccessibility::eachHandlerIsSpokenOnce_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("lastUtterance");

    QTest::newRow("a move and the reply")
        << false << 3 << QList<Cell>{{2, 2}} << "X, row 2 column 2. Computer: O, row 1 column 1";
    QTest::newRow("a mark between people") << true << 3 << QList<Cell>{{3, 3}} << "X, row 3 column 3. O to play";
    QTest::newRow("a win in a row") << true << 3 << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}
                                    << "X, row 1 column 3. X wins: row 1";
    QTest::newRow("a win in a column") << true << 3 << QList<Cell>{{1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 3}, {3, 1}}
                                       << "O, row 3 column 1. O wins: column 1";
    QTest::newRow("a win on a diagonal") << true << 3 << QList<Cell>{{1, 3}, {1, 1}, {2, 2}, {1, 2}, {3, 1}}
                                         << "X, row 3 column 1. X wins: diagonal from top right";
    QTest::newRow("a full board") << true << 3
                                  << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}}
                                  << "X, row 3 column 3. Draw";
    // Against the computer the player is "you"; at level 1 it takes the first free cell.
    QTest::newRow("you win") << false << 1 << QList<Cell>{{2, 2}, {1, 3}, {3, 1}}
                             << "X, row 3 column 1. You win: diagonal from top right";
    QTest::newRow("the computer wins") << false << 1 << QList<Cell>{{2, 2}, {3, 3}, {3, 1}}
                                       << "X, row 3 column 1. Computer: O, row 1 column 3. The computer wins: row 1";
    QTest::newRow("a draw against the computer")
        << false << 1 << QList<Cell>{{2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 3}} << "X, row 3 column 3. Draw";
}

// One utterance per click, whatever the focus, with the mark, the reply and the result.
void TestAccessibility::eachHandlerIsSpokenOnce()
{
    QFETCH(bool, twoPeople);
    QFETCH(int, level);
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, lastUtterance);

    if (twoPeople)
        click(control(*form, "rdHVsH"));
    setLevel(*form, level);
    spoken.clear();
    announced.clear();
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    QCOMPARE(spoken.size(), cells.size());
    QCOMPARE(spoken.last(), lastUtterance);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // One announcement an utterance, and the notification stays where it is.
    QCOMPARE(announced.count(QStringLiteral("announcer announcement")), cells.size());
    QCOMPARE(announced.count(QStringLiteral("announcer shown")), 0);
#else
    // Screen readers speak a notification as it comes into view: shown afresh with each utterance.
    QCOMPARE(announced.count(QStringLiteral("announcer shown")), cells.size());
#endif
    QCOMPARE(control(*form, "announcer")->accessibleName(), lastUtterance);
    // Said before the log's lines reach its box: Orca 43 speaks a notification that follows the
    // box's long insertion late or not at all.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString saying = QStringLiteral("announcer announcement");
#else
    const QString saying = QStringLiteral("announcer shown");
#endif
    const qsizetype said = announced.lastIndexOf(saying);
    const qsizetype logged = announced.lastIndexOf(QStringLiteral("memAI text inserted"));
    QVERIFY2(logged < 0 || said < logged, qPrintable(announced.join(QStringLiteral(", "))));

    click(control(*form, "btnReset"));
    QCOMPARE(spoken.last(), QStringLiteral("New game"));
    QCOMPARE(spoken.size(), cells.size() + 1);
}

void TestAccessibility::newGameWithTheComputerFirstIsSpoken()
{
    QCOMPARE(messageBoxesAnswered([this] { click(control(*form, "chckHumanStarts")); }), 1);
    const QString board = boardShown(*form);
    const auto at = board.indexOf(QRegularExpression(QStringLiteral("[XO]")));
    QVERIFY(at >= 0);
    QCOMPARE(
        spoken,
        QStringList{
            QStringLiteral("New game. Computer: %1, row %2 column %3").arg(board[at]).arg(at / 3 + 1).arg(at % 3 + 1)});
}

// Assistive technology ticks without clicking; the handlers run all the same, and once.
void TestAccessibility::toggleActionRunsTheHandlerOnce()
{
    const auto toggle = [this](const char *name) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(*form, name));
        QVERIFY(face && face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    clickCells(*form, {{2, 2}});
    // The action returns before the message box opens; the box and the new game follow.
    bool returned = false;
    int boxes = 0;
    int boxesBeforeReturn = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            boxesBeforeReturn += returned ? 0 : 1;
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(0);
    toggle("chckHumanStarts");
    returned = true;
    QCoreApplication::processEvents();
    answer.stop();
    QCOMPARE(boxes, 1);
    QCOMPARE(boxesBeforeReturn, 0);
    QVERIFY(form->state().chckHumanStarts.isChecked());
    QCOMPARE(boardShown(*form).count(u'.'), 8); // a new game, opened by the computer
    QCOMPARE(logShown(*form), QStringList());

    QCOMPARE(messageBoxesAnswered([&] { toggle("rdHVsH"); }), 0);
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSHuman"));
    QCOMPARE(messageBoxesAnswered([&] { toggle("rdHVSC"); }), 0);
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSCpu"));

    // A click still runs the handler exactly once.
    QCOMPARE(messageBoxesAnswered([this] { click(control(*form, "chckHumanStarts")); }), 1);
    QVERIFY(!form->state().chckHumanStarts.isChecked());
}

void TestAccessibility::windowIsAFrameAndEveryPartIsNamed()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quoxel"));

    // Every scroll bar, the log's own included, says what it scrolls.
    QList<QAccessibleInterface *> pending{window};
    int scrollBars = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface *face = pending.takeFirst();
        for (int i = 0; i < face->childCount(); ++i)
            pending << face->child(i);
        if (face->role() == QAccessible::ScrollBar) {
            ++scrollBars;
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(face->object()->objectName()));
        }
    }
    QCOMPARE(scrollBars, 3); // the level and the log's two
}

void TestAccessibility::levelIsReadWithItsMeaning_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    // The speech and the tooltip say the same: one table of what each level does.
    QTest::newRow("easy") << 0
                          << "Level 0, Easy: takes the centre, then plays along rows and columns; stronger than "
                             "level 1, weaker than levels 2 and 3";
    QTest::newRow("1") << 1 << "Level 1: takes the first free cell, reading from the top left; the weakest level";
    QTest::newRow("2") << 2
                       << "Level 2: blocks your lines, and takes a corner when it holds the centre; stronger than "
                          "levels 0 and 1";
    QTest::newRow("hard") << 3 << "Level 3, Hard: completes its own lines, then blocks yours; the strongest level";
}

// The level is read by its name, as its name and its value, spoken wherever the focus is, and
// shown in its tooltip.
void TestAccessibility::levelIsReadWithItsMeaning()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    setLevel(*form, 0 == level ? 1 : 0); // a change on the way, so that the name is set again
    spoken.clear();
    setLevel(*form, level);
    QCOMPARE(nameOf(*form, "scMind"), name);
    QCOMPARE(accessible(control(*form, "scMind"), QAccessible::Value), name);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(*form, "scMind"));
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), level);
    // Said once: the announcement, without the bare number a change of value would add before it.
    QCOMPARE(spoken, QStringList{name});
    QVERIFY(!announced.contains(QStringLiteral("scMind value")));
    QCOMPARE(control(*form, "scMind")->toolTip(), name);
    face->valueInterface()->setCurrentValue(level == 3 ? 2 : 3); // as a screen reader sets a value
    QCOMPARE(form->state().scMind.position(), level == 3 ? 2 : 3);
}

void TestAccessibility::boardIsReadOnRequest_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("read");

    QTest::newRow("an empty board") << false << QList<Cell>{}
                                    << "Row 1: empty, empty, empty. Row 2: empty, empty, empty. "
                                       "Row 3: empty, empty, empty. X to play";
    QTest::newRow("after a move and the reply") << false << QList<Cell>{{2, 2}}
                                                << "Row 1: O, empty, empty. Row 2: empty, X, empty. "
                                                   "Row 3: empty, empty, empty. X to play";
    QTest::newRow("between people") << true << QList<Cell>{{1, 1}, {3, 3}}
                                    << "Row 1: X, empty, empty. Row 2: empty, empty, empty. "
                                       "Row 3: empty, empty, O. X to play";
    QTest::newRow("a win") << true << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}
                           << "Row 1: X, X, X. Row 2: O, O, empty. Row 3: empty, empty, empty. X wins: row 1";
}

// B reads the whole board row by row, then whose turn it is or the result, wherever the focus is.
void TestAccessibility::boardIsReadOnRequest()
{
    QFETCH(bool, twoPeople);
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, read);

    if (twoPeople)
        click(control(*form, "rdHVsH"));
    for (Cell cell : std::as_const(cells))
        clickCells(*form, {cell});
    const QString board = boardShown(*form);
    for (const char *focus : {"btn22", "rdHVSC", "scMind"}) {
        spoken.clear();
        control(*form, focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spoken, QStringList{read});
        // Shown over the board too, a sentence a line, for a sighted person beside.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString(read).replace(QStringLiteral(". "), QStringLiteral(".\n")));
    }
    QCOMPARE(boardShown(*form), board); // reading changes nothing
}

// R says the last announcement again, as it was, however often.
void TestAccessibility::lastAnnouncementIsSaidAgain()
{
    const auto pressR = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        QCoreApplication::sendPostedEvents();
    };
    cellAt(*form, 1, 2)->setFocus();
    pressR();
    QCOMPARE(spoken, QStringList{"Nothing has been said yet"});
    QCOMPARE(QToolTip::text(), QStringLiteral("Nothing has been said yet"));
    clickCells(*form, {{2, 2}});
    spoken.clear();
    pressR();
    pressR();
    QCOMPARE(spoken,
             (QStringList{"X, row 2 column 2. Computer: O, row 1 column 1",
                          "X, row 2 column 2. Computer: O, row 1 column 1"}));
    QCOMPARE(QToolTip::text(), QStringLiteral("X, row 2 column 2.\nComputer: O, row 1 column 1"));
    setLevel(*form, 2);
    spoken.clear();
    pressR();
    QCOMPARE(
        spoken,
        QStringList{
            "Level 2: blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1"});
}

namespace {

// Two moves played and one taken back, so that Undo and Redo can both be chosen.
bool canUndoAndRedo(const TForm1 &form)
{
    clickCells(form, {{2, 2}});
    const qsizetype free = boardShown(form).indexOf(u'.');
    if (free < 0)
        return false;
    clickCells(form, {{int(free / 3) + 1, int(free % 3) + 1}});
    actionOf(form, QStringLiteral("Undo"))->trigger();
    return actionOf(form, QStringLiteral("Undo"))->isEnabled() && actionOf(form, QStringLiteral("Redo"))->isEnabled();
}

} // namespace

// Each item of the window's menu gives a screen reader its key as the menu draws it, each time
// the menu opens: the key binding is "<mnemonic>;<full path>;<accelerator>", and the accelerator
// is GTK's syntax, which Orca turns into "Ctrl+N".
void TestAccessibility::menuItemsSayTheirKeys_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("binding"); // what the screen reader is sent; "" for no key
    QTest::addColumn<QString>("drawn");   // the key the menu draws beside the item
    const std::tuple<const char *, const char *, const char *> items[] = {
        {"New game", ";;<Control>n", "Ctrl+N"},
        {"Undo", ";;<Control>z", "Ctrl+Z"},
        {"Redo", ";;<Shift><Control>z", "Ctrl+Shift+Z"},
        {"Hint", ";;h", "H"},
        {"Read the board", ";;b", "B"},
        {"Say that again", ";;r", "R"},
        {"Computer's reasoning", ";;<Control>l", "Ctrl+L"},
        {"Show the computer's last move", "", ""},
        {"Pause before the computer replies", "", ""},
        {"Score", ";;s", "S"},
        {"Remember my settings", "", ""},
        {"How to play", ";;F1", "F1"},
        {"Keyboard shortcuts", ";;<Control>question", "Ctrl+?"},
        {"About Quoxel", "", ""},
        {"Quit", ";;<Control>q", "Ctrl+Q"},
    };
    for (const auto &[item, binding, drawn] : items)
        QTest::newRow(item) << QString::fromUtf8(item) << QString::fromUtf8(binding) << QString::fromUtf8(drawn);
}

void TestAccessibility::menuItemsSayTheirKeys()
{
    QFETCH(QString, item);
    QFETCH(QString, binding);
    QFETCH(QString, drawn);
    // Undo and Redo say their keys while they can be chosen.
    QVERIFY(canUndoAndRedo(*form));
    QList<QAccessibleInterface *> faces;
    for (int opening = 0; opening < 2; ++opening) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(whileOpen<QMenu>(
            [this] { QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
            [&](QMenu *menu) {
                QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
                if (!list || !list->isValid())
                    QFAIL("the menu has no accessible interface");
                QAccessibleInterface *face = nullptr;
                for (int i = 0; i < list->childCount() && !face; ++i) {
                    QAccessibleInterface *child = list->child(i);
                    if (child && child->text(QAccessible::Name) == item)
                        face = child;
                }
                if (!face)
                    QFAIL("no such item in the menu");
                faces << face;
                QVERIFY(face->isValid());
                QCOMPARE(list->indexOfChild(face), menu->actions().indexOf(face->object()));
                auto *action = qobject_cast<QAction *>(face->object());
                QVERIFY(action);
                // An option is one that can be ticked, so that a screen reader says "not checked" too.
                const bool option = action->isCheckable() && QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
                QCOMPARE(face->role(), option ? QAccessible::CheckBox : QAccessible::MenuItem);
                QCOMPARE(face->state().checkable, action->isCheckable());
                QCOMPARE(action->shortcut().toString(), drawn);
                QVERIFY(!face->state().invisible);
                QVERIFY(!face->state().disabled);
                QCOMPARE(face->state().checkable, action->isCheckable());
                QCOMPARE(face->text(QAccessible::Accelerator), drawn);

                // What the bridge sends for the item's first action: its
                // bindings joined by ";".
                QAccessibleActionInterface *actions = face->actionInterface();
                QVERIFY(actions);
                QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
                const QString sent = actions->keyBindingsForAction(actions->actionNames().at(0)).join(u';');
                QCOMPARE(sent, binding);
                if (!binding.isEmpty())
                    QCOMPARE(sent.split(u';').size(), 3);
                QVERIFY(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()).isEmpty());
            }));
    }
    // One item, the same both times, as a screen reader keeps it.
    QCOMPARE(faces.size(), 2);
    QCOMPARE(faces[0], faces[1]);
}

// Each key of the window's actions reaches its action once and only it, never as an ambiguous
// shortcut, whether or not the menu has been made.
void TestAccessibility::eachKeyReachesOneActionOnce()
{
    // Counts the shortcuts each action is handed and keeps them from it, so that nothing opens.
    class Count : public QObject
    {
    public:
        using QObject::QObject;
        QHash<QObject *, int> reached;
        int ambiguous = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Shortcut)
                return false;
            ++reached[watched];
            ambiguous += static_cast<QShortcutEvent *>(event)->isAmbiguous() ? 1 : 0;
            return true;
        }
    } count;
    // Undo and Redo take their keys while they can be chosen.
    QVERIFY(canUndoAndRedo(*form));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]mbiguous")));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The menu is made and kept once it has been opened; its items hold the same actions.
            QVERIFY(whileOpen<QMenu>([this] { QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
                                     [](QMenu *menu) { QVERIFY(!menu->actions().isEmpty()); }));
        }
        int keys = 0;
        for (QAction *action : form->actions())
            action->installEventFilter(&count);
        for (QAction *action : form->actions()) {
            for (const QKeySequence &key : action->shortcuts()) {
                ++keys;
                count.reached.clear();
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form.get()));
                QTest::keySequence(form.get(), key);
                QCoreApplication::sendPostedEvents();
                QVERIFY2(count.reached == (QHash<QObject *, int>{{action, 1}}),
                         qPrintable(key.toString() + u' ' + action->text()));
                QCOMPARE(count.ambiguous, 0);
            }
        }
        for (QAction *action : form->actions())
            action->removeEventFilter(&count);
        QCOMPARE(keys, 13);
    }
}

namespace {

// Every interface under `face`, as a screen reader walks it: each child, and where each says it
// stands in its parent; the names of those that are not where their parent says.
QStringList misplaced(QAccessibleInterface *face)
{
    QStringList found;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child || face->indexOfChild(child) != i || child->parent() != face)
            found << (child ? child->text(QAccessible::Name) : QStringLiteral("(child %1 missing)").arg(i));
        else
            found << misplaced(child);
    }
    return found;
}

} // namespace

// A screen reader walks the reasoning window, and asks every part of it, the scroll bars and their
// boxes too, where it stands: every part answers, and the toolkit has nothing to warn of.
void TestAccessibility::reasoningWindowIsWalkedWithoutWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("indexOfChild|[Aa]ccessib")));
    clickCells(*form, {{2, 2}});
    clickCells(*form, {{1, 3}});
    press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
    auto *window = form->findChild<QWidget *>(QStringLiteral("reasoningWindow"));
    QVERIFY(window && window->isVisible());
    auto *list = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    QVERIFY(list && list->count() == 4);
    // Small enough that the list scrolls.
    window->resize(300, 200);
    QCoreApplication::sendPostedEvents();
    QVERIFY(list->verticalScrollBar()->isVisible());

    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    QVERIFY(top);
    QCOMPARE(misplaced(top), QStringList());
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(items->role(), QAccessible::List);
    QCOMPARE(items->childCount(), 4);
    int parts = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(face && face->parent(), qPrintable(widget->objectName()));
        // Where a screen reader asks for it: once shown, on every event it hears of it.
        const int index = face->parent()->indexOfChild(face);
        if (widget->parentWidget() == list) {
            ++parts;
            QCOMPARE(index, -1);
        } else {
            QVERIFY2(index >= 0, qPrintable(widget->objectName()));
        }
    }
    QCOMPARE(parts, 3); // the viewport and the two scroll bars' boxes
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(list->verticalScrollBar());
    QCOMPARE(bar->role(), QAccessible::ScrollBar);
    QCOMPARE(bar->parent()->indexOfChild(bar), 0);
}

// Tab from the log comes to the ticked mode, and a screen reader is told of that one only: a focus
// that passed over the other first had it read last.
void TestAccessibility::firstTabIntoTheModesTellsOfTheTickedOne()
{
    // As a player comes to it after a fresh start: from the last cell to the log, then on.
    cellAt(*form, 3, 3)->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "memAI"));
    focused.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(*form, "rdHVSC"));
    QCOMPARE(focused, QStringList{"rdHVSC"});
    // The unticked one is no Tab stop; a click still gives it the focus.
    QVERIFY(!(control(*form, "rdHVsH")->focusPolicy() & Qt::TabFocus));
    QVERIFY(control(*form, "rdHVsH")->focusPolicy() & Qt::ClickFocus);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(*form, "rdHVSC"));
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Human VS CPU"));
    QVERIFY(face->state().checked && face->state().checkable);
    // Labelled by its own caption only: the box around the pair is its panel, said once as the
    // focus enters it.
    QVERIFY(face->relations(QAccessible::Label).isEmpty());
}

// Opened by a key the menu starts on its first item, told as the focus; opened by the mouse it
// starts on none.
void TestAccessibility::menuOpenedByAKeyStartsOnItsFirstItem()
{
    QVERIFY(whileOpen<QMenu>([this] { QTest::keySequence(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
                             [](QMenu *menu) {
                                 QTRY_VERIFY(menu->activeAction());
                                 QCOMPARE(menu->activeAction()->text(), QStringLiteral("&New game"));
                                 QVERIFY(focused.contains(QStringLiteral("windowMenu 0")));
                             }));
    QVERIFY(whileOpen<QMenu>(
        [this] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), form->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(form.get(), &click);
        },
        [](QMenu *menu) {
            QCoreApplication::processEvents();
            QVERIFY(!menu->activeAction());
        }));
}

void TestAccessibility::optionTickedIsConfirmed()
{
    QAction *option = actionOf(*form, QStringLiteral("Pause before the computer replies"));
    option->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spoken.last(), QStringLiteral("Pause before the computer replies: on"));
    option->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spoken.last(), QStringLiteral("Pause before the computer replies: off"));
}

// The reasoning window is a dialog to a screen reader; it opens on its list, and the list's current
// item, the last move, is told as the focus.
void TestAccessibility::reasoningWindowOpensOnItsCurrentItem()
{
    clickCells(*form, {{2, 2}, {1, 3}});
    actionOf(*form, QStringLiteral("Computer's reasoning"))->trigger();
    auto *window = form->findChild<QWidget *>(QStringLiteral("reasoningWindow"));
    QVERIFY(window && QTest::qWaitForWindowActive(window));
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
    auto *moves = window->findChild<QListWidget *>(QStringLiteral("reasoningMoves"));
    QTRY_COMPARE(QApplication::focusWidget(), moves);
    QCOMPARE(moves->currentRow(), 3);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(moves);
    QAccessibleInterface *current = list->tableInterface()->cellAt(3, 0);
    QVERIFY(current);
    // Told after the list itself took the focus, so that the item is what a screen reader reads: the
    // toolkit tells the list last, and Orca then read "List with 4 items" and no item.
    QTRY_COMPARE(focused.last(), QStringLiteral("reasoningMoves %1").arg(list->indexOfChild(current)));
    QVERIFY(current->text(QAccessible::Name).startsWith(QStringLiteral("Move 4: the computer played O")));
    window->close();
}

void TestAccessibility::marksAreSaidInTheOrderMadeForWhoMadeThem()
{
    const auto ply = [](Cell cell, Solver::Mark mark, bool byComputer) {
        Ply made;
        made.cell = cell;
        made.mark = mark;
        made.byComputer = byComputer;
        return made;
    };
    const Ply centre = ply({2, 2}, Solver::Mark::X, false);
    const Ply reply = ply({1, 1}, Solver::Mark::O, true);
    const Ply corner = ply({3, 3}, Solver::Mark::X, false);
    QCOMPARE(Spoken::marks(Spoken::added({centre}, {centre, reply, corner})),
             QStringLiteral("Computer: O, row 1 column 1. X, row 3 column 3"));
    // Where the two part, what follows in the second is what was made.
    const Ply otherReply = ply({1, 3}, Solver::Mark::O, false);
    QCOMPARE(Spoken::marks(Spoken::added({centre, reply}, {centre, otherReply})), QStringLiteral("O, row 1 column 3"));
    QCOMPARE(Spoken::marks(Spoken::added({centre, reply}, {centre, reply})), QString());
}

void TestAccessibility::spokenResultNamesTheWinningLine_data()
{
    QTest::addColumn<QString>("board"); // upper case a person's mark, lower case the computer's
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("open") << "X...o...." << false << ""
                          << "";
    QTest::newRow("you win a row") << "XXX.o.o.." << false << "X has won"
                                   << "You win: row 1";
    QTest::newRow("you win with O") << "OOO.x.x.." << false << "O has won"
                                    << "You win: row 1";
    QTest::newRow("you win row 3") << "o.o.o.XXX" << false << "X has won"
                                   << "You win: row 3";
    QTest::newRow("row 2, between people") << "X..OOOX.." << true << "O has won!"
                                           << "O wins: row 2";
    QTest::newRow("the computer wins row 3") << "X.X.X.ooo" << false << "O has won"
                                             << "The computer wins: row 3";
    QTest::newRow("column 2, between people") << "OX..XO.X." << true << "X has won!"
                                              << "X wins: column 2";
    QTest::newRow("the computer wins a column") << "oX.oX.o.." << false << "O has won"
                                                << "The computer wins: column 1";
    QTest::newRow("the computer wins with X") << "xO.xO.x.O" << false << "X has won"
                                              << "The computer wins: column 1";
    QTest::newRow("column, between people") << "OX.OX.O.." << true << "O has won!"
                                            << "O wins: column 1";
    QTest::newRow("diagonal from top left") << "XO..XO..X" << true << "X has won!"
                                            << "X wins: diagonal from top left";
    QTest::newRow("diagonal from top right") << "..X.X.X.." << true << "X has won!"
                                             << "X wins: diagonal from top right";
    QTest::newRow("the first of two lines") << "O.O.OO..O" << true << "O has won!"
                                            << "O wins: column 3";
    QTest::newRow("full board") << "XoXXooOXX" << false << "Nobody has won"
                                << "Draw";
    QTest::newRow("full board between people") << "XOXXOOOXX" << true << "Nobody has won!"
                                               << "Draw";
}

void TestAccessibility::spokenResultNamesTheWinningLine()
{
    QFETCH(QString, board);
    QFETCH(bool, twoPeople);
    QFETCH(QString, status);
    QFETCH(QString, spoken);
    // The marks made in reading order: lower case the computer's, upper case a person's.
    QList<Ply> plies;
    Solver::Board marks;
    for (qsizetype index = 0; index < board.size(); ++index) {
        const QChar shown = board.at(index);
        if (shown == u'.')
            continue;
        Ply ply;
        ply.cell = allCells.at(std::size_t(index));
        ply.mark = shown.toUpper() == u'X' ? Solver::Mark::X : Solver::Mark::O;
        ply.byComputer = shown.isLower();
        ply.againstComputer = !twoPeople;
        ply.before = marks;
        marks(ply.cell) = ply.mark;
        plies << ply;
    }
    QCOMPARE(Spoken::result(endingOf(plies, !status.isEmpty())), spoken);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
