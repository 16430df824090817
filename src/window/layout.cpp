// SPDX-License-Identifier: MIT
#include "window/layout.h"

#include "board/texts.h"
#include "config.h"
#include "session/levels.h"
#include "window/cellbutton.h"
#include "window/deferred.h"
#include "window/icon.h"
#include "window/logbox.h"
#include "window/widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The icon is for the title bar and the task switcher, not for the window's own first frame, and
// reading its four pictures took about 4 % of the instructions to that frame (callgrind), more than
// all of the game's code around its widgets: it is set once that frame is painted.
void iconAfterFirstFrame(QWidget *form)
{
    auto *setIcon = new Deferred(form, [form] { form->setWindowIcon(gameIcon()); });
    watchEvents(form, [setIcon](QEvent *event) {
        if (event->type() != QEvent::Paint)
            return true;
        setIcon->request(); // once the frame is done
        return false;
    });
}

// Whether the language of the installed catalogue is written from right to left: its own answer to
// the question the toolkit asks for its widgets' direction, so that -reverse, which turns the
// toolkit's direction only, leaves the designed window as it is.
bool rightToLeftLanguage()
{
    //: "LTR" in a language written from left to right, "RTL" in one written from right to left
    //: (Arabic, Hebrew, Persian): the window, its menu and dialogs are then mirrored.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL";
}

// The window as a right-to-left reader expects it: every place measured from its parent's right
// edge instead of its left, the texts and controls drawn from right to left. The board's cells
// keep their places in it, so that the keypad, the digits, the cells' names and codes and the
// small boards of the reasoning window mean the same cell in every language.
void mirror(QWidget *form, QWidget *board, QPlainTextEdit *log)
{
    form->setLayoutDirection(Qt::RightToLeft);
    board->setLayoutDirection(Qt::LeftToRight);
    // A plain text box lays each line out by its own first letters, flush left even where they
    // are right to left: the log's lines run from its right edge, as the language reads.
    QTextOption lines = log->document()->defaultTextOption();
    lines.setTextDirection(Qt::RightToLeft);
    lines.setAlignment(Qt::AlignRight);
    log->document()->setDefaultTextOption(lines);
    const auto mirrorChildren = [](QWidget *parent) {
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const QRect place = child->geometry();
            child->move(parent->width() - place.x() - place.width(), place.y());
        }
    };
    mirrorChildren(form);
    for (auto *box : form->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        mirrorChildren(box);
}

} // namespace

