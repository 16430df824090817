// SPDX-License-Identifier: MIT
// The game on a real X server with a window manager, driven by real key and mouse events
// (xdotool, through the server), as a person at a desktop would play it.
#include "window.h"

#include <QClipboard>
#include <QProcess>
#include <QRadioButton>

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

private:
    // Sends real events through the X server, and lets the window take them.
    void xdotool(const QStringList &arguments);
    void clickAt(QWidget *widget);

    std::unique_ptr<TForm1> form;
};

void TestDesktop::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestDesktop::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(process.waitForFinished(10000), "xdotool did not finish");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(process.readAllStandardError()));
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

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
