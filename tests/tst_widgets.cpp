// SPDX-License-Identifier: MIT
// The window's parts on their own: text fitting, the key table, the log box and the cells.
#include "window.h"
#include "window/keyboard.h"
#include "window/logbox.h"
#include "window/widgets.h"

#include <QCheckBox>
#include <QMimeData>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>

#include <cmath>
#include <memory>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void messageBoxesShareOneOkIcon();

    void accessLetterIsLeftOutWhereACaptionIsRead_data();
    void accessLetterIsLeftOutWhereACaptionIsRead();
    void fitTextNarrowsATextOrLeavesIt_data();
    void fitTextNarrowsATextOrLeavesIt();
    void windowStartsUnderAStyleSheetWithHugeIndicators();
    void titleIsRenderedForTheScreensDensity_data();
    void titleIsRenderedForTheScreensDensity();
    void windowKeepsItsDesignedLookUnderADarkTheme();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();

    void layoutStaysLeftToRightUnderAReversedApplication();

    void keysPlayTheirCell_data();
    void keysPlayTheirCell();

    void logBoxIgnoresAPasteOfNothing();
    void logBoxShowsItsLastLineInEveryStyle_data();
    void logBoxShowsItsLastLineInEveryStyle();
    void windowsStyleScrollsPastTheLastLine();

    void cellsKeepTheirPaletteWhateverTheirMarks();
    void aCaptionThatEndsAsItWasIsNotRepainted();
    void controlsExplainThemselvesInTooltips_data();
    void controlsExplainThemselvesInTooltips();
    void levelSliderShowsItsFocus();
};

namespace {

// The log box, with the hooks a paste goes through.
class PastingLogBox : public LogBox
{
public:
    using LogBox::canInsertFromMimeData;
    using LogBox::insertFromMimeData;
};

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark desktop theme, as a dark Qt palette or a dark GTK theme hands it to the application.
QPalette darkPalette()
{
    QPalette dark(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(int &paints) : paints(paints) { }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int &paints;
};

QString cellName(std::optional<Cell> cell)
{
    return cell ? QString::number(cell->r * 10 + cell->c) : QStringLiteral("none");
}

} // namespace

void TestWidgets::accessLetterIsLeftOutWhereACaptionIsRead_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("read");

    QTest::newRow("first letter") << "&New game"
                                  << "New game";
    QTest::newRow("inside a word") << "Ne&ver lose"
                                   << "Never lose";
    QTest::newRow("Cyrillic") << "&Новая игра"
                              << "Новая игра";
    QTest::newRow("after a Chinese text") << "新游戏(&N)"
                                          << "新游戏";
    QTest::newRow("after a Japanese text and a space") << "新しいゲーム (&N)"
                                                       << "新しいゲーム";
    QTest::newRow("an ampersand of its own") << "Fish && &chips"
                                             << "Fish & chips";
    QTest::newRow("brackets of the text itself") << "Score (&S) board"
                                                 << "Score (S) board";
    QTest::newRow("none") << "Quit"
                          << "Quit";
    QTest::newRow("a last ampersand") << "Tom &"
                                      << "Tom &";
}

void TestWidgets::accessLetterIsLeftOutWhereACaptionIsRead()
{
    QFETCH(QString, caption);
    QFETCH(QString, read);
    QCOMPARE(withoutAccessLetter(caption), read);
}

void TestWidgets::fitTextNarrowsATextOrLeavesIt_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("room"); // free pixels beside the control, in its parent
    QTest::addColumn<QString>("fitted");

    const QString human = QStringLiteral("Human VS Human");
    const QString cpu = QStringLiteral("CPU starts");
    QTest::newRow("label with room") << false << human << 200 << 0 << "as it was";
    QTest::newRow("label a little too narrow") << false << human << 0 << 0 << "narrowed"; // width 0: 90 % of the text
    QTest::newRow("label far too narrow") << false << human << 10 << 0 << "as it was";
    // At the stretch its width asks for, 79, the text is still a pixel too wide.
    QTest::newRow("label whose glyphs round up") << false << QStringLiteral("Łatwy") << 23 << 0 << "narrowed";
    QTest::newRow("label too wide, room beside it") << false << QStringLiteral("Łatwy") << 23 << 40 << "widened";
    QTest::newRow("label too wide, too little room") << false << QStringLiteral("Łatwy") << 23 << 2 << "narrowed";
    QTest::newRow("check box a little too narrow") << true << cpu << 0 << 40 << "narrowed";
    QTest::newRow("check box narrower than its indicator") << true << cpu << 12 << 0 << "as it was";
    QTest::newRow("check box too wide, room beside it")
        << true << QStringLiteral("Computer beginnt") << 89 << 60 << "widened";
}

