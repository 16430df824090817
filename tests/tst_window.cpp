// SPDX-License-Identifier: MIT
#include "boards.h"
#include "config.h"
#include "window.h"
#include "window/ondemand.h"
#include "window/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

#include <memory>

// Drives the game window with mouse clicks and keys and checks what it then shows: layout, fonts,
// pictures, marks, status text, log lines and message boxes. QtTest runs init before a test or
// data row and cleanup after it, so every run plays on a window of its own and no position carries
// over. A typical test sets the mode or level, clicks cells given as row and column, and compares
// the visible board with an expected string, often together with the owner tags kept in the form's
// state. Slots ending in _data fill the tables that the test of the same name reads back through
// QFETCH.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot by its name, once, before the first test opens a window.
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void init();
    void cleanup();

    void startsWithAnEmptyGameAgainstTheComputer();
    // QtTest pairs a slot with its table by the _data suffix alone, so both names must be changed
    // together. The test then runs once for every row.
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void controlsLookAsDesigned_data();
    void controlsLookAsDesigned();
    void windowIsFixedWithItsPictures();
    void iconAnswersAsItsPicturesReadAtOnce_data();
    void iconAnswersAsItsPicturesReadAtOnce();
    void tabVisitsTheControlsInLayoutOrder();

    void personAgainstComputerPlaysAWholeGame();
    void twoPeopleAlternateMarks();
    void refusedClickChangesNothing_data();
    void refusedClickChangesNothing();
    void cpuStartsOpensANewGameWithTheComputersMark_data();
    void cpuStartsOpensANewGameWithTheComputersMark();
    void fullBoardWithoutLineIsNobodysWin_data();
    void fullBoardWithoutLineIsNobodysWin();
    void computerDoesNotAnswerAWinningMove();
    void modeSwitchKeepsTheBoard();
    void resetClearsBoardButKeepsNextMark();
    void sliderArrowLowersTheLevel();
    void winningLineIsPaintedRed();
    void statusIsCentredWhateverItsLength_data();
    void statusIsCentredWhateverItsLength();

private:
    // Owned here and filled by init. The tests dereference it without a check, which holds because
    // QtTest runs init before them.
    std::unique_ptr<TForm1> form;
};

namespace {

// A picture's plainly red pixels: their count and the columns they span.
struct RedInk
{
    // Starting values for a picture without red: the first red column replaces both bounds,
    // because any column is below INT_MAX and above -1. With a count of 0 the bounds mean nothing.
    int count = 0;
    int left = INT_MAX;
    int right = -1;
};

// Grabs the widget as it is painted and scans every pixel, so it sees the ink on screen and not
// merely the colour that a palette or property promises.
RedInk redInk(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    RedInk ink;
    // At a ratio of 2 the image is twice as wide as the widget, so image column 521 is reported as
    // 260 and can be compared with QWidget::width().
    const qreal ratio = image.devicePixelRatio(); // columns are reported in the widget's own pixels
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pure red (255, 0, 0) passes. A soft glyph edge blended half into white, about (255,
            // 128, 128), does not, and neither does the dark red (128, 0, 0).
            if (pixel.red() > 200 && pixel.green() < 90 && pixel.blue() < 90) {
                ++ink.count;
                ink.left = qMin(ink.left, int(x / ratio));
                ink.right = qMax(ink.right, int(x / ratio));
            }
        }
    }
    return ink;
}

// Ticks or clears "CPU starts" and answers its message; false if the message was not the one expected.
[[nodiscard]] bool tickCpuStarts(const TForm1 &form)
{
    // The click is handed over as a function because the message box appears while the click is
    // still being handled; it has to be answered from inside that call.
    const MessageBoxSeen box = answerMessageBox([&] { click(control<QCheckBox>(form, "chckHumanStarts")); });
    return box.shown && box.text == u"A new game will be started!";
}

} // namespace

// Runs before each data row as well as before each plain test, so a row can't see the moves, level
// or mode of the row before it.
void TestWindow::init()
{
    form = openWindow();
}

// Destroys the window even when the test has failed and returned early, so the next init starts
// with none open.
void TestWindow::cleanup()
{
    form.reset();
}

