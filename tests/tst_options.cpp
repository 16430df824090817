// SPDX-License-Identifier: MIT
// The options of the window's menu that change how a game looks and runs: off at start, and
// with them off the window is what it always was.
#include "window.h"

#include <QAction>
#include <QTest>

#include <memory>

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup() { form.reset(); }

    void optionsAreOffAtStart();
    // The outline is on the computer's last cell and nowhere else, in pixels: a frame near the
    // cell's edge that leaves its mark and colours alone. It follows moves, undo, redo and new games.
    void lastMoveIsOutlinedThereOnly();
    // A screen reader hears the outline as the cell's description, beside the winning line's.
    void outlinedCellIsDescribed();
    // Turned off again, the window is the same picture as before it was turned on.
    void lastMoveOffLeavesThePictureAsItWas();

private:
    QAction *option(const char *name) const;
    QString outlinedInPixels();
    QImage board() const;

    std::unique_ptr<TForm1> form;
};

void TestOptions::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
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
    for (const char *name : {"showLastMove", "pauseReply"}) {
        QVERIFY(option(name)->isCheckable());
        QVERIFY(!option(name)->isChecked());
    }
    clickCells(*form, {11});
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c)
            QVERIFY(!cellAt(*form, r, c)->isOutlined());
    }
}

void TestOptions::lastMoveIsOutlinedThereOnly()
{
    QCOMPARE(outlinedInPixels(), QString()); // the computer has not played yet
    clickCells(*form, {11});
    QCOMPARE(boardShown(*form), QStringLiteral("X...O...."));
    QCOMPARE(outlinedInPixels(), QStringLiteral("22"));
    clickCells(*form, {33});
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
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence::Undo);
    QCOMPARE(outlined(), QStringLiteral("22"));
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(outlined(), QStringLiteral("13"));
    click(control(*form, "btnReset"));
    QCOMPARE(outlined(), QString());
    // The computer's opening is its last move, and stays so between two people.
    QVERIFY(answerMessageBox([this] { click(control(*form, "chckHumanStarts")); }).shown);
    QCOMPARE(outlined(), QStringLiteral("22"));
    click(control(*form, "rdHVsH"));
    clickCells(*form, {11, 33});
    QCOMPARE(outlined(), QStringLiteral("22"));
    QCOMPARE(outlinedInPixels(), QStringLiteral("22"));
}

void TestOptions::outlinedCellIsDescribed()
{
    option("showLastMove")->setChecked(true);
    // X 12, 32, 31, 11 loses to the fork: O ends in 23, on the winning column 3.
    clickCells(*form, {12, 32, 31, 11});
    QCOMPARE(statusShown(*form), QStringLiteral("O has won"));
    QCOMPARE(cellAt(*form, 2, 3)->accessibleDescription(), QStringLiteral("Winning line, placed by the computer"));
    QCOMPARE(cellAt(*form, 1, 3)->accessibleDescription(), QStringLiteral("Winning line"));
    QCOMPARE(cellAt(*form, 1, 1)->accessibleDescription(), QString());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence::Undo);
    QCOMPARE(cellAt(*form, 3, 3)->accessibleDescription(), QStringLiteral("placed by the computer"));
    option("showLastMove")->setChecked(false);
    QCOMPARE(cellAt(*form, 3, 3)->accessibleDescription(), QString());
}

void TestOptions::lastMoveOffLeavesThePictureAsItWas()
{
    clickCells(*form, {11, 33});
    QCoreApplication::sendPostedEvents();
    const QImage before = form->grab().toImage();
    option("showLastMove")->setChecked(true);
    QCoreApplication::sendPostedEvents();
    QVERIFY(form->grab().toImage() != before);
    option("showLastMove")->setChecked(false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(form->grab().toImage(), before);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