// Either the text fits within the bound, in its control or in the room beside it, or the font is
// left as it was. A text wanting more than the design's own narrowing takes the room beside its
// control where there is enough of it, and is set narrower only where there is not.
void TestWidgets::fitTextNarrowsATextOrLeavesIt()
{
    QFETCH(bool, checkBox);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, room);
    QFETCH(QString, fitted);

    QWidget parent;
    QWidget *widget = checkBox ? static_cast<QWidget *>(new QCheckBox(text, &parent)) : new QLabel(text, &parent);
    widget->setFont(gameFont(11, false));
    if (width == 0) {
        const int textWidth = widget->fontMetrics().horizontalAdvance(text);
        width = widget->sizeHint().width() - textWidth / 10;
    }
    // The control 6 pixels from its parent's left edge, as the window's fitting keeps them.
    widget->setGeometry(6, 0, width, 25);
    parent.resize(6 + width + room + 6, 25);
    const QFont before = widget->font();

    fitText(widget);

    QCOMPARE(widget->font() != before && widget->width() == width, fitted == u"narrowed");
    QCOMPARE(widget->width() > width, fitted == u"widened");
    QCOMPARE(widget->x(), 6);
    if (fitted != u"as it was") {
        QVERIFY2(widget->sizeHint().width() <= widget->width(),
                 qPrintable(QString::number(widget->sizeHint().width())));
        QVERIFY(widget->font().stretch() == QFont::AnyStretch || widget->font().stretch() >= 70);
    }
    if (fitted == u"widened") {
        QVERIFY(widget->font().stretch() == QFont::AnyStretch || widget->font().stretch() >= 89);
        QVERIFY(widget->geometry().right() <= parent.width() - 6);
    }
}

// Indicators wider than their controls once polished: the window still comes up, every text whole.
void TestWidgets::windowStartsUnderAStyleSheetWithHugeIndicators()
{
    qApp->setStyleSheet(
        QStringLiteral("QRadioButton::indicator, QCheckBox::indicator { width: 160px; height: 40px; }"));
    {
        const std::unique_ptr<TForm1> window = openWindow();
        TForm1 &form = *window;
        QCOMPARE(control<QCheckBox>(form, "chckHumanStarts")->text(), QStringLiteral("CPU starts"));
        clickCells(form, {{2, 2}});
        QCOMPARE(boardShown(form), QStringLiteral("O...X...."));
    }
    qApp->setStyleSheet(QString());
}

// As -reverse or a right-to-left language would ask: the designed layout stays as it is drawn.
void TestWidgets::layoutStaysLeftToRightUnderAReversedApplication()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        const std::unique_ptr<TForm1> window = openWindow();
        TForm1 &form = *window;
        QVERIFY(control(form, "imgTitle")->isLeftToRight());
        auto *slider = control<QScrollBar>(form, "scMind");
        QVERIFY(slider->isLeftToRight());
        slider->setValue(1);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
        QCOMPARE(form.state().scMind.position(), 2); // the right end is "Hard"
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestWidgets::titleIsRenderedForTheScreensDensity_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("rendering");

    QTest::newRow("1x") << 1.0 << ":/title.png";
    QTest::newRow("2x") << 2.0 << ":/title@2x.png";
    QTest::newRow("3x") << 3.0 << ":/title@3x.png";
}

// At 1, 2 and 3 times the picture is its own rendering, pixel for pixel, not an enlargement.
void TestWidgets::titleIsRenderedForTheScreensDensity()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, rendering);
    const QPixmap picture = titlePicture(ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(318, 88));
    const QImage expected(rendering);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void TestWidgets::windowKeepsItsDesignedLookUnderADarkTheme()
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    {
        const std::unique_ptr<TForm1> window = openWindow();
        TForm1 &form = *window;
        clickCells(form, {{2, 2}});
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));

        const QColor ground = form.palette().color(QPalette::Window);
        for (const char *name : {"gbPlaymode", "rdHVsH", "rdHVSC", "chckHumanStarts", "lblKILevel", "Label1", "Label2",
                                 "lblStatus", "bllAmZug", "lblCurrent", "Label3", "Label4"}) {
            const QWidget *widget = control(form, name);
            const double ratio = contrast(widget->palette().color(widget->foregroundRole()), ground);
            // WCAG's level AA: 4.5:1, and 3:1 for large text (the 32-pixel bold result is designed red)
            const double needed = widget->font().pixelSize() >= 24 ? 3.0 : 4.5;
            QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(ratio)));
        }
        const CellButton *cell = cellAt(form, 2, 2);
        QVERIFY(contrast(cell->markColour(), cell->palette().color(QPalette::Button)) >= 4.5);
        const QWidget *reset = control(form, "btnReset");
        QVERIFY(contrast(reset->palette().color(QPalette::ButtonText), reset->palette().color(QPalette::Button))
                >= 4.5);
        const QWidget *log = control(form, "memAI");
        QVERIFY(contrast(log->palette().color(QPalette::Text), log->palette().color(QPalette::Base)) >= 4.5);

        // And as painted: "Level:" in dark ink on the white ground.
        const QImage picture = control(form, "lblKILevel")->grab().toImage();
        int ink = 0;
        int light = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int lightness = picture.pixelColor(x, y).lightness();
                ink += lightness < 80;
                light += lightness > 240;
            }
        }
        QVERIFY2(ink > 10 && light > ink, qPrintable(QStringLiteral("%1 dark, %2 light pixels").arg(ink).arg(light)));
    }
    QApplication::setPalette(before);
}