// Pins the state that the other tests take for granted: X is next, the computer is the opponent,
// and the level is 3 unless a test sets another.
void TestWindow::startsWithAnEmptyGameAgainstTheComputer()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Quoxel"));
    // Nine characters, row by row from cell 11 to cell 33, with a dot for a free cell. A lone X in
    // the centre would read "....X....".
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    QCOMPARE(statusShown(*form), QString());
    QCOMPARE(nextShown(*form), QStringLiteral("X"));
    QCOMPARE(logShown(*form), QStringList());
    QVERIFY(control<QRadioButton>(*form, "rdHVSC")->isChecked());
    QVERIFY(!control<QRadioButton>(*form, "rdHVsH")->isChecked());
    QVERIFY(!control<QCheckBox>(*form, "chckHumanStarts")->isChecked());
    QCOMPARE(control<QScrollBar>(*form, "scMind")->value(), 3);
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSCpu"));
    QCOMPARE(redCellsShown(*form), QString());
}

// Positions are relative to the parent. Cell btn11 stands at 8, 8 in Panel1, which itself stands
// at 16, 88, so in the window the cell is at 24, 96.
void TestWindow::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // The object name doubles as the name of the row, so a failure report names the control at
    // fault.
    const auto row = [](const char *name, const char *parent, int left, int top, int width, int height) {
        QTest::newRow(name) << QString(name) << QString(parent) << QRect(left, top, width, height);
    };
    // The control reaches past the window's right edge (128 + 593 = 721 against a width of 566),
    // but its picture is 318 wide and starts at the left, so it ends at 446.
    row("imgTitle", "Form1", 128, 0, 593, 81);
    row("Panel1", "Form1", 16, 88, 225, 201);
    // Cells repeat every 72 across (65 and a gap of 7) and every 64 down (57 and a gap of 7). With
    // a margin of 8 on both sides, three columns make 8 + 3 * 65 + 2 * 7 + 8 = 225, the width of
    // Panel1. Change one number and the others must follow.
    row("btn11", "Panel1", 8, 8, 65, 57);
    row("btn12", "Panel1", 80, 8, 65, 57);
    row("btn13", "Panel1", 152, 8, 65, 57);
    row("btn21", "Panel1", 8, 72, 65, 57);
    row("btn22", "Panel1", 80, 72, 65, 57);
    row("btn23", "Panel1", 152, 72, 65, 57);
    row("btn31", "Panel1", 8, 136, 65, 57);
    row("btn32", "Panel1", 80, 136, 65, 57);
    row("btn33", "Panel1", 152, 136, 65, 57);
    row("gbPlaymode", "Form1", 264, 88, 265, 201);
    row("rdHVsH", "gbPlaymode", 24, 24, 121, 25);
    row("rdHVSC", "gbPlaymode", 24, 48, 97, 33);
    row("chckHumanStarts", "gbPlaymode", 152, 24, 89, 25);
    row("lblKILevel", "gbPlaymode", 120, 88, 29, 13);
    row("scMind", "gbPlaymode", 48, 120, 185, 17);
    row("Label1", "gbPlaymode", 48, 104, 23, 13);
    row("Label2", "gbPlaymode", 192, 104, 23, 13);
    row("btnReset", "gbPlaymode", 72, 152, 129, 33);
    row("lblStatus", "Form1", 8, 320, 521, 37);
    row("bllAmZug", "Form1", 208, 368, 80, 37);
    row("lblCurrent", "Form1", 296, 368, 23, 37);
    row("Label3", "Form1", 216, 416, 101, 13);
    row("Label4", "Form1", 200, 432, 129, 13);
    // The lowest control: 448 + 25 = 473, exactly the window height that
    // windowIsFixedWithItsPictures expects.
    row("memAI", "Form1", 16, 448, 513, 25);
}