void Form1Layout::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("Form1"));
    // The layout is drawn left to right, title picture and level slider included, whatever
    // -reverse asks of the application; a language written from right to left mirrors it below.
    form->setLayoutDirection(Qt::LeftToRight);
    form->setWindowTitle(Texts::windowTitle());
    iconAfterFirstFrame(form);
    // The client area of a 574 x 507 window with a 4-pixel frame and a 30-pixel title bar.
    form->setFixedSize(566, 473);
    // A window of one size has nothing to maximize, so it offers no button for it (openbox and
    // xfwm4 show one for any window that does not say otherwise).
    form->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowCloseButtonHint);
    if (const QScreen *screen = form->screen())
        form->move(designedPosition(screen->availableGeometry()));
    else
        form->move(designedPosition({}));
    keepOnScreen(form);
    form->setFont(gameFont(11, false));
    form->setAutoFillBackground(true);
    form->setPalette(designedPalette());

    const QFont large = gameFont(32, true);

    imgTitle = place<QLabel>(form, "imgTitle", 128, 0, 593, 81);
    imgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgTitle->setPixmap(titlePicture(form->devicePixelRatioF()));

    Panel1 = place<QWidget>(form, "Panel1", 16, 88, 225, 201);
    Panel1->setAutoFillBackground(true);
    setColour(Panel1, QPalette::Window, Colour::clBlue);
    for (Cell cell : allCells) {
        const QByteArray name = "btn" + QByteArray::number(cell.r * 10 + cell.c);
        auto *button
            = place<CellButton>(Panel1, name.constData(), 8 + 72 * (cell.c - 1), 8 + 64 * (cell.r - 1), 65, 57);
        button->setFont(large);
        cellWidgets(cell) = button;
    }
    btn11 = cellWidgets(1, 1);
    btn12 = cellWidgets(1, 2);
    btn13 = cellWidgets(1, 3);
    btn21 = cellWidgets(2, 1);
    btn22 = cellWidgets(2, 2);
    btn23 = cellWidgets(2, 3);
    btn31 = cellWidgets(3, 1);
    btn32 = cellWidgets(3, 2);
    btn33 = cellWidgets(3, 3);

    gbPlaymode = place<QGroupBox>(form, "gbPlaymode", 264, 88, 265, 201);
    gbPlaymode->setTitle(Texts::playModeGroup());
    rdHVsH = place<QRadioButton>(gbPlaymode, "rdHVsH", 24, 24, 121, 25);
    rdHVsH->setText(Texts::humanVsHumanOption());
    rdHVSC = place<QRadioButton>(gbPlaymode, "rdHVSC", 24, 48, 97, 33);
    rdHVSC->setText(Texts::humanVsCpuOption());
    chckHumanStarts = place<QCheckBox>(gbPlaymode, "chckHumanStarts", 152, 24, 89, 25);
    chckHumanStarts->setText(Texts::cpuStartsOption());
    lblKILevel = place<QLabel>(gbPlaymode, "lblKILevel", 120, 88, 29, 13);
    lblKILevel->setText(Texts::levelLabel());
    scMind = place<QScrollBar>(gbPlaymode, "scMind", 48, 120, 185, 17);
    scMind->setOrientation(Qt::Horizontal);
    scMind->setRange(0, 3);
    scMind->setSingleStep(1);
    scMind->setPageStep(1);
    scMind->setFocusPolicy(Qt::StrongFocus);
    scMind->setInvertedControls(false); // Left lowers the level, Right raises it (mirrored from right to left)
    scMind->setContextMenuPolicy(Qt::NoContextMenu); // the window's menu, not the scroll bar's own
    Label1 = place<QLabel>(gbPlaymode, "Label1", 48, 104, 23, 13);
    Label1->setText(Levels::lowEnd());
    Label2 = place<QLabel>(gbPlaymode, "Label2", 192, 104, 23, 13);
    Label2->setText(Levels::highEnd());
    btnReset = place<QPushButton>(gbPlaymode, "btnReset", 72, 152, 129, 33);
    btnReset->setText(Texts::reset());

    lblStatus = place<QLabel>(form, "lblStatus", 8, 320, 521, 37);
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStatus->setFont(large);
    setColour(lblStatus, QPalette::WindowText, Colour::clRed);
    bllAmZug = place<QLabel>(form, "bllAmZug", 208, 368, 80, 37);
    bllAmZug->setText(Texts::next());
    bllAmZug->setFont(large);
    lblCurrent = place<QLabel>(form, "lblCurrent", 296, 368, 23, 37);
    lblCurrent->setFont(large);
    setColour(lblCurrent, QPalette::WindowText, Colour::clBlack);

    Label3 = place<QLabel>(form, "Label3", 216, 416, 101, 13);
    Label3->setText(QStringLiteral(QUOXEL_WEB_ADDRESS));
    Label3->setFont(gameFont(11, true));
    setColour(Label3, QPalette::WindowText, Colour::clMaroon);
    Label4 = place<QLabel>(form, "Label4", 200, 432, 129, 13);
    Label4->setText(QStringLiteral(QUOXEL_CONTACT_EMAIL));
    setColour(Label4, QPalette::WindowText, Colour::clTeal);

    memAI = place<LogBox>(form, "memAI", 16, 448, 513, 25);
    memAI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAI->setTabChangesFocus(true);

    if (rightToLeftLanguage())
        mirror(form, Panel1, memAI);
    keepDesignedLook(form);
    for (QWidget *widget : std::initializer_list<QWidget *>{rdHVsH, rdHVSC, chckHumanStarts, lblKILevel, Label1, Label2,
                                                            bllAmZug, Label3, Label4})
        fitText(widget);

    // From the log through the options to the board, in reading order.
    QWidget *previous = memAI;
    for (QWidget *next : std::initializer_list<QWidget *>{rdHVsH, rdHVSC, chckHumanStarts, btnReset, scMind}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    for (CellButton *cell : cellWidgets.cells) {
        QWidget::setTabOrder(previous, cell);
        previous = cell;
    }
}
