// SPDX-License-Identifier: MIT
// The game on a real X server with a window manager, driven by real key and mouse events
// (xdotool, through the server), as a person at a desktop would play it.
#include "window.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void keysPlayByTheirPlace_data();
    void keysPlayByTheirPlace();
    void arrowsAndSpacePlayWithTheFocus();
    void pasteOfNothingIntoTheLogIsIgnored();
    void rightClickOpensTheMenuAndUndoWorksAfter();
    void keyListNamesTheKeysOfAKeyboard();

private:
    // Sends real events through the X server, and lets the window take them.
    void xdotool(const QStringList &arguments);
    void clickAt(QWidget *widget);

    std::unique_ptr<TForm1> form;
};

void TestDesktop::init()
{
    form = openWindow();
}

void TestDesktop::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Without its events the test would go on against a window that never saw them.
    if (!process.waitForFinished(10000))
        qFatal("xdotool did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("xdotool failed: %s", process.readAllStandardError().constData());
    // The events travel through the server; a round trip later they have arrived.
    QTest::qWait(100);
}

void TestDesktop::clickAt(QWidget *widget)
{
    const QPoint at = widget->mapTo(form.get(), widget->rect().center());
    xdotool({"mousemove", "--window", QString::number(form->winId()), QString::number(at.x()), QString::number(at.y()),
             "click", "1"});
}

void TestDesktop::keysPlayByTheirPlace_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("board");

    QTest::newRow("top row") << QStringList{"1", "5", "9"} << "X...O...X";
    QTest::newRow("keypad") << QStringList{"KP_7", "KP_5", "KP_3"} << "X...O...X";
    QTest::newRow("keypad bottom row") << QStringList{"KP_1", "KP_2", "KP_3"} << "......XOX";
    QTest::newRow("keypad, NumLock switched")
        << QStringList{"Num_Lock", "KP_7", "KP_9", "Num_Lock", "KP_1"} << "X.O...X..";
}

void TestDesktop::keysPlayByTheirPlace()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, board);

    clickAt(control(*form, "rdHVsH"));
    QTRY_VERIFY(control<QRadioButton>(*form, "rdHVsH")->isChecked());
    for (const QString &key : keys)
        xdotool({"key", "--clearmodifiers", key});
    QTRY_COMPARE(boardShown(*form), board);
}

void TestDesktop::arrowsAndSpacePlayWithTheFocus()
{
    clickAt(cellAt(*form, 2, 2));
    QTRY_COMPARE(boardShown(*form), QStringLiteral("O...X...."));
    xdotool({"key", "Right", "Down", "Down", "space"});
    QTRY_COMPARE(boardShown(*form).at(8), u'X');
    QCOMPARE(QApplication::focusWidget(), cellAt(*form, 3, 3));
}

// Nobody owns the clipboard or the selection on a new X server, as right after a login.
void TestDesktop::pasteOfNothingIntoTheLogIsIgnored()
{
    clickAt(cellAt(*form, 2, 2));
    QTRY_COMPARE(logShown(*form).last(), QStringLiteral("Anylse: 20000"));
    const QStringList log = logShown(*form);
    auto *box = control<QPlainTextEdit>(*form, "memAI");
    clickAt(box);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    xdotool({"key", "ctrl+v", "shift+Insert"});
    xdotool({"click", "2"});
    QCOMPARE(logShown(*form), log);
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));

    // With something on the clipboard a paste still edits the log, as in any text box.
    QGuiApplication::clipboard()->setText(QStringLiteral(" pasted"));
    box->moveCursor(QTextCursor::End);
    xdotool({"key", "ctrl+v"});
    QTRY_COMPARE(logShown(*form).last(), QStringLiteral("Anylse: 20000 pasted"));
}

void TestDesktop::rightClickOpensTheMenuAndUndoWorksAfter()
{
    clickAt(cellAt(*form, 2, 2));
    QTRY_COMPARE(boardShown(*form), QStringLiteral("O...X...."));
    // The menu runs its own event loop: it is read, and closed with a real Escape, from a timer.
    QString menuSeen;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && menuSeen.isEmpty()) {
            menuSeen = menu->objectName();
            QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        }
    });
    timer.start(50);
    const QPoint at = cellAt(*form, 3, 3)->mapTo(form.get(), QPoint(30, 30));
    xdotool({"mousemove", "--window", QString::number(form->winId()), QString::number(at.x()), QString::number(at.y()),
             "click", "3"});
    QTRY_COMPARE(menuSeen, QStringLiteral("windowMenu"));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The Menu key and Shift+F10 open the same menu, from the keyboard. F10 goes by its key number
    // (76 in the evdev key codes of every X server here): newer keyboard data puts the F10 symbol
    // on a second level too, and xdotool then adds Alt to reach it.
    for (const char *key : {"Menu", "shift+76"}) {
        menuSeen.clear();
        xdotool({"key", QString::fromLatin1(key)});
        QTRY_COMPARE(menuSeen, QStringLiteral("windowMenu"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    timer.stop();
    xdotool({"key", "ctrl+z"});
    QTRY_COMPARE(boardShown(*form), QStringLiteral("........."));
    xdotool({"key", "ctrl+shift+z"});
    QTRY_COMPARE(boardShown(*form), QStringLiteral("O...X...."));
}

// On X11 the platform's keys for Undo are Ctrl+Z and F14, a Sun keyboard's Undo key (and, under
// some themes, Alt+Backspace), as an undo stack's own action takes them: the window's Undo is on the
// first alone, and the list opened by a real Ctrl+? names that one key.
void TestDesktop::keyListNamesTheKeysOfAKeyboard()
{
    QString table;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !table.isEmpty())
            return;
        if (const auto *label = dialog->findChild<QLabel *>(QStringLiteral("shortcutTable")))
            table = label->text();
        dialog->reject();
    });
    timer.start(50);
    xdotool({"key", "ctrl+question"});
    QTRY_VERIFY(!table.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QRegularExpressionMatch undo
        = QRegularExpression(QStringLiteral("<b>([^<]*)</b></td><td>Undo</td>")).match(table);
    QVERIFY2(undo.hasMatch(), qPrintable(table));
    QCOMPARE(undo.captured(1), QStringLiteral("Ctrl+Z"));
    QVERIFY2(!table.contains(QStringLiteral("F14")), qPrintable(table));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