// Geometry alone would pass for a control placed in the wrong container, as the numbers are
// relative to it, so the parent is compared too.
void TestWindow::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    const QWidget *widget = control(*form, name.toLatin1().constData());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // True only if the window and every parent are shown as well, so the form must already be on
    // screen when init returns.
    QVERIFY(widget->isVisible());
    // A text that does not fit its control would be cut off.
    const bool hasText = (qobject_cast<const QLabel *>(widget) && name != "imgTitle" && name != "lblStatus")
        || qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QCheckBox *>(widget);
    // The title is left out because it shows a picture, and the status because it is empty at the
    // start. On failure the message gives the width the text would need.
    if (hasText)
        QVERIFY2(widget->sizeHint().width() <= geometry.width(),
                 qPrintable(QString::number(widget->sizeHint().width())));
}

// Texts are those of a fresh window, so the status, the cell and the log are expected empty while
// their font and colour are already set.
void TestWindow::controlsLookAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor plain = Qt::black; // whatever the desktop's theme
    // clang-format off
    QTest::newRow("group") << "gbPlaymode" << "Spiel" << 11 << false << plain;
    QTest::newRow("two people") << "rdHVsH" << "Human VS Human" << 11 << false << plain;
    QTest::newRow("against the computer") << "rdHVSC" << "Human VS CPU" << 11 << false << plain;
    QTest::newRow("computer first") << "chckHumanStarts" << "CPU starts" << 11 << false << plain;
    QTest::newRow("level") << "lblKILevel" << "Level:" << 11 << false << plain;
    QTest::newRow("easy end") << "Label1" << "Easy" << 11 << false << plain;
    QTest::newRow("hard end") << "Label2" << "Hard" << 11 << false << plain;
    QTest::newRow("reset") << "btnReset" << "Reset" << 11 << false << plain;
    QTest::newRow("status") << "lblStatus" << "" << 32 << true << QColor(Qt::red);
    QTest::newRow("next") << "bllAmZug" << "Next:" << 32 << true << plain;
    QTest::newRow("next mark") << "lblCurrent" << "X" << 32 << true << QColor(Qt::black);
    QTest::newRow("web address") << "Label3" << QUOXEL_WEB_ADDRESS << 11 << true << QColor(0x80, 0, 0);
    QTest::newRow("e-mail address") << "Label4" << QUOXEL_CONTACT_EMAIL << 11 << false << QColor(0, 0x80, 0x80);
    QTest::newRow("cell") << "btn22" << "" << 32 << true << QColor(Qt::black);
    QTest::newRow("log") << "memAI" << "" << 11 << false << QColor(Qt::black);
    // clang-format on
}

// One body serves several widget classes, so the text and the colour are looked up in the place
// where the class at hand keeps them.
void TestWindow::controlsLookAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    const QWidget *widget = control(*form, name.toLatin1().constData());
    // Asking a widget for a property it doesn't have gives an empty string. For the log box, whose
    // expected text is empty, a wrong property name would therefore pass unnoticed.
    const char *textProperty = qobject_cast<const QGroupBox *>(widget) ? "title"
        : qobject_cast<const QPlainTextEdit *>(widget)                 ? "plainText"
                                                                       : "text";
    QCOMPARE(widget->property(textProperty).toString(), text);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    // A cell reports the colour of its mark itself. The other widgets take theirs from the
    // palette, and foregroundRole picks the entry that the class uses, since labels and buttons
    // differ in it.
    if (const auto *cell = qobject_cast<const CellButton *>(widget))
        QCOMPARE(cell->markColour(), colour);
    else
        QCOMPARE(widget->palette().color(widget->foregroundRole()), colour);
}