void TestWidgets::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("large screen") << QRect(0, 0, 1920, 1080) << QPoint(277, 191);
    QTest::newRow("under a top panel") << QRect(0, 32, 1920, 1048) << QPoint(277, 191);
    QTest::newRow("just large enough") << QRect(0, 0, 851, 698) << QPoint(277, 191);
    QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << QPoint(277, 93);
    QTest::newRow("netbook with a side panel") << QRect(64, 0, 960, 600) << QPoint(277, 93);
    QTest::newRow("narrow") << QRect(0, 0, 800, 900) << QPoint(226, 191);
    QTest::newRow("too low for the window") << QRect(0, 24, 640, 456) << QPoint(66, 24);
    QTest::newRow("too small for the window") << QRect(0, 24, 480, 456) << QPoint(0, 24);
    QTest::newRow("no screen known") << QRect() << QPoint(277, 191);
}

void TestWidgets::windowStaysOnTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(designedPosition(available), position);
}

void TestWidgets::keysPlayTheirCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<bool>("xkb");
    QTest::addColumn<QString>("cell");

    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    // The keypad as printed on it, top row first: each key's digit, its XKB keycode, what it sends
    // with NumLock off, and the cell it plays.
    struct PadKey
    {
        int digit;
        int keycode;
        Qt::Key numLockOff;
        const char *cell;
    };
    const PadKey pad[] = {
        {7, 79, Qt::Key_Home, "11"}, {8, 80, Qt::Key_Up, "12"},    {9, 81, Qt::Key_PageUp, "13"},
        {4, 83, Qt::Key_Left, "21"}, {5, 84, Qt::Key_Clear, "22"}, {6, 85, Qt::Key_Right, "23"},
        {1, 87, Qt::Key_End, "31"},  {2, 88, Qt::Key_Down, "32"},  {3, 89, Qt::Key_PageDown, "33"},
    };
    for (const PadKey &key : pad) {
        const int digit = Qt::Key_0 + key.digit;
        QTest::addRow("keypad %d", key.digit) << digit << keypad << key.keycode << true << key.cell;
        QTest::addRow("keypad %d, NumLock off", key.digit)
            << int(key.numLockOff) << keypad << key.keycode << true << key.cell;
        QTest::addRow("keypad %d, no keycodes", key.digit) << digit << keypad << 0 << false << key.cell;
        QTest::addRow("keypad %d, NumLock off, no keycodes", key.digit)
            << int(key.numLockOff) << keypad << 0 << false << key.cell;
        QTest::addRow("Shift+keypad %d, NumLock off", key.digit) // Shift turns NumLock's digits off
            << int(key.numLockOff) << (keypad | shift) << key.keycode << true << key.cell;
    }
    // clang-format off
    // X11 and Wayland: by the key's place, whatever it types
    QTest::newRow("top row 1") << int(Qt::Key_1) << 0 << 10 << true << "11";
    QTest::newRow("top row 9") << int(Qt::Key_9) << 0 << 18 << true << "33";
    QTest::newRow("top row 1 on AZERTY") << int(Qt::Key_Ampersand) << 0 << 10 << true << "11";
    QTest::newRow("top row 7 on AZERTY") << int(Qt::Key_Egrave) << 0 << 16 << true << "31";
    QTest::newRow("Shift+top row 1 on AZERTY") << int(Qt::Key_1) << shift << 10 << true << "11";
    QTest::newRow("arrow") << int(Qt::Key_Down) << 0 << 116 << true << "none";
    QTest::newRow("Home, by its keycode") << int(Qt::Key_Home) << 0 << 110 << true << "none";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << 38 << true << "none";
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 10 << true << "none";
    QTest::newRow("Alt+keypad 5") << int(Qt::Key_5) << int(keypad | Qt::AltModifier) << 84 << true << "none";
    // elsewhere: by the key and the keypad's flag
    QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 0 << false << "31";
    QTest::newRow("digit 3") << int(Qt::Key_3) << 0 << 0 << false << "13";
    QTest::newRow("Shift+digit 3") << int(Qt::Key_3) << shift << 0 << false << "none";
    QTest::newRow("Shift+digit 7") << int(Qt::Key_7) << shift << 0 << false << "none";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 0 << false << "none";
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0 << false << "none";
    QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << 0 << false << "none";
    QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << int(Qt::ControlModifier) << 0 << false << "none";
    // clang-format on
}

