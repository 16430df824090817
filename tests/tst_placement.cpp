// SPDX-License-Identifier: MIT
#include "menu/placement.h"

#include <QTest>

// Where a window of its own opens beside the game: by the frames alone, on screens of each shape.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void besideTheGameAndNeverOverTheBoard_data();
    void besideTheGameAndNeverOverTheBoard();
};

void TestPlacement::besideTheGameAndNeverOverTheBoard_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("game"); // the game's frame, 574 x 507, where it stands
    QTest::addColumn<QPoint>("gameAfter");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("overTheGame");

    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("right of the game as it stands")
        << fullHd << QPoint(277, 191) << QPoint(277, 191) << QRect(859, 191, 520, 560) << false;
    QTest::newRow("on the left where the right has no room")
        << fullHd << QPoint(1300, 100) << QPoint(1300, 100) << QRect(772, 100, 520, 560) << false;
    QTest::newRow("1280x800: the game slid left, as little as it must")
        << QRect(0, 0, 1280, 800) << QPoint(277, 191) << QPoint(178, 191) << QRect(760, 191, 520, 560) << false;
    QTest::newRow("1024x768: narrower, the game slid the shorter way")
        << QRect(0, 0, 1024, 768) << QPoint(277, 191) << QPoint(450, 191) << QRect(0, 191, 442, 560) << false;
    QTest::newRow("a panel at the top: the window stays below it")
        << QRect(0, 40, 1280, 760) << QPoint(277, 231) << QPoint(178, 231) << QRect(760, 231, 520, 560) << false;
    QTest::newRow("portrait 768x1366: below the game")
        << QRect(0, 0, 768, 1366) << QPoint(97, 191) << QPoint(97, 191) << QRect(97, 706, 520, 560) << false;
    QTest::newRow("a second screen on the right")
        << QRect(1920, 0, 1280, 1024) << QPoint(2197, 191) << QPoint(2098, 191) << QRect(2680, 191, 520, 560) << false;
    QTest::newRow("800x600: over the controls, the board clear")
        << QRect(0, 0, 800, 600) << QPoint(226, 93) << QPoint(31, 93) << QRect(280, 0, 520, 560) << true;
    QTest::newRow("640x480: as wide as the room after the board")
        << QRect(0, 0, 640, 480) << QPoint(66, 0) << QPoint(0, 0) << QRect(249, 0, 391, 480) << true;
}

void TestPlacement::besideTheGameAndNeverOverTheBoard()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, game);
    QFETCH(QPoint, gameAfter);
    QFETCH(QRect, window);
    QFETCH(bool, overTheGame);

    const QRect frame(game, QSize(574, 507));
    const QRect board(game + QPoint(16, 88), QSize(225, 201));
    const Placement placed = placeBeside(frame, board, QSize(520, 560), QSize(400, 300), screen, 8);
    QCOMPARE(placed.game, gameAfter);
    QCOMPARE(placed.window, window);
    const QRect movedGame(placed.game, frame.size());
    if (frame.height() <= screen.height()) // 640x480 is lower than the game itself
        QVERIFY(screen.contains(movedGame));
    QVERIFY(screen.contains(placed.window));
    QCOMPARE(placed.window.intersects(movedGame), overTheGame);
    QVERIFY(!placed.window.intersects(board.translated(placed.game - game)));
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