void TestWindow::windowIsFixedWithItsPictures()
{
    QCOMPARE(form->size(), QSize(566, 473));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), designedPosition(form->screen()->availableGeometry())); // 277, 191 where it fits
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(control(*form, "Panel1")->palette().color(QPalette::Window), QColor(Qt::blue));
    // The blue in the palette shows only if the panel fills its background; a plain child widget
    // otherwise lets its parent's white through.
    QVERIFY(control(*form, "Panel1")->autoFillBackground());

    auto *title = control<QLabel>(*form, "imgTitle");
    const QPixmap picture = title->pixmap();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(318, 88));
    QVERIFY(!picture.hasAlphaChannel());
    // As sharp as the screen: one pixel of the picture for each pixel of the screen.
    QCOMPARE(picture.devicePixelRatio(), form->devicePixelRatioF());
    // A width of whole pixels can't always match the ratio: at 1.25, 318 becomes 397.5, so both
    // 397 and 398 are accepted.
    QVERIFY(qAbs(picture.width() - 318 * picture.devicePixelRatio()) <= 1);
    QCOMPARE(title->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The picture's white ground and blue lettering, from its top-left corner.
    const QImage shown = title->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
    // The same coordinates can be used in both images only because the picture has the window's
    // pixel ratio and sits in the top-left corner, as checked above.
    QCOMPARE(shown.pixelColor(100, 40), picture.toImage().pixelColor(100, 40));

    // The check is repeated while events are processed; a plain QVERIFY would run before the icon
    // is there.
    QTRY_VERIFY(!form->windowIcon().isNull()); // set once the first frame is painted
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
}

// The pictures are 16, 32, 48 and 64 pixels square. The rows ask for a size that exists, one
// between two, one above the largest and one of another shape. They also ask for two modes for
// which no picture is added, so QIcon has to derive them from the normal one.
void TestWindow::iconAnswersAsItsPicturesReadAtOnce_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("a size of its own") << QSize(32, 32) << QIcon::Normal;
    QTest::newRow("between two sizes") << QSize(24, 24) << QIcon::Normal;
    QTest::newRow("above the largest") << QSize(100, 100) << QIcon::Normal;
    QTest::newRow("not square") << QSize(40, 20) << QIcon::Normal;
    QTest::newRow("disabled") << QSize(48, 48) << QIcon::Disabled;
    QTest::newRow("selected") << QSize(16, 16) << QIcon::Selected;
}

// The icon reads its pictures when first asked for one: asked anything, at any pixel ratio, it
// answers as the same pictures read at once by QIcon::addFile do.
void TestWindow::iconAnswersAsItsPicturesReadAtOnce()
{
    QFETCH(QSize, size);
    QFETCH(QIcon::Mode, mode);
    QTRY_VERIFY(!form->windowIcon().isNull());
    const QIcon icon = form->windowIcon();
    needIcons(); // as the icon does when first asked
    QIcon read;
    // The same four sides as the window's icon must be listed here, or availableSizes differs in
    // the first comparison below.
    for (int side : {16, 32, 48, 64})
        read.addFile(QStringLiteral(":/icons/quoxel-%1.png").arg(side), QSize(side, side));

    QCOMPARE(icon.availableSizes(mode), read.availableSizes(mode));
    QCOMPARE(icon.actualSize(size, mode), read.actualSize(size, mode));
    // The ratio changes which picture is wanted: 32 by 32 at 1.5 calls for 48 pixels, which is the
    // size of another picture.
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap given = icon.pixmap(size, ratio, mode);
        const QPixmap wanted = read.pixmap(size, ratio, mode);
        QCOMPARE(given.devicePixelRatio(), wanted.devicePixelRatio());
        QCOMPARE(given.toImage(), wanted.toImage());

        // Draws through QIcon::paint, since an icon could give the right pixmap and still be
        // painted at another size or place.
        const auto painted = [&](const QIcon &which) {
            // The canvas is 120 logical pixels a side, 180 real ones at a ratio of 1.5. The
            // largest icon asked for, 100 from an offset of 5, ends at 105 and isn't clipped.
            QImage canvas(QSize(120, 120) * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            // A new QImage holds undefined pixels; without the fill two equal drawings could
            // compare as different.
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            which.paint(&painter, QRect(QPoint(5, 5), size), Qt::AlignCenter, mode);
            return canvas;
        };
        QCOMPARE(painted(icon), painted(read));
    }
}