void TestWidgets::keysPlayTheirCell()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keycode);
    QFETCH(bool, xkb);
    QFETCH(QString, cell);

    QCOMPARE(cellName(cellForKey(key, Qt::KeyboardModifiers(modifiers), quint32(keycode), xkb)), cell);
}

void TestWidgets::logBoxIgnoresAPasteOfNothing()
{
    PastingLogBox box;
    box.setPlainText(QStringLiteral("Building Field..."));
    QVERIFY(!box.canInsertFromMimeData(nullptr));
    box.insertFromMimeData(nullptr);
    QMimeData text;
    text.setText(QStringLiteral("pasted"));
    QVERIFY(box.canInsertFromMimeData(&text));
    box.moveCursor(QTextCursor::End);
    box.insertFromMimeData(&text);
    QCOMPARE(box.toPlainText(), QStringLiteral("Building Field...pasted"));
}

void TestWidgets::logBoxShowsItsLastLineInEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

namespace {

// A box of the log's size, one line high, in a window under `style`.
template <class Box>
Box *oneLineBox(QWidget &window, QStyle *style)
{
    window.setStyle(style);
    window.resize(530, 40);
    auto *box = new Box(&window);
    box->setStyle(style);
    box->setGeometry(8, 8, 513, 25);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// The line at the top of a box's view.
QString lineShown(const QPlainTextEdit &box)
{
    return box.cursorForPosition(box.viewport()->rect().topLeft() + QPoint(4, 4)).block().text();
}

} // namespace

// A box one line high, filled before it is first laid out and then after each move.
void TestWidgets::logBoxShowsItsLastLineInEveryStyle()
{
    QFETCH(QString, style);
    std::unique_ptr<QStyle> theStyle(QStyleFactory::create(style));
    QWidget window;
    auto *box = oneLineBox<LogBox>(window, theStyle.get());
    box->appendLines({QStringLiteral("Building Field..."), QStringLiteral("~ Starting defence~")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(lineShown(*box), QStringLiteral("~ Starting defence~"));

    box->appendLines({QStringLiteral("Checking Row 1 for leaks"), QStringLiteral("Anylse: 100020002")});
    QCOMPARE(lineShown(*box), QStringLiteral("Anylse: 100020002"));
}

// The toolkit's fault that the log box works around (LogBox::showLastLine): a plain text box a line
// high under the Windows style scrolls one past its last line, and shows its first line there.
// Seen in Qt 6.4, 6.8 and 6.11. The day this fails, Qt has it right: the workaround can go.
void TestWidgets::windowsStyleScrollsPastTheLastLine()
{
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    QWidget window;
    auto *box = oneLineBox<QPlainTextEdit>(window, windows.get());
    box->setPlainText(QStringLiteral("Building Field...\n~ Starting defence~\nAnylse: 100020002"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = box->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCOMPARE(bar->maximum(), box->document()->lineCount());
    QCOMPARE(lineShown(*box), QStringLiteral("Building Field..."));
}

// A mark's colour is painted, not put in a new palette that styles would cache pictures for.
void TestWidgets::cellsKeepTheirPaletteWhateverTheirMarks()
{
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    click(control(form, "rdHVsH"));
    const qint64 before = cellAt(form, 1, 1)->palette().cacheKey();
    clickCells(form, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});
    QCOMPARE(statusShown(form), QStringLiteral("X has won!"));
    QCOMPARE(cellAt(form, 1, 1)->markColour(), QColor(Qt::red));
    QCOMPARE(cellAt(form, 1, 1)->palette().cacheKey(), before);
}

// Against the computer "Next:" turns to O and back to X within one click: nothing to repaint.
void TestWidgets::aCaptionThatEndsAsItWasIsNotRepainted()
{
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    QCoreApplication::processEvents();
    auto *next = control<QLabel>(form, "lblCurrent");
    int paints = 0;
    PaintCounter counter(paints);
    next->installEventFilter(&counter);
    clickCells(form, {{2, 2}});
    QCoreApplication::processEvents();
    QCOMPARE(boardShown(form), QStringLiteral("O...X...."));
    QCOMPARE(next->text(), QStringLiteral("X"));
    QCOMPARE(paints, 0);

    click(control(form, "rdHVsH"));
    clickCells(form, {{3, 3}});
    QCoreApplication::processEvents();
    QCOMPARE(next->text(), QStringLiteral("O")); // a caption that changes is shown, once
    QCOMPARE(paints, 1);
}

void TestWidgets::controlsExplainThemselvesInTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("title") << "imgTitle"
                           << "Right-click or press the Menu key for the menu";
    QTest::newRow("level") << "scMind"
                           << "Level 3, Hard: completes its own lines, then blocks yours; the strongest level";
    QTest::newRow("Reset") << "btnReset"
                           << "Start a new game; Undo brings this one back";
    QTest::newRow("CPU starts") << "chckHumanStarts"
                                << "The computer makes the first move of every new game; a change starts a new game";
    QTest::newRow("log") << "memAI"
                         << "The computer's reasoning in this game, line by line";
    QTest::newRow("two people") << "rdHVsH"
                                << "Two people take turns at this window";
    QTest::newRow("against the computer") << "rdHVSC"
                                          << "You play against the computer";
}

void TestWidgets::controlsExplainThemselvesInTooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    const std::unique_ptr<TForm1> form = openWindow();
    QCOMPARE(::control(*form, control.toLatin1().constData())->toolTip(), tip);
}

// The slider's style paints no focus of its own: a frame around it shows it, only while it has it.
void TestWidgets::levelSliderShowsItsFocus()
{
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    auto *group = control(form, "gbPlaymode");
    auto *slider = control(form, "scMind");
    const QRect around = slider->geometry().adjusted(-2, -2, 2, 2);
    const auto pixelsAround = [group, &around, slider] {
        const QImage image = group->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        int dark = 0;
        for (int x = around.left(); x <= around.right(); ++x) {
            for (int y : {around.top(), around.bottom()}) {
                if (!slider->geometry().contains(x, y) && qGray(image.pixel(int(x * ratio), int(y * ratio))) < 128)
                    ++dark;
            }
        }
        return dark;
    };
    cellAt(form, 2, 2)->setFocus(Qt::TabFocusReason);
    QCOMPARE(pixelsAround(), 0); // the designed look: white around the slider
    slider->setFocus(Qt::TabFocusReason);
    QVERIFY(pixelsAround() > around.width()); // a dark frame above and below it
    cellAt(form, 2, 2)->setFocus(Qt::TabFocusReason);
    QCOMPARE(pixelsAround(), 0);
}

// Every message box's OK button shows one icon: a new icon for each box, once drawn, stayed in the
// pixmap cache under a key of its own (about 1.9 KiB a box under Fusion on a real X server).
void TestWidgets::messageBoxesShareOneOkIcon()
{
    // Fusion with the icons on dialog buttons that a desktop's theme asks for, and the offscreen
    // platform does not.
    class ButtonsWithIcons : public QProxyStyle
    {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    // The style has a parent of the test's, so that the application, which takes a style without
    // one for its own, leaves it alone; the style before comes back first, then the keeper goes.
    QObject keeper;
    const auto restore = qScopeGuard([style = QApplication::style()->name()] { QApplication::setStyle(style); });
    auto style = std::make_unique<ButtonsWithIcons>(QStyleFactory::create(QStringLiteral("Fusion")));
    style->setParent(&keeper);
    QApplication::setStyle(style.release());
    const std::unique_ptr<TForm1> form = openWindow();
    clickCells(*form, {{2, 2}});
    QList<qint64> icons;
    for (int box = 0; box < 3; ++box) {
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&icons] {
            if (auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                icons << open->button(QMessageBox::Ok)->icon().cacheKey();
                open->button(QMessageBox::Ok)->click();
            }
        });
        look.start(0);
        click(cellAt(*form, 2, 2)); // taken: the designed box
    }
    QCOMPARE(icons.size(), 3);
    QVERIFY(icons.at(0) != 0); // the style gives OK an icon at all
    QCOMPARE(icons.at(1), icons.at(0));
    QCOMPARE(icons.at(2), icons.at(0));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
