// SPDX-License-Identifier: MIT
#include "window.h"

#include <QRadioButton>

#include <memory>

// Drives the game's main window by simulated key presses and checks where the focus goes, what the
// board and log show and which mode is chosen. Qt Test calls init() before each test and each data
// row and cleanup() after it, so they all start from a newly opened window held in form. Key
// presses go either to the widget that has the focus, for Tab, arrows and Space, or to the window
// itself, for digits and Ctrl shortcuts. Boards are compared as nine characters in reading order,
// a dot for a free cell.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    // Runs after a failed test too, so a window left in an odd state does not reach the next test.
    void cleanup() { form.reset(); }

    void tabWalksTheLayoutOrder();
    void tabLandsOnTheTickedMode_data();
    void tabLandsOnTheTickedMode();
    void arrowsChooseTheMode();
    void arrowsMoveAmongTheCellsAndStopAtTheEdge();
    void spacePlaysTheFocusedCell();
    void digitsPlayTheirCell_data();
    void digitsPlayTheirCell();
    void keysTypedIntoTheLogAreText();
    void keysOnATakenCellGetTheSameAnswer();
    void ctrlNStartsANewGameAndCtrlQCloses();
    void focusedCellIsRingedOnlyAfterKeyboardUse();

private:
    // Sole owner of the window; null between cleanup() and the next init().
    std::unique_ptr<TForm1> form;
};

namespace {

// Counts the pixels of the focus ring's colour in a fresh rendering of the widget. The limits are
// a band, not one exact colour, so slightly blended edge pixels still count: red 255, green 140,
// blue 0 is in, while green 170 is out.
int orangePixels(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.red() > 220 && pixel.green() > 110 && pixel.green() < 170 && pixel.blue() < 60;
        }
    }
    return count;
}

// A name instead of a pointer makes a failed comparison readable, and having no focus at all gives
// a text rather than a null dereference.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(none)");
}

} // namespace

void TestKeyboard::init()
{
    form = openWindow();
}