// The layout's order, the mode buttons one stop: the ticked one ("Human VS CPU" at start).
void TestWindow::tabVisitsTheControlsInLayoutOrder()
{
    // The other mode button, rdHVsH, is missing on purpose: a group of radio buttons is a single
    // tab stop.
    const QStringList order{"memAI", "rdHVSC", "chckHumanStarts", "btnReset", "scMind", "btn11", "btn12",
                            "btn13", "btn21",  "btn22",           "btn23",    "btn31",  "btn32", "btn33"};
    QStringList visited;
    QWidget *widget = control(*form, "memAI");
    // The focus chain is a ring, so the walk starts at the log box and ends when it comes back
    // there.
    do {
        // The unticked mode button is let through here so that it would turn up in the list, and
        // fail the test, if it took a tab stop of its own. Widgets with other names are passed
        // over. Inside the loop body this variable hides the function control(), which the loop
        // condition calls.
        const bool control = order.contains(widget->objectName()) || widget->objectName() == u"rdHVsH";
        if ((widget->focusPolicy() & Qt::TabFocus) && control)
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != control(*form, "memAI"));
    QCOMPARE(visited, order);
}

// The person takes the centre and then plays into the computer's defence, and the computer's
// account is read back line by line from the log box.
void TestWindow::personAgainstComputerPlaysAWholeGame()
{
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    // Log lines are compared letter by letter, odd spellings included, so a corrected message in
    // the program must be corrected here too.
    QCOMPARE(logShown(*form),
             (QStringList{"Building Field...", "~ Starting Specialstragety ~"} + defenceChecksAll
              + QStringList{"~ Starting stragety \"Horizontal\" ~", "Playing stragety \"Horizontal\" in 1",
                            "Anylse: 20000"}));
    QCOMPARE(nextShown(*form), QStringLiteral("X"));
    // Owner codes: 1 for the computer, 2 for a person. They don't depend on which of the two marks
    // the owner plays.
    QCOMPARE(form->state().btn11.tag(), 1);
    QCOMPARE(form->state().btn22.tag(), 2);

    // The log's number is the nine owner codes in board order, taken before the computer answers.
    // Here 11 is the computer's and 22 and 33 the person's: 100020002. Leading zeros drop out,
    // which is why the first move logged only 20000.
    clickCells(*form, {{3, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("OO..X...X"));
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 100020002"));

    // This opens two threats at once: 13 and 33 in column 3, and 13 and 22 on the diagonal to 31.
    // The computer can block only one and takes 23, which leaves 31 for the win.
    clickCells(*form, {{1, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("OOX.XO..X"));
    // Cuts the log down to what this move added. If the earlier line were not found, indexOf would
    // give -1 and the whole log would be compared, so the test would still fail.
    QCOMPARE(logShown(*form).mid(logShown(*form).indexOf("Anylse: 100020002") + 1),
             (QStringList{"Building Field...", "~ Starting Specialstragety ~", "~ Starting defence~",
                          "Checking Strategy 1 for leaks", "Leak in Row1 found", "Checking Strategy 2 for leaks",
                          "Checking Strategy 3 for leaks", "Checking Row 1 for leaks", "Checking Row 2 for leaks",
                          "Checking Row 3 for leaks", "Leak in Row3 found", "Possibility to defend in: 2",
                          "Anylse: 112020002"}));
    QCOMPARE(statusShown(*form), QString());

    clickCells(*form, {{3, 1}});
    QCOMPARE(boardShown(*form), QStringLiteral("OOX.XOX.X"));
    QCOMPARE(statusShown(*form), QStringLiteral("X has won"));
    QCOMPARE(redCellsShown(*form), QStringLiteral("13 22 31"));
    QCOMPARE(nextShown(*form), QStringLiteral("X"));
    // Only the board is read again after the winning move. No strategy lines follow, because the
    // computer doesn't answer.
    QCOMPARE(logShown(*form).mid(logShown(*form).indexOf("Anylse: 112020002") + 1),
             (QStringList{"Building Field...", "Anylse: 112021202"}));
}

void TestWindow::twoPeopleAlternateMarks()
{
    click(control(*form, "rdHVsH"));
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSHuman"));
    QVERIFY(!control<QRadioButton>(*form, "rdHVSC")->isChecked());

    // X and O take turns in the order of the list, so X gets 11 and 12 and O gets 21 and 22;
    // nobody has a line yet.
    clickCells(*form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("XX.OO...."));
    QCOMPARE(statusShown(*form), QString());
    clickCells(*form, {{1, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("XXXOO...."));
    // Between two people the text ends in an exclamation mark, against the computer it doesn't.
    // The tests rely on that difference.
    QCOMPARE(statusShown(*form), QStringLiteral("X has won!"));
    QCOMPARE(redCellsShown(*form), QStringLiteral("11 12 13"));
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    // Field is not rebuilt between two people, so every move reads the fresh game's snapshot.
    QCOMPARE(logShown(*form), QStringList(5, "Analyse: 0"));
    // Both sides are people here, so X and O alike carry code 2.
    for (Cell cell : {Cell{1, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 1}, Cell{2, 2}})
        QCOMPARE(form->state().CellButtons(cell)->tag(), 2);
}

// The rows fix which reason wins when two apply: an occupied cell is reported as occupied even
// after the game has ended, and only a free cell gets the message about the end.
void TestWindow::refusedClickChangesNothing_data()
{
    QTest::addColumn<bool>("twoPeople");
    QTest::addColumn<QList<Cell>>("moves");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("own mark") << false << QList<Cell>{{2, 2}} << Cell{2, 2} << "Fild is already occupied!";
    QTest::newRow("computer's mark") << false << QList<Cell>{{2, 2}} << Cell{1, 1} << "Fild is already occupied!";
    QTest::newRow("free cell after the end") << true << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << Cell{3, 3} << "The game has ended!";
    QTest::newRow("occupied cell after the end") << true << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << Cell{2, 1}
                                                 << "Fild is already occupied!";
    QTest::newRow("after a win against the computer") << false << QList<Cell>{{2, 2}, {3, 3}, {1, 3}, {3, 1}} << Cell{3, 2}
                                                      << "The game has ended!";
    // clang-format on
}

void TestWindow::refusedClickChangesNothing()
{
    QFETCH(bool, twoPeople);
    QFETCH(QList<Cell>, moves);
    QFETCH(Cell, cell);
    QFETCH(QString, message);

    if (twoPeople)
        click(control(*form, "rdHVsH"));
    for (Cell move : moves)
        clickCells(*form, {move});
    // Taken after the moves and before the refused click, so that the comparison at the end covers
    // that click alone.
    const Shown before = snapshot(*form);

    const MessageBoxSeen box = answerMessageBox([&] { clickCells(*form, {cell}); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.modal);
    QCOMPARE(snapshot(*form), before); // the owners' tags included
}

// The computer opens with X because X is the next mark at that point. The person's X and the
// computer's O from the dropped game have brought the turn round again.
void TestWindow::cpuStartsOpensANewGameWithTheComputersMark_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("board");
    QTest::addColumn<Cell>("cell");

    // clang-format off
    QTest::newRow("level 3 takes the centre") << 3 << "....X...." << Cell{2, 2};
    QTest::newRow("level 2 takes the centre") << 2 << "....X...." << Cell{2, 2};
    QTest::newRow("level 1 takes the first cell") << 1 << "X........" << Cell{1, 1};
    QTest::newRow("level 0 takes the centre") << 0 << "....X...." << Cell{2, 2};
    // clang-format on
}

void TestWindow::cpuStartsOpensANewGameWithTheComputersMark()
{
    QFETCH(int, level);
    QFETCH(QString, board);
    QFETCH(Cell, cell);

    clickCells(*form, {{1, 1}}); // a game in progress is dropped
    setLevel(*form, level);
    QVERIFY(tickCpuStarts(*form));
    QVERIFY(control<QCheckBox>(*form, "chckHumanStarts")->isChecked());
    QCOMPARE(boardShown(*form), board);
    // The code is 1 although the mark is X: the tag follows the player, not the letter.
    QCOMPARE(form->state().CellButtons(cell)->tag(), 1);
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    QCOMPARE(logShown(*form), QStringList());
    QCOMPARE(statusShown(*form), QString());

    // Unticking it starts a new game as well, now with the person first.
    const MessageBoxSeen box = answerMessageBox([&] { click(control(*form, "chckHumanStarts")); });
    QCOMPARE(box.text, QStringLiteral("A new game will be started!"));
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    // Starting over clears the cells but leaves the next mark alone, so the person now opens with
    // O.
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
}

// In the first row the person opens and so places the fifth X on the ninth cell, after four
// answers by the computer.
void TestWindow::fullBoardWithoutLineIsNobodysWin_data()
{
    QTest::addColumn<bool>("cpuStarts");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Cell>>("moves");
    QTest::addColumn<QString>("board");

    // clang-format off
    QTest::newRow("person fills the last cell") << false << 1 << QList<Cell>{{2, 2}, {1, 2}, {2, 1}, {3, 1}, {3, 3}} << "OXOXXOXOX";
    // Here the computer has opened in the centre, so the person's four moves bring its fifth mark
    // and fill the board. The last cell falls to the computer's answer, not to a click.
    QTest::newRow("computer fills the last cell") << true << 3 << QList<Cell>{{1, 1}, {3, 1}, {2, 3}, {3, 2}} << "OXXXXOOOX";
    // clang-format on
}

void TestWindow::fullBoardWithoutLineIsNobodysWin()
{
    QFETCH(bool, cpuStarts);
    QFETCH(int, level);
    QFETCH(QList<Cell>, moves);
    QFETCH(QString, board);

    setLevel(*form, level);
    if (cpuStarts)
        QVERIFY(tickCpuStarts(*form));
    for (Cell move : moves) {
        // Checked before every move, so a result announced too early fails here and not only at
        // the end.
        QCOMPARE(statusShown(*form), QString());
        clickCells(*form, {move});
    }
    QCOMPARE(boardShown(*form), board);
    QCOMPARE(statusShown(*form), QStringLiteral("Nobody has won"));
    QCOMPARE(redCellsShown(*form), QString());
}

// The first side to complete a line wins. Here the computer holds 11 and 12 with 13 free when the
// person completes row 3: it must not complete row 1 and be named the winner of a lost game.
void TestWindow::computerDoesNotAnswerAWinningMove()
{
    // At level 0 the computer opens at 22 and lets the person build up row 3 without blocking it,
    // which gives the position needed.
    setLevel(*form, 0);
    QVERIFY(tickCpuStarts(*form));
    clickCells(*form, {{3, 1}, {3, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("XX..X.OO."));
    // Raised before the deciding click, so that it is level 3 that has to leave 13 alone.
    setLevel(*form, 3);
    const QStringList logBefore = logShown(*form);

    clickCells(*form, {{3, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("XX..X.OOO"));
    QCOMPARE(statusShown(*form), QStringLiteral("O has won"));
    QCOMPARE(redCellsShown(*form), QStringLiteral("31 32 33"));
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    // Two lines only: the board is read with all of row 3 in the person's hands (222), and no
    // strategy is tried after it.
    QCOMPARE(logShown(*form), (logBefore + QStringList{"Building Field...", "Anylse: 110010222"}));
}

void TestWindow::modeSwitchKeepsTheBoard()
{
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    click(control(*form, "rdHVsH"));
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));

    clickCells(*form, {{3, 3}, {1, 3}});
    QCOMPARE(boardShown(*form), QStringLiteral("O.O.X...X"));
    // This O was placed by a person, so its code is 2, while the O at 11 from the computer keeps
    // its 1.
    QCOMPARE(form->state().btn13.tag(), 2);
    // The number is the snapshot the computer last took.
    QCOMPARE(logShown(*form).last(), QStringLiteral("Analyse: 20000"));

    click(control(*form, "rdHVSC"));
    QCOMPARE(form->state().PlayMode, QStringLiteral("HumanVSCpu"));
    // Marks placed between two people carry a person's owner code: column 2 is a threat now.
    clickCells(*form, {{1, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("OXO.X..OX"));
    // Codes by cell: 11 is 1, and 12, 13, 22 and 33 are 2. The person holds 12 and 22, so the
    // computer has answered at 32.
    QCOMPARE(logShown(*form).last(), QStringLiteral("Anylse: 122020002"));
}

void TestWindow::resetClearsBoardButKeepsNextMark()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {{1, 1}});
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    click(control(*form, "btnReset"));
    QCOMPARE(boardShown(*form), QStringLiteral("........."));
    QCOMPARE(logShown(*form), QStringList());
    // Had the reset turned the mark back to X, the next click would have put an X in the centre.
    QCOMPARE(nextShown(*form), QStringLiteral("O"));
    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("....O...."));

    // X goes first here because O has just taken the centre. X gets 11, 12 and 13, the top row.
    clickCells(*form, {{1, 1}, {2, 3}, {1, 2}, {3, 2}, {1, 3}});
    QCOMPARE(statusShown(*form), QStringLiteral("X has won!"));
    click(control(*form, "btnReset"));
    QCOMPARE(statusShown(*form), QString());
    QCOMPARE(redCellsShown(*form), QString());
}

void TestWindow::sliderArrowLowersTheLevel()
{
    auto *slider = control<QScrollBar>(*form, "scMind");
    // Four pixels from the left edge and at half height lies the arrow button; one click moves the
    // slider a single step, from 3 to 2.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(4, slider->height() / 2));
    QCOMPARE(slider->value(), 2);
    // The level is read from the form's state as well, since the game goes by that and not by what
    // the widget shows.
    QCOMPARE(form->state().scMind.position(), 2);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(form->state().scMind.position(), 3);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(form->state().scMind.position(), 1);

    clickCells(*form, {{2, 2}});
    QCOMPARE(boardShown(*form), QStringLiteral("O...X...."));
    // Takes just the second log line, the one that tells how level 1 chose cell 11.
    QCOMPARE(logShown(*form).mid(1, 1), QStringList{"Low Lewel Choice: 1-1"});
}

void TestWindow::winningLineIsPaintedRed()
{
    click(control(*form, "rdHVsH"));
    // X takes 13, 22 and 31, the diagonal. O's marks at 11 and 12 are there to show that a mark
    // off the line isn't painted red.
    clickCells(*form, {{1, 3}, {1, 1}, {2, 2}, {1, 2}, {3, 1}});
    QCOMPARE(statusShown(*form), QStringLiteral("X has won!"));
    for (Cell cell : allCells) {
        const bool onLine = std::find(antiDiagonal.begin(), antiDiagonal.end(), cell) != antiDiagonal.end();
        // Counts both ways: a cell on the line needs more than 20 red pixels, and a cell off it
        // must not have them.
        QVERIFY2((redInk(cellAt(*form, cell)).count > 20) == onLine,
                 qPrintable(QStringLiteral("%1%2").arg(cell.r).arg(cell.c)));
    }
    click(control(*form, "btnReset"));
    // Looks at a cell that was red a moment ago, so colour left behind by the reset would show.
    QCOMPARE(redInk(cellAt(*form, 1, 3)).count, 0);
}

// Two texts of different width, because a text placed at a fixed offset could look centred for one
// of them. The long one needs nine moves that fill the board without a line.
void TestWindow::statusIsCentredWhateverItsLength_data()
{
    QTest::addColumn<QList<Cell>>("moves");
    QTest::addColumn<QString>("status");

    // clang-format off
    QTest::newRow("short") << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << "X has won!";
    QTest::newRow("long") << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}} << "Nobody has won!";
    // clang-format on
}

void TestWindow::statusIsCentredWhateverItsLength()
{
    QFETCH(QList<Cell>, moves);
    QFETCH(QString, status);

    click(control(*form, "rdHVsH"));
    for (Cell move : moves)
        clickCells(*form, {move});
    QCOMPARE(statusShown(*form), status);
    const RedInk ink = redInk(control(*form, "lblStatus"));
    // Must come before the position check: without ink the bounds still hold their starting values
    // and their middle says nothing.
    QVERIFY(ink.count > 100);
    const int width = control(*form, "lblStatus")->width();
    // The label is 521 wide, so its middle is 260. Ink from 160 to 361 has its middle at 260 too.
    // Two pixels are allowed because letters don't fill their space evenly on both sides.
    QVERIFY2(qAbs((ink.left + ink.right) / 2 - width / 2) <= 2,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left).arg(ink.right)));
}

// Supplies main with a QApplication and runs the slots. The moc file has to be included after the
// class because that class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