// Starts in the log and presses Tab 14 times, once for each stop, so the fifteenth name must be
// the log again: the order is a closed ring.
void TestKeyboard::tabWalksTheLayoutOrder()
{
    control(*form, "memAI")->setFocus();
    QStringList visited{focusName()};
    for (int i = 0; i < 14; ++i) {
        // The receiver is looked up anew each time, because the previous Tab has moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    // The two mode buttons are one stop, the ticked one; arrows move between them.
    QCOMPARE(visited,
             (QStringList{"memAI", "rdHVSC", "chckHumanStarts", "btnReset", "scMind", "btn11", "btn12", "btn13",
                          "btn21", "btn22", "btn23", "btn31", "btn32", "btn33", "memAI"}));
}

void TestKeyboard::tabLandsOnTheTickedMode_data()
{
    QTest::addColumn<QString>("choice"); // how "Human VS Human" is ticked first, if at all
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("lands");
    // An empty choice matches none of the branches in the test, so the mode the window opens with
    // stays ticked.
    QTest::newRow("at start, Tab") << "" << false << "rdHVSC";
    QTest::newRow("at start, Shift+Tab") << "" << true << "rdHVSC";
    QTest::newRow("two people by a click, Tab") << "click" << false << "rdHVsH";
    QTest::newRow("two people by an arrow, Shift+Tab") << "arrow" << true << "rdHVsH";
    QTest::newRow("two people ticked without the focus, Tab") << "tick" << false << "rdHVsH";
    QTest::newRow("two people ticked without the focus, Shift+Tab") << "tick" << true << "rdHVsH";
}

// Tab to the mode group lands on the ticked mode, however it was ticked and from either side.
void TestKeyboard::tabLandsOnTheTickedMode()
{
    QFETCH(QString, choice);
    QFETCH(bool, backwards);
    QFETCH(QString, lands);

    // Once, so that the toolkit has given Tab to one of the pair.
    control(*form, "memAI")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (choice == u"click") {
        QTest::mouseClick(control(*form, "rdHVsH"), Qt::LeftButton);
    } else if (choice == u"arrow") {
        // The Tab above has put the focus on rdHVSC, so Up moves to the other button of the pair
        // and ticks it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    } else if (choice == u"tick") {
        // The focus leaves the pair first, so that the tick below changes the mode while neither
        // button has the focus.
        cellAt(*form, 2, 2)->setFocus();
        control<QRadioButton>(*form, "rdHVsH")->setChecked(true); // as a screen reader's Toggle does
    }
    // Starts from the neighbour on the side the key comes from: the log before the group, the
    // check box after it.
    control(*form, backwards ? "chckHumanStarts" : "memAI")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(focusName(), lands);
    // A second press must leave the group on the far side. If the unticked button were a stop as
    // well, the focus would land there instead.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(focusName(), QLatin1StringView(backwards ? "memAI" : "chckHumanStarts"));
}

void TestKeyboard::arrowsChooseTheMode()
{
    control(*form, "rdHVSC")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(focusName(), QStringLiteral("rdHVsH"));
    QVERIFY(control<QRadioButton>(*form, "rdHVsH")->isChecked());
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSHuman"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("rdHVSC"));
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSCpu"));
}

void TestKeyboard::arrowsMoveAmongTheCellsAndStopAtTheEdge()
{
    cellAt(*form, 2, 2)->setFocus(Qt::TabFocusReason);
    // Each pair is a key and the cell focused after it. A repeated name is a press against the
    // edge: from btn23 Right stays on btn23 and does not wrap to btn21 or go on to btn31.
    const QList<QPair<Qt::Key, QString>> steps{
        {Qt::Key_Right, "btn23"}, {Qt::Key_Right, "btn23"}, {Qt::Key_Down, "btn33"},  {Qt::Key_Down, "btn33"},
        {Qt::Key_Left, "btn32"},  {Qt::Key_Left, "btn31"},  {Qt::Key_Left, "btn31"},  {Qt::Key_Up, "btn21"},
        {Qt::Key_Up, "btn11"},    {Qt::Key_Up, "btn11"},    {Qt::Key_Right, "btn12"},
    };
    for (const auto &[key, expected] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(focusName(), expected);
    }
    // Moving the focus plays nothing.
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
}

void TestKeyboard::spacePlaysTheFocusedCell()
{
    cellAt(*form, 2, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Right went from the centre to row 2, column 3, which is index 5, so X is there; the computer
    // has answered in the centre, index 4.
    QCOMPARE(boardShown(*form), QStringLiteral("....OX..."));
    QCOMPARE(form->state().btn23.tag(), 2);
}

void TestKeyboard::digitsPlayTheirCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<Cell>("cell");

    // clang-format off
    QTest::newRow("1 is the top left") << int(Qt::Key_1) << false << Cell{1, 1};
    // Digits of the main row count the cells in reading order from the top, so 7 begins the bottom
    // row.
    QTest::newRow("3 is the top right") << int(Qt::Key_3) << false << Cell{1, 3};
    QTest::newRow("5 is the centre") << int(Qt::Key_5) << false << Cell{2, 2};
    QTest::newRow("7 is the bottom left") << int(Qt::Key_7) << false << Cell{3, 1};
    QTest::newRow("9 is the bottom right") << int(Qt::Key_9) << false << Cell{3, 3};
    // Keypad digits follow the keys' places on the pad, where 7 to 9 are the top row. Top and
    // bottom are thus swapped against the main row, and 5 is the centre in both.
    QTest::newRow("keypad 7 is the top left") << int(Qt::Key_7) << true << Cell{1, 1};
    QTest::newRow("keypad 9 is the top right") << int(Qt::Key_9) << true << Cell{1, 3};
    QTest::newRow("keypad 5 is the centre") << int(Qt::Key_5) << true << Cell{2, 2};
    QTest::newRow("keypad 1 is the bottom left") << int(Qt::Key_1) << true << Cell{3, 1};
    QTest::newRow("keypad 3 is the bottom right") << int(Qt::Key_3) << true << Cell{3, 3};
    QTest::newRow("keypad 6 is the middle right") << int(Qt::Key_6) << true << Cell{2, 3};
    // clang-format on
}

void TestKeyboard::digitsPlayTheirCell()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(Cell, cell);

    // Between two people no reply follows, so the board holds exactly the one mark under test.
    click(control(*form, "rdHVsH"));
    QTest::keyClick(form.get(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QString expected(9, u'.');
    // Row and column count from 1 and the string from 0: Cell{3, 1} gives 2 * 3 + 1 - 1 = 6.
    expected[(cell.r - 1) * 3 + cell.c - 1] = u'X';
    QCOMPARE(boardShown(*form), expected);
    QCOMPARE(logShown(*form), QStringList{"Analyse: 0"});
}

void TestKeyboard::keysTypedIntoTheLogAreText()
{
    QTest::keyClick(form.get(), Qt::Key_5);
    const QString board = boardShown(*form);
    auto *log = control<QPlainTextEdit>(*form, "memAI");
    QTRY_VERIFY(log->toPlainText().endsWith(u"Anylse: 20000")); // the box is written after the handler
    // Typed text must come after the last log entry, since the check below reads the end of the
    // log.
    log->moveCursor(QTextCursor::End);
    log->setFocus();
    // Digits, keypad digits too, and the window's letter keys (hint, read the board, say again)
    // are what a person writes in the log; none of them plays or moves anything.
    QTest::keyClick(log, Qt::Key_3);
    QTest::keyClick(log, Qt::Key_1, Qt::KeypadModifier);
    for (Qt::Key letter : {Qt::Key_A, Qt::Key_H, Qt::Key_B, Qt::Key_R})
        QTest::keyClick(log, letter);
    // The six keys, 3, 1, a, h, b and r, follow the 20000 already there.
    QVERIFY2(log->toPlainText().endsWith(u"Anylse: 2000031ahbr"), qPrintable(log->toPlainText()));
    QCOMPARE(boardShown(*form), board);
    QCOMPARE(QApplication::focusWidget(), log);
}

void TestKeyboard::keysOnATakenCellGetTheSameAnswer()
{
    QTest::keyClick(form.get(), Qt::Key_5);
    const QStringList log = logShown(*form);
    // The answer to 5 was O in the top left, so digit 1 meets the computer's mark; Space below
    // meets the person's own X. Both must raise the same message and leave board and log alone.
    MessageBoxSeen box = answerMessageBox([&] { QTest::keyClick(form.get(), Qt::Key_1); });
    QCOMPARE(box.text, QStringLiteral("Fild is already occupied!"));
    cellAt(*form, 2, 2)->setFocus(Qt::TabFocusReason);
    box = answerMessageBox([&] { QTest::keyClick(cellAt(*form, 2, 2), Qt::Key_Space); });
    QCOMPARE(box.text, QStringLiteral("Fild is already occupied!"));
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QCOMPARE(logShown(*form), log);

    // Once the box is closed the keys play again, window manager or not.
    QTest::keyClick(form.get(), Qt::Key_3);
    // X takes the top right and threatens the diagonal through the centre; O blocks it at the
    // bottom left, index 6.
    QCOMPARE(boardShown(*form), QStringLiteral("O.X.X.O.."));
}

void TestKeyboard::ctrlNStartsANewGameAndCtrlQCloses()
{
    QTest::keyClick(form.get(), Qt::Key_5);
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    QCOMPARE(logShown(*form), QStringList());
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    // Closing hides the window but form still owns it, so it can be asked here.
    QVERIFY(!form->isVisible());
}

void TestKeyboard::focusedCellIsRingedOnlyAfterKeyboardUse()
{
    click(cellAt(*form, 1, 1));
    QCOMPARE(focusName(), QStringLiteral("btn11"));
    // The click gave the cell the focus, yet no ring may be drawn for it.
    QCOMPARE(orangePixels(cellAt(*form, 1, 1)), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("btn12"));
    // The lower bound asks for a ring of some size, not a few stray pixels, without fixing its
    // exact width.
    QVERIFY(orangePixels(cellAt(*form, 1, 2)) > 100);
    QCOMPARE(orangePixels(cellAt(*form, 1, 1)), 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
